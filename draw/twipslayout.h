// Lays a window's widgets out in twips and scales them, fonts included, to its client area.
#pragma once

#include "draw/fonts.h"
#include "draw/twips.h"
#include "draw/twipsbox.h"

#include <QLayout>
#include <QPointer>
#include <optional>
#include <vector>

namespace draw {

class TwipsLayout : public QLayout {
    Q_OBJECT
  public:
    // design: the area the window is laid out in, in twips; its size at 1:1 is the window's
    // size hint, the size a restored child window takes.
    TwipsLayout(QWidget* window, const QRectF& design);
    ~TwipsLayout() override;

    // The layout that places the window's widgets, or nullptr for a fixed window.
    static TwipsLayout* of(const QWidget* window);

    const TwipsMapping& mapping() const { return map; }
    // Shows another part of the window (Dial Only); relayouts at once.
    void setDesign(const QRectF& design);
    // The window's own font, which widgets without one of their own inherit.
    void setWindowFont(const FontSpec& font);

    // A widget at a box in twips, with a font of its own or none (it inherits the window's).
    void add(QWidget* widget, const Twips& box, std::optional<FontSpec> font = std::nullopt);
    // Moves a placed widget to another box.
    void setBox(QWidget* widget, const Twips& box);
    // Gives a placed widget another font of its own.
    void setWidgetFont(QWidget* widget, const FontSpec& font);
    // A widget that fills the whole client area (the canvas).
    void addFill(QWidget* widget);
    // A widget sized to its contents at its box's position after each relayout.
    void setSizedToContents(QWidget* widget);
    int relayouts() const { return relayoutCount; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

  private:
    struct Entry {
        QLayoutItem* item;
        QRectF box; // empty: fills the client area
        std::optional<FontSpec> font;
        bool sizedToContents = false;
    };
    Entry* find(QWidget* widget);
    void relayout(const QRect& client);

    QWidget* window;
    QRectF designArea;
    std::optional<FontSpec> windowFont;
    std::vector<Entry> entries;
    TwipsMapping map;
    double fontZoom = 0; // the zoom the fonts were last set for
    QRect lastClient;
    int relayoutCount = 0;
};

} // namespace draw
