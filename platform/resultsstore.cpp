#include "platform/resultsstore.h"

#include <QCoreApplication>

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
};

ResultsStore* provided = nullptr;

} // namespace

ResultsStore& ResultsStore::real() {
    static NoStore none;
    return provided ? *provided : none;
}

void ResultsStore::provide(ResultsStore* store) {
    provided = store;
}

} // namespace platform
