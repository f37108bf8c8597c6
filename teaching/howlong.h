// How long?: from a start time, the child says how long it is to an end time, or sets the hands
// to the time it will be after a length. Counted in hours at the first level, hours and half hours
// at the second, minutes after. On paper, a pair of faces and the length to write.
#pragma once

#include "teaching/task.h"

namespace teaching {

class HowLong : public Task {
  public:
    TaskKind kind() const override { return TaskKind::HowLong; }
    QString name() const override;
    const char* paperKey() const override { return "howlong"; }
    // Asks how long and asks the end time in turn; counted in hours, the length is picked from
    // four, shortest first.
    void fill(Exercise& e, Level level, int index, platform::Random& random) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    Form formOf(const Exercise& e) const override;
    QString choiceText(const Exercise& e, int choice) const override;
    QString placeholder() const override;
    bool countsMinutes() const override { return true; }
    // The minute hand's sweep through the time that passes, and the hour hand's for an hour or
    // more: a whole turn of the minute hand says nothing of how many.
    DialSetUp dialFor(const Exercise& e) const override;
    bool rightShownOnDial(const Exercise& e) const override { return !e.askMinutes; }
    QString rightAnswer(const Exercise& e) const override;

    QString instruction(Level level) const override;
    bool pairOnPaper() const override { return true; }
    bool hourHelpOnPaper() const override { return false; }
    QString keyText(int time, int minutes, Level level, const QString& language) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;

    // On paper, o'clock counts whole hours; from half past on, minutes.
    static bool countsHours(Level level);

  protected:
    std::optional<int> startOf(const Exercise& e) const override { return e.time; }
};

} // namespace teaching
