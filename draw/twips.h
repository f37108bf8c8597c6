// Twips (1/1440 inch) to logical pixels: the one place where layout units meet the screen.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace draw {

// At the 1:1 mapping a logical pixel is 15 twips (96 per inch).
inline constexpr double kTwipsPerPixel = 15.0;

int twipsToPixels(double twips);
QRect twipsRect(double left, double top, double width, double height);
QSize twipsSize(double width, double height);
// A font's size in points as whole pixels, at the same 96-per-inch scale as the twips. At another
// zoom the 1:1 size is scaled, never below 1 pixel: text grows from the size layouts were set with.
int pointsToPixels(double points, double zoom = 1.0);

// A window's design area (twips) fitted into its client area (logical pixels): one uniform
// scale, the area centred. The default is the 1:1 mapping with the design area at the origin.
class TwipsMapping {
  public:
    TwipsMapping() = default;
    TwipsMapping(const QRectF& design, const QSizeF& client);

    // Pixels per twip; 1/15 at 1:1.
    double scale() const { return pixelsPerTwip; }
    // Scale relative to 1:1: 2 draws everything twice as large.
    double zoom() const { return pixelsPerTwip * kTwipsPerPixel; }
    QPointF offset() const { return origin; }

    QPointF toPixels(QPointF twips) const;
    QRectF toPixels(const QRectF& twips) const;
    // Rounded outward to whole pixels, as a widget's geometry.
    QRect toPixelRect(double left, double top, double width, double height) const;
    QPointF toTwips(QPointF pixels) const;
    // A line width given in pixels at 1:1, at this scale (never thinner than 1 pixel).
    double penPixels(double widthAt1to1) const;

  private:
    double pixelsPerTwip = 1.0 / kTwipsPerPixel;
    QPointF origin;
};

} // namespace draw
