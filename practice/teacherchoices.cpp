/*
 * Makes the controls for kind, level, geared hands and sound, restores them from the settings and
 * turns a change into a reaction for the window. A kind sits either on a radio button or on a menu
 * entry, so picking and reading go through helpers that search both. The menu's entries must be in
 * the controls before the constructor runs; it applies the kept values and the lock before it
 * connects a signal. From then on the widgets hold the current state, and a lock in force
 * overrides them.
 */
#include "practice/teacherchoices.h"

#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "draw/controls.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/statusline.h"
#include "practice/practicelook.h"
#include "teaching/task.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using draw::colour::White;
using platform::settings;
using practicelook::kButtonFont;
using settingkeys::kPracticeGeared;
using settingkeys::kPracticeKind;
using settingkeys::kPracticeLevel;
using settingkeys::kPracticeSound;
using teaching::Level;
using teaching::TaskKind;

namespace practice {

namespace {

// As the feedback expects them (teaching/exercise.h).
bool gearedAt(Level level) {
    return teaching::handsGearedAt(level);
}

} // namespace

// The kind, the level and the teacher's other choices, down the left.
TeacherChoices::Built TeacherChoices::build(QWidget& window) {
    Built b{};
    // Made before the buttons, which are children of the window and not of the frames: Qt stacks a
    // later sibling above an earlier one.
    b.kindFrame = draw::makeFrame(&window, "Frame1", tr("Exercise"), {240, 1440, 2460, 1935},
                                  kButtonFont, White);
    b.levelFrame = draw::makeFrame(&window, "Frame2", tr("Level"), {240, 3600, 2460, 1695},
                                   kButtonFont, White);
    // The radio buttons share the window as parent, which is what makes Qt treat them as one
    // exclusive group.
    const auto radio = [&window](const char* name, TaskKind kind, double top) {
        auto* r = new QRadioButton(teaching::taskOf(kind).name(), &window);
        r->setObjectName(QString::fromLatin1(name));
        draw::setBackColor(r, White);
        draw::place(r, {360, top, 2280, 420}, &kButtonFont);
        return r;
    };
    Controls& c = b.controls;
    // Same order as kKinds, since buttonOf() and kind() pair the two arrays by position.
    c.kinds = {radio("optSetClock", TaskKind::SetClock, 1800),
               radio("optReadClock", TaskKind::ReadClock, 2280),
               radio("optHowLong", TaskKind::HowLong, 2760)};
    c.level = new QComboBox(&window);
    c.level->setObjectName(QStringLiteral("cboLevel"));
    // Added in level order, so that an item's index is the level's number, as level() and show()
    // take it to be.
    for (int l = 0; l < teaching::kLevels; ++l)
        c.level->addItem(teaching::levelName(Level(l)));
    draw::place(c.level, {300, 3960, 2340, 420}, &kButtonFont);
    const auto box = [&window](const char* name, const QString& text, const draw::Twips& at) {
        auto* box = new QCheckBox(text, &window);
        box->setObjectName(QString::fromLatin1(name));
        draw::setBackColor(box, White);
        draw::place(box, at, &kButtonFont);
        return box;
    };
    c.lock = box("chkLock", tr("Lock"), {360, 4560, 2280, 420});
    // Only shows the teacher's lock: the teacher sets it in the teacher's view, behind the code.
    c.lock->setToolTip(tr("The teacher keeps the class on this exercise and level."));
    c.lock->setEnabled(false);
    c.geared = box("chkGeared", tr("Geared hands"), {240, 5520, 2460, 420});
    c.geared->setToolTip(tr("The short hand moves on with the long hand, as on a real clock."));
    c.sound = box("chkSound", tr("Sound"), {240, 6000, 2460, 420});
    return b;
}

// Entry i stands for kind kKinds.size() + i: with three buttons the first entry is kind 3, and
// moreKind() and entryOf() count on that. The entries are checkable but in no action group, so
// pick() has to keep them exclusive.
QAction* TeacherChoices::buildMore(QWidget& window, std::vector<QAction*>& entries) {
    auto* more = new QAction(tr("&More Exercises"), &window);
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("mnuMoreMenu"));
    for (int k = int(kKinds.size()); k < teaching::kPracticeKinds; ++k) {
        auto* entry = new QAction(teaching::taskOf(TaskKind(k)).name(), &window);
        entry->setObjectName(QStringLiteral("mnuMoreKind%1").arg(k));
        entry->setCheckable(true);
        menu->addAction(entry);
        entries.push_back(entry);
    }
    more->setMenu(menu);
    draw::addMenuItem(&window, more, "mnuMore");
    return more;
}

