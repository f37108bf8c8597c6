/*
 * Turns stored answers and tallies into what the teacher reads: how sure a child is at each
 * exercise and level, which mistakes lead, how right answers develop, and the words for these.
 * Sureness comes about in two ways: plain grids compare the right answers with a fixed number,
 * type grids leave the verdict to teaching::secureAt. Kinds and levels come from stored data, so
 * they are checked before they index a grid. The ranking and the time line accept raw answers too,
 * which first pass through platform::talliesOf.
 */
#include "teacher/progress.h"

#include "clock/level.h"
#include "teaching/task.h"
#include "teaching/timetypes.h"

#include <algorithm>
#include <map>

namespace teacher {

// Looks at the last kRecent entries, or at all when there are fewer, so the flags must come oldest
// first.
Sureness surenessOf(const std::vector<bool>& right) {
    const auto from = right.size() > size_t(kRecent) ? right.end() - kRecent : right.begin();
    return surenessOf(int(right.end() - from), int(std::count(from, right.end(), true)));
}

// Secure needs a fixed number of right answers, not a share: with fewer than kSecureRight answers
// a child is still Learning even if all were right. The number answered only decides whether the
// exercise was tried.
Sureness surenessOf(int answered, int right) {
    if (answered <= 0) return Sureness::NotTried;
    return right >= kSecureRight ? Sureness::Secure : Sureness::Learning;
}

// A child without a usable tally has no entry in the result, so callers must be ready for a
// missing key.
std::map<QString, Grid> gridsOf(const std::vector<platform::RecentTally>& tallies) {
    std::map<QString, Grid> grids;
    for (const platform::RecentTally& t : tallies) {
        if (t.kind < 0 || t.kind >= kAllKinds || t.level < 0 || t.level >= kLevels) continue;
        auto it = grids.find(t.child);
        if (it == grids.end()) {
            // Filled before any tally is written, so that cells no tally reaches read as not
            // tried.
            Grid empty;
            for (auto& row : empty)
                row.fill(Sureness::NotTried);
            it = grids.emplace(t.child, empty).first;
        }
        // Assigned, not added up: if two tallies name the same child, kind and level, the later
        // one stands.
        it->second[t.kind][t.level] = surenessOf(t.answered, t.right);
    }
    return grids;
}

Sureness surenessOf(const teaching::Secureness& by) {
    if (!by.tried) return Sureness::NotTried;
    return by.secure ? Sureness::Secure : Sureness::Learning;
}

// Works in two passes, because a cell can have several tallies, one for each time type, and
// secureAt has to see them together to judge the cell.
std::map<QString, TypeGrid> typeGridsOf(const std::vector<platform::RecentTally>& tallies) {
    std::map<QString, std::array<std::array<std::vector<teaching::TypeTally>, kLevels>, kAllKinds>>
        counted;
    for (const platform::RecentTally& t : tallies) {
        // The type is checked as well, since it is cast to TimeType below.
        if (t.kind < 0 || t.kind >= kAllKinds || t.level < 0 || t.level >= kLevels || t.type < 0 ||
            t.type >= kTimeTypes)
            continue;
        counted[t.child][t.kind][t.level].push_back({TimeType(t.type), t.answered, t.right});
    }
    std::map<QString, TypeGrid> grids;
    for (const auto& [child, kinds] : counted) {
        TypeGrid& grid = grids[child];
        for (int k = 0; k < kAllKinds; ++k)
            for (int l = 0; l < kLevels; ++l) {
                Cell& cell = grid[k][l];
                // Also runs for cells without tallies, with an empty list, so each cell of a
                // listed child gets a verdict.
                cell.by = teaching::secureAt(teaching::Level(l), kinds[k][l]);
                cell.sureness = surenessOf(cell.by);
            }
    }
    return grids;
}

// The plural follows the number answered: 3 right of 5 fills %n with 5 and %2 with 3. A cell
// without type tallies gives an empty list.
QStringList typeLines(const Cell& cell) {
    QStringList lines;
    for (const teaching::TypeTally& t : cell.by.types)
        lines << Names::tr("%1: %2 of %n answer(s) right", nullptr, t.answered)
                     .arg(teaching::timeTypeName(t.type))
                     .arg(t.right);
    return lines;
}

// Reduces each cell to its sureness, so that the overload below alone decides which kinds are
// shown.
std::vector<int> kindsShown(const std::map<QString, TypeGrid>& grids) {
    std::map<QString, Grid> plain;
    for (const auto& [child, cells] : grids)
        for (int k = 0; k < kAllKinds; ++k)
            for (int l = 0; l < kLevels; ++l)
                plain[child][size_t(k)][size_t(l)] = cells[size_t(k)][size_t(l)].sureness;
    return kindsShown(plain);
}

std::vector<int> kindsShown(const std::map<QString, Grid>& grids) {
    std::vector<int> kinds;
    for (int k = 0; k < kAllKinds; ++k) {
        // Kinds below kKinds are shown in any case; those from kKinds on need at least one child
        // who has tried them. With no children at all, just the first group is left.
        bool answered = k < kKinds;
        for (auto it = grids.begin(); !answered && it != grids.end(); ++it)
            answered = std::any_of(it->second[k].begin(), it->second[k].end(),
                                   [](Sureness s) { return s != Sureness::NotTried; });
        if (answered) kinds.push_back(k);
    }
    return kinds;
}

// Expects one child's answers, oldest first: the order is kept within each cell, and surenessOf
// takes the most recent from the end. Cells without answers come out as not tried.
Grid gridOf(const std::vector<platform::AnswerEntry>& answers) {
    std::array<std::array<std::vector<bool>, kLevels>, kAllKinds> flags;
    for (const platform::AnswerEntry& a : answers)
        if (a.kind >= 0 && a.kind < kAllKinds && a.level >= 0 && a.level < kLevels)
            flags[a.kind][a.level].push_back(a.mistake == kRight);
    Grid grid;
    for (int k = 0; k < kAllKinds; ++k)
        for (int l = 0; l < kLevels; ++l)
            grid[k][l] = surenessOf(flags[k][l]);
    return grid;
}

// Takes its own copy to filter and sort, so the caller's list is untouched. Right answers and
// empty codes are no mistakes to rank and go first.
std::vector<MistakeCount> rankMistakes(std::vector<MistakeCount> ranked) {
    std::erase_if(ranked,
                  [](const MistakeCount& m) { return m.code == kRight || m.code.isEmpty(); });
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const MistakeCount& a, const MistakeCount& b) {
                         // The most frequent leads, on a tie the one made most recently. Comparing
                         // the codes last keeps the order the same from one call to the next.
                         if (a.count != b.count) return a.count > b.count;
                         if (a.last != b.last) return a.last > b.last;
                         return a.code < b.code;
                     });
    return ranked;
}

