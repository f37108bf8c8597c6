#include "draw/visibleparts.h"

#include "draw/paintlist.h"

#include <algorithm>
#include <cmath>

namespace draw {

LineAxis axisOf(const LineItem& l) {
    const QPointF from(l.X1, l.Y1), to(l.X2, l.Y2);
    const QPointF d = to - from;
    const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    return {from, length > 0 ? d / length : QPointF(0, 0), length};
}

namespace {

QRectF spanBox(const LineAxis& a, Span s) {
    return QRectF(a.from + a.unit * s.from, a.from + a.unit * s.to).normalized();
}

double distanceToSegment(QPointF p, const LineAxis& a, double t0, double t1) {
    const QPointF rel = p - a.from;
    const double t = std::clamp(rel.x() * a.unit.x() + rel.y() * a.unit.y(), t0, t1);
    const QPointF off = p - (a.from + a.unit * t);
    return std::sqrt(off.x() * off.x() + off.y() * off.y());
}

double segmentDistance(const LineAxis& a, Span sa, const LineAxis& b, Span sb) {
    const QPointF a0 = a.from + a.unit * sa.from, a1 = a.from + a.unit * sa.to;
    const QPointF b0 = b.from + b.unit * sb.from, b1 = b.from + b.unit * sb.to;
    // Crossing segments are at distance 0.
    const auto side = [](QPointF o, QPointF p, QPointF q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    if (side(a0, a1, b0) * side(a0, a1, b1) < 0 && side(b0, b1, a0) * side(b0, b1, a1) < 0)
        return 0;
    return std::min(
        {distanceToSegment(b0, a, sa.from, sa.to), distanceToSegment(b1, a, sa.from, sa.to),
         distanceToSegment(a0, b, sb.from, sb.to), distanceToSegment(a1, b, sb.from, sb.to)});
}

bool operator==(const LineItem& a, const LineItem& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 &&
           a.BorderColor == b.BorderColor && a.BorderWidth == b.BorderWidth &&
           a.Visible == b.Visible;
}

const LineItem* lineAt(const DisplayList::Entry& e) {
    const auto* const* line = std::get_if<const LineItem*>(&e);
    return line ? *line : nullptr;
}

// The first rule for one pair: how far along the line `a` the later line `b` hides it, if it
// does. Both shown.
std::optional<double> hiddenAlong(const LineAxis& a, double halfA, const LineAxis& b, double halfB,
                                  double pixel) {
    if (a.length <= 0 || b.length <= 0) return std::nullopt;
    const QPointF gap = a.from - b.from;
    const bool sameStart = gap.x() * gap.x() + gap.y() * gap.y() < 1e-4;
    const double cross = a.unit.x() * b.unit.y() - a.unit.y() * b.unit.x();
    const double dot = a.unit.x() * b.unit.x() + a.unit.y() * b.unit.y();
    // Float end points: parallel to within a tenth of a twip over the line's length.
    if (!sameStart || std::fabs(cross) * a.length > 0.1 || dot <= 0) return std::nullopt;
    if (halfB - halfA < pixel) return std::nullopt; // two pixels wider in all
    return std::min(b.length - halfB, a.length - 1);
}

} // namespace

// Thick antialiased lines are the costly part of a paint: a dial's tick ring is 61 black spokes
// under 61 wider white ones, of which only the rim shows. Two rules, both exact, keep the
// strokes to what can be seen:
// - a line is hidden where a later, wider line (by two pixels, room for the antialiased edges)
//   from the same point in the same direction covers it;
// - a line in the background colour, with no label or circle beneath it, only shows where it
//   covers the painted part of a line of another colour; elsewhere it paints background on
//   background.
std::vector<std::optional<Span>> visibleSpans(const DisplayList& list, const TwipsMapping& map,
                                              uint32_t backColor) {
    VisibleParts parts;
    return parts.of(list, map, backColor);
}

VisibleParts::Line VisibleParts::lineState(const LineItem& item) const {
    Line line;
    line.item = item;
    line.axis = axisOf(item);
    line.half = map.penPixels(item.BorderWidth) / 2 * pixel;
    line.background = item.BorderColor == back;
    return line;
}

std::optional<Span> VisibleParts::ownPart(size_t i) const {
    const Line& a = lines[i];
    if (!a.item.Visible) return std::nullopt;
    Span span{0, a.axis.length};
    for (size_t j = i + 1; j < entries.size(); ++j) {
        const Line& b = lines[j];
        if (!lineAt(entries[j]) || !b.item.Visible) continue;
        if (const auto hidden = hiddenAlong(a.axis, a.half, b.axis, b.half, pixel))
            span.from = std::max(span.from, *hidden);
    }
    return span;
}

void VisibleParts::boxes(Line& line) const {
    if (!line.own) {
        line.drawn = line.whole = QRectF();
        return;
    }
    const double grow = line.half + pixel / 2;
    line.drawn = spanBox(line.axis, *line.own).adjusted(-grow, -grow, grow, grow);
    line.whole = spanBox(line.axis, {0, line.axis.length}).adjusted(-grow, -grow, grow, grow);
}

// The second rule, over the lines beneath (boxes first: most pairs of spokes are far apart).
std::optional<Span> VisibleParts::partOver(size_t j) const {
    const Line& b = lines[j];
    if (!b.own || !b.background) return b.own;
    const QRect bounds = paintedBounds(b.item, map);
    double from = b.axis.length, to = 0;
    for (size_t i = 0; i < j; ++i) {
        if (!lineAt(entries[i])) {
            if (others[i].visible && others[i].bounds.intersects(bounds)) return b.own;
            continue;
        }
        const Line& a = lines[i];
        if (!a.own || a.background || !a.drawn.intersects(b.whole)) continue;
        const double reach = a.half + b.half + pixel;
        if (segmentDistance(a.axis, *a.own, b.axis, {0, b.axis.length}) >= reach) continue;
        for (double t : {a.own->from, a.own->to}) {
            const QPointF p = a.axis.from + a.axis.unit * t - b.axis.from;
            const double along = p.x() * b.axis.unit.x() + p.y() * b.axis.unit.y();
            from = std::min(from, along - reach);
            to = std::max(to, along + reach);
        }
    }
    if (from >= to) return std::nullopt; // nothing of another colour beneath: invisible
    return Span{std::max(0.0, from), std::min(b.axis.length, to)};
}

void VisibleParts::workOutAll() {
    const size_t n = entries.size();
    lines.assign(n, Line());
    others.assign(n, Other());
    for (size_t i = 0; i < n; ++i) {
        if (const LineItem* line = lineAt(entries[i]))
            lines[i] = lineState(*line);
        else
            others[i] = otherState(entries[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        if (!lineAt(entries[i])) continue;
        lines[i].own = ownPart(i);
        boxes(lines[i]);
    }
    spans.assign(n, std::nullopt);
    for (size_t j = 0; j < n; ++j)
        if (lineAt(entries[j])) spans[j] = partOver(j);
}

VisibleParts::Other VisibleParts::otherState(const DisplayList::Entry& e) const {
    return std::visit(Overloaded{[](const LineItem*) { return Other(); },
                                 [&](const auto* item) {
                                     return Other{item->Visible, paintedBounds(*item, map)};
                                 }},
                      e);
}

const std::vector<std::optional<Span>>&
VisibleParts::of(const DisplayList& list, const TwipsMapping& mapping, uint32_t backColor) {
    const auto& items = list.items();
    bool same = entries == items && map.scale() == mapping.scale() &&
                map.offset() == mapping.offset() && back == backColor;
    for (size_t i = 0; same && i < items.size(); ++i)
        if (!lineAt(items[i]) && !(otherState(items[i]) == others[i])) same = false;
    if (!same) {
        entries = items;
        map = mapping;
        pixel = 1 / map.scale();
        back = backColor;
        workOutAll();
        return spans;
    }

    // Only lines moved (a second step, a hand set): the parts they can change.
    struct Moved {
        size_t index;
        Line before;
    };
    std::vector<Moved> moved;
    for (size_t i = 0; i < items.size(); ++i) {
        const LineItem* line = lineAt(items[i]);
        if (!line || *line == lines[i].item) continue;
        moved.push_back({i, lines[i]});
        lines[i] = lineState(*line);
    }
    if (moved.empty()) return spans;

    // The first rule: a moved line's own part, and the parts of the lines beneath it that it
    // lay over before or lies over now.
    const auto overlays = [&](const Line& a, const Line& b) {
        return b.item.Visible && hiddenAlong(a.axis, a.half, b.axis, b.half, pixel).has_value();
    };
    struct Changed {
        size_t index;
        QRectF before, now; // where its part could reach the second rule: before and now
    };
    std::vector<Changed> changed;
    const auto reach = [](const Line& l) { return l.own && !l.background ? l.drawn : QRectF(); };
    for (size_t i = 0; i < items.size(); ++i) {
        if (!lineAt(items[i])) continue;
        const auto self =
            std::find_if(moved.begin(), moved.end(), [i](const Moved& m) { return m.index == i; });
        const bool isMoved = self != moved.end();
        bool redo = isMoved;
        for (size_t k = 0; !redo && k < moved.size(); ++k)
            redo =
                moved[k].index > i && lines[i].item.Visible &&
                (overlays(lines[i], moved[k].before) || overlays(lines[i], lines[moved[k].index]));
        if (!redo) continue;
        const std::optional<Span> own = ownPart(i);
        if (!isMoved && own == lines[i].own) continue;
        const QRectF before = reach(isMoved ? self->before : lines[i]);
        lines[i].own = own;
        boxes(lines[i]);
        changed.push_back({i, before, reach(lines[i])});
    }

    // The second rule: the background lines whose beneath changed where they could show.
    for (size_t j = 0; j < items.size(); ++j) {
        if (!lineAt(items[j])) continue;
        bool redo = false;
        for (const Changed& c : changed) {
            if (c.index == j)
                redo = true;
            else if (c.index < j && lines[j].background &&
                     (c.before.intersects(lines[j].whole) || c.now.intersects(lines[j].whole)))
                redo = true;
            if (redo) break;
        }
        if (redo) spans[j] = partOver(j);
    }
    return spans;
}

} // namespace draw
