/*
 * Paints a small landscape whose sky tells the part of the day, with moon and stars or with a sun
 * placed by the time. paintDayPicture works from the back forward: sky, then sun or moon, then
 * ground and frame, so a later layer may cover an earlier one. Sizes are taken from the box, so
 * the picture scales with it.
 */
#include "teaching/daypicture.h"

#include "teaching/daypart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace teaching {
namespace {

constexpr int kSunrise = 5 * 60, kSunset = 20 * 60;

// The rays run from 1.35 to 1.8 radii, which leaves a ring of sky around the disc. The pen is
// dropped before the disc so that it gets no outline.
void paintSun(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setPen(QPen(colour.darker(130), radius * 0.18, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(centre + d * radius * 1.35, centre + d * radius * 1.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void paintNight(QPainter& p, const QRectF& sky, double unit) {
    p.fillRect(sky, QColor(0x1c, 0x24, 0x52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf1, 0xc8));
    // A crescent: the moon with a disc of sky taken out of it.
    const QPointF moon(sky.left() + sky.width() * 0.68, sky.top() + sky.height() * 0.38);
    QPainterPath crescent;
    crescent.addEllipse(moon, unit * 2.2, unit * 2.2);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(unit * 1.1, -unit * 0.6), unit * 2, unit * 2);
    p.drawPath(crescent.subtracted(bite));
    constexpr double stars[][2] = {{0.15, 0.2}, {0.3, 0.55}, {0.45, 0.18}, {0.88, 0.7}};
    for (const auto& s : stars)
        p.drawEllipse(QPointF(sky.left() + sky.width() * s[0], sky.top() + sky.height() * s[1]),
                      unit * 0.35, unit * 0.35);
}

} // namespace

void paintDayPicture(QPainter& p, const QRectF& box, int time) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(box);
    const double unit = box.height() / 10;
    QRectF sky = box;
    sky.setBottom(box.top() + box.height() * 0.75);
    const int t = time % kDay;
    // These limits repeat the start of the morning and of the night in dayPartOf's tables and have
    // to move with them.
    if (t < kSunrise || t >= 22 * 60) {
        paintNight(p, sky, unit);
    } else {
        // The sun's path: up from the left at sunrise, highest at noon, down on the right.
        const double f = std::clamp((t - kSunrise) / double(kSunset - kSunrise), 0.0, 1.0);
        const bool evening = t >= 18 * 60;
        p.fillRect(sky, evening ? QColor(0xf6, 0xa0, 0x5a) : QColor(0xa8, 0xd8, 0xf4));
        // At 8:00, f is (480 - 300) / 900 = 0.2. From 20:00 until 22:00 the clamp holds it at 1,
        // with the sun's centre on the horizon.
        const QPointF sun(sky.left() + sky.width() * (0.12 + 0.76 * f),
                          sky.bottom() - sky.height() * 0.78 * std::sin(std::numbers::pi * f));
        paintSun(p, sun, unit * 1.3, evening ? QColor(0xe8, 0x50, 0x20) : QColor(0xf8, 0xc8, 0x20));
    }
    // Painted after the sun, the ground hides the lower half of a disc standing on the horizon.
    p.fillRect(QRectF(box.left(), sky.bottom(), box.width(), box.bottom() - sky.bottom()),
               QColor(0x8f, 0xd0, 0x7a));
    p.setClipping(false);
    // Light lines and ground: on paper the faces are the dark rings, the picture stays beside.
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), unit * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.restore();
}

} // namespace teaching
