// The 24-hour time of a face: the dial and the part of the day it is (the picture, and in
// words), and the child types the time as a 24-hour clock shows it. The level sets the times
// through the whole day. The diagnosis knows the mistakes of the hours after noon and midnight
// (wholeday.h).
#pragma once

#include "teaching/task.h"

namespace teaching {

class ToTwentyFour : public Task {
  public:
    TaskKind kind() const override { return TaskKind::ToTwentyFour; }
    QString name() const override;
    const char* paperKey() const override { return "to24"; }
    std::vector<int> itemsOf(Level level) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    // The hour 0 to 24 and the minutes typed.
    Form formOf(const Exercise&) const override { return Form::Reading; }
    QString placeholder() const override;
    DialSetUp dialFor(const Exercise& e) const override {
        return DialSetUp{.hands = handsOf(e.time), .dayPicture = true};
    }
    bool typedOnTwentyFourHours() const override { return true; }
    Diagnosis check(const Exercise& e, const Given& given) const override;
    bool rightShownOnDial(const Exercise&) const override { return false; }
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
