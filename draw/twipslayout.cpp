/*
 * Keeps an entry for each placed widget, with its box in twips and its unscaled font, and derives
 * pixel geometry from these through one mapping. A resize reaches setGeometry, and relayout then
 * rebuilds the mapping, rescales fonts if the zoom changed and places the widgets. Changes between
 * relayouts are applied at once with the current mapping and also stored, so the next relayout
 * repeats them.
 */
#include "draw/twipslayout.h"

#include "draw/twipsbox.h"

#include <QWidget>
#include <QWidgetItem>

namespace draw {

TwipsLayout::TwipsLayout(QWidget* w, const QRectF& design)
    : QLayout(w), window(w), designArea(design) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

TwipsLayout::~TwipsLayout() {
    // Deleting a QWidgetItem leaves its widget alone; the window owns that as its child.
    for (Entry& e : entries)
        delete e.item;
}

TwipsLayout* TwipsLayout::of(const QWidget* window) {
    return window ? qobject_cast<TwipsLayout*>(window->layout()) : nullptr;
}

void TwipsLayout::setDesign(const QRectF& design) {
    designArea = design;
    // Forgetting the last client area gets relayout past its early return when only the design
    // changed.
    lastClient = {};
    relayout(geometry().isValid() ? geometry() : window->rect());
}

void TwipsLayout::setWindowFont(const FontSpec& font) {
    windowFont = font;
    window->setFont(makeFont(font, map.zoom()));
}

TwipsLayout::Entry* TwipsLayout::find(QWidget* widget) {
    for (Entry& e : entries)
        if (e.item->widget() == widget) return &e;
    return nullptr;
}

void TwipsLayout::add(QWidget* widget, const Twips& box, std::optional<FontSpec> font) {
    // This makes the widget a child of the window but adds no layout item, hence the entry below.
    addChildWidget(widget);
    entries.push_back(
        {new QWidgetItem(widget), QRectF(box.left, box.top, box.width, box.height), font, false});
    if (font) widget->setFont(makeFont(*font, map.zoom()));
    widget->setGeometry(map.toPixelRect(box.left, box.top, box.width, box.height));
    invalidate();
}

void TwipsLayout::addFill(QWidget* widget) {
    addChildWidget(widget);
    entries.push_back({new QWidgetItem(widget), QRectF(), std::nullopt, false});
    widget->setGeometry(window->rect());
    invalidate();
}

void TwipsLayout::setBox(QWidget* widget, const Twips& box) {
    Entry* e = find(widget);
    if (!e) return;
    e->box = QRectF(box.left, box.top, box.width, box.height);
    widget->setGeometry(map.toPixelRect(box.left, box.top, box.width, box.height));
}

void TwipsLayout::setWidgetFont(QWidget* widget, const FontSpec& font) {
    if (Entry* e = find(widget)) e->font = font;
    widget->setFont(makeFont(font, map.zoom()));
}

void TwipsLayout::setSizedToContents(QWidget* widget) {
    if (Entry* e = find(widget)) {
        e->sizedToContents = true;
        widget->resize(widget->sizeHint());
    }
}

QSize TwipsLayout::sizeHint() const {
    return twipsSize(designArea.width(), designArea.height());
}

QSize TwipsLayout::minimumSize() const {
    return {1, 1};
}

void TwipsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    relayout(rect);
}

void TwipsLayout::relayout(const QRect& client) {
    // Qt may set the same geometry again after an invalidate; nothing is then placed or measured
    // anew.
    if (client == lastClient) return;
    lastClient = client;
    ++relayoutCount;
    map = TwipsMapping(designArea, client.size());
    // fontZoom starts at 0, so the first relayout sets the fonts; later, a resize that leaves the
    // zoom alone skips them.
    const bool fontsChange = map.zoom() != fontZoom;
    fontZoom = map.zoom();
    if (fontsChange && windowFont) window->setFont(makeFont(*windowFont, map.zoom()));
    for (Entry& e : entries) {
        QWidget* w = e.item->widget();
        if (!w) continue;
        // A box with no width or no height counts as empty too, and its entry's font is not
        // rescaled.
        if (e.box.isEmpty()) {
            w->setGeometry(client);
            continue;
        }
        if (fontsChange && e.font) w->setFont(makeFont(*e.font, map.zoom()));
        QRect r = map.toPixelRect(e.box.left(), e.box.top(), e.box.width(), e.box.height());
        // The mapping knows only the client area's size, so its corner is added here.
        r.translate(client.topLeft());
        // Measured after the font is set, because the size hint depends on it.
        if (e.sizedToContents) r.setSize(w->sizeHint());
        w->setGeometry(r);
    }
}

void TwipsLayout::addItem(QLayoutItem* item) {
    entries.push_back({item, QRectF(), std::nullopt, false});
}

QLayoutItem* TwipsLayout::itemAt(int index) const {
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index].item : nullptr;
}

QLayoutItem* TwipsLayout::takeAt(int index) {
    // Qt walks a layout until it gets a null item, so a bad index must return one. A taken item
    // belongs to the caller.
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    QLayoutItem* item = entries[index].item;
    entries.erase(entries.begin() + index);
    return item;
}

int TwipsLayout::count() const {
    return static_cast<int>(entries.size());
}

} // namespace draw
