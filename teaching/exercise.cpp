/*
 * Builds a Practice round by drawing start times from a pool and letting the task complete each
 * exercise. The pool comes from the task's own items for the level, and drawn values leave it. All
 * chance goes through the one random source passed in, so the order of draws decides the round.
 */
#include "teaching/exercise.h"

#include "platform/random.h"
#include "teaching/task.h"

#include <algorithm>
#include <cmath>

namespace teaching {

std::vector<int> timesOf(Level level) {
    std::vector<int> out;
    for (int t = 0; t < TimeOfDay::kHalfDay; t += stepOf(level))
        out.push_back(t);
    return out;
}

bool ofLevel(int time, Level level) {
    // Testing the minute alone matches timesOf as long as the step divides 60.
    return time >= 0 && time < TimeOfDay::kHalfDay && TimeOfDay(time).minute() % stepOf(level) == 0;
}

bool withChoices(Level level) {
    return level == Level::OClock || level == Level::HalfPast;
}

bool handsGearedAt(Level level) {
    // Relies on Level's values being declared from easiest to hardest.
    return level >= Level::Quarters;
}

Unit unitOf(Level level) {
    switch (level) {
    case Level::OClock:
        return Unit::Hours;
    case Level::HalfPast:
        return Unit::HalfHours;
    default:
        return Unit::Minutes;
    }
}

int minutesOf(Unit unit) {
    return unit == Unit::Hours ? 60 : unit == Unit::HalfHours ? 30 : 1;
}

int Exercise::answer() const {
    // With minutes left at 0, this is the time itself.
    return TimeOfDay(time).plus(minutes).minutes();
}

int pickFrom(std::vector<int>& pool, platform::Random& random) {
    const auto n = static_cast<int>(pool.size());
    // The pool must not be empty. With 12 values, 0.5 gives index 6; min keeps a draw that rounds
    // up to n inside the pool.
    const int i = std::min(n - 1, static_cast<int>(std::floor(random.next() * n)));
    const int value = pool[i];
    pool.erase(pool.begin() + i);
    return value;
}

std::vector<Exercise> makeRound(TaskKind kind, Level level, platform::Random& random) {
    const Task& task = taskOf(kind);
    std::vector<int> pool = task.itemsOf(level);
    std::vector<Exercise> round;
    for (int i = 0; i < kRoundLength; ++i) {
        // Values repeat only after a refill, when the level has fewer items than the round.
        if (pool.empty()) pool = task.itemsOf(level);
        Exercise e;
        e.kind = kind;
        e.level = level;
        e.time = pickFrom(pool, random);
        // Comes after kind, level and time are set, so the task can build on them.
        task.fill(e, level, i, random);
        round.push_back(e);
    }
    return round;
}

Hands handsOf(int time) {
    return dial::handsAt(TimeOfDay(time));
}

int minutesBetween(int from, int to) {
    return TimeOfDay(from).minutesTo(TimeOfDay(to));
}

} // namespace teaching
