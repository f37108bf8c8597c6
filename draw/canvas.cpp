/*
 * Draws the display list through a twips-to-pixels mapping, then the dashed focus ring on top. The
 * list is held by reference, so it must outlive the widget, and a change to it shows only after an
 * update. The focus handlers decide whether the ring is due, and paintEvent reads their flag.
 */
#include "draw/canvas.h"

#include "draw/twipslayout.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

namespace draw {

Canvas::Canvas(const DisplayList& l, uint32_t back, QWidget* parent)
    : QWidget(parent), list(l), backColor(back) {
    setObjectName(QStringLiteral("canvas"));
    // Qt then skips clearing the background, so each paint must cover its whole region.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TwipsMapping Canvas::mapping() const {
    const TwipsLayout* layout = TwipsLayout::of(parentWidget());
    return layout ? layout->mapping() : TwipsMapping();
}

void Canvas::updateLine(const LineItem& before, const LineItem& after) {
    const TwipsMapping map = mapping();
    update(lineRegion(before, map) + lineRegion(after, map));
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
    // Half of the 2-pixel pen lies outside the ellipse; the margin takes that in along with the
    // smoothed edge.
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
    // The flag still tells here whether a ring was drawn, so it is cleared only afterwards.
    if (focusRing && !focusArea.isEmpty()) update(focusBounds());
    focusRing = false;
}

} // namespace draw
