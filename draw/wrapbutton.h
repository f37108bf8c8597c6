// A push button whose caption wraps onto several lines when it does not fit on one.
#pragma once

#include <QPushButton>

namespace draw {

class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace draw
