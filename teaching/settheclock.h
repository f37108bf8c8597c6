// Set the clock: the child puts the hands to a time given in digits (or in words too); on paper,
// draws them.
#pragma once

#include "teaching/task.h"

namespace teaching {

class SetTheClock : public Task {
  public:
    TaskKind kind() const override { return TaskKind::SetClock; }
    QString name() const override;
    QString paperName() const override;
    const char* paperKey() const override { return "draw"; }
    QString question(const Exercise& e, bool timeInWords) const override;
    QString spoken(const Exercise& e, const QString& question) const override;
    Form formOf(const Exercise&) const override { return Form::Hands; }
    DialSetUp dialFor(const Exercise& e) const override;
    QString rightAnswer(const Exercise& e) const override;
    QString instruction(Level level) const override;
    bool wordsOnPaper() const override { return true; }
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;
};

} // namespace teaching
