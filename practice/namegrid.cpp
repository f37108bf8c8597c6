#include "practice/namegrid.h"

#include "draw/colours.h"
#include "draw/controls.h"
#include "practice/childbutton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace draw;

namespace {

// A name's size goes with its button: the page's name font in the biggest.
constexpr double kNameShare = 0.2;
// Pixels kept in sight round a button the keyboard brings into view, for its focus ring.
constexpr int kFocusMargin = 8;
// The least name a child reads from their seat, in twips: a class of long names scrolls before
// its names get smaller.
constexpr double kLeastName = 150;
// More buttons than a class are laid out without weighing one shape against another.
constexpr int kMostTried = 100;

} // namespace

// Every name in sight at a size read from a seat first, then the larger names; of grids alike,
// one that scrolls has the fewest rows to scroll through.
bool NameGrid::better(const Shape& a, const Shape& b, int leastPixels) {
    const bool aFits = !a.scrolls && a.pixels >= leastPixels;
    const bool bFits = !b.scrolls && b.pixels >= leastPixels;
    if (aFits != bFits) return aFits;
    if (a.pixels != b.pixels) return a.pixels > b.pixels;
    return a.scrolls && a.columns > b.columns;
}

NameGrid::NameGrid(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scrNames"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new QWidget;
    setBackColor(grid, colour::White);
    setWidget(grid);
    setBackColor(viewport(), colour::White);
    // A finger drags the names on a touch screen or a classroom board; a tap still picks one.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    QScrollerProperties flick = QScroller::scroller(viewport())->scrollerProperties();
    flick.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QScrollerProperties::OvershootAlwaysOff);
    QScroller::scroller(viewport())->setScrollerProperties(flick);
}

NameGrid::Shape NameGrid::shapeOf(int columns, int n, double areaWidth, double areaHeight,
                                  double scale, int fullPixels) const {
    Shape s;
    s.columns = columns;
    s.rows = (n + columns - 1) / columns;
    s.cellWidth = std::min(kMostWidth, areaWidth / columns);
    s.scrolls = areaHeight / s.rows < kLeastHeight;
    s.cellHeight = std::clamp(areaHeight / s.rows, kLeastHeight, kMostHeight);
    const int cap =
        std::max(1, std::min(fullPixels, int(std::lround(s.cellHeight * scale * kNameShare))));
    const QSize button =
        QSizeF((s.cellWidth - kGap) * scale, (s.cellHeight - kGap) * scale).toSize();
    s.pixels = cap;
    bool any = false;
    // A name no size holds with its words whole (one long word) is squeezed on its own.
    for (int i = 0; i < n; ++i)
        if (const int p = laid[i]->wholeWordsPixels(button, cap); p > 0) {
            s.pixels = any ? std::min(s.pixels, p) : p;
            any = true;
        }
    return s;
}

int NameGrid::layOut(const std::vector<ChildButton*>& buttons, int n, int width, double scale,
                     double areaHeight, const QFont& pageFont) {
    laid.assign(buttons.begin(), buttons.begin() + n);
    for (ChildButton* b : laid)
        b->installEventFilter(this); // installed once, however often laid out
    margin = std::max(kFocusMargin, int(std::lround(kGap / 2 * scale)));
    if (n == 0) return 0;
    const double areaWidth = width / scale;
    QFont font = pageFont;
    // The window's fonts are given in pixels: asking the font database would load the face at a
    // size no button may use.
    const int full = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (ChildButton* b : laid)
        b->setFont(font);
    // A grid a little wider than tall, as the window is, the last row centred; unless a class
    // of long names shows bigger in fewer, wider columns.
    const int most = std::max(1, int(areaWidth / kLeastWidth));
    const int squarest = std::clamp(int(std::ceil(std::sqrt(n * 1.5))), 1, std::min(n, most));
    const int least = int(std::lround(kLeastName * scale));
    Shape shape = shapeOf(squarest, n, areaWidth, areaHeight, scale, full);
    if (n <= kMostTried)
        for (int columns = 1; columns <= std::min(n, most); ++columns) {
            const Shape other = shapeOf(columns, n, areaWidth, areaHeight, scale, full);
            if (better(other, shape, least)) shape = other;
        }
    const int columns = shape.columns, rows = shape.rows;
    const double cellWidth = shape.cellWidth;
    double cellHeight = shape.cellHeight;
    // One size for every name on the page, the largest at which all of them are whole.
    font.setPixelSize(shape.pixels);
    // A row as tall as its longest name needs, so that no name is ever cut.
    const int buttonWidth = int((cellWidth - kGap) * scale);
    std::vector<double> needed(rows, 0.0);
    for (int i = 0; i < n; ++i) {
        laid[i]->setFont(font);
        needed[i / columns] =
            std::max(needed[i / columns], laid[i]->leastHeight(buttonWidth) / scale + kGap);
    }
    // The other rows give up some of their height to a taller one, down to the least.
    for (int round = 0; round < 3; ++round) {
        double taller = 0;
        int others = 0;
        for (const double h : needed)
            h > cellHeight ? taller += h : ++others;
        if (others > 0)
            cellHeight = std::clamp((areaHeight - taller) / others, kLeastHeight, cellHeight);
    }
    std::vector<double> rowHeight(rows);
    for (int r = 0; r < rows; ++r)
        rowHeight[r] = std::max(cellHeight, needed[r]);
    const double height = std::accumulate(rowHeight.begin(), rowHeight.end(), 0.0);
    double top = std::max(0.0, (areaHeight - height) / 2);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const double left = (areaWidth - inRow * cellWidth) / 2;
        const QRectF box(left + column * cellWidth + kGap / 2, top + kGap / 2, cellWidth - kGap,
                         rowHeight[row] - kGap);
        laid[i]->setGeometry(QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect());
        if (column == columns - 1 || i == n - 1) top += rowHeight[row];
    }
    widget()->setFont(font);
    return int(std::ceil(height * scale));
}

bool NameGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<ChildButton*>(watched);
    if (!button || button->parentWidget() != widget())
        return QScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // A click is on a button in sight already: scrolling under the finger would move the
        // button away before it is let go.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            ensureWidgetVisible(button, 0, margin);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            pageFrom(button, key == Qt::Key_PageDown)->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

ChildButton* NameGrid::pageFrom(const ChildButton* from, bool down) const {
    const QPoint here = from->geometry().center();
    const int aim = here.y() + (down ? 1 : -1) * viewport()->height();
    std::vector<int> rows; // the middle of each row, top to bottom
    for (const ChildButton* b : laid)
        rows.push_back(b->geometry().center().y());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The first row at least a page away, or the end's row when there is none.
    int row = 0;
    if (down) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), aim);
        row = at != rows.end() ? *at : rows.back();
    } else {
        const auto at = std::upper_bound(rows.begin(), rows.end(), aim);
        row = at != rows.begin() ? *std::prev(at) : rows.front();
    }
    // Already on that row: to the end of the names.
    if (row == here.y()) return down ? laid.back() : laid.front();
    ChildButton* best = nullptr;
    const auto across = [&here](const ChildButton* b) {
        return std::abs(b->geometry().center().x() - here.x());
    };
    for (ChildButton* b : laid)
        if (b->geometry().center().y() == row && (!best || across(b) < across(best))) best = b;
    return best;
}
