#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <map>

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

ResultsStore* provided = nullptr;

} // namespace

StoreStatus ResultsStore::recentTallies(int recent, std::vector<RecentTally>& out) {
    out.clear();
    std::vector<ChildEntry> all;
    if (StoreStatus s = children(all); !s.ok()) return s;
    for (const ChildEntry& c : all) {
        std::vector<AnswerEntry> given;
        if (StoreStatus s = answers(c.id, given); !s.ok()) return s;
        std::map<std::pair<int, int>, RecentTally> cells;
        for (auto a = given.rbegin(); a != given.rend(); ++a) {
            RecentTally& t = cells[{a->kind, a->level}];
            if (t.answered == recent) continue;
            t = {c.id, a->kind, a->level, t.answered + 1,
                 t.right + (a->mistake == QLatin1String("right") ? 1 : 0)};
        }
        for (const auto& cell : cells)
            out.push_back(cell.second);
    }
    return {};
}

ResultsStore& ResultsStore::real() {
    static NoStore none;
    return provided ? *provided : none;
}

void ResultsStore::provide(ResultsStore* store) {
    provided = store;
}

} // namespace platform
