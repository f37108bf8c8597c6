// Moving the hands by pointer and keyboard: hit testing, angles and snapping, in twips on the
// dial and whole minutes of the day. No widgets here; the window maps the pointer into twips.
#pragma once

#include "clock/dialgeometry.h"
#include "clock/timeofday.h"

namespace drag {

enum class Hand { None, Hour, Minute };

// Clock angle of a point about the dial's centre: degrees clockwise from twelve, 0 to 360.
double angleAt(dial::Point p);
// Shortest distance from a point to a hand's segment.
double distanceTo(dial::Point p, const draw::LineItem& hand);
// The hand a press at p takes hold of: the nearer one within tolerance (twips); near the centre,
// where both are close, the one pointing nearer the press.
Hand handAt(dial::Point p, const draw::LineItem& hourHand, const draw::LineItem& minuteHand,
            double tolerance);

// How far from a hand a press still takes hold of it, in twips, at a scale in pixels per twip:
// 300 twips, and never under 24 pixels on screen, for small fingers.
double grabTolerance(double pixelsPerTwip);

// The time the two hands show on the 12-hour dial: the minute from the minute hand, the hour
// from where the hour hand stands between the hours.
TimeOfDay timeShown(const draw::LineItem& hourHand, const draw::LineItem& minuteHand);

// The time after the minute hand is turned to the given angle, snapped to `snap` minutes (1 or
// 5). The hand takes the shorter way round, so passing twelve clockwise carries into the next
// hour and anticlockwise back into the last.
TimeOfDay turnMinuteHand(TimeOfDay time, double angle, int snap);
// The time after the hour hand is turned to the given angle; the minute hand follows as on a
// geared clock. Snapped to `snap` minutes.
TimeOfDay turnHourHand(TimeOfDay time, double angle, int snap);

} // namespace drag
