#include "draw/paintlist.h"

#include "draw/visibleparts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace draw {
namespace {

QRect outward(const QRectF& r, double margin) {
    return r.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// How far past its outline a stroke can paint, in pixels: half the pen and the antialiased edge.
double strokeReach(int borderWidth, const TwipsMapping& map) {
    return map.penPixels(borderWidth) / 2 + 2;
}

// The part of a line between two distances from its first point; the line itself, exactly, when
// the part is all of it.
QLineF partOf(const LineItem& line, Span span) {
    const LineAxis a = axisOf(line);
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

double pointToSegment(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / length2, 0.0, 1.0) : 0.0;
    const QPointF off = p - (l.p1() + d * t);
    return std::hypot(off.x(), off.y());
}

// Whether two strokes of a pen could touch: their segments closer than the pen and a pixel.
bool strokesTouch(const QLineF& a, const QLineF& b, double reach) {
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection) return true;
    return std::min({pointToSegment(a.p1(), b), pointToSegment(a.p2(), b),
                     pointToSegment(b.p1(), a), pointToSegment(b.p2(), a)}) < reach;
}

// On paper, a run of lines in one pen goes into the document as one path: each stroke costs the
// document a path and the painter a state, and a face's tick marks come in runs of sixty in one
// pen. One path is stroked as one shape, so where two strokes of a run would overlap (their
// antialiased edges laid twice) the run ends first: the picture stays that of line after line.
class PaperLines {
  public:
    explicit PaperLines(QPainter& p, double pixel) : p(p), pixel(pixel) {}
    ~PaperLines() { flush(); }
    PaperLines(const PaperLines&) = delete;
    PaperLines& operator=(const PaperLines&) = delete;
    void add(const QPen& pen, const QLineF& line) {
        const double reach = pen.widthF() + 2 * pixel;
        const QRectF box =
            QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
        if (!run.empty() && (pen != inRun || overlaps(line, box, reach))) flush();
        inRun = pen;
        run.push_back(line);
        boxes.push_back(box);
    }
    void flush() {
        if (run.empty()) return;
        p.setPen(inRun);
        p.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
        boxes.clear();
    }

  private:
    bool overlaps(const QLineF& line, const QRectF& box, double reach) const {
        for (size_t k = 0; k < run.size(); ++k)
            if (boxes[k].intersects(box) && strokesTouch(run[k], line, reach)) return true;
        return false;
    }

