// The widget that paints a window's display list beneath its real controls.
#pragma once

#include "platform/displaylist.h"
#include "platform/twips.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(const DisplayList& list, uint32_t backColor, QWidget* parent);

    // The window's twips mapping (its layout's, or 1:1 for a fixed window).
    TwipsMapping mapping() const;
    // Repaints only where a line was and where it is now.
    void updateLine(const LineItem& before, const LineItem& after);
    // Where a ring shows that the keyboard works on the canvas (twips); it shows only when the
    // focus came by keyboard, not by a click.
    void setFocusArea(const QRectF& twips) { focusArea = twips; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect focusBounds() const;

    const DisplayList& list;
    uint32_t backColor;
    QRectF focusArea;
    bool focusRing = false;
};

// The part of a line, in twips along it from its first point, that a paint draws.
struct Span {
    double from, to;
};
// For each item of the list, the part of each line that can be seen (none: it is hidden); the
// other kinds of item get none. Painting only these gives the same picture as painting all.
std::vector<std::optional<Span>> visibleSpans(const DisplayList& list, const TwipsMapping& map,
                                              uint32_t backColor);

// Paints the list's items within the exposed pixels, bottom to top; only their visible parts
// unless told to paint everything (the same picture, slower).
void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts = true);

// Where an item paints, in pixels under the mapping (pen and antialiasing included).
QRect paintedBounds(const LineItem& line, const TwipsMapping& map);
QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map);
QRect paintedBounds(const LabelItem& label, const TwipsMapping& map);
QRect paintedBounds(const SectorItem& sector, const TwipsMapping& map);

} // namespace platform
