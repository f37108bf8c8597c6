// The widget that paints a window's display list beneath its real controls.
#pragma once

#include "draw/displaylist.h"
#include "draw/twips.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {

// The part of a line, in twips along it from its first point, that a paint draws.
struct Span {
    double from, to;
    bool operator==(const Span&) const = default;
};
// For each item of the list, the part of each line that can be seen (none: it is hidden); the
// other kinds of item get none. Painting only these gives the same picture as painting all.
std::vector<std::optional<Span>> visibleSpans(const DisplayList& list, const TwipsMapping& map,
                                              uint32_t backColor);

// A line's first point, direction and length, in twips.
struct LineAxis {
    QPointF from, unit;
    double length = 0;
};

// The visible parts kept from one paint to the next. A second step moves one hand, and all but
// a few lines' parts cannot change with it: only those are worked out again. Always the same
// result as visibleSpans.
class VisibleParts {
  public:
    const std::vector<std::optional<Span>>& of(const DisplayList& list, const TwipsMapping& map,
                                               uint32_t backColor);

  private:
    struct Line {
        LineItem item; // as it was when its parts were worked out
        LineAxis axis;
        double half = 0; // half the pen, in twips
        bool background = false;
        std::optional<Span> own; // what the later lines leave of it
        QRectF drawn, whole;     // where its own part and the whole line can paint
    };
    struct Other {
        bool visible = false;
        QRect bounds;
        bool operator==(const Other&) const = default;
    };

    Line lineState(const LineItem& item) const;
    Other otherState(const DisplayList::Entry& e) const;
    std::optional<Span> ownPart(size_t i) const;
    std::optional<Span> partOver(size_t j) const;
    void boxes(Line& line) const;
    void workOutAll();

    std::vector<DisplayList::Entry> entries;
    std::vector<Line> lines;   // by entry; unused for other kinds
    std::vector<Other> others; // by entry; unused for lines
    std::vector<std::optional<Span>> spans;
    TwipsMapping map;
    double pixel = 0; // one pixel, in twips
    uint32_t back = 0;
};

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
    VisibleParts parts;
    QRectF focusArea;
    bool focusRing = false;
};

// Paints the list's items within the exposed pixels, bottom to top; only their visible parts
// (kept between paints when given somewhere to keep them) unless told to paint everything (the
// same picture, slower).
void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts = true, VisibleParts* kept = nullptr);

// Where an item paints, in pixels under the mapping (pen and antialiasing included).
QRect paintedBounds(const LineItem& line, const TwipsMapping& map);
QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map);
QRect paintedBounds(const LabelItem& label, const TwipsMapping& map);
QRect paintedBounds(const SectorItem& sector, const TwipsMapping& map);
// Where a line paints, closer than its bounds: a slanted line's box is mostly empty.
QRegion lineRegion(const LineItem& line, const TwipsMapping& map);

} // namespace platform
