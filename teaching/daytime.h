// Times of day: a face with its picture of the day, and the child picks the 12-hour time with
// a.m. or p.m. ("7:30 Uhr abends", "7 h 30 du soir"); or a time, and the child picks the part
// of the day it falls in. The two in turn, picked from four, at every level; the level sets the
// times (o'clock first, any minute at the fifth) through the whole day.
#pragma once

#include "teaching/task.h"

namespace teaching {

class DayTime : public Task {
  public:
    TaskKind kind() const override { return TaskKind::DayTime; }
    QString name() const override;
    const char* paperKey() const override { return "daytime"; }
    std::vector<int> itemsOf(Level level) const override;
    // The 12-hour time among the same time in the other half of the day and an hour either way;
    // the part of the day among the language's parts next to it. Noon and midnight are never
    // asked for their part.
    void fill(Exercise& e, Level level, int index, platform::Random& random) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    // A choice's value: the time, or the part of the day's number.
    Form formOf(const Exercise&) const override { return Form::Count; }
    QString choiceText(const Exercise& e, int choice) const override;
    // The picture of the day beside the face, unless the part of the day is asked.
    DialSetUp dialFor(const Exercise& e) const override;
    Diagnosis check(const Exercise& e, const Given& given) const override;
    bool rightShownOnDial(const Exercise&) const override { return false; }
    QString rightAnswer(const Exercise& e) const override;
    QString askedText(int asked) const override { return TimeOfDay(asked, true).text(); }

    QString instruction(Level level) const override;
    bool hourHelpOnPaper() const override { return false; }
    int keyColumns() const override { return 3; }
    QString keyText(int time, int minutes, Level level, const QString& language) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;
};

} // namespace teaching
