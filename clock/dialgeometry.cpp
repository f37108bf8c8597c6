#include "clock/dialgeometry.h"

#include <cfloat>
#include <cmath>

namespace dial {
namespace {

void fromCentre(draw::LineItem& line, double length, double a) {
    const Point end = HandPoint(length, a);
    line.X1 = static_cast<float>(CenterX);
    line.Y1 = static_cast<float>(CenterY);
    line.X2 = static_cast<float>(end.X);
    line.Y2 = static_cast<float>(end.Y);
}

} // namespace

Point HandPoint(double L, double a) {
    return {CenterX + L * std::sin(a), CenterY + L * std::cos(a)};
}

bool onDial(Point p) {
    return std::hypot(p.X - CenterX, p.Y - CenterY) <= FaceReach;
}

double wrapDegrees(double d) {
    d = std::fmod(d, 360);
    if (d < 0) d += 360;
    return d < 360 ? d : 0;
}

void placeAt(draw::LineItem& line, double length, double degrees) {
    fromCentre(line, length, 3 * pi - degrees * (pi / 180));
}

std::optional<double> lastSweepDegree(double m) {
    if (!(m >= 0)) return std::nullopt;
    const double rounded = 6.0 * m;
    if (!std::isfinite(rounded)) return DBL_MAX;
    // Stepping one degree at a time would take as long as the value is large; find its last
    // step directly. 6*m rounds by at most half a unit in the last place, so the exact floor is
    // at most one away from floor(rounded); fma gives the sign of 6*m - d without rounding.
    double d = std::floor(rounded);
    if (std::fma(6.0, m, -d) < 0) d = d <= 0x1p53 ? d - 1 : std::nextafter(d, 0.0);
    // From 2^53 up every double is whole but not every whole number is a double: the result is
    // then the largest double not above 6*m, which has no neighbour to step up to.
    if (d < 0x1p53 && std::fma(6.0, m, -(d + 1)) >= 0) d += 1;
    return d;
}

void SweepMinuteHand(draw::LineItem& hand, double m) {
    hand.X1 = static_cast<float>(CenterX);
    hand.Y1 = static_cast<float>(CenterY);
    hand.X2 = static_cast<float>(CenterX);
    hand.Y2 = static_cast<float>(CenterY - MinuteLength);
    hand.Visible = true;
    hand.BorderColor = draw::colour::Red;
    hand.BorderWidth = 5;
    if (const auto d = lastSweepDegree(m)) placeAt(hand, MinuteLength, *d);
}

void PlaceHourHand(draw::LineItem& hand, double h, double m) {
    hand.Visible = true;
    hand.BorderColor = draw::colour::Green;
    hand.BorderWidth = 5;
    double r = h + m / 60;
    // Two huge box values can sum past the largest double; keep the hand on the dial.
    if (!std::isfinite(r)) r = std::isnan(r) ? 0 : std::copysign(DBL_MAX, r);
    const double a = (pi + 2 * pi) - 30 * ((pi / 180) * r);
    fromCentre(hand, HourLength, a);
}

void PlaceSecondHand(draw::LineItem& hand, double s) {
    fromCentre(hand, SecondLength, 3 * pi - s * (2 * pi / 60));
}

void BuildTickRing(TickRing& black, TickRing& white) {
    for (int k = 0; k <= 60; ++k) {
        const double a = 3 * pi - k * (2 * pi / 60);
        black[k].BorderColor = draw::colour::Black;
        black[k].BorderWidth = 3;
        fromCentre(black[k], TickLength, a);
        white[k].BorderColor = draw::colour::White;
        white[k].BorderWidth = 5;
        fromCentre(white[k], TickCoverLength, a);
    }
}

} // namespace dial
