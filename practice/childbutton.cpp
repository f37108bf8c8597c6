/*
 * Paints a push button in layers: the style's empty body, a ring when it has the focus, then the
 * child's picture and name. All measures follow from the button's height and font at each paint,
 * so resizing needs no extra work.
 */
#include "practice/childbutton.h"

#include "draw/childpicture.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ChildButton::ChildButton(const QString& name, int picture, QWidget* parent)
    : QPushButton(name, parent), drawn(picture) {
    setAccessibleName(name);
}

void ChildButton::setChild(const QString& name, int picture) {
    setText(name);
    setAccessibleName(name);
    drawn = picture;
    // A new picture under an unchanged name doesn't alter the text, so the repaint is asked for
    // here.
    update();
}

void ChildButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are taken out so that the style doesn't draw them under the layout made below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style's thin focus frame is lost on a projected screen: a thick ring says whose turn
    // the Enter key would start.
    if (hasFocus()) {
        const double ring = std::max(3.0, height() / 30.0);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), ring));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its path, so the path moves in by half the ring's width to keep the
        // whole stroke inside the button.
        painter.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2),
                                ring, ring);
        painter.restore();
    }

    const int margin = std::max(4, height() / 12);
    const QRectF inside = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    QRectF pictureBox, textBox;
    Qt::Alignment align;
    // At 200 by 60 the margin is 5 and the inside 190 by 50; 190 is over 80, so the picture takes
    // a 50-pixel square and the name the 135 pixels after the gap.
    if (inside.width() >= 1.6 * inside.height()) {
        pictureBox = QRectF(inside.topLeft(), QSizeF(inside.height(), inside.height()));
        textBox = inside.adjusted(inside.height() + margin, 0, 0, 0);
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        const double textHeight = fontMetrics().height() * 1.2;
        pictureBox = inside.adjusted(0, 0, 0, -textHeight);
        textBox = QRectF(inside.left(), inside.bottom() - textHeight, inside.width(), textHeight);
        align = Qt::AlignCenter;
    }
    platform::paintChildPicture(painter, pictureBox, drawn);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textBox, align,
                     fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
}
