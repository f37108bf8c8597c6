// Moving the hands by pointer and keyboard: hit testing, angles and snapping, in twips on the
// dial and whole minutes of the day. No widgets here; the window maps the pointer into twips.
#pragma once

#include "clock/dialgeometry.h"

namespace drag {

enum class Hand { None, Hour, Minute };

// Minutes in one turn of the readout's hours: 720 on the 12-hour clock, 1440 on the 24-hour.
int cycleMinutes(bool twentyFourHour);

// Clock angle of a point about the dial's centre: degrees clockwise from twelve, 0 to 360.
double angleAt(dial::Point p);
// Shortest distance from a point to a hand's segment.
double distanceTo(dial::Point p, const platform::LineItem& hand);
// The hand a press at p takes hold of: the nearer one within tolerance (twips); near the centre,
// where both are close, the one pointing nearer the press.
Hand handAt(dial::Point p, const platform::LineItem& hourHand,
            const platform::LineItem& minuteHand, double tolerance);

// How far from a hand a press still takes hold of it, in twips, at a scale in pixels per twip:
// 300 twips, and never under 24 pixels on screen, for small fingers.
double grabTolerance(double pixelsPerTwip);

// The time the two hands show, 0 to 719 minutes past twelve: the minute from the minute hand,
// the hour from where the hour hand stands between the hours.
int timeShown(const platform::LineItem& hourHand, const platform::LineItem& minuteHand);

// The time after the minute hand is turned to the given angle, snapped to `snap` minutes (1 or
// 5), from `time` (minutes of the day, 0 to cycle - 1). The hand takes the shorter way round, so
// passing twelve clockwise carries into the next hour and anticlockwise back into the last.
int turnMinuteHand(int time, double angle, int snap, int cycle);
// The time after the hour hand is turned to the given angle; the minute hand follows as on a
// geared clock. Snapped to `snap` minutes.
int turnHourHand(int time, double angle, int snap, int cycle);
// The time moved by a number of minutes, wrapped into the cycle.
int movedBy(int time, int minutes, int cycle);

// The hour box's value for a time: 1 to 12 on the 12-hour clock (never 0 or 13), 0 to 23 on
// the 24-hour one.
int hourOf(int time, int cycle);
inline int minuteOf(int time) {
    return time % 60;
}

} // namespace drag
