// Twips (1/1440 inch) to logical pixels: the one place where layout units meet the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

inline constexpr double kTwipsPerPixel = 15.0;

int twipsToPixels(double twips);
QRect twipsRect(double left, double top, double width, double height);
QSize twipsSize(double width, double height);
// Font sizes in points become pixel sizes at the same 96-per-inch scale as the twips.
int pointsToPixels(double points);

} // namespace platform
