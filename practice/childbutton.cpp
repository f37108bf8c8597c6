#include "practice/childbutton.h"

#include "draw/childpicture.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>

namespace {

// Under the picture the name takes at most this share of the button, on two lines at the
// button's own size; a longer one may take more lines, up to kMostText, at a smaller size.
constexpr double kRoomyText = 0.5, kMostText = 0.75;

double marginOf(double height) {
    return std::max(4.0, height / 12);
}

// The name wrapped at `width` between words, or, `anywhere`, inside a word too long for a line.
// The lines hold every character of the name, in order.
QStringList wrapped(const QString& text, const QFont& font, double width, double* widest,
                    bool anywhere = true) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                : QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    *widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        *widest = std::max(*widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return lines;
}

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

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

// Whether the name fits a button of `size` at `pixels`: on at most two lines under the picture,
// or in the room beside it; `squeezed`, on more lines under it and cut inside a word too long
// for a line. `out` gets the font, the lines and the room they had.
bool ChildButton::fitsAt(const QSize& size, int pixels, bool squeezed, NameLayout& out) const {
    const double margin = marginOf(size.height());
    const QRectF inside =
        QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
    out.beside = inside.width() >= 2 * inside.height();
    out.textBox = out.beside ? inside.adjusted(inside.height() + margin, 0, 0, 0) : inside;
    out.font = font();
    out.font.setPixelSize(pixels);
    double widest = 0;
    out.lines = wrapped(text(), out.font, out.textBox.width(), &widest, squeezed);
    const double textHeight = out.lines.size() * QFontMetricsF(out.font).lineSpacing();
    if (widest > out.textBox.width() + 0.5) return false;
    if (out.beside) return textHeight <= out.textBox.height();
    return (out.lines.size() <= 2 && textHeight <= kRoomyText * inside.height()) ||
           (squeezed && textHeight <= kMostText * inside.height());
}

// The largest size from the button's own down at which the name fits: first on at most two
// lines in a tall button, then on as many as it needs; only a box too small for any size a child
// can read gets a smaller one still.
ChildButton::NameLayout ChildButton::layoutFor(const QSize& size) const {
    const int full = pixelsOf(font());
    const int least = std::max(1, int(std::lround(full * kLeastText)));
    NameLayout out;
    for (int pixels = full; pixels >= 1; --pixels)
        // A word is cut only when even the least size cannot hold it on a line.
        if (fitsAt(size, pixels, pixels <= least, out)) break;
    const double margin = marginOf(size.height());
    const QRectF inside =
        QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
    if (out.beside) {
        out.pictureBox = QRectF(inside.topLeft(), QSizeF(inside.height(), inside.height()));
    } else {
        const double spacing = QFontMetricsF(out.font).lineSpacing();
        const double textHeight = std::max(out.lines.size() * spacing, spacing * 1.2);
        out.textBox =
            QRectF(inside.left(), inside.bottom() - textHeight, inside.width(), textHeight);
        out.pictureBox = inside.adjusted(0, 0, 0, -textHeight);
    }
    return out;
}

int ChildButton::wholeWordsPixels(const QSize& size, int most) const {
    NameLayout tried;
    if (!fitsAt(size, 1, false, tried)) return 0;
    // The name fits at the smaller size whenever it fits at a larger: halves to the largest.
    int fits = 1, fails = most + 1;
    while (fails - fits > 1) {
        const int middle = (fits + fails) / 2;
        (fitsAt(size, middle, false, tried) ? fits : fails) = middle;
    }
    return fits;
}

int ChildButton::leastHeight(int width) const {
    QFont least = font();
    least.setPixelSize(std::max(1, int(std::lround(pixelsOf(font()) * kLeastText))));
    const double spacing = QFontMetricsF(least).lineSpacing();
    // The margins grow with the height and take from the width: a second round settles them.
    double height = 0;
    for (int round = 0; round < 2; ++round) {
        double widest = 0;
        const double margin = marginOf(height);
        const double needed =
            wrapped(text(), least, width - 2 * margin, &widest).size() * spacing / kMostText;
        height = std::max(needed + 8, 1.2 * needed);
    }
    return int(std::ceil(height)) + 2;
}

void ChildButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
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
        painter.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2),
                                ring, ring);
        painter.restore();
    }

    const NameLayout layout = nameLayout();
    draw::paintChildPicture(painter, layout.pictureBox, drawn);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(layout.font);
    const double spacing = QFontMetricsF(layout.font).lineSpacing();
    const double top = layout.textBox.center().y() - layout.lines.size() * spacing / 2;
    const Qt::Alignment align = layout.beside ? Qt::AlignLeft : Qt::AlignHCenter;
    for (qsizetype i = 0; i < layout.lines.size(); ++i)
        painter.drawText(
            QRectF(layout.textBox.left(), top + i * spacing, layout.textBox.width(), spacing),
            align | Qt::AlignVCenter, layout.lines[i]);
}