TeacherChoices::TeacherChoices(QWidget& window, Controls controls, Reactions reactions)
    : c(controls), react(std::move(reactions)) {
    // The teacher's choice, kept from last time; a number out of range takes the nearest end.
    const int keptKind = settings().number(kPracticeKind, 0);
    // A kept kind is used only if a button or an entry stands for it. Otherwise a negative number
    // takes the first button and one too high the last button, not the last menu entry.
    if (buttonOf(TaskKind(keptKind)) || entryOf(TaskKind(keptKind)))
        pick(TaskKind(keptKind));
    else
        (keptKind < 0 ? c.kinds.front() : c.kinds.back())->setChecked(true);
    c.level->setCurrentIndex(
        std::clamp(settings().number(kPracticeLevel, 0), 0, teaching::kLevels - 1));
    // Comes after the kept kind and level, so that a lock wins over them, and before the gearing,
    // whose default then follows the locked level.
    followLock();
    const int gearedChoice = settings().number(kPracticeGeared, -1);
    c.geared->setChecked(gearedChoice < 0 ? gearedAt(level()) : gearedChoice != 0);
    // Said once by hand: the signal is not connected yet, and setChecked() would emit none anyway
    // if the state stayed the same.
    react.geared(c.geared->isChecked());
    QObject::connect(c.geared, &QCheckBox::toggled, &window, [this](bool on) { react.geared(on); });
    // Only the teacher's own click counts as a choice; the level's default is not one.
    QObject::connect(c.geared, &QCheckBox::clicked, &window,
                     [](bool on) { settings().setNumber(kPracticeGeared, on ? 1 : 0); });
    c.sound->setChecked(settings().flag(kPracticeSound, true));
    QObject::connect(c.sound, &QCheckBox::toggled, &window,
                     [](bool on) { settings().setFlag(kPracticeSound, on); });

    for (QRadioButton* r : c.kinds)
        QObject::connect(r, &QRadioButton::toggled, &window, [this](bool on) {
            // A switch makes two radio buttons toggle, one off and one on; only the one going on
            // counts, so the window hears of one choice.
            if (!on) return;
            for (QAction* entry : c.more)
                entry->setChecked(false);
            react.chosen();
        });
    for (size_t k = 0; k < c.more.size(); ++k)
        QObject::connect(c.more[k], &QAction::triggered, &window, [this, k] {
            // Clicking the entry already checked unchecks it first, and pick() checks it again.
            // The setChecked() calls elsewhere do not come here, as they emit no triggered signal.
            pick(moreKind(k));
            react.chosen();
        });
    // This signal also fires when code sets the index, so show() has to block it.
    QObject::connect(c.level, &QComboBox::currentIndexChanged, &window, [this] { react.chosen(); });
}

QRadioButton* TeacherChoices::buttonOf(TaskKind kind) const {
    const auto offered = std::find(kKinds.begin(), kKinds.end(), kind);
    return offered == kKinds.end() ? nullptr : c.kinds[size_t(offered - kKinds.begin())];
}

TaskKind TeacherChoices::moreKind(size_t entry) {
    return TaskKind(int(kKinds.size() + entry));
}

QAction* TeacherChoices::entryOf(TaskKind kind) const {
    // Negative for a kind that has a radio button, which gives null, as does a kind past the last
    // entry.
    const int entry = int(kind) - int(kKinds.size());
    return entry >= 0 && entry < int(c.more.size()) ? c.more[size_t(entry)] : nullptr;
}

