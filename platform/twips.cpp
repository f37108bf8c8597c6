/*
 * Turns layout lengths into whole pixels, each number rounded by itself, so edges may land a pixel
 * apart: 8 and 8 twips give 1 + 1, not 1.
 */
#include "platform/twips.h"

#include <cmath>

namespace platform {

int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

QSize twipsSize(double width, double height) {
    return QSize(twipsToPixels(width), twipsToPixels(height));
}

int pointsToPixels(double points) {
    // 12 points are 240 twips, so 16 pixels.
    return static_cast<int>(std::lround(points * 1440.0 / 72.0 / kTwipsPerPixel));
}

} // namespace platform
