/*
 * Provides what a results store falls back on: a placeholder that refuses everything until a store
 * is provided, and base versions of the calls a store may leave alone. The tallies are built on
 * the store's own virtual calls: gridTallies() filters recentTallies(), which reads children() and
 * then each child's answers(), while typeTallies() and childTallies() read answers() directly. The
 * limited tallies rely on answers() being oldest first, because they walk it backwards to reach
 * the latest ones. The first failing call ends a count and its status is passed up, so a result is
 * complete only when the status is ok.
 */
#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <map>
#include <set>
#include <tuple>

namespace platform {

namespace {

// Until the program has opened its store, nothing is kept, and every call says so.
class NoStore : public ResultsStore {
  public:
    StoreStatus status() override {
        return {
            QCoreApplication::translate("platform::ResultsStore", "Results are not being kept.")};
    }
    StoreStatus children(std::vector<ChildEntry>& out) override {
        out.clear();
        return status();
    }
    StoreStatus addChild(const QString&, int, QString*) override { return status(); }
    StoreStatus renameChild(const QString&, const QString&) override { return status(); }
    StoreStatus removeChild(const QString&) override { return status(); }
    StoreStatus restoreChild(const QString&) override { return status(); }
    StoreStatus recordAnswer(AnswerEntry&) override { return status(); }
    StoreStatus recordRound(RoundEntry&) override { return status(); }
    StoreStatus answers(const QString&, std::vector<AnswerEntry>& out) override {
        out.clear();
        return status();
    }
    StoreStatus rounds(const QString&, std::vector<RoundEntry>& out) override {
        out.clear();
        return status();
    }
    StoreStatus classSettings(std::map<QString, QString>& out) override {
        out.clear();
        return status();
    }
    StoreStatus setClassSettings(const std::map<QString, QString>&) override { return status(); }
};

// Borrowed, not owned: nothing here deletes it, so the store must outlive its use.
ResultsStore* provided = nullptr;

} // namespace

// A store without levels or classes keeps none, and says so when it keeps nothing at all.
StoreStatus ResultsStore::recordLevel(LevelEntry&) {
    return status();
}

StoreStatus ResultsStore::currentLevel(const QString&, int, std::optional<LevelEntry>& out) {
    out.reset();
    return status();
}

StoreStatus ResultsStore::levelHistory(const QString&, std::vector<LevelEntry>& out) {
    out.clear();
    return status();
}

StoreStatus ResultsStore::classNames(std::vector<QString>& out) {
    // One class, the one shown; with the base className() that is the single name "".
    out = {className()};
    return status();
}

StoreStatus ResultsStore::nameClass(const QString&) {
    return status();
}

StoreStatus ResultsStore::recentTallies(int recent, std::vector<RecentTally>& out) {
    out.clear();
    std::vector<ChildEntry> all;
    if (StoreStatus s = children(all); !s.ok()) return s;
    // Removed children are in the list too, so they are tallied like the others.
    for (const ChildEntry& c : all) {
        std::vector<AnswerEntry> given;
        if (StoreStatus s = answers(c.id, given); !s.ok()) return s;
        std::map<std::pair<int, int>, RecentTally> cells;
        for (auto a = given.rbegin(); a != given.rend(); ++a) {
            RecentTally& t = cells[{a->kind, a->level}];
            // A full cell skips the answer instead of ending the walk, as other cells may still
            // need older ones. With recent 3 and answers right, wrong, right, right, wrong from
            // oldest to newest, the cell ends at 3 answered, 2 right.
            if (t.answered == recent) continue;
            t = {c.id, a->kind, a->level, t.answered + 1,
                 t.right + (a->mistake == QLatin1String("right") ? 1 : 0)};
        }
        for (const auto& cell : cells)
            out.push_back(cell.second);
    }
    return {};
}

StoreStatus ResultsStore::gridTallies(int recent, const Cells& cells,
                                      std::vector<RecentTally>& out) {
    std::vector<RecentTally> all;
    if (StoreStatus s = recentTallies(recent, all); !s.ok()) return s;
    // Emptied only after the count succeeded, so a failure leaves the caller's list as it was.
    out.clear();
    const std::set<QString> shown(cells.children.begin(), cells.children.end());
    for (RecentTally& t : all)
        if (shown.count(t.child) && t.kind >= 0 && t.kind < cells.kinds && t.level >= 0 &&
            t.level < cells.levels)
            out.push_back(std::move(t));
    return {};
}

namespace {

// The time type of a time asked, as TimeOfDay::type() numbers it; kept here as the store's SQL
// keeps it, so that platform/ needs nothing above it.
int typeNumberOf(int asked) {
    // The remainder of a negative time is negative in C++, so it is shifted up: -15 becomes 45,
    // type 3.
    const int m = (asked % 60 + 60) % 60;
    if (m == 0) return 0;
    if (m == 30) return 1;
    if (m == 15) return 2;
    if (m == 45) return 3;
    // The quarters are multiples of five too, so they had to be taken first. Now 7 gives 6, 25
    // gives 4 and 35 gives 5.
    if (m % 5 != 0) return 6;
    return m < 30 ? 4 : 5;
}

} // namespace

StoreStatus ResultsStore::typeTallies(int recent, const Cells& cells,
                                      std::vector<RecentTally>& out) {
    out.clear();
    for (const QString& child : cells.children) {
        std::vector<AnswerEntry> given;
        if (StoreStatus s = answers(child, given); !s.ok()) return s;
        std::map<std::tuple<int, int, int>, RecentTally> counted;
        for (auto a = given.rbegin(); a != given.rend(); ++a) {
            if (a->kind < 0 || a->kind >= cells.kinds || a->level < 0 || a->level >= cells.levels)
                continue;
            const int type = typeNumberOf(a->asked);
            // The type is part of the key, so each type has its own limit: with recent 5, one cell
            // can yield seven tallies covering 35 answers.
            RecentTally& t = counted[{a->kind, a->level, type}];
            if (t.answered == recent) continue;
            t = {child,
                 a->kind,
                 a->level,
                 t.answered + 1,
                 t.right + (a->mistake == QLatin1String("right") ? 1 : 0),
                 type};
        }
        for (const auto& cell : counted)
            out.push_back(cell.second);
    }
    return {};
}

ChildTallies talliesOf(const std::vector<AnswerEntry>& answers) {
    ChildTallies out;
    std::map<QString, MistakeTally> mistakes;
    std::map<QDate, DayTally> days;
    for (const AnswerEntry& a : answers) {
        const bool right = a.mistake == QLatin1String("right");
        ++out.answered;
        out.right += right ? 1 : 0;
        DayTally& d = days[a.when.toLocalTime().date()];
        ++d.answered;
        d.right += right ? 1 : 0;
        // An answer without a code counts as answered, but neither as right nor as a mistake.
        if (right || a.mistake.isEmpty()) continue;
        MistakeTally& m = mistakes[a.mistake];
        m.code = a.mistake;
        ++m.count;
        ++m.at[{a.kind, a.asked}];
        if (!m.last.isValid() || a.when > m.last) m.last = a.when;
    }
    for (const auto& [code, m] : mistakes)
        out.mistakes.push_back(m);
    // The map is ordered by date, which puts the oldest day first.
    for (const auto& [day, d] : days) {
        out.days.push_back(d);
        out.days.back().day = day;
    }
    return out;
}

StoreStatus ResultsStore::childTallies(const QString& child, ChildTallies& out) {
    out = {};
    std::vector<AnswerEntry> given;
    if (StoreStatus s = answers(child, given); !s.ok()) return s;
    out = talliesOf(given);
    return {};
}

ResultsStore& ResultsStore::real() {
    static NoStore none;
    // Looked up at each call, so a reference taken before provide() still means the earlier store.
    return provided ? *provided : none;
}

void ResultsStore::provide(ResultsStore* store) {
    provided = store;
}

} // namespace platform
