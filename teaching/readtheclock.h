// Read the clock: the child says the time the hands show, picking it from four at the first
// levels and typing it after; on paper, writes it under the face.
#pragma once

#include "teaching/task.h"

namespace teaching {

class ReadTheClock : public Task {
  public:
    TaskKind kind() const override { return TaskKind::ReadClock; }
    QString name() const override;
    const char* paperKey() const override { return "read"; }
    void fill(Exercise& e, Level level, int index, platform::Random& random) const override;
    QString question(const Exercise& e, bool timeInWords) const override;
    Form formOf(const Exercise&) const override { return Form::Reading; }
    std::optional<int> shownWrong(const Exercise& e, const Given& given) const override;
    // The dark hands are the right ones; the light ones what the child read.
    bool rightShownOnDial(const Exercise&) const override { return false; }
    QString rightAnswer(const Exercise& e) const override;
    QString instruction(Level level) const override;
    void paintCell(QPainter& painter, const Paper& paper, const QRectF& cell, int time,
                   int minutes) const override;

    // The right time among three a child would pick by mistake: the hands swapped, an hour
    // either way, the number the long hand points at taken for the minutes (those that are times
    // of the level first); other times of the level only where these are too few.
    static std::array<int, 4> choicesFor(int time, Level level, platform::Random& random);
};

} // namespace teaching
