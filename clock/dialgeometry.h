// Hand and tick placement on the dial: twips, y downward, angles clockwise from twelve.
#pragma once

#include "clock/timeofday.h"
#include "draw/displaylist.h"

#include <array>
#include <optional>

namespace dial {

inline constexpr double pi = 3.141592; // the dial's own pi, not the full-precision value
inline constexpr double CenterX = 6000;
inline constexpr double CenterY = 4000;
inline constexpr double HourLength = 1500;
inline constexpr double MinuteLength = 2100;
inline constexpr double SecondLength = 2400;
inline constexpr double TickLength = 2800;
inline constexpr double TickCoverLength = 2600;
// The dial reaches this far from the centre: the rim with a little room, where the focus ring runs.
inline constexpr double FaceReach = 2940;

struct Point {
    double X, Y;
};

using TickRing = std::array<draw::LineItem, 61>;

// Where a geared clock's hands stand at a time.
constexpr Hands handsAt(TimeOfDay time) {
    return {time.hourAngle(), time.minuteAngle()};
}

// End point of a segment of length L from the centre at drawing angle a (radians, 3*pi - phi).
Point HandPoint(double L, double a);

// The last whole degree the minute sweep for m minutes reaches: the largest whole degree not
// above 6*m, compared exactly; none when m is negative.
std::optional<double> lastSweepDegree(double m);

// Whether a point lies on the dial (a press there is meant for it) rather than beside it.
bool onDial(Point p);

// An angle brought into 0 to 360 degrees.
double wrapDegrees(double degrees);
// Puts a line from the centre at a clock angle (degrees clockwise from twelve).
void placeAt(draw::LineItem& line, double length, double degrees);

void SweepMinuteHand(draw::LineItem& hand, double m);
void PlaceHourHand(draw::LineItem& hand, double h, double m);
void PlaceSecondHand(draw::LineItem& hand, double s);
void BuildTickRing(TickRing& black, TickRing& white);

} // namespace dial
