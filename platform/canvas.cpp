#include "platform/canvas.h"

#include "platform/twipslayout.h"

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

struct Axis {
    QPointF from, unit;
    double length;
};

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

void paintLine(QPainter& p, const LineItem& line, const TwipsMapping& map, Span span) {
    QPen pen(toQColor(line.BorderColor), map.penPixels(line.BorderWidth) / map.scale());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(partOf(line, span));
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
    const auto& items = list.items();
    const size_t n = items.size();
    std::vector<std::optional<Span>> spans(n);
    std::vector<Axis> axes(n);
    std::vector<double> halfWidths(n); // twips
    const double pixel = 1 / map.scale();
    for (size_t i = 0; i < n; ++i) {
        const auto* const* entry = std::get_if<const LineItem*>(&items[i]);
        if (!entry) continue;
        const LineItem& line = **entry;
        axes[i] = axisOf(line);
        halfWidths[i] = map.penPixels(line.BorderWidth) / 2 * pixel;
        if (line.Visible) spans[i] = Span{0, axes[i].length};
    }
    for (size_t i = 0; i < n; ++i) {
        if (!spans[i] || axes[i].length <= 0) continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (!spans[j] || axes[j].length <= 0) continue;
            const Axis &a = axes[i], &b = axes[j];
            const QPointF gap = a.from - b.from;
            const bool sameStart = gap.x() * gap.x() + gap.y() * gap.y() < 1e-4;
            const double cross = a.unit.x() * b.unit.y() - a.unit.y() * b.unit.x();
            const double dot = a.unit.x() * b.unit.x() + a.unit.y() * b.unit.y();
            // Float end points: parallel to within a tenth of a twip over the line's length.
            if (!sameStart || std::fabs(cross) * a.length > 0.1 || dot <= 0) continue;
            if (halfWidths[j] - halfWidths[i] < pixel) continue; // two pixels wider in all
            const double hiddenTo = std::min(b.length - halfWidths[j], a.length - 1);
            if (hiddenTo > spans[i]->from) spans[i]->from = hiddenTo;
        }
    }
    // Boxes first in the second rule: most pairs of spokes are far apart.
    std::vector<QRectF> drawnBoxes(n), wholeBoxes(n);
    for (size_t i = 0; i < n; ++i) {
        if (!spans[i]) continue;
        const double grow = halfWidths[i] + pixel / 2;
        drawnBoxes[i] = spanBox(axes[i], *spans[i]).adjusted(-grow, -grow, grow, grow);
        wholeBoxes[i] = spanBox(axes[i], {0, axes[i].length}).adjusted(-grow, -grow, grow, grow);
    }
    for (size_t j = 0; j < n; ++j) {
        if (!spans[j]) continue;
        const LineItem& line = *std::get<const LineItem*>(items[j]);
        if (line.BorderColor != backColor) continue;
        const QRect bounds = paintedBounds(line, map);
        bool onlyLinesBeneath = true;
        double from = axes[j].length, to = 0;
        for (size_t i = 0; i < j && onlyLinesBeneath; ++i) {
            std::visit(
                Overloaded{
                    [&](const LineItem* under) {
                        if (!spans[i] || under->BorderColor == backColor) return;
                        const double reach = halfWidths[i] + halfWidths[j] + pixel;
                        if (!drawnBoxes[i].intersects(wholeBoxes[j])) return;
                        if (segmentDistance(axes[i], *spans[i], axes[j], {0, axes[j].length}) >=
                            reach)
                            return;
                        for (double t : {spans[i]->from, spans[i]->to}) {
                            const QPointF p = axes[i].from + axes[i].unit * t - axes[j].from;
                            const double along =
                                p.x() * axes[j].unit.x() + p.y() * axes[j].unit.y();
                            from = std::min(from, along - reach);
                            to = std::max(to, along + reach);
                        }
                    },
                    [&](const auto* item) {
                        onlyLinesBeneath = !(item->Visible && paintedBounds(*item, map).intersects(bounds));
                    }},
                items[i]);
        }
        if (!onlyLinesBeneath) continue;
        if (from >= to) {
            spans[j].reset(); // nothing of another colour beneath: invisible
            continue;
        }
        spans[j] = Span{std::max(0.0, from), std::min(axes[j].length, to)};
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
    const double radius = box.width() / 2, pen = map.penPixels(c.BorderWidth) / 2 + 2;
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

} // namespace

