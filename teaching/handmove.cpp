#include "teaching/handmove.h"

#include "clock/timeofday.h"
#include "teaching/diagnosis.h"

#include <cmath>

namespace teaching {
namespace {

int shorterWay(double from, double to) {
    return std::remainder(to - from, 360) < 0 ? -1 : 1;
}

} // namespace

std::vector<HandMove> movesTo(int asked, dial::Hands hands, bool geared, int longWay) {
    const TimeOfDay target(wrapped(asked, TimeOfDay::kHalfDay));
    const dial::Hands place = dial::handsAt(target);
    const Diagnosis d = checkHands(target.minutes(), hands);
    std::vector<HandMove> moves;
    if (d.mistake == Mistake::Right) return moves;
    if (geared) {
        // The time the hands show, as the dial reads them when the long hand is taken hold of;
        // from there the long hand goes the shorter way in time, carrying the short one.
        const int shown = TimeOfDay::fromHands(hands).minutes();
        const int ahead = wrapped(target.minutes() - shown, TimeOfDay::kHalfDay);
        const int way = ahead <= TimeOfDay::kHalfDay / 2 ? 1 : -1;
        const int minutes = way > 0 ? ahead : TimeOfDay::kHalfDay - ahead;
        moves.push_back({MovedHand::Long, way, place.minute, minutes / 60});
        return moves;
    }
    if (!d.shortRight)
        moves.push_back({MovedHand::Short, shorterWay(hands.hour, place.hour), place.hour, 0});
    if (!d.longRight)
        moves.push_back({MovedHand::Long,
                         longWay != 0 ? longWay : shorterWay(hands.minute, place.minute),
                         place.minute, 0});
    return moves;
}

} // namespace teaching
