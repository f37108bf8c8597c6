#include "practice/whoispractising.h"

#include "draw/childpicture.h"
#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "practice/childbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace platform;

namespace {

const FontSpec kWhoFont{kSansFace, 28, true};
const FontSpec kNameFont{kSansFace, 18, true};
const FontSpec kHintFont{kSansFace, 11, false};

// Where the buttons go, in twips; each button no bigger than a child needs to hit it from afar,
// and no smaller than a picture and a name read from a few steps away: a class of up to 42
// fits without scrolling.
const QRectF kButtonArea(480, 1560, 10380, 6300);
constexpr double kMostWidth = 3300, kMostHeight = 2400, kGap = 180;
constexpr double kLeastWidth = 1440, kLeastHeight = 1000;
// A name's size goes with its button: the window's name font in the biggest.
constexpr double kNameShare = 0.2;

constexpr uint32_t kHintColour = 0x00505050;

} // namespace

WhoIsPractising::WhoIsPractising(QWidget* parent, const QRectF& area)
    : QWidget(parent), design(area) {
    setObjectName(QStringLiteral("WhoIsPractising"));
    setBackColor(this, colour::White);
    auto* layout = new TwipsLayout(this, design);
    layout->setWindowFont(kNameFont);
    lblWho = makeLabel(this, "lblWho", tr("Who is practising?"), {480, 360, 10380, 960}, kWhoFont,
                       Qt::AlignHCenter, colour::White);
    lblHint = makeLabel(this, "lblHint", QString(), {480, 7980, 10380, 900}, kHintFont,
                        Qt::AlignHCenter, colour::White);
    setForeColor(lblHint, kHintColour);
    // Placed by placeButtons(), not by the twips layout: its size follows the names.
    names = new QScrollArea(this);
    names->setObjectName(QStringLiteral("scrNames"));
    names->setFrameShape(QFrame::NoFrame);
    names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names->setFocusPolicy(Qt::NoFocus);
    grid = new QWidget;
    setBackColor(grid, colour::White);
    names->setWidget(grid);
    setBackColor(names->viewport(), colour::White);
}

void WhoIsPractising::ask(const std::vector<platform::ChildEntry>& children,
                          const QString& trouble) {
    showList(children, trouble);
    names->verticalScrollBar()->setValue(0);
    choices.front()->setFocus(Qt::OtherFocusReason);
}

namespace {

bool sameButton(const ChildEntry& a, const ChildEntry& b) {
    return a.id == b.id && a.name == b.name && a.picture == b.picture;
}

} // namespace

bool WhoIsPractising::follow(const std::vector<platform::ChildEntry>& children,
                             const QString& trouble) {
    const size_t shown = std::min(children.size(), size_t(ResultsStore::kMostShown));
    if (int(children.size()) == onList && trouble == troubleShown && shown + 1 == listed.size() &&
        std::equal(children.begin(), children.begin() + shown, listed.begin(), sameButton))
        return false;
    const auto at = std::find(choices.begin(), choices.end(), focusWidget());
    const bool focused = at != choices.end();
    const QString focusedId = focused ? listed[at - choices.begin()].id : QString();
    const int focusedIndex = focused ? int(at - choices.begin()) : 0;
    showList(children, trouble); // the names stay scrolled where they were
    if (!focused) return true;
    // The same child, or the one now in a removed child's place.
    auto same = std::find_if(listed.begin(), listed.end(),
                             [&](const ChildEntry& c) { return c.id == focusedId; });
    if (same == listed.end()) // the last child gone, the guest
        same = listed.begin() + std::max(0, std::min(focusedIndex, int(listed.size()) - 2));
    choices[same - listed.begin()]->setFocus(Qt::OtherFocusReason);
    return true;
}

void WhoIsPractising::showList(const std::vector<platform::ChildEntry>& children,
                               const QString& trouble) {
    onList = int(children.size());
    troubleShown = trouble;
    std::vector<platform::ChildEntry> everyone(
        children.begin(), children.begin() + std::min(onList, ResultsStore::kMostShown));
    everyone.push_back({QString(), tr("Guest"), kGuestPicture, false, {}});
    // A button already made stays the same child's: the keyboard's place is kept with it.
    std::map<QString, ChildButton*> made;
    for (size_t i = 0; i < choices.size(); ++i)
        made[listed[i].id] = choices[i];
    std::vector<ChildButton*> buttons;
    for (size_t i = 0; i < everyone.size(); ++i) {
        const platform::ChildEntry& child = everyone[i];
        const bool guest = child.id.isEmpty();
        ChildButton* button = nullptr;
        if (const auto it = made.find(child.id); it != made.end()) {
            button = it->second;
            made.erase(it);
            button->setChild(child.name, child.picture);
        } else {
            // The guest's button stays on the page, in sight when the names scroll.
            button = new ChildButton(child.name, child.picture, guest ? this : grid);
            if (guest) button->setToolTip(tr("Practise without keeping results."));
            connect(button, &QPushButton::clicked, this, [this, button] {
                const auto at = std::find(choices.begin(), choices.end(), button);
                if (at != choices.end()) emit chosen(listed[at - choices.begin()]);
            });
        }
        button->setObjectName(guest ? QStringLiteral("cmdGuest")
                                    : QStringLiteral("cmdChild%1").arg(i));
        buttons.push_back(button);
    }
    for (const auto& [id, gone] : made)
        delete gone;
    choices = std::move(buttons);
    listed = std::move(everyone);
    ++laidOut;
    placeButtons();
    for (ChildButton* b : choices)
        b->show();

    QStringList hint;
    if (onList > ResultsStore::kMostShown)
        hint << tr("%n children are on the class list; the first %1 are shown.", nullptr, onList)
                    .arg(ResultsStore::kMostShown);
    if (!trouble.isEmpty())
        hint << trouble << tr("Practice goes on without keeping results.");
    else if (children.empty())
        hint << tr("To keep each child's results, add the children's names in the teacher's view.");
    lblHint->setText(hint.join(QLatin1Char(' ')));
}