QRect paintedBounds(const LineItem& line, const TwipsMapping& map) {
    const QRectF span =
        QRectF(map.toPixels(QPointF(line.X1, line.Y1)), map.toPixels(QPointF(line.X2, line.Y2)))
            .normalized();
    return outward(span, map.penPixels(line.BorderWidth) / 2 + 2);
}

QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map) {
    return outward(map.toPixels(circleBox(circle)), map.penPixels(circle.BorderWidth) / 2 + 2);
}

QRect paintedBounds(const SectorItem& sector, const TwipsMapping& map) {
    const double r = sector.Radius;
    return outward(map.toPixels(QRectF(sector.CenterX - r, sector.CenterY - r, 2 * r, 2 * r)), 2);
}

QRect paintedBounds(const LabelItem& label, const TwipsMapping& map) {
    return map.toPixelRect(label.Left, label.Top, label.Width, label.Height);
}

void Canvas::updateLine(const LineItem& before, const LineItem& after) {
    // A slanted hand's bounding box is mostly empty: repaint a chain of small boxes along it.
    constexpr int kPieces = 8;
    const TwipsMapping map = mapping();
    QRegion region;
    for (const LineItem* line : {&before, &after}) {
        const double length = axisOf(*line).length;
        for (int k = 0; k < kPieces; ++k) {
            const Span piece{length * k / kPieces, length * (k + 1) / kPieces};
            region += spanBounds(*line, map, piece);
        }
    }
    update(region);
}

void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts) {
    for (const QRect& r : exposed)
        p.fillRect(r, toQColor(backColor));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(map.offset());
    p.scale(map.scale(), map.scale());
    std::vector<std::optional<Span>> spans;
    if (onlyVisibleParts) spans = visibleSpans(list, map, backColor);
    // Items outside the repainted area are skipped: a second step repaints a sliver.
    for (size_t i = 0; i < list.items().size(); ++i) {
        std::visit(Overloaded{[&](const LineItem* line) {
                                  const std::optional<Span> span =
                                      onlyVisibleParts ? spans[i]
                                      : line->Visible  ? std::optional<Span>(Span{0, HUGE_VAL})
                                                       : std::nullopt;
                                  if (span && exposed.intersects(spanBounds(*line, map, *span)))
                                      paintLine(p, *line, map, *span);
                              },
                              [&](const CircleItem* circle) {
                                  if (circle->Visible &&
                                      outlineCrosses(*circle, map, exposed.boundingRect()))
                                      paintCircle(p, *circle, map);
                              },
                              [&](const LabelItem* label) {
                                  if (label->Visible &&
                                      exposed.intersects(paintedBounds(*label, map)))
                                      paintLabel(p, *label, map);
                              },
                              [&](const SectorItem* sector) {
                                  if (sector->Visible &&
                                      exposed.intersects(paintedBounds(*sector, map)))
                                      paintSector(p, *sector);
                              }},
                   list.items()[i]);
    }
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The region, not its bounding box: the boxes along a hand, not the box around it.
    p.setClipRegion(event->region());
    paintList(p, list, mapping(), backColor, event->region());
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
    focusRing = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                event->reason() == Qt::ShortcutFocusReason;
    if (focusRing && !focusArea.isEmpty()) update(focusBounds());
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (focusRing && !focusArea.isEmpty()) update(focusBounds());
    focusRing = false;
}

} // namespace platform
