/*
 * Converts twips to logical pixels, either at the fixed 1:1 scale or through a mapping that fits a
 * design area into a client area. A mapping is one scale and one offset: pixels = twips *
 * pixelsPerTwip + origin, which toTwips inverts.
 */
#include "draw/twips.h"

#include <algorithm>
#include <cmath>

namespace draw {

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

int pointsToPixels(double points, double zoom) {
    // Rounded at 1:1 before the zoom: 8 points make 10.67, so 11 pixels, and zoom 1.5 turns those
    // into 17, where scaling unrounded would give 16.
    const int atOneToOne = static_cast<int>(std::lround(points * 1440.0 / 72.0 / kTwipsPerPixel));
    if (zoom == 1.0) return atOneToOne;
    return std::max(1, static_cast<int>(std::lround(atOneToOne * zoom)));
}

TwipsMapping::TwipsMapping(const QRectF& design, const QSizeF& client) {
    // With no area to fit, the 1:1 scale stays, so toTwips never divides by zero.
    if (design.width() <= 0 || design.height() <= 0 || client.isEmpty()) {
        origin = -design.topLeft() * pixelsPerTwip;
        return;
    }
    // The smaller ratio makes both sides fit: 3000 by 1500 twips in 400 by 150 pixels gives 0.1,
    // uses 300 by 150 and leaves 50 pixels on the left.
    pixelsPerTwip = std::min(client.width() / design.width(), client.height() / design.height());
    const QSizeF used = design.size() * pixelsPerTwip;
    origin = QPointF((client.width() - used.width()) / 2, (client.height() - used.height()) / 2) -
             design.topLeft() * pixelsPerTwip;
}

QPointF TwipsMapping::toPixels(QPointF twips) const {
    return twips * pixelsPerTwip + origin;
}

QRectF TwipsMapping::toPixels(const QRectF& twips) const {
    return QRectF(toPixels(twips.topLeft()), twips.size() * pixelsPerTwip);
}

QRect TwipsMapping::toPixelRect(double left, double top, double width, double height) const {
    // At 1:1 this is exactly twipsRect, so fixed layouts keep their pixel geometry.
    const QPointF topLeft = toPixels(QPointF(left, top));
    return QRect(static_cast<int>(std::lround(topLeft.x())),
                 static_cast<int>(std::lround(topLeft.y())),
                 static_cast<int>(std::lround(width * pixelsPerTwip)),
                 static_cast<int>(std::lround(height * pixelsPerTwip)));
}

QPointF TwipsMapping::toTwips(QPointF pixels) const {
    return (pixels - origin) / pixelsPerTwip;
}

double TwipsMapping::penPixels(double widthAt1to1) const {
    return std::max(1.0, widthAt1to1 * zoom());
}

} // namespace draw
