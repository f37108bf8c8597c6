/*
 * Decides where a child's Practice rounds start and, when a round ends, whether the child moves
 * on, back or stays. Whether a place is secure is worked out from the record on each call: the
 * store's tallies per time type are narrowed to one kind and level and passed to
 * teaching::secureAt. Moves go into the level history, which startFor reads again for the child's
 * next start. The only state held between calls is the run of weak rounds, which startFor clears
 * and roundDone counts.
 */
#include "practice/levelkeeper.h"

#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teaching/secure.h"
#include "teaching/task.h"

#include <algorithm>

using platform::LevelEntry;
using platform::resultsStore;
using teaching::Level;
using teaching::TaskKind;

namespace practice {

// The kinds a child's level moves through, in the teacher's view's order: Practice's first three;
// the kinds of More Exercises are the teacher's choice alone.
constexpr int kMovedKinds = teaching::kFirstKinds;

namespace {

// The child's last answers of each time type at every kind and level Practice has.
std::vector<platform::RecentTally> talliesOf(const QString& child) {
    std::vector<platform::RecentTally> out;
    // One query covers every moved kind and level, so firstNotSecureIn can test level after level
    // without going back to the store.
    resultsStore().typeTallies(teaching::kRecent, {{child}, kMovedKinds, teaching::kLevels}, out);
    return out;
}

bool secureIn(const std::vector<platform::RecentTally>& tallies, Place place) {
    std::vector<teaching::TypeTally> types;
    // Rows of other places are left out, and so is a type outside 0 to kTimeTypes - 1, which must
    // not be cast to TimeType.
    for (const platform::RecentTally& t : tallies)
        if (t.kind == int(place.kind) && t.level == int(place.level) && t.type >= 0 &&
            t.type < kTimeTypes)
            types.push_back({TimeType(t.type), t.answered, t.right});
    return teaching::secureAt(place.level, types).secure;
}

Level firstNotSecureIn(const std::vector<platform::RecentTally>& tallies, TaskKind kind) {
    for (int l = 0; l < teaching::kLevels; ++l)
        if (!secureIn(tallies, {kind, Level(l)})) return Level(l);
    // Reached only when every level of the kind is secure.
    return Level::AnyMinute;
}

// Guards the casts to TaskKind: a kind number from the record may lie outside the range moved
// here.
bool practised(int kind) {
    return kind >= 0 && kind < kMovedKinds;
}

// The level after the place: the next of the same kind, after the last level the next kind's
// first not secure; none after the last kind's last level.
std::optional<Place> after(const QString& child, Place place) {
    if (int(place.level) + 1 < teaching::kLevels)
        return Place{place.kind, Level(int(place.level) + 1)};
    if (int(place.kind) + 1 >= kMovedKinds) return std::nullopt;
    const auto kind = TaskKind(int(place.kind) + 1);
    // The next kind may start above its lowest level: if its first two levels are already secure,
    // the child goes straight to the third.
    return Place{kind, firstNotSecure(child, kind)};
}

// A move asked of the teacher once: while it waits, the same ask is not made again.
void record(const QString& child, Place to, QLatin1String how) {
    // Only asks are held back as repeats; a move made by the program is written each time.
    if (how == LevelEntry::kAsked) {
        std::vector<LevelEntry> moves;
        resultsStore().levelHistory(child, moves);
        // Searched from the end for the newest move of this kind. An ask is dropped only if that
        // move is itself an ask for the same level; any other move in between lets it be made
        // again.
        const auto latest = std::find_if(moves.rbegin(), moves.rend(), [to](const LevelEntry& m) {
            return m.kind == int(to.kind);
        });
        if (latest != moves.rend() && latest->how == LevelEntry::kAsked &&
            latest->level == int(to.level))
            return;
    }
    LevelEntry move;
    move.child = child;
    move.kind = int(to.kind);
    move.level = int(to.level);
    move.how = how;
    resultsStore().recordLevel(move);
}

} // namespace

Level firstNotSecure(const QString& child, TaskKind kind) {
    return firstNotSecureIn(talliesOf(child), kind);
}

bool secureAt(const QString& child, Place place) {
    return secureIn(talliesOf(child), place);
}

std::optional<Place> LevelKeeper::startFor(const QString& child) {
    // Cleared before the lock is looked at, so a fresh start never inherits weak rounds.
    weakRounds = 0;
    platform::Settings& settings = platform::settings();
    if (practicelock::read(settings, resultsStore()).on) return std::nullopt;
    if (child.isEmpty())
        return Place{TaskKind(std::clamp(settings.number(settingkeys::kPracticeKind, 0), 0,
                                         teaching::kPracticeKinds - 1)),
                     Level(std::clamp(settings.number(settingkeys::kPracticeLevel, 0), 0,
                                      teaching::kLevels - 1))};
    std::vector<LevelEntry> moves;
    resultsStore().levelHistory(child, moves);
    // The newest usable move only picks the kind; the level comes from currentLevel. A kind with
    // no current level is passed over for an older move.
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        if (!practised(m->kind) || m->level < 0 || m->level >= teaching::kLevels) continue;
        std::optional<LevelEntry> now;
        resultsStore().currentLevel(child, m->kind, now);
        if (now) return Place{TaskKind(now->kind), Level(now->level)};
    }
    std::vector<platform::AnswerEntry> answers;
    resultsStore().answers(child, answers);
    const auto last =
        std::find_if(answers.rbegin(), answers.rend(),
                     [](const platform::AnswerEntry& a) { return practised(a.kind); });
    const TaskKind kind = last == answers.rend() ? TaskKind::SetClock : TaskKind(last->kind);
    return Place{kind, firstNotSecure(child, kind)};
}

