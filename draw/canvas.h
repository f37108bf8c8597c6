// The widget that paints a window's display list beneath its real controls.
#pragma once

#include "draw/displaylist.h"
#include "draw/paintlist.h"
#include "draw/twips.h"
#include "draw/visibleparts.h"

#include <QRectF>
#include <QWidget>

namespace draw {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(const DisplayList& list, uint32_t backColor, QWidget* parent);

    // The window's twips mapping (its layout's, or 1:1 for a fixed window).
    TwipsMapping mapping() const;
    // Repaints only where a line was and where it is now.
    void updateLine(const LineItem& before, const LineItem& after);
    // Where a ring shows that the keyboard works on the canvas (twips); it shows only when the
    // focus came by keyboard, not by a click.
    void setFocusArea(const QRectF& twips) { focusArea = twips; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QRect focusBounds() const;

    const DisplayList& list;
    uint32_t backColor;
    VisibleParts parts;
    QRectF focusArea;
    bool focusRing = false;
};

} // namespace draw
