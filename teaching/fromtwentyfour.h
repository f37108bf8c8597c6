// A 24-hour time to set on the dial: "Set the clock to 15:30." The dial has twelve hours, so
// the child takes 12 from the hours after noon. The level sets the times through the whole day.
#pragma once

#include "teaching/task.h"

namespace teaching {

class FromTwentyFour : public Task {
  public:
    TaskKind kind() const override { return TaskKind::FromTwentyFour; }
    QString name() const override;
    const char* paperKey() const override { return "from24"; }
    std::vector<int> itemsOf(Level level) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    Form formOf(const Exercise&) const override { return Form::Hands; }
    // From twelve, or from six when the answer lies near twelve.
    DialSetUp dialFor(const Exercise& e) const override;
    // The hands' mistakes, and 10 taken from the hour instead of 12.
    Diagnosis check(const Exercise& e, const Given& given) const override;
    QString rightAnswer(const Exercise& e) const override;
    QString askedText(int asked) const override { return TimeOfDay(asked, true).text(); }

    QString instruction(Level level) const override;
    bool hourHelpOnPaper() const override { return false; }
    int keyColumns() const override { return 2; }
    QString keyText(int time, int minutes, Level level, const QString& language) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;
};

} // namespace teaching
