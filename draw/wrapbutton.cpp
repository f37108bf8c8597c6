/*
 * Paints the button in two passes: the style's empty push button, then the caption, centred and
 * word-wrapped, inside its contents area.
 */
#include "draw/wrapbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace draw {

QSize WrapButton::sizeHint() const {
    return size();
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Left in place, the text would be painted twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawItemText(area, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace draw
