// The exercises of a Practice round: plain values over times given as minutes past twelve (0 to
// 719), hand angles in degrees clockwise from twelve. Each kind of task fills in its own part
// (task.h); the rules that check an answer are in diagnosis.h.
#pragma once

#include "clock/dialgeometry.h"
#include "clock/level.h"
#include "clock/taskkind.h"
#include "clock/timeofday.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Random;
}

namespace teaching {

inline constexpr int kRoundLength = 10;

// Every time of the level, in order from twelve: what a Practice round and a worksheet draw from.
std::vector<int> timesOf(Level level);
bool ofLevel(int time, Level level);
// Whether a reading exercise offers four choices instead of a box to type in.
bool withChoices(Level level);
// Whether Practice's hands are geared unless the teacher says otherwise: the short hand keeps to
// the numbers at the first two levels, so that a child can still show that it belongs between
// them; from quarter hours on it follows the long hand.
bool handsGearedAt(Level level);

// What "How long?" counts in: whole hours at the first level, half hours and hours at the second,
// minutes from quarter hours on.
enum class Unit { Hours, HalfHours, Minutes };
Unit unitOf(Level level);
// The minutes of one step of a unit: 60, 30 or 1.
int minutesOf(Unit unit);

struct Exercise {
    TaskKind kind = TaskKind::SetClock;
    int time = 0;              // the time set, read, or the start of "How long?"
    int minutes = 0;           // "How long?": the time that passes
    bool askMinutes = true;    // "How long?": asks how long, or else the time it will be
    Unit unit = Unit::Minutes; // "How long?": what the time that passes is counted in
    bool askPart = false;      // times of day: asks the part of the day, not the 12-hour time
    // A pick from `choices` instead of typing: at the first levels, reading (the right time among
    // three others) and "How long?" counted in hours (four lengths in minutes, the right one among
    // them).
    bool offersChoices = false;
    std::array<int, 4> choices{};
    Level level = Level::OClock;
    // A task whose item is more than a time (a word problem, events to compare) makes it from
    // this number and the level (itemdraw.h).
    std::uint32_t draw = 0;
    // The time the child must show or say: the time itself, or where "How long?" ends.
    int answer() const;
};

// Ten exercises of a kind and level, with no time repeated in the round, drawn through the
// random seam.
std::vector<Exercise> makeRound(TaskKind kind, Level level, platform::Random& random);
// One of the values left in the pool, taken out of it.
int pickFrom(std::vector<int>& pool, platform::Random& random);

using dial::Hands;
// The angles at which a geared clock shows a time.
Hands handsOf(int time);
// The time from one to another, going forward round the dial.
int minutesBetween(int from, int to);

} // namespace teaching
