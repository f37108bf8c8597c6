// Practice exercises: plain functions over times given as minutes past twelve (0 to 719), hand
// angles in degrees clockwise from twelve. The rules that check an answer are in diagnosis.h.
#pragma once

#include "clock/dialgeometry.h"
#include "clock/level.h"
#include "clock/timeofday.h"

#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace platform {
class Random;
}

namespace practice {

// The teaching steps, each taking in the times of the ones before it.
using teaching::kLevels;
using teaching::Level;
using teaching::stepOf;
enum class Kind { SetClock, ReadClock, HowLong };
inline constexpr int kKinds = 3;
inline constexpr int kRoundLength = 10;

bool ofLevel(int time, Level level);
// Whether a reading exercise offers four choices instead of a box to type in.
bool withChoices(Level level);

// What "How long?" counts in: whole hours at the first level, half hours and hours at the second,
// minutes from quarter hours on.
enum class Unit { Hours, HalfHours, Minutes };
Unit unitOf(Level level);
// The minutes of one step of a unit: 60, 30 or 1.
int minutesOf(Unit unit);

struct Exercise {
    Kind kind = Kind::SetClock;
    int time = 0;              // the time set, read, or the start of "How long?"
    int minutes = 0;           // "How long?": the time that passes
    bool askMinutes = true;    // "How long?": asks how long, or else the time it will be
    Unit unit = Unit::Minutes; // "How long?": what the time that passes is counted in
    // A pick from `choices` instead of typing: at the first levels, reading (the right time among
    // three others) and "How long?" counted in hours (four lengths in minutes, the right one among
    // them).
    bool offersChoices = false;
    std::array<int, 4> choices{};
    // The time the child must show or say.
    int answer() const;
};

// Ten exercises of a kind and level, with no time repeated in the round, drawn through the
// random seam. "How long?" alternates between asking how long and asking the end time.
std::vector<Exercise> makeRound(Kind kind, Level level, platform::Random& random);

// The hands as the child set them.
using dial::Hands;

// Reads "3:20", "3.20", "3 20" or "320"; none when it is not a time.
struct Reading {
    int hour, minute;
};
std::optional<Reading> parseTime(const QStringView text);

// The angles at which a geared clock shows a time.
Hands handsOf(int time);
// The time from one to another, going forward round the dial.
int minutesBetween(int from, int to);

} // namespace practice
