#include "draw/textbox.h"

#include <QFocusEvent>

namespace draw {

TextBox::TextBox(const QString& initial, QWidget* parent)
    : QLineEdit(initial, parent), typingAt(static_cast<int>(initial.size())) {
    setCursorPosition(0);
    // Set from outside (a command, the running clock), even to the text it held, the cursor
    // goes to the end and the text would scroll there: it shows from its start instead. Typed,
    // the cursor stays where the typing is.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (hasFocus() || now == 0) return;
        typingAt = now;
        setCursorPosition(0);
    });
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // A click places the cursor itself, and Tab selects the whole text.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        setCursorPosition(typingAt);
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus only while it is open.
    if (event->reason() == Qt::PopupFocusReason) return;
    typingAt = cursorPosition();
    setCursorPosition(0);
}

} // namespace draw
