/*
 * Counts wrong codes in a row: wrong() sets the wait each one costs, and waitLeft() subtracts the
 * time passed.
 */
#include "teacher/codetries.h"

#include <algorithm>

namespace teacher {

void CodeTries::wrong(double now) {
    ++wrongs;
    since = now;
    wait = 0;
    if (wrongs < kFree) return;
    wait = kFirstWait;
    for (int i = kFree; i < wrongs && wait < kLongestWait; ++i)
        wait *= 2;
    // The tenth wrong code doubles 2 up to 64, cut here to 60.
    wait = std::min(wait, kLongestWait);
}

double CodeTries::waitLeft(double now) const {
    double passed = now - since;
    if (passed < 0) passed += 24 * 3600;
    return std::max(0.0, wait - passed);
}

} // namespace teacher
