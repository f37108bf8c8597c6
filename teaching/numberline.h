// The number line a child counts time on: the time it starts at and the time it ends at, a mark
// at each o'clock between, and the jumps from mark to mark in the order they are counted (on from
// the start to the next o'clock, then on; or, counting back from the end, back to the o'clock
// before it, then on back). Times in minutes past twelve (0 to 719); the line may pass twelve.
#pragma once

#include <vector>

namespace teaching {

struct Jump {
    int from = 0, to = 0; // minutes past twelve
    int minutes = 0;      // always forward in time: from the earlier mark to the later
    bool operator==(const Jump&) const = default;
};

class NumberLine {
  public:
    // `minutes` from `start`; `back`: counted back from the end, as when the start is asked.
    NumberLine(int start, int minutes, bool back = false);

    int start() const { return startTime; }
    int end() const;
    int length() const { return minutes; }
    bool countedBack() const { return back; }
    // Whether the line passes an o'clock between its ends.
    bool acrossTheHour() const;
    // The start, each o'clock passed, the end: in time order.
    std::vector<int> marks() const;
    // Mark to mark, in the order they are counted: the first is the jump to the o'clock.
    std::vector<Jump> jumps() const;
    // Where a time falls along the line, 0 at the start and 1 at the end.
    double placeOf(int time) const;

  private:
    int startTime;
    int minutes;
    bool back;
};

} // namespace teaching