    QPainter& p;
    double pixel; // in the units the lines are in
    QPen inRun;
    std::vector<QLineF> run;
    std::vector<QRectF> boxes;
};

// Round ends drawn as discs on a flat-ended line: the same shape, but Qt rasterises a thick line
// with flat ends on a fast path and a round-ended one through its general stroker, several
// times slower. A disc wholly outside the repainted area is left out.
void paintLine(QPainter& p, const LineItem& line, const TwipsMapping& map, Span span,
               const QRegion& exposed, PaperLines* paper = nullptr) {
    const double width = map.penPixels(line.BorderWidth) / map.scale();
    const QColor colour = toQColor(line.BorderColor);
    const QLineF part = partOf(line, span);
    QPen pen(colour, width);
    // A PDF or a printer takes round ends as they are, a few bytes instead of two discs' curves.
    if (p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster) {
        pen.setCapStyle(Qt::RoundCap);
        if (paper) {
            paper->add(pen, part);
            return;
        }
        p.setPen(pen);
        p.drawLine(part);
        return;
    }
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

bool onScreen(QPainter& p) {
    return !p.paintEngine() || p.paintEngine()->type() == QPaintEngine::Raster;
}

// Whether the label's text lies within its box on this painter. Measuring it lays the text out,
// as painting it does: the answer is kept for each label while its text, font and box stay, for
// the same numerals come on every face of a sheet.
bool textFits(QPainter& p, const QFont& font, const QRect& box, int flags, const LabelItem& l,
              double zoom) {
    struct Known {
        QString caption;
        FontSpec font;
        double zoom;
        int flags;
        QSize box;
        int dpi; // the device's: its fonts' metrics
        bool fits;
    };
    static QHash<const LabelItem*, Known> known;
    const int dpi = p.device()->logicalDpiY();
    const auto it = known.constFind(&l);
    if (it != known.constEnd() && it->caption == l.Caption && it->font == l.Font &&
        it->zoom == zoom && it->flags == flags && it->box == box.size() && it->dpi == dpi)
        return it->fits;
    if (known.size() > 4096) known.clear();
    const QRectF inBox(QPointF(), box.size());
    const bool fits =
        inBox.contains(QFontMetricsF(font, p.device()).boundingRect(inBox, flags, l.Caption));
    known.insert(&l, Known{l.Caption, l.Font, zoom, flags, box.size(), dpi, fits});
    return fits;
}

// base: the painter's transform before the list's twips were set up, so that a list painted into
// a box of a page (the dial on a worksheet) keeps its labels in that box.
void paintLabel(QPainter& p, const LabelItem& l, const TwipsMapping& map, const QTransform& base) {
    const QRect box = map.toPixelRect(l.Left, l.Top, l.Width, l.Height);
    const int flags = static_cast<int>(l.Alignment | Qt::AlignTop | Qt::TextWordWrap);
    const QFont font = makeFont(l.Font, map.zoom());
    // Within the repainted area too: text drawn past it would land on lines painted over it.
    // Paper is painted whole, and a clip there is a path and a saved state in the document for
    // every numeral of every face: only text that reaches past its box needs them.
    const bool clip = onScreen(p) || !textFits(p, font, box, flags, l, map.zoom());
    const QTransform twips = p.transform();
    if (clip) p.save();
    p.setTransform(base);
    p.fillRect(box, toQColor(l.BackColor));
    p.setFont(font);
    p.setPen(toQColor(l.ForeColor));
    if (clip) p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box, flags, l.Caption);
    if (clip)
        p.restore();
    else
        p.setTransform(twips); // the next item sets its own pen and brush
}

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
    const LineAxis a = axisOf(line);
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

void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts, VisibleParts* kept) {
    for (const QRect& r : exposed)
        p.fillRect(r, toQColor(backColor));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QTransform base = p.transform();
    p.translate(map.offset());
    p.scale(map.scale(), map.scale());
    VisibleParts fresh;
    const std::vector<std::optional<Span>>* spans =
        onlyVisibleParts ? &(kept ? kept : &fresh)->of(list, map, backColor) : nullptr;
    std::optional<PaperLines> paper;
    if (!onScreen(p)) paper.emplace(p, 1 / map.scale());
    // Items outside the repainted area are skipped: a second step repaints a sliver.
    for (size_t i = 0; i < list.items().size(); ++i) {
        if (paper && !std::holds_alternative<const LineItem*>(list.items()[i])) paper->flush();
        std::visit(
            Overloaded{
                [&](const LineItem* line) {
                    if (!spans) { // every line whole: the picture to compare with
                        if (line->Visible && exposed.intersects(paintedBounds(*line, map)))
                            paintLine(p, *line, map, Span{0, HUGE_VAL}, exposed);
                    } else if (const std::optional<Span> span = (*spans)[i]) {
                        if (const auto part = exposedPart(*line, map, *span, exposed))
                            paintLine(p, *line, map, *part, exposed, paper ? &*paper : nullptr);
                    }
                },
                [&](const CircleItem* circle) {
                    if (circle->Visible && outlineCrosses(*circle, map, exposed.boundingRect()))
                        paintCircle(p, *circle, map);
                },
                [&](const LabelItem* label) {
                    if (label->Visible && exposed.intersects(paintedBounds(*label, map)))
                        paintLabel(p, *label, map, base);
                },
                [&](const SectorItem* sector) {
                    if (sector->Visible && exposed.intersects(paintedBounds(*sector, map)))
                        paintSector(p, *sector);
                }},
            list.items()[i]);
    }
    if (paper) paper->flush();
}

} // namespace draw
