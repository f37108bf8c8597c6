#include "draw/controls.h"

#include "draw/colours.h"
#include "draw/textbox.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"
#include "draw/wrapbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace draw {

void place(QWidget* widget, const Twips& box, const FontSpec* font) {
    if (TwipsLayout* layout = TwipsLayout::of(widget->parentWidget())) {
        layout->add(widget, box, font ? std::optional<FontSpec>(*font) : std::nullopt);
        return;
    }
    if (font) widget->setFont(makeFont(*font));
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

void setBackColor(QWidget* widget, uint32_t colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    pal.setColor(QPalette::Base, toQColor(colour));
    pal.setColor(QPalette::Button, toQColor(colour));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setForeColor(QWidget* widget, uint32_t colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, toQColor(colour));
    pal.setColor(QPalette::Text, toQColor(colour));
    widget->setPalette(pal);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                        const FontSpec& font) {
    auto* button = new WrapButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter presses the focused button, as Space does; outside a dialog a push button only
    // answers Space, and a child who pressed Enter to check presses it again to go on.
    button->setAutoDefault(true);
    place(button, box, font.face.isEmpty() ? nullptr : &font);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, const Twips& box,
                       const FontSpec& font, Qt::Alignment alignment) {
    auto* edit = new TextBox(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setTextMargins(0, 0, 0, 0);
    setBackColor(edit, colour::White);
    place(edit, box, &font);
    return edit;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                     const FontSpec& font, uint32_t backColour) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    setBackColor(frame, backColour);
    place(frame, box, &font);
    return frame;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                  const FontSpec& font, Qt::Alignment alignment, uint32_t backColour) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setBackColor(label, backColour);
    place(label, box, &font);
    return label;
}

} // namespace draw

#include <QAction>
#include <QMdiSubWindow>

namespace draw {

void closeWindow(QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        sub->close();
    else
        widget->close();
}

void addMenuItem(QWidget* window, QAction* item, const char* name) {
    item->setObjectName(QString::fromLatin1(name));
    window->addAction(item);
}

void setKeyboardOrder(QWidget* window, const QList<QWidget*>& order) {
    if (order.isEmpty()) return;
    // Qt 6.4 leaves a widget where it is when the nearest focusable widget before it, searched
    // past the window around the chain, is the one it should follow: so the chain's last widget
    // could not be put behind the first. While the window itself takes focus the search stops at
    // it, and the window can head the chain.
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(window, order.front());
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    window->setFocusPolicy(policy);
}

QWidget* firstInKeyboardOrder(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) return w;
    }
    return nullptr;
}

void focusByKeyboard(QWidget* widget) {
    // Styles draw a button's focus ring only once the keyboard has moved the focus in its window.
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
}

} // namespace draw