LevelKeeper::Outcome LevelKeeper::roundDone(const QString& child, Place round, int firstTry,
                                            int count) {
    if (child.isEmpty() || !practised(int(round.kind))) return {};
    if (practicelock::read(platform::settings(), resultsStore()).on) return {};
    std::optional<LevelEntry> now;
    resultsStore().currentLevel(child, int(round.kind), now);
    // Leaves before the weak count is touched, so rounds at a pinned level don't add to it.
    if (now && now->how == LevelEntry::kByTeacher) return {};
    if (weakChild != child || weakPlace != round) weakRounds = 0;
    weakChild = child;
    weakPlace = round;
    const bool asks = practicelock::asksTeacherFirst(resultsStore());
    const QString level = teaching::levelName(round.level);
    // Tested before the weak count: a child secure by the record moves on even after a poor round.
    if (secureAt(child, round)) {
        weakRounds = 0;
        const std::optional<Place> next = after(child, round);
        if (!next) return {std::nullopt, tr("Well done! You know all the times now.")};
        if (asks) {
            record(child, *next, LevelEntry::kAsked);
            return {std::nullopt,
                    tr("Well done! You know %1 now. Your teacher will choose what comes next.")
                        .arg(level)};
        }
        record(child, *next, LevelEntry::kByProgram);
        return {next, tr("Well done! You know %1 now. Next round: %2, %3.")
                          .arg(level, teaching::taskOf(next->kind).name(),
                               teaching::levelName(next->level))};
    }
    // Weak means fewer than half right at the first try: of 10, 4 is weak (8 < 10), while 5 is not
    // and ends the run.
    weakRounds = 2 * firstTry < count ? weakRounds + 1 : 0;
    // The lowest level has nothing below it, so the subtraction further down is never reached from
    // there.
    if (weakRounds < 2 || round.level == Level::OClock) return {};
    // The run starts over even if the teacher is only asked, so another step back takes two more
    // weak rounds.
    weakRounds = 0;
    const Place back{round.kind, Level(int(round.level) - 1)};
    if (asks) {
        record(child, back, LevelEntry::kAsked);
        return {std::nullopt, tr("%1 is still tricky, and that is fine. Your teacher will choose "
                                 "what comes next.")
                                  .arg(level)};
    }
    record(child, back, LevelEntry::kByProgram);
    return {back, tr("%1 is still tricky, and that is fine. Next round we practise %2 a little "
                     "more: you can do it!")
                      .arg(level, teaching::levelName(back.level))};
}

} // namespace practice
