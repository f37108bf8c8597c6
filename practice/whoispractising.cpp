#include "practice/whoispractising.h"

#include "draw/childpicture.h"
#include "draw/colours.h"
#include "draw/controls.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"
#include "platform/translations.h"
#include "practice/childbutton.h"
#include "practice/namegrid.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace platform;
using namespace draw;

namespace {

const FontSpec kWhoFont{kSansFace, 28, true};
const FontSpec kNameFont{kSansFace, 18, true};
const FontSpec kHintFont{kSansFace, 11, false};

// Where the buttons go, in twips: a class of up to 42 fits without scrolling.
const QRectF kButtonArea(480, 1560, 10380, 6300);
constexpr double kMostWidth = NameGrid::kMostWidth, kLeastHeight = NameGrid::kLeastHeight;
constexpr double kGap = NameGrid::kGap;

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
    names = new NameGrid(this);
}

QScrollArea* WhoIsPractising::scroller() const {
    return names;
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

// The first kMostShown children in the order of their names, as the program's language sorts
// them ("Élodie" beside "Emil", "Sam 2" before "Sam 10"); the same name twice in the order the
// class list has them.
std::vector<ChildEntry> inNameOrder(const std::vector<ChildEntry>& children) {
    QCollator collator(platform::programLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(children.size());
    for (const ChildEntry& c : children)
        keys.push_back(collator.sortKey(c.name));
    std::vector<size_t> order(children.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto shown = order.begin() + std::min(order.size(), size_t(ResultsStore::kMostShown));
    std::partial_sort(order.begin(), shown, order.end(), [&keys](size_t a, size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<ChildEntry> out;
    out.reserve(shown - order.begin());
    for (auto i = order.begin(); i != shown; ++i)
        out.push_back(children[*i]);
    return out;
}

// With a school's server set, a computer that has never fetched the class does not know yet
// whether it is empty.
bool classBeingFetched() {
    const platform::ServerState server = platform::resultsStore().serverState();
    return server.set && !server.fetched;
}

} // namespace

bool WhoIsPractising::follow(const std::vector<platform::ChildEntry>& children,
                             const QString& trouble) {
    const std::vector<ChildEntry> shown = inNameOrder(children);
    if (int(children.size()) == onList && trouble == troubleShown &&
        classBeingFetched() == fetchingShown && shown.size() + 1 == listed.size() &&
        std::equal(shown.begin(), shown.end(), listed.begin(), sameButton))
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
    fetchingShown = classBeingFetched();
    std::vector<platform::ChildEntry> everyone = inNameOrder(children);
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
            button = new ChildButton(child.name, child.picture, guest ? this : names->widget());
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
    // Why is said once, in the window's status line; here only what it means for the page.
    if (!trouble.isEmpty())
        hint << tr("Results are not being kept.");
    else if (children.empty() && fetchingShown)
        hint << tr("The class is being fetched from the school's server.");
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
    QRect area = map.toPixelRect(kButtonArea.left(), kButtonArea.top(), kButtonArea.width(),
                                 kButtonArea.height());
    // The names take the page's whole width, beyond the design's on a wide screen.
    const int side = int(std::lround(kButtonArea.left() * map.scale()));
    area.setLeft(side);
    area.setRight(width() - side - 1);
    ChildButton* guest = guestButton();
    const int n = int(choices.size());
    const auto lay = [this, &map](int width, int among) {
        return names->layOut(choices, among, width, map.scale(), kButtonArea.height(), font());
    };
    names->setGeometry(area);
    if (lay(area.width(), n) <= area.height() + 1) { // a pixel for the rounding
        names->widget()->resize(area.size());
        names->verticalScrollBar()->setValue(0);
        guest->move(guest->pos() + area.topLeft()); // placed in the grid's pixels
    } else {
        const QRect guestBox = map.toPixelRect(kButtonArea.center().x() - kMostWidth / 2,
                                               kButtonArea.bottom() - kLeastHeight + kGap / 2,
                                               kMostWidth, kLeastHeight - kGap);
        names->setGeometry(area.adjusted(0, 0, 0, guestBox.top() - area.bottom() - 1));
        const int width = names->width() - names->verticalScrollBar()->sizeHint().width();
        names->widget()->resize(width, lay(width, n - 1));
        guest->setGeometry(guestBox);
        guest->setFont(names->widget()->font());
    }
    guest->raise();
}

// Tab and the arrow keys go round the buttons only: the exercise behind waits for a name.
bool WhoIsPractising::focusNextPrevChild(bool next) {
    if (choices.empty()) return false;
    const auto at = std::find(choices.begin(), choices.end(), focusWidget());
    const int n = int(choices.size());
    const int from = at == choices.end() ? (next ? n - 1 : 0) : int(at - choices.begin());
    ChildButton* to = choices[(from + (next ? 1 : n - 1)) % n];
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason); // the names follow it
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
