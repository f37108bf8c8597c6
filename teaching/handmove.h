// What a child is told to do with the hands to reach the time asked, as the hands behave at the
// time: geared, the long hand carries the short one round with it, so the one move is the long
// hand's, on or back the way that gets there, whole turns and all; free, each hand goes to its
// own place. Followed literally, the moves reach the time. Degrees clockwise from twelve.
#pragma once

#include "clock/dialgeometry.h"

#include <vector>

namespace teaching {

enum class MovedHand { Short, Long };

struct HandMove {
    MovedHand hand = MovedHand::Long;
    int way = 1;   // +1 on, the way the clock goes; -1 back
    double to = 0; // where the hand stops
    int turns = 0; // whole turns it makes before it gets there
};

// The moves from the hands as they stand to the time asked (minutes past twelve). `longWay`,
// free hands only: the way the long hand is told to go, 0 for the shorter way.
std::vector<HandMove> movesTo(int asked, dial::Hands hands, bool geared, int longWay = 0);

} // namespace teaching
