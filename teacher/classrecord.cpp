#include "teacher/classrecord.h"

#include "platform/programdir.h"
#include "platform/settings.h"
#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"

#include <QStandardPaths>

namespace teacher {

QString resultsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + platform::kAppId + QStringLiteral("/results.sqlite");
}

namespace {

using platform::StoreStatus;

class OpenedWhenNeeded : public platform::ResultsStore {
  public:
    explicit OpenedWhenNeeded(ServerAddress server) : server(std::move(server)) {}

    StoreStatus status() override { return store().status(); }
    StoreStatus children(std::vector<platform::ChildEntry>& out) override {
        return store().children(out);
    }
    StoreStatus addChild(const QString& name, int picture, QString* id) override {
        return store().addChild(name, picture, id);
    }
    StoreStatus renameChild(const QString& id, const QString& name) override {
        return store().renameChild(id, name);
    }
    StoreStatus removeChild(const QString& id) override { return store().removeChild(id); }
    StoreStatus restoreChild(const QString& id) override { return store().restoreChild(id); }
    StoreStatus recordAnswer(platform::AnswerEntry& answer) override {
        return store().recordAnswer(answer);
    }
    StoreStatus recordRound(platform::RoundEntry& round) override {
        return store().recordRound(round);
    }
    StoreStatus answers(const QString& child, std::vector<platform::AnswerEntry>& out) override {
        return store().answers(child, out);
    }
    StoreStatus rounds(const QString& child, std::vector<platform::RoundEntry>& out) override {
        return store().rounds(child, out);
    }
    StoreStatus recentTallies(int recent, std::vector<platform::RecentTally>& out) override {
        return store().recentTallies(recent, out);
    }
    StoreStatus sync() override { return store().sync(); }
    void syncSoon() override { store().syncSoon(); }
    int waiting() override { return store().waiting(); }
    platform::ServerState serverState() override { return store().serverState(); }

  private:
    SyncedStore& store() {
        if (!opened) {
            const QString path = resultsFilePath();
            opened = std::make_unique<SyncedStore>(SqlStore::file(path), server, path);
        }
        return *opened;
    }

    ServerAddress server;
    std::unique_ptr<SyncedStore> opened;
};

} // namespace

std::unique_ptr<platform::ResultsStore> openClassRecord(platform::Settings& settings) {
    return std::make_unique<OpenedWhenNeeded>(ServerAddress::fromSettings(settings));
}

} // namespace teacher