std::vector<MistakeCount> rankMistakes(const std::vector<platform::AnswerEntry>& answers) {
    return rankMistakes(platform::talliesOf(answers).mistakes);
}

std::vector<Tally> rightOverTime(const std::vector<platform::DayTally>& days) {
    if (days.empty()) return {};
    // The days may come in any order, so the ends are searched for; the empty list was dealt with
    // above, as there would be no element to point to.
    const auto [first, last] = std::minmax_element(
        days.begin(), days.end(),
        [](const platform::DayTally& a, const platform::DayTally& b) { return a.day < b.day; });
    // A long span is grouped by weeks, which keeps the number of entries down; the first and last
    // day decide, not how many days have answers.
    const bool weeks = first->day.daysTo(last->day) >= kDaysShown;
    // For weeks, each day goes back to its Monday: a Thursday adds 1 - 4 = -3 days.
    const auto startOf = [weeks](QDate d) { return weeks ? d.addDays(1 - d.dayOfWeek()) : d; };
    const QDate start = startOf(first->day);
    const int step = weeks ? 7 : 1;
    // Both ends count, hence the one more: Mondays 14 days apart give 14 / 7 + 1 = 3 entries. Days
    // or weeks without answers get an entry too, so the time line has no gaps.
    std::vector<Tally> tallies(start.daysTo(startOf(last->day)) / step + 1);
    for (size_t i = 0; i < tallies.size(); ++i)
        tallies[i].from = start.addDays(qint64(i) * step);
    for (const platform::DayTally& d : days) {
        // Uses the same startOf as the size above, so the index stays within the list. Days of one
        // week add up in one entry.
        Tally& t = tallies[start.daysTo(startOf(d.day)) / step];
        t.answered += d.answered;
        t.right += d.right;
    }
    return tallies;
}

