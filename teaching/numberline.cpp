/*
 * Keeps a stretch of time as its start and length and works out the rest when asked. marks() is
 * the base: jumps() pairs its neighbours, and acrossTheHour() counts them.
 */
#include "teaching/numberline.h"

#include "clock/timeofday.h"

#include <algorithm>

namespace teaching {

NumberLine::NumberLine(int start, int length, bool countedBack)
    : startTime(TimeOfDay(start).minutes()), minutes(std::max(0, length)), back(countedBack) {}

int NumberLine::end() const {
    return TimeOfDay(startTime).plus(minutes).minutes();
}

bool NumberLine::acrossTheHour() const {
    return marks().size() > 2;
}

std::vector<int> NumberLine::marks() const {
    // Counted from the start along the line, so that a line past twelve keeps its order.
    std::vector<int> along{0};
    // From 11:50 for 20 minutes, m is 10 and the marks are 710, 0 and 10. An o'clock start begins
    // at m = 60, and an end on an o'clock stays out, so neither is marked twice.
    for (int m = 60 - startTime % 60; m < minutes; m += 60)
        along.push_back(m);
    if (minutes > 0) along.push_back(minutes);
    std::vector<int> times;
    for (int m : along)
        times.push_back(TimeOfDay(startTime).plus(m).minutes());
    return times;
}

std::vector<Jump> NumberLine::jumps() const {
    const std::vector<int> at = marks();
    std::vector<Jump> jumps;
    for (size_t i = 1; i < at.size(); ++i)
        jumps.push_back({at[i - 1], at[i], wrapped(at[i] - at[i - 1], TimeOfDay::kHalfDay)});
    if (back) std::reverse(jumps.begin(), jumps.end());
    return jumps;
}

double NumberLine::placeOf(int time) const {
    if (minutes == 0) return 0;
    const int along = wrapped(time - startTime, TimeOfDay::kHalfDay);
    return std::clamp(double(along) / minutes, 0.0, 1.0);
}

} // namespace teaching
