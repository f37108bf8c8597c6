// The widget that paints a window's display list beneath its real controls.
#pragma once

#include "platform/displaylist.h"

#include <QWidget>

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    Canvas(const DisplayList& list, uint32_t backColor, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const DisplayList& list;
    uint32_t backColor;
};

} // namespace platform