void WhoIsPractising::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The twips layout has set the new mapping by now. A window is resized to the size it had
    // more than once on its way to the screen: the same buttons at the same size and font stand
    // where they were.
    if (event->size() == placed.size && font() == placed.font) return;
    placeButtons();
}

// All in one grid when they fit, the guest last among them; otherwise the children scroll and
// the guest waits below them, where a child finds them without scrolling.
void WhoIsPractising::placeButtons() {
    placed = {size(), font()};
    if (choices.empty()) return;
    const TwipsMapping& map = TwipsLayout::of(this)->mapping();
    const QRect area = map.toPixelRect(kButtonArea.left(), kButtonArea.top(), kButtonArea.width(),
                                       kButtonArea.height());
    ChildButton* guest = guestButton();
    names->setGeometry(area);
    if (placeGrid(area.width(), true) <= area.height() + 1) { // a pixel for the rounding
        grid->resize(area.size());
        names->verticalScrollBar()->setValue(0);
        guest->move(guest->pos() + area.topLeft()); // placed in the grid's pixels
    } else {
        const QRect guestBox = map.toPixelRect(kButtonArea.center().x() - kMostWidth / 2,
                                               kButtonArea.bottom() - kLeastHeight + kGap / 2,
                                               kMostWidth, kLeastHeight - kGap);
        names->setGeometry(area.adjusted(0, 0, 0, guestBox.top() - area.bottom() - 1));
        const int width = names->width() - names->verticalScrollBar()->sizeHint().width();
        grid->resize(width, placeGrid(width, false));
        guest->setGeometry(guestBox);
        guest->setFont(grid->font());
    }
    guest->raise();
}

int WhoIsPractising::placeGrid(int width, bool guestAmong) {
    const double scale = TwipsLayout::of(this)->mapping().scale();
    const int n = int(choices.size()) - (guestAmong ? 0 : 1);
    if (n == 0) return 0;
    const double areaWidth = width / scale, areaHeight = kButtonArea.height();
    // A grid a little wider than tall, as the window is, the last row centred.
    const int most = std::max(1, int(areaWidth / kLeastWidth));
    const int columns = std::clamp(int(std::ceil(std::sqrt(n * 1.5))), 1, std::min(n, most));
    const int rows = (n + columns - 1) / columns;
    const double cellWidth = std::min(kMostWidth, areaWidth / columns);
    double cellHeight = std::clamp(areaHeight / rows, kLeastHeight, kMostHeight);
    QFont font = this->font();
    // The window's fonts are given in pixels: asking the font database would load the face at a
    // size no button may use.
    const int full = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    font.setPixelSize(
        std::max(1, std::min(full, int(std::lround(cellHeight * scale * kNameShare)))));
    // A row as tall as its longest name needs, so that no name is ever cut.
    const int buttonWidth = int((cellWidth - kGap) * scale);
    std::vector<double> needed(rows, 0.0);
    for (int i = 0; i < n; ++i) {
        choices[i]->setFont(font);
        needed[i / columns] =
            std::max(needed[i / columns], choices[i]->leastHeight(buttonWidth) / scale + kGap);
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
        choices[i]->setGeometry(QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect());
        if (column == columns - 1 || i == n - 1) top += rowHeight[row];
    }
    grid->setFont(font);
    return int(std::ceil(height * scale));
}

// Tab and the arrow keys go round the buttons only: the exercise behind waits for a name.
bool WhoIsPractising::focusNextPrevChild(bool next) {
    if (choices.empty()) return false;
    const auto at = std::find(choices.begin(), choices.end(), focusWidget());
    const int n = int(choices.size());
    const int from = at == choices.end() ? (next ? n - 1 : 0) : int(at - choices.begin());
    ChildButton* to = choices[(from + (next ? 1 : n - 1)) % n];
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (to->parentWidget() == grid) names->ensureWidgetVisible(to);
    return true;
}

void WhoIsPractising::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* b = qobject_cast<ChildButton*>(focusWidget())) b->click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Escape:
        emit cancelled();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
