#include "platform/canvas.h"

#include "platform/twips.h"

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

namespace {

void paintLine(QPainter& p, const LineItem& line) {
    QPen pen(toQColor(line.BorderColor), line.BorderWidth * kTwipsPerPixel);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
}

void paintCircle(QPainter& p, const CircleItem& c) {
    const double d = std::min(c.Width, c.Height);
    const QRectF box(c.Left + (c.Width - d) / 2, c.Top + (c.Height - d) / 2, d, d);
    p.setPen(QPen(toQColor(c.BorderColor), c.BorderWidth * kTwipsPerPixel));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
}

void paintLabel(QPainter& p, const LabelItem& l) {
    p.save();
    p.resetTransform();
    const QRect box = twipsRect(l.Left, l.Top, l.Width, l.Height);
    p.fillRect(box, toQColor(l.BackColor));
    p.setFont(makeFont(l.Font));
    p.setPen(toQColor(l.ForeColor));
    p.setClipRect(box);
    p.drawText(box, static_cast<int>(l.Alignment | Qt::AlignTop | Qt::TextWordWrap), l.Caption);
    p.restore();
}

} // namespace

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (const auto& e : list.items()) {
        switch (e.kind) {
        case DisplayList::Kind::Line: {
            const auto& line = *static_cast<const LineItem*>(e.item);
            if (line.Visible) paintLine(p, line);
            break;
        }
        case DisplayList::Kind::Circle: {
            const auto& circle = *static_cast<const CircleItem*>(e.item);
            if (circle.Visible) paintCircle(p, circle);
            break;
        }
        case DisplayList::Kind::Label: {
            const auto& label = *static_cast<const LabelItem*>(e.item);
            if (label.Visible) paintLabel(p, label);
            break;
        }
        }
    }
}

} // namespace platform
