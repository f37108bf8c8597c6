// The widget that paints a window's display list beneath its real controls.
#pragma once

#include "platform/displaylist.h"
#include "platform/twips.h"

#include <QWidget>

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(const DisplayList& list, uint32_t backColor, QWidget* parent);

    // The window's twips mapping (its layout's, or 1:1 for a fixed window).
    TwipsMapping mapping() const;
    // Repaints only where a line was and where it is now.
    void updateLine(const LineItem& before, const LineItem& after);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const DisplayList& list;
    uint32_t backColor;
};

// Where an item paints, in pixels under the mapping (pen and antialiasing included).
QRect paintedBounds(const LineItem& line, const TwipsMapping& map);
QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map);
QRect paintedBounds(const LabelItem& label, const TwipsMapping& map);

} // namespace platform
