#include "draw/canvas.h"

#include "draw/twipslayout.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace platform {

int DisplayList::indexOf(const void* item) const {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [item](const Entry& e) { return itemOf(e) == item; });
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

Canvas::Canvas(const DisplayList& l, uint32_t back, QWidget* parent)
    : QWidget(parent), list(l), backColor(back) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TwipsMapping Canvas::mapping() const {
    const TwipsLayout* layout = TwipsLayout::of(parentWidget());
    return layout ? layout->mapping() : TwipsMapping();
}

namespace {

QRect outward(const QRectF& r, double margin) {
    return r.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

using Axis = LineAxis;

// How far past its outline a stroke can paint, in pixels: half the pen and the antialiased edge.
double strokeReach(int borderWidth, const TwipsMapping& map) {
    return map.penPixels(borderWidth) / 2 + 2;
}

Axis axisOf(const LineItem& l) {
    const QPointF from(l.X1, l.Y1), to(l.X2, l.Y2);
    const QPointF d = to - from;
    const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    return {from, length > 0 ? d / length : QPointF(0, 0), length};
}

// The part of a line between two distances from its first point; the line itself, exactly, when
// the part is all of it.
QLineF partOf(const LineItem& line, Span span) {
    const Axis a = axisOf(line);
    if (a.length <= 0 || (span.from <= 0 && span.to >= a.length))
        return QLineF(line.X1, line.Y1, line.X2, line.Y2);
    return QLineF(a.from + a.unit * span.from, a.from + a.unit * std::min(span.to, a.length));
}

LineItem withEnds(const LineItem& line, const QLineF& ends) {
    LineItem part = line;
    part.X1 = static_cast<float>(ends.x1());
    part.Y1 = static_cast<float>(ends.y1());
    part.X2 = static_cast<float>(ends.x2());
    part.Y2 = static_cast<float>(ends.y2());
    return part;
}

// Round ends drawn as discs on a flat-ended line: the same shape, but Qt rasterises a thick line
// with flat ends on a fast path and a round-ended one through its general stroker, several
// times slower. A disc wholly outside the repainted area is left out.
void paintLine(QPainter& p, const LineItem& line, const TwipsMapping& map, Span span,
               const QRegion& exposed) {
    const double width = map.penPixels(line.BorderWidth) / map.scale();
    const QColor colour = toQColor(line.BorderColor);
    const QLineF part = partOf(line, span);
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(part);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& end : {part.p1(), part.p2()})
        if (exposed.intersects(paintedBounds(withEnds(line, QLineF(end, end)), map)))
            p.drawEllipse(end, width / 2, width / 2);
    p.setBrush(Qt::NoBrush);
}

// In twips under the painter's transform; Qt's angles run anticlockwise from three o'clock.
void paintSector(QPainter& p, const SectorItem& s) {
    QColor fill = toQColor(s.FillColor);
    fill.setAlpha(std::clamp(s.Opacity, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const QRectF box(s.CenterX - s.Radius, s.CenterY - s.Radius, 2 * s.Radius, 2 * s.Radius);
    const double span = std::clamp(s.SpanAngle, -360.0, 360.0);
    if (std::fabs(span) >= 360)
        p.drawEllipse(box);
    else
        p.drawPie(box, qRound((90 - s.StartAngle) * 16), qRound(-span * 16));
    p.setBrush(Qt::NoBrush);
}

QRectF circleBox(const CircleItem& c) {
    const double d = std::min(c.Width, c.Height);
    return QRectF(c.Left + (c.Width - d) / 2, c.Top + (c.Height - d) / 2, d, d);
}

void paintCircle(QPainter& p, const CircleItem& c, const TwipsMapping& map) {
    p.setPen(QPen(toQColor(c.BorderColor), map.penPixels(c.BorderWidth) / map.scale()));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circleBox(c));
}

void paintLabel(QPainter& p, const LabelItem& l, const TwipsMapping& map) {
    p.save();
    p.resetTransform();
    const QRect box = map.toPixelRect(l.Left, l.Top, l.Width, l.Height);
    p.fillRect(box, toQColor(l.BackColor));
    p.setFont(makeFont(l.Font, map.zoom()));
    p.setPen(toQColor(l.ForeColor));
    // Within the repainted area too: text drawn past it would land on lines painted over it.
    p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box, static_cast<int>(l.Alignment | Qt::AlignTop | Qt::TextWordWrap), l.Caption);
    p.restore();
}

QRectF spanBox(const Axis& a, Span s) {
    return QRectF(a.from + a.unit * s.from, a.from + a.unit * s.to).normalized();
}

double distanceToSegment(QPointF p, const Axis& a, double t0, double t1) {
    const QPointF rel = p - a.from;
    const double t = std::clamp(rel.x() * a.unit.x() + rel.y() * a.unit.y(), t0, t1);
    const QPointF off = p - (a.from + a.unit * t);
    return std::sqrt(off.x() * off.x() + off.y() * off.y());
}

double segmentDistance(const Axis& a, Span sa, const Axis& b, Span sb) {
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
std::optional<double> hiddenAlong(const Axis& a, double halfA, const Axis& b, double halfB,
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

namespace {

// Where the drawn part of a line paints: a tick mark's bounds, not its whole spoke's.
QRect spanBounds(const LineItem& line, const TwipsMapping& map, Span span) {
    return paintedBounds(withEnds(line, partOf(line, span)), map);
}

// Whether the circle's outline passes through the rectangle: a repaint inside the dial, such as
// the second hand's, leaves it alone.
bool outlineCrosses(const CircleItem& c, const TwipsMapping& map, const QRect& exposed) {
    const QRectF box = map.toPixels(circleBox(c));
    const QPointF centre = box.center();
    const double radius = box.width() / 2, pen = strokeReach(c.BorderWidth, map);
    const double nearX =
        std::clamp(centre.x(), double(exposed.left()), double(exposed.right() + 1));
    const double nearY =
        std::clamp(centre.y(), double(exposed.top()), double(exposed.bottom() + 1));
    const double nearest = std::hypot(nearX - centre.x(), nearY - centre.y());
    const double farX = std::max(std::fabs(exposed.left() - centre.x()),
                                 std::fabs(exposed.right() + 1 - centre.x()));
    const double farY = std::max(std::fabs(exposed.top() - centre.y()),
                                 std::fabs(exposed.bottom() + 1 - centre.y()));
    const double farthest = std::hypot(farX, farY);
    return nearest <= radius + pen && farthest >= radius - pen;
}

// The part of a line's span whose stroke reaches the exposed pixels, or none. The clip drops the
// rest, but Qt would rasterise all of it first: a second step repaints a sliver across the hands,
// which are long. Cut within a pen's reach of the exposed area, the ends (and their round caps)
// fall outside it, so what shows is the same.
std::optional<Span> exposedPart(const LineItem& line, const TwipsMapping& map, Span span,
                                const QRegion& exposed) {
    const Axis a = axisOf(line);
    if (a.length <= 0)
        return exposed.intersects(spanBounds(line, map, span)) ? std::optional(span) : std::nullopt;
    const QPointF from = map.toPixels(a.from), step = a.unit * map.scale(); // pixels a twip
    const double margin = strokeReach(line.BorderWidth, map);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const QRect& r : exposed) {
        // Where the line runs within the rectangle grown by the margin (Liang and Barsky).
        double t0 = span.from, t1 = span.to;
        const auto within = [&](double p, double q) { // p * t <= q
            if (p == 0) return q >= 0;
            (p < 0 ? t0 : t1) = p < 0 ? std::max(t0, q / p) : std::min(t1, q / p);
            return t0 <= t1;
        };
        if (within(-step.x(), from.x() - (r.left() - margin)) &&
            within(step.x(), r.right() + 1 + margin - from.x()) &&
            within(-step.y(), from.y() - (r.top() - margin)) &&
            within(step.y(), r.bottom() + 1 + margin - from.y())) {
            lo = std::min(lo, t0);
            hi = std::max(hi, t1);
        }
    }
    if (lo > hi) return std::nullopt;
    return Span{lo, hi};
}

} // namespace

QRect paintedBounds(const LineItem& line, const TwipsMapping& map) {
    const QRectF span =
        QRectF(map.toPixels(QPointF(line.X1, line.Y1)), map.toPixels(QPointF(line.X2, line.Y2)))
            .normalized();
    return outward(span, strokeReach(line.BorderWidth, map));
}

QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map) {
    return outward(map.toPixels(circleBox(circle)), strokeReach(circle.BorderWidth, map));
}

QRect paintedBounds(const SectorItem& sector, const TwipsMapping& map) {
    const double r = sector.Radius;
    return outward(map.toPixels(QRectF(sector.CenterX - r, sector.CenterY - r, 2 * r, 2 * r)), 2);
}

QRect paintedBounds(const LabelItem& label, const TwipsMapping& map) {
    return map.toPixelRect(label.Left, label.Top, label.Width, label.Height);
}

QRegion lineRegion(const LineItem& line, const TwipsMapping& map) {
    // A slanted hand's bounding box is mostly empty: a chain of small boxes along it.
    constexpr int kPieces = 8;
    const double length = axisOf(line).length;
    QRegion region;
    for (int k = 0; k < kPieces; ++k) {
        const Span piece{length * k / kPieces, length * (k + 1) / kPieces};
        region += spanBounds(line, map, piece);
    }
    return region;
}

void Canvas::updateLine(const LineItem& before, const LineItem& after) {
    const TwipsMapping map = mapping();
    update(lineRegion(before, map) + lineRegion(after, map));
}

void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts, VisibleParts* kept) {
    for (const QRect& r : exposed)
        p.fillRect(r, toQColor(backColor));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(map.offset());
    p.scale(map.scale(), map.scale());
    VisibleParts fresh;
    const std::vector<std::optional<Span>>* spans =
        onlyVisibleParts ? &(kept ? kept : &fresh)->of(list, map, backColor) : nullptr;
    // Items outside the repainted area are skipped: a second step repaints a sliver.
    for (size_t i = 0; i < list.items().size(); ++i) {
        std::visit(
            Overloaded{[&](const LineItem* line) {
                           if (!spans) { // every line whole: the picture to compare with
                               if (line->Visible && exposed.intersects(paintedBounds(*line, map)))
                                   paintLine(p, *line, map, Span{0, HUGE_VAL}, exposed);
                           } else if (const std::optional<Span> span = (*spans)[i]) {
                               if (const auto part = exposedPart(*line, map, *span, exposed))
                                   paintLine(p, *line, map, *part, exposed);
                           }
                       },
                       [&](const CircleItem* circle) {
                           if (circle->Visible &&
                               outlineCrosses(*circle, map, exposed.boundingRect()))
                               paintCircle(p, *circle, map);
                       },
                       [&](const LabelItem* label) {
                           if (label->Visible && exposed.intersects(paintedBounds(*label, map)))
                               paintLabel(p, *label, map);
                       },
                       [&](const SectorItem* sector) {
                           if (sector->Visible && exposed.intersects(paintedBounds(*sector, map)))
                               paintSector(p, *sector);
                       }},
            list.items()[i]);
    }
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The region, not its bounding box: the boxes along a hand, not the box around it.
    p.setClipRegion(event->region());
    paintList(p, list, mapping(), backColor, event->region(), true, &parts);
    if (focusRing && hasFocus() && !focusArea.isEmpty()) {
        p.resetTransform(); // the list was painted in twips
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(mapping().toPixels(focusArea));
    }
}

QRect Canvas::focusBounds() const {
    return mapping().toPixels(focusArea).toAlignedRect().adjusted(-3, -3, 3, 3);
}

void Canvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    focusRing = event->reason() == Qt::TabFocusReason ||
                event->reason() == Qt::BacktabFocusReason ||
                event->reason() == Qt::ShortcutFocusReason;
    if (focusRing && !focusArea.isEmpty()) update(focusBounds());
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (focusRing && !focusArea.isEmpty()) update(focusBounds());
    focusRing = false;
}

} // namespace platform