// One kind chosen, on its button or its menu entry, and none of the others.
void TeacherChoices::pick(TaskKind kind) {
    if (QRadioButton* button = buttonOf(kind)) {
        // Keeps the new button's toggled(true) from reporting a choice; the old button's
        // toggled(false) is ignored by its handler.
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    } else {
        // A radio button is unchecked only with the others' exclusion off for a moment.
        for (QRadioButton* r : c.kinds) {
            const QSignalBlocker quiet(r);
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    // For a kind with a radio button entryOf() is null, so every entry is cleared.
    for (QAction* entry : c.more)
        entry->setChecked(entry == entryOf(kind));
}

TaskKind TeacherChoices::kind() const {
    for (size_t k = 0; k < kKinds.size(); ++k)
        if (c.kinds[k]->isChecked()) return kKinds[k];
    for (size_t k = 0; k < c.more.size(); ++k)
        if (c.more[k]->isChecked()) return moreKind(k);
    // Reached only when nothing is checked.
    return kKinds.front();
}

Level TeacherChoices::level() const {
    // An empty selection has index -1, which reads as level 0.
    return Level(std::clamp(c.level->currentIndex(), 0, teaching::kLevels - 1));
}

bool TeacherChoices::sound() const {
    return c.sound->isChecked();
}

void TeacherChoices::show(TaskKind kind, Level level) {
    // pick() silences the kind by itself; the level needs its own blocker.
    const QSignalBlocker blockLevel(c.level);
    if (buttonOf(kind) || entryOf(kind)) pick(kind);
    c.level->setCurrentIndex(int(level));
}

void TeacherChoices::takeLock(bool say) {
    // followLock() stands first so that the lock is applied even when nothing is to be said.
    if (!followLock() || !say) return;
    platform::statusLine().show(
        c.lock->isChecked()
            ? tr("The teacher keeps the class on %1, %2 from this round.")
                  .arg(teaching::taskOf(kind()).name(), teaching::levelName(level()))
            : tr("The class chooses the exercise and level again from this round."));
}

// The lock is the class's, from its record: one set on another machine of the class holds here
// too. True when it differs from the one this window kept to.
bool TeacherChoices::followLock() {
    const practicelock::Lock lock = practicelock::read(settings(), platform::resultsStore());
    const bool on = lock.on;
    const auto lockedKind = TaskKind(lock.kind);
    const auto lockedLevel = Level(lock.level);
    // Worked out before the controls are touched, as it compares the lock with what they still
    // show. With the lock off, only a lock just lifted counts as a change.
    const bool changed =
        on != c.lock->isChecked() || (on && (lockedKind != kind() || lockedLevel != level()));
    if (on) {
        // Must come before show(), after which level() would already be the locked one and the
        // gearing would not follow.
        if (lockedLevel != level()) gearsFollow(lockedLevel);
        show(lockedKind, lockedLevel);
    }
    c.lock->setChecked(on);
    // Lifting a lock only frees the controls: they keep the locked kind and level until someone
    // picks. Gearing and sound stay free throughout.
    for (QRadioButton* r : c.kinds)
        r->setEnabled(!on);
    for (QAction* entry : c.more)
        entry->setEnabled(!on);
    c.level->setEnabled(!on);
    return changed;
}

void TeacherChoices::keepPick(Level roundLevel) {
    // Compared with the round's level, so that a change of kind alone leaves the hands as they
    // are.
    if (level() != roundLevel) gearsFollow(level());
    // A lock set meanwhile in the teacher's view is the teacher's choice: it stays, and the
    // new round keeps to it.
    if (!practicelock::read(settings(), platform::resultsStore()).on) {
        settings().setNumber(kPracticeKind, int(kind()));
        settings().setNumber(kPracticeLevel, int(level()));
    }
}

void TeacherChoices::gearsFollow(Level level) {
    // A stored 0 or 1 is the teacher's click and stands; -1 means none was stored. A change made
    // here reaches the window through toggled, but is not stored, since only clicked writes the
    // setting.
    if (settings().number(kPracticeGeared, -1) < 0) c.geared->setChecked(gearedAt(level));
}

} // namespace practice
