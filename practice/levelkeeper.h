// A named child's own level in Practice: the kind and level their rounds start at, and what the
// end of a round does to it (on to the next level once secure, back one after two weak rounds),
// each move a row of the class record. The class's lock wins over it, a level the teacher pinned
// is never moved, and while the class asks the teacher first a move waits for the teacher.
#pragma once

#include "clock/level.h"
#include "clock/taskkind.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace practice {

struct Place {
    teaching::TaskKind kind = teaching::TaskKind::SetClock;
    teaching::Level level = teaching::Level::OClock;
    bool operator==(const Place&) const = default;
};

class LevelKeeper {
    Q_DECLARE_TR_FUNCTIONS(practice::LevelKeeper)
  public:
    // Where the child's rounds start: their latest move's kind at its level; for a child never
    // moved, the kind they last practised (Set the clock when none) at its first level they are
    // not yet secure at. A guest starts where the teacher's choice is. None while the class is
    // locked: the lock decides.
    std::optional<Place> startFor(const QString& child);

    struct Outcome {
        std::optional<Place> next; // where the next round starts, when the level moved
        QString said;              // to the child, at the end of the round; empty when nothing
    };
    // A round at `round` ended with `firstTry` of `count` right at the first try (its answers
    // already kept).
    Outcome roundDone(const QString& child, Place round, int firstTry, int count);

  private:
    // Weak rounds in a row, of the child at the place.
    QString weakChild;
    Place weakPlace;
    int weakRounds = 0;
};

// The kind's first level the child is not yet secure at (the last level when secure at all).
teaching::Level firstNotSecure(const QString& child, teaching::TaskKind kind);
// Secure at the place, time type by time type, by the record's answers.
bool secureAt(const QString& child, Place place);

} // namespace practice
