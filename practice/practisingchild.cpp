#include "practice/practisingchild.h"

#include "draw/childpicture.h"
#include "draw/controls.h"
#include "practice/childbutton.h"
#include "practice/practicerecord.h"
#include "practice/whoispractising.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace platform;
using namespace draw;

namespace practice {

namespace {

// As often as the teacher's view looks: a class arriving shows within moments.
constexpr int kClassPollMilliseconds = 2000;

} // namespace

PractisingChild::PractisingChild(QWidget& window, ChildButton& corner, WhoIsPractising& page,
                                 PracticeRecord& record, Reactions reactions)
    : window(window), corner(corner), page(page), record(record), react(std::move(reactions)),
      poll(new QTimer(&window)) {
    QObject::connect(&corner, &QPushButton::clicked, &window, [this] { react.changeWanted(); });
    QObject::connect(&page, &WhoIsPractising::chosen, &window,
                     [this](const ChildEntry& chosen) { picked(chosen); });
    QObject::connect(&page, &WhoIsPractising::cancelled, &window, [this] {
        if (childPicked) picked(practising);
    });
    poll->setInterval(kClassPollMilliseconds);
    QObject::connect(poll, &QTimer::timeout, &window, [this] { follow(); });
    poll->start();
}

PractisingChild::~PractisingChild() {
    delete poll;
}

bool PractisingChild::asking() const {
    return !page.isHidden();
}

// The class as the record has it, without the children taken off it; nothing is read once the
// record is in trouble.
std::vector<ChildEntry> PractisingChild::classList() {
    std::vector<ChildEntry> children;
    if (record.trouble().isEmpty()) {
        if (const StoreStatus s = resultsStore().children(children); !s.ok())
            record.troubled(s.error);
    }
    std::erase_if(children, [](const ChildEntry& c) { return c.removed; });
    return children;
}

void PractisingChild::ask() {
    seenChanges = resultsStore().serverState().changes;
    const std::vector<ChildEntry> children = classList();
    page.ask(children, record.trouble());
    orderNames();
    page.show();
    page.raise();
    page.buttons().front()->setFocus(Qt::OtherFocusReason);
}

// The names come first, so that a window opened from the menu starts at the first of them.
void PractisingChild::orderNames() {
    QList<QWidget*> order(page.buttons().begin(), page.buttons().end());
    draw::setKeyboardOrder(&window, order + windowOrder);
}

void PractisingChild::follow() {
    const quint64 changes = resultsStore().serverState().changes;
    if (changes == seenChanges) return;
    seenChanges = changes;
    showClass();
}

void PractisingChild::catchUp() {
    seenChanges = resultsStore().serverState().changes;
    showClass();
}

// The exercise under way is the child's: only their name in the corner follows a rename.
void PractisingChild::showClass() {
    const std::vector<ChildEntry> children = classList();
    if (!page.isHidden() && page.follow(children, record.trouble())) orderNames();
    if (!childPicked || practising.id.isEmpty()) return;
    const auto same = std::find_if(children.begin(), children.end(),
                                   [this](const ChildEntry& c) { return c.id == practising.id; });
    if (same == children.end() ||
        (same->name == practising.name && same->picture == practising.picture))
        return;
    practising.name = same->name;
    practising.picture = same->picture;
    corner.setChild(practising.name, practising.picture);
}

void PractisingChild::picked(const ChildEntry& chosen) {
    const bool another = !childPicked || chosen.id != practising.id;
    practising = chosen;
    childPicked = true;
    corner.setChild(practising.name, practising.id.isEmpty() ? kGuestPicture : practising.picture);
    record.keepFor(practising);
    page.hide();
    react.picked(another);
}

} // namespace practice
