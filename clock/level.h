// The five teaching steps that Practice and the worksheets share, each taking in the times of the
// ones before it, and the minutes between two times of a step.
#pragma once

#include <QString>

namespace teaching {

enum class Level { OClock, HalfPast, Quarters, FiveMinutes, AnyMinute };
inline constexpr int kLevels = 5;

// The minutes between two times of the level: 60, 30, 15, 5 or 1.
constexpr int stepOf(Level level) {
    switch (level) {
    case Level::OClock:
        return 60;
    case Level::HalfPast:
        return 30;
    case Level::Quarters:
        return 15;
    case Level::FiveMinutes:
        return 5;
    case Level::AnyMinute:
        return 1;
    }
    return 1;
}

// The longest "How long?" of the level: up to three steps at the first levels, up to an hour
// from quarter hours on.
constexpr int longestLengthOf(Level level) {
    return 3 * stepOf(level) > 60 ? 3 * stepOf(level) : 60;
}

// The names every window, the printed sheets and the class record give the levels, so that the
// teacher reads what the child saw. The tasks' names are their own (teaching/task.h).
QString levelName(Level level);

} // namespace teaching
