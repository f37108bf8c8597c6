/*
 * Builds buttons, text boxes, frames and labels at positions given in twips, and holds small
 * helpers for colours, closing and menu actions. Each maker creates the widget under its parent,
 * which owns it, then sets the object name, the font and, except for buttons, a background colour,
 * and finally places it by fixed geometry. The button type paints its own caption so that long
 * ones wrap.
 */
#include "platform/windows.h"

#include "platform/colours.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

// Asks for the size the button already has, so a size taken from the hint leaves the placed box as
// it is.
QSize WrapButton::sizeHint() const {
    return size();
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared the style draws only the button's body; the caption follows below,
    // word-wrapped and with its mnemonic, which the style's own label would keep on one line.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawItemText(area, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

void place(QWidget* widget, const Twips& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

// Widgets fill themselves from different palette roles: labels and frames from Window, line edits
// from Base, buttons from Button. Setting all three lets one call serve each kind.
void setBackColor(QWidget* widget, uint32_t colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    pal.setColor(QPalette::Base, toQColor(colour));
    pal.setColor(QPalette::Button, toQColor(colour));
    widget->setPalette(pal);
    // Without this a plain child such as a label lets its parent's background show through.
    widget->setAutoFillBackground(true);
}

// ButtonText is left alone, so a WrapButton's caption keeps its colour.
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
    // An empty face keeps the font the button would have anyway; the other makers set theirs in
    // every case.
    if (!font.face.isEmpty()) button->setFont(makeFont(font));
    place(button, box);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, const Twips& box,
                       const FontSpec& font, Qt::Alignment alignment) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFont(makeFont(font));
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setTextMargins(0, 0, 0, 0);
    setBackColor(edit, colour::White);
    place(edit, box);
    return edit;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                     const FontSpec& font, uint32_t backColour) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(makeFont(font));
    setBackColor(frame, backColour);
    place(frame, box);
    return frame;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                  const FontSpec& font, Qt::Alignment alignment, uint32_t backColour) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(makeFont(font));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    // Keeps a caption with "<" in it from being taken for rich text.
    label->setTextFormat(Qt::PlainText);
    setBackColor(label, backColour);
    place(label, box);
    return label;
}

} // namespace platform

#include <QAction>
#include <QMdiSubWindow>

namespace platform {

// Inside an MDI area the widget sits in a frame window, which has to close with it. A widget
// without a parent fails the cast and is closed itself.
void closeWindow(QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        sub->close();
    else
        widget->close();
}

void addMenuItem(QWidget* window, QAction* item, const char* name) {
    item->setObjectName(QString::fromLatin1(name));
    // Adding the action to the window lets its shortcut work there; the window doesn't take
    // ownership.
    window->addAction(item);
}

} // namespace platform
