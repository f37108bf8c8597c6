// Which parts of a display list's lines a paint must draw (twips along each line), worked out
// once and kept from one paint to the next.
#pragma once

#include "draw/displaylist.h"
#include "draw/twips.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

namespace draw {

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
LineAxis axisOf(const LineItem& line);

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

} // namespace draw
