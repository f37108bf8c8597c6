/*
 * Carries out the buttons' commands through the view's readout, which the hands are placed from.
 * Commands that step or draw a new time report readoutChanged() and leave the rest to the view,
 * while setTime() and timeNow() place the hands themselves.
 */
#include "clock/dialcommands.h"

#include "clock/dialgeometry.h"
#include "clock/dialview.h"
#include "clock/readout.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <cmath>

void placeHandsFromReadout(DialView& v) {
    // Copied first, because the hands are changed in place and handMoved() needs both old and new
    // positions.
    const draw::LineItem minuteBefore = v.minuteHand(), hourBefore = v.hourHand();
    const readout::HandsTime t = readout::handsFor(v.hours(), v.minutes());
    dial::SweepMinuteHand(v.minuteHand(), t.minutes);
    dial::PlaceHourHand(v.hourHand(), t.hours, t.minutes);
    v.handMoved(minuteBefore, v.minuteHand());
    v.handMoved(hourBefore, v.hourHand());
}

void showTime(DialView& v, TimeOfDay time) {
    v.setHours(readout::textOf(time.hour()));
    v.setMinutes(readout::twoDigitText(time.minute()));
    placeHandsFromReadout(v);
}

namespace commands {

void increaseHour(DialView& v) {
    v.setHours(readout::increasedHour(v.hours(), v.twentyFourHour()));
    v.readoutChanged();
}

void increaseMinutes(DialView& v, int n) {
    v.setMinutes(readout::increasedMinutes(v.minutes(), n));
    v.readoutChanged();
}

void randomTime(DialView& v) {
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    // A draw of 0.5 gives hour 12 on the 24-hour readout and 7 on the other, where the added 1
    // rules out hour 0.
    const double h =
        v.twentyFourHour() ? std::floor(24 * random.next()) : std::floor(12 * random.next() + 1);
    v.setHours(readout::textOf(h));
    const double m = std::floor(60 * random.next() + 0);
    v.setMinutes(readout::twoDigitText(m));
    v.readoutChanged();
}

void hideShowTime(DialView& v) {
    v.showReadout(!v.readoutShown());
}

void setTime(DialView& v) {
    placeHandsFromReadout(v);
}

void timeNow(DialView& v) {
    const double now = platform::clock().secondsSinceMidnight();
    // The remainder turns a full 86400 into midnight. A reading of 45296.7 becomes 45296: 56
    // seconds, and minute 754 of the day, 12:34.
    const int second = static_cast<int>(std::floor(now)) % 86400;
    v.setSeconds(readout::twoDigitText(second % 60));
    showTime(v, TimeOfDay(second / 60, v.twentyFourHour()));
}

} // namespace commands
