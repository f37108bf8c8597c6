#include "clock/handdrag.h"

#include <algorithm>
#include <cmath>

namespace drag {
namespace {

constexpr double kDegrees = 180 / 3.14159265358979323846;

// Difference between two angles, in degrees, 0 to 180.
double angleBetween(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

double angleOfHand(const draw::LineItem& hand) {
    return angleAt({hand.X2, hand.Y2});
}

// Moves `time` to the nearest time with the given position in a period (60 for the minute
// hand, 720 for the hour hand), by less than half a period either way.
TimeOfDay nearestWith(TimeOfDay time, int position, int period) {
    int delta = wrapped(position - time.minutes(), period);
    if (delta >= period / 2) delta -= period;
    return time.plus(delta);
}

int snapped(double minutes, int snap, int period) {
    // Reduced first, so that no angle, however far round, overflows the rounding.
    double within = std::fmod(minutes, period);
    if (!std::isfinite(within)) within = 0;
    return wrapped(static_cast<int>(std::lround(within / snap)) * snap, period);
}

} // namespace

double angleAt(dial::Point p) {
    const double dx = p.X - dial::CenterX, dy = dial::CenterY - p.Y;
    if (dx == 0 && dy == 0) return 0;
    double deg = std::atan2(dx, dy) * kDegrees;
    if (deg < 0) deg += 360;
    return deg < 360 ? deg : 0; // a hair left of twelve rounds up to a whole turn
}

double distanceTo(dial::Point p, const draw::LineItem& hand) {
    const double ax = hand.X1, ay = hand.Y1, bx = hand.X2, by = hand.Y2;
    const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.X - ax) * vx + (p.Y - ay) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (ax + t * vx), p.Y - (ay + t * vy));
}

Hand handAt(dial::Point p, const draw::LineItem& hourHand, const draw::LineItem& minuteHand,
            double tolerance) {
    const double toHour = hourHand.Visible ? distanceTo(p, hourHand) : INFINITY;
    const double toMinute = minuteHand.Visible ? distanceTo(p, minuteHand) : INFINITY;
    const bool nearHour = toHour <= tolerance, nearMinute = toMinute <= tolerance;
    if (nearHour && nearMinute) {
        // Close to the centre both lines are within reach; the direction of the press decides.
        const double a = angleAt(p);
        const double byHour = angleBetween(a, angleOfHand(hourHand));
        const double byMinute = angleBetween(a, angleOfHand(minuteHand));
        if (std::fabs(byHour - byMinute) > 1) return byHour < byMinute ? Hand::Hour : Hand::Minute;
        // One over the other: the hour hand, drawn on top, along its length; beyond, the minute.
        const double reach = std::hypot(p.X - dial::CenterX, p.Y - dial::CenterY);
        const double hourLength = std::hypot(hourHand.X2 - hourHand.X1, hourHand.Y2 - hourHand.Y1);
        return reach < hourLength ? Hand::Hour : Hand::Minute;
    }
    if (nearMinute) return Hand::Minute;
    if (nearHour) return Hand::Hour;
    return Hand::None;
}

double grabTolerance(double pixelsPerTwip) {
    return std::max(300.0, 24 / pixelsPerTwip);
}

TimeOfDay timeShown(const draw::LineItem& hourHand, const draw::LineItem& minuteHand) {
    // A hand placed at a fractional minute shows the whole minute it has reached.
    const int minute =
        wrapped(static_cast<int>(std::floor(angleOfHand(minuteHand) / 6 + 1e-4)), 60);
    const double hourMinutes = angleOfHand(hourHand) * 2; // 0.5 degree a minute
    const int hour = wrapped(static_cast<int>(std::lround((hourMinutes - minute) / 60)), 12);
    return TimeOfDay(hour * 60 + minute);
}

TimeOfDay turnMinuteHand(TimeOfDay time, double angle, int snap) {
    return nearestWith(time, snapped(angle / 6, snap, 60), 60);
}

TimeOfDay turnHourHand(TimeOfDay time, double angle, int snap) {
    return nearestWith(time, snapped(angle * 2, snap, TimeOfDay::kHalfDay), TimeOfDay::kHalfDay);
}

} // namespace drag
