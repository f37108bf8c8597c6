// Time facts, as quick questions of their own: minutes in an hour, hours in a day, days in a
// week at the first level; then half an hour and the hours from midnight to noon; the quarter
// hour and seconds in a minute; three quarters of an hour and two hours in minutes; an hour and
// a half, two days and half a minute. Each level keeps the facts before it. The child types the
// number.
#pragma once

#include "teaching/task.h"

namespace teaching {

class TimeFacts : public Task {
  public:
    TaskKind kind() const override { return TaskKind::TimeFacts; }
    QString name() const override;
    const char* paperKey() const override { return "facts"; }
    // The facts' numbers, from 0.
    std::vector<int> itemsOf(Level level) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    Form formOf(const Exercise&) const override { return Form::Count; }
    QString placeholder() const override;
    DialSetUp dialFor(const Exercise& e) const override;
    Diagnosis check(const Exercise& e, const Given& given) const override;
    bool rightShownOnDial(const Exercise&) const override { return false; }
    QString rightAnswer(const Exercise& e) const override;
    QString askedText(int fact) const override;

    QString instruction(Level level) const override;
    bool hourHelpOnPaper() const override { return false; }
    QString keyText(int fact, int minutes, Level level, const QString& language) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int fact,
                   int minutes) const override;

    // The number a fact asks for.
    static int answerOf(int fact);
};

} // namespace teaching
