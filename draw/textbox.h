// A window's text box. Without the focus it shows the start of its text: a text wider than the
// box would otherwise stand scrolled to its end, and "10.5" in a narrow box would read "0.5".
// Typing is not moved: when the focus comes back other than by a click or Tab, the cursor is
// where it was, or at the end of a text set meanwhile.
#pragma once

#include <QLineEdit>

namespace draw {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(const QString& initial, QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int typingAt; // where the cursor goes back to
};

} // namespace draw
