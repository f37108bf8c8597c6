// The teacher's choices in Practice: the kind of exercise and the level, kept in the settings
// from one time to the next; the class's lock that holds them, greyed while it is on; the geared
// hands, which follow the level unless the teacher chose; and the sound. The first three kinds
// are the window's radio buttons; every later kind is an entry of the More Exercises menu, so
// that the window looks as it always did until the teacher picks one.
#pragma once

#include "clock/level.h"
#include "clock/taskkind.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace practice {

class TeacherChoices {
    // Its texts are the Practice window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmPractice)
  public:
    // The kinds Practice offers, in the order of their buttons.
    static constexpr std::array<teaching::TaskKind, 3> kKinds{
        teaching::TaskKind::SetClock, teaching::TaskKind::ReadClock, teaching::TaskKind::HowLong};

    struct Controls {
        std::array<QRadioButton*, kKinds.size()> kinds;
        // The More Exercises menu's entries, checkable, one per kind from kKinds.size() on.
        std::vector<QAction*> more;
        QComboBox* level;
        QCheckBox *lock, *geared, *sound;
    };
    struct Reactions {
        // The teacher picked another kind or level.
        std::function<void()> chosen;
        // The hands are geared, or free, from now on.
        std::function<void(bool on)> geared;
    };

    // The controls down the left of `window` (their objectNames are the window's), and the two
    // frames that group them: the kinds, then the level and the other choices.
    struct Built {
        QGroupBox *kindFrame, *levelFrame;
        Controls controls; // without the menu's entries, which `buildMore` makes
    };
    static Built build(QWidget& window);
    // Every kind after the three buttons, as an entry of the More Exercises menu on `window`
    // (returned), where the window's own look stays as it is until the teacher picks one.
    static QAction* buildMore(QWidget& window, std::vector<QAction*>& entries);

    // Restores the choices kept from last time and the lock in force.
    TeacherChoices(QWidget& window, Controls controls, Reactions reactions);

    teaching::TaskKind kind() const;
    teaching::Level level() const;
    bool sound() const;
    // Shows a round's choice again without it counting as the teacher's (a new round refused).
    void show(teaching::TaskKind kind, teaching::Level level);
    // Read as each round starts, never in the middle of one: a lock set in the teacher's view
    // while Practice is open holds from the next round. A change is said in the status line for
    // the teacher when `say`; the child sees the choice greyed or free.
    void takeLock(bool say);
    // The teacher's pick, once a new round is to follow it: the hands' gearing follows a level
    // other than the round's, and the pick is kept for next time unless a lock holds the class.
    void keepPick(teaching::Level roundLevel);

    // The hands' gearing follows the level, unless the teacher chose it.
    void gearsFollow(teaching::Level level);
    // The kind of a More Exercises entry.
    static teaching::TaskKind moreKind(size_t entry);

  private:
    bool followLock();
    void pick(teaching::TaskKind kind);
    QAction* entryOf(teaching::TaskKind kind) const;
    QRadioButton* buttonOf(teaching::TaskKind kind) const;

    Controls c;
    Reactions react;
};

} // namespace practice
