#include "platform/canvas.h"

#include "platform/twipslayout.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace platform {

int DisplayList::indexOf(const void* item) const {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [item](const Entry& e) { return e.item == item; });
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

void paintLine(QPainter& p, const LineItem& line, const TwipsMapping& map) {
    QPen pen(toQColor(line.BorderColor), map.penPixels(line.BorderWidth) / map.scale());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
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
    p.setClipRect(box);
    p.drawText(box, static_cast<int>(l.Alignment | Qt::AlignTop | Qt::TextWordWrap), l.Caption);
    p.restore();
}

} // namespace

QRect paintedBounds(const LineItem& line, const TwipsMapping& map) {
    const QRectF span = QRectF(map.toPixels(QPointF(line.X1, line.Y1)),
                               map.toPixels(QPointF(line.X2, line.Y2)))
                            .normalized();
    return outward(span, map.penPixels(line.BorderWidth) / 2 + 2);
}

QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map) {
    return outward(map.toPixels(circleBox(circle)), map.penPixels(circle.BorderWidth) / 2 + 2);
}

QRect paintedBounds(const LabelItem& label, const TwipsMapping& map) {
    return map.toPixelRect(label.Left, label.Top, label.Width, label.Height);
}

void Canvas::updateLine(const LineItem& before, const LineItem& after) {
    const TwipsMapping map = mapping();
    update(paintedBounds(before, map).united(paintedBounds(after, map)));
}

void Canvas::paintEvent(QPaintEvent* event) {
    const TwipsMapping map = mapping();
    const QRect exposed = event->rect();
    QPainter p(this);
    p.fillRect(exposed, toQColor(backColor));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(map.offset());
    p.scale(map.scale(), map.scale());
    // Items outside the repainted area are skipped: a second step repaints a sliver.
    for (const auto& e : list.items()) {
        switch (e.kind) {
        case DisplayList::Kind::Line: {
            const auto& line = *static_cast<const LineItem*>(e.item);
            if (line.Visible && paintedBounds(line, map).intersects(exposed))
                paintLine(p, line, map);
            break;
        }
        case DisplayList::Kind::Circle: {
            const auto& circle = *static_cast<const CircleItem*>(e.item);
            if (circle.Visible && paintedBounds(circle, map).intersects(exposed))
                paintCircle(p, circle, map);
            break;
        }
        case DisplayList::Kind::Label: {
            const auto& label = *static_cast<const LabelItem*>(e.item);
            if (label.Visible && paintedBounds(label, map).intersects(exposed))
                paintLabel(p, label, map);
            break;
        }
        }
    }
}

} // namespace platform