std::vector<Tally> rightOverTime(const std::vector<platform::AnswerEntry>& answers) {
    return rightOverTime(platform::talliesOf(answers).days);
}

// A stored number that no task has still gets a readable name, such as "Exercise 12".
QString Names::kind(int kind) {
    const teaching::Task* task = teaching::taskNumbered(kind);
    return task ? task->name() : tr("Exercise %1").arg(kind);
}

QString Names::level(int level) {
    // Checked before the cast to Level. Stored levels count from 0 and unknown ones are shown from
    // 1, so 7 would read "Level 8" if it is not a known level.
    const bool known = level >= 0 && level < teaching::kLevels;
    return known ? teaching::levelName(teaching::Level(level))
                 : tr("Level %1").arg(qint64(level) + 1); // any stored number, INT_MAX too
}

// The table is built once and holds untranslated texts; tr runs at each call, so the words follow
// the language in use at that time.
QString Names::mistake(const QString& code) {
    // The codes Practice stores, each a Mistake of teaching/diagnosis.h.
    static const std::map<QString, const char*> kSaid{
        {QStringLiteral("handsSwapped"), QT_TR_NOOP("swaps the hands")},
        {QStringLiteral("acrossTheHour"), QT_TR_NOOP("does not count on past the 12")},
        {QStringLiteral("hourNotGeared"),
         QT_TR_NOOP("puts the short hand on the number, not on its way to the next")},
        {QStringLiteral("hourOffByOne"), QT_TR_NOOP("gets the hour one out")},
        {QStringLiteral("hourHandOff"), QT_TR_NOOP("puts the short hand a little off its place")},
        {QStringLiteral("minutesAsNumber"), QT_TR_NOOP("reads the minutes as the number")},
        {QStringLiteral("offByFive"), QT_TR_NOOP("is five minutes out")},
        {QStringLiteral("offByOne"), QT_TR_NOOP("is one minute out")},
        {QStringLiteral("tooFar"), QT_TR_NOOP("counts a few minutes too many")},
        {QStringLiteral("notFarEnough"), QT_TR_NOOP("counts a few minutes too few")},
        {QStringLiteral("inHours"), QT_TR_NOOP("answers in hours where minutes are asked")},
        {QStringLiteral("hoursMiscounted"), QT_TR_NOOP("miscounts the hours")},
        {QStringLiteral("turnedBack"), QT_TR_NOOP("turns the clock back instead of on")},
        {QStringLiteral("amPmSwapped"), QT_TR_NOOP("mixes up a.m. and p.m.")},
        {QStringLiteral("wrongPartOfDay"), QT_TR_NOOP("names the wrong part of the day")},
        {QStringLiteral("tenNotTwelve"), QT_TR_NOOP("adds or takes away 10 instead of 12")},
        {QStringLiteral("hourAsOnDial"),
         QT_TR_NOOP("leaves an afternoon hour as the dial shows it (3:00 for 15:00)")},
        {QStringLiteral("midnightAsTwelve"),
         QT_TR_NOOP("writes 12:30 for half past midnight instead of 00:30")},
        {QStringLiteral("midnightAsTwentyFour"), QT_TR_NOOP("writes midnight as 24:00, not 00:00")},
        {QStringLiteral("noonAsMidnight"),
         QT_TR_NOOP("takes a time after noon for one after midnight")},
        {QStringLiteral("hundredNotSixty"),
         QT_TR_NOOP("counts time in hundreds (100 minutes in an hour)")},
        {QStringLiteral("halfDayNotDay"), QT_TR_NOOP("says a day has 12 hours")},
        {QStringLiteral("otherFact"), QT_TR_NOOP("gives the number of another time fact")},
        {QStringLiteral("jumpToHour"),
         QT_TR_NOOP("miscounts the jump to the o'clock on the number line")},
        {QStringLiteral("jumpOn"),
         QT_TR_NOOP("miscounts the jump on from the o'clock on the number line")},
        {QStringLiteral("timesAsNumbers"),
         QT_TR_NOOP("takes the times away as numbers, as if an hour had 100 minutes")},
        {QStringLiteral("addedNotSubtracted"),
         QT_TR_NOOP("adds the minutes where the start is asked")},
        {QStringLiteral("subtractedNotAdded"),
         QT_TR_NOOP("takes the minutes away where the end is asked")},
        {QStringLiteral("endsLater"), QT_TR_NOOP("takes what ends later for what takes longer")},
        {QStringLiteral("orderReversed"), QT_TR_NOOP("puts the longest first")},
        {QStringLiteral("longHandWrongWay"), QT_TR_NOOP("counts the minutes the wrong way round")},
        {QStringLiteral("quartersSwapped"), QT_TR_NOOP("mixes up quarter past and quarter to")},
        {QStringLiteral("toReadAsPast"), QT_TR_NOOP("reads minutes to the hour as past it")},
        {QStringLiteral("pastReadAsTo"), QT_TR_NOOP("reads minutes past the hour as to the next")},
        {QStringLiteral("minutesFromShortHand"),
         QT_TR_NOOP("counts the minutes from the short hand")},
        {QStringLiteral("hourRoundedUp"), QT_TR_NOOP("reads the next hour just before it")},
        {QStringLiteral("subtractedAsNumbers"), QT_TR_NOOP("takes the times away as numbers")},
        {QStringLiteral("countedTheStart"), QT_TR_NOOP("counts the mark it starts on")},
        {QStringLiteral("passedHourNamed"),
         QT_TR_NOOP("names the hour passed where “to” or “halb” names the next")},
        {QStringLiteral("wrong"), QT_TR_NOOP("other wrong answers")},
    };
    // Matched whatever the spelling: "handsSwapped", "hands-swapped", "hands_swapped".
    QString key;
    // "hands_swapped" becomes "handsswapped", which matches "handsSwapped" once case is ignored.
    // The table's own codes must therefore consist of letters and digits only.
    for (const QChar c : code)
        if (c.isLetterOrNumber()) key += c.toLower();
    // Walked entry by entry, because the map's own lookup minds upper and lower case and would
    // miss the key.
    for (const auto& entry : kSaid)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) return tr(entry.second);
    // An unknown code is returned as it was stored, so the teacher still sees something for it.
    return code;
}

// The count picks the plural and the phrase goes in front: "gets the hour one out (7 times)".
QString Names::mistake(const MistakeCount& m) {
    return tr("%1 (%n time(s))", nullptr, m.count).arg(mistake(m.code));
}

QString Names::answers(int answered, int right) {
    // Said on its own, as "0 answers, 0 of them right" would tell the teacher nothing.
    if (answered == 0) return tr("No answers yet.");
    // Two counts, each with its own plural: "1 réponse, dont 1 juste", "5 réponses, dont 3 justes".
    //: The child's answers, then how many of them were right: "5 answers, 3 of them right."
    return tr("%1, %2.").arg(tr("%n answer(s)", nullptr, answered),
                             tr("%n of them right", nullptr, right));
}

QString Names::sureness(Sureness sureness) {
    switch (sureness) {
    case Sureness::NotTried:
        return tr("Not tried");
    case Sureness::Learning:
        return tr("Learning");
    case Sureness::Secure:
        return tr("Secure");
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new Sureness has no words here.
    return {};
}

} // namespace teacher
