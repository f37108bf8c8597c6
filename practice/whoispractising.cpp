/*
 * Builds a page of big buttons from a class list and reports which one was pressed. Nothing can be
 * chosen until ask() has run: it throws away the old buttons, adds a guest entry to the list,
 * works out a grid and wires each button to emit chosen() with its own entry. The buttons stay in
 * choices in the order shown, and Tab and the arrow keys walk that order as a ring. Escape emits
 * cancelled(); the page does not hide itself, so whoever listens decides what follows.
 */
#include "practice/whoispractising.h"

#include "draw/childpicture.h"
#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "practice/childbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

const FontSpec kWhoFont{kSansFace, 28, true};
const FontSpec kNameFont{kSansFace, 18, true};
const FontSpec kHintFont{kSansFace, 11, false};

// Where the buttons go, in twips; each button no bigger than a child needs to hit it from afar.
const QRectF kButtonArea(480, 1560, 10380, 6300);
// Limits for a grid cell with its gap: the button inside is at most 3120 by 2220.
constexpr double kMostWidth = 3300, kMostHeight = 2400, kGap = 180;

constexpr uint32_t kHintColour = 0x00505050;

} // namespace

// Leaves choices empty and the hint blank. guestButton() takes the last of choices, so ask() must
// come first.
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
}

void WhoIsPractising::ask(const std::vector<platform::ChildEntry>& children,
                          const QString& trouble) {
    for (ChildButton* b : choices)
        delete b;
    choices.clear();

    std::vector<platform::ChildEntry> everyone = children;
    everyone.push_back({QString(), tr("Guest"), kGuestPicture, false, {}});
    // A grid a little wider than tall, as the window is, the last row centred.
    const int n = int(everyone.size());
    // Four children and the guest give n = 5: the root of 7.5 rounds up to 3 columns, and (5 + 2)
    // / 3 makes 2 rows. The limit of n matters for a guest alone, who would otherwise get 2
    // columns.
    const int columns = std::min(n, int(std::ceil(std::sqrt(n * 1.5))));
    const int rows = (n + columns - 1) / columns;
    const double cellWidth = std::min(kMostWidth, kButtonArea.width() / columns);
    const double cellHeight = std::min(kMostHeight, kButtonArea.height() / rows);
    const double top = kButtonArea.top() + (kButtonArea.height() - rows * cellHeight) / 2;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        // With those five, cells are 3300 wide: the full row starts at 720, the last row of two at
        // 2370.
        const double left = kButtonArea.left() + (kButtonArea.width() - inRow * cellWidth) / 2;
        auto* button = new ChildButton(everyone[i].name, everyone[i].picture, this);
        button->setObjectName(everyone[i].id.isEmpty() ? QStringLiteral("cmdGuest")
                                                       : QStringLiteral("cmdChild%1").arg(i));
        if (everyone[i].id.isEmpty()) button->setToolTip(tr("Practise without keeping results."));
        place(button, {left + column * cellWidth + kGap / 2, top + row * cellHeight + kGap / 2,
                       cellWidth - kGap, cellHeight - kGap});
        // A child widget added to a parent already on screen stays hidden until it is shown.
        button->show();
        // The handler needs its own copy, since everyone is gone by the time a button is clicked.
        const platform::ChildEntry child = everyone[i];
        connect(button, &QPushButton::clicked, this, [this, child] { emit chosen(child); });
        choices.push_back(button);
    }

    QStringList hint;
    if (!trouble.isEmpty())
        hint << trouble << tr("Practice goes on without keeping results.");
    else if (children.empty())
        hint << tr("To keep each child's results, add the children's names in the teacher's view.");
    lblHint->setText(hint.join(QLatin1Char(' ')));
    // There is always a front button: the first child, or the guest when the list is empty.
    choices.front()->setFocus(Qt::OtherFocusReason);
}

// Tab and the arrow keys go round the buttons only: the exercise behind waits for a name.
bool WhoIsPractising::focusNextPrevChild(bool next) {
    if (choices.empty()) return false;
    const auto at = std::find(choices.begin(), choices.end(), focusWidget());
    const int n = int(choices.size());
    // With the focus on none of the buttons, forward starts from the last so that the step wraps
    // to the first, and backward starts from the first and wraps to the last.
    const int from = at == choices.end() ? (next ? n - 1 : 0) : int(at - choices.begin());
    choices[(from + (next ? 1 : n - 1)) % n]->setFocus(next ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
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
