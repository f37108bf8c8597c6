// The class record as the program keeps it: every row committed to the results file first,
// then sent on to the school's server, if one is set, whenever it can be reached. Each row has
// its id from the moment it is recorded; the server takes an id only once and the file marks a
// row sent only after the server has committed it, so nothing is lost or doubled when the server
// is down or the network drops half-way. What the class's other computers sent comes back the
// same way, so that every computer shows the whole class: children, answers and rounds are read
// from the file, which never keeps a child waiting for the network.
#pragma once

#include "teacher/sender.h"
#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"

#include <memory>
#include <thread>

namespace teacher {

class SyncedStore : public platform::ResultsStore {
  public:
    static constexpr int kRetryMilliseconds = Sender::kRetryMilliseconds;
    static constexpr int kFetchMilliseconds = Sender::kFetchMilliseconds;
    static constexpr int kBatch = Sender::kBatch;
    static constexpr int kFetchBatch = Sender::kFetchBatch;

    // Given the results file's path, recording and syncSoon() send from a thread of their own,
    // so that a server that is slow or down never holds up a child's answer or the window; sync()
    // always sends at once, on the caller's thread.
    // How a store with a sending thread closes: the window's Exit never waits for the server; a
    // command-line run ends its thread first, since one left running when the program ends
    // would still be reading the file while the program's statics are torn down.
    enum class Closing { Quick, Waits };

    SyncedStore(std::unique_ptr<SqlStore> local, ServerAddress server, QString sendFrom = {},
                Closing closing = Closing::Quick);
    // Quick: a sending thread caught in an attempt is left to end by itself. Waits: it is
    // joined, after its statement's time limit at most.
    ~SyncedStore() override;
    SyncedStore(const SyncedStore&) = delete;
    SyncedStore& operator=(const SyncedStore&) = delete;

    platform::StoreStatus status() override { return local->status(); }
    platform::StoreStatus children(std::vector<platform::ChildEntry>& out) override {
        return local->children(out);
    }
    platform::StoreStatus addChild(const QString& name, int picture, QString* id) override;
    platform::StoreStatus renameChild(const QString& id, const QString& name) override;
    platform::StoreStatus removeChild(const QString& id) override;
    platform::StoreStatus restoreChild(const QString& id) override;
    platform::StoreStatus recordAnswer(platform::AnswerEntry& answer) override;
    platform::StoreStatus recordRound(platform::RoundEntry& round) override;
    platform::StoreStatus answers(const QString& child,
                                  std::vector<platform::AnswerEntry>& out) override {
        return local->answers(child, out);
    }
    platform::StoreStatus rounds(const QString& child,
                                 std::vector<platform::RoundEntry>& out) override {
        return local->rounds(child, out);
    }
    platform::StoreStatus sync() override;
    void syncSoon() override;
    platform::StoreStatus recentTallies(int recent,
                                        std::vector<platform::RecentTally>& out) override {
        return local->recentTallies(recent, out);
    }
    platform::StoreStatus gridTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override {
        return local->gridTallies(recent, cells, out);
    }
    platform::StoreStatus typeTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override {
        return local->typeTallies(recent, cells, out);
    }
    platform::StoreStatus childTallies(const QString& child, platform::ChildTallies& out) override {
        return local->childTallies(child, out);
    }
    int waiting() override { return local->waiting(); }
    // Read from the file, like the children; a change goes to the server.
    platform::StoreStatus classSettings(std::map<QString, QString>& out) override {
        return local->classSettings(out);
    }
    platform::StoreStatus setClassSettings(const std::map<QString, QString>& values) override {
        return thenSend(local->setClassSettings(values));
    }
    platform::ServerState serverState() override { return sender->state(); }
    platform::StoreStatus recordLevel(platform::LevelEntry& move) override;
    platform::StoreStatus currentLevel(const QString& child, int kind,
                                       std::optional<platform::LevelEntry>& out) override {
        return local->currentLevel(child, kind, out);
    }
    platform::StoreStatus levelHistory(const QString& child,
                                       std::vector<platform::LevelEntry>& out) override {
        return local->levelHistory(child, out);
    }
    QString className() override { return local->className(); }
    platform::StoreStatus classNames(std::vector<QString>& out) override {
        return local->classNames(out);
    }
    platform::StoreStatus nameClass(const QString& name) override;
    void useClass(const QString& name) override;

    // Returns once the sending thread, if any, has nothing left to do.
    void waitForSending();

  private:
    platform::StoreStatus thenSend(platform::StoreStatus recorded);

    std::unique_ptr<SqlStore> local;
    ServerAddress address;
    std::unique_ptr<SqlStore> remote;
    std::shared_ptr<Sender> sender;
    Closing closing;
    std::thread thread;
};

} // namespace teacher
