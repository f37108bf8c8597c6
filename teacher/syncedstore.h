// The class record as the program keeps it: every row committed to the results file first,
// then sent on to the school's server, if one is set, whenever it can be reached. Each row has
// its id from the moment it is recorded; the server takes an id only once and the file marks a
// row sent only after the server has committed it, so nothing is lost or doubled when the server
// is down or the network drops half-way. What the class's other computers sent comes back the
// same way, so that every computer shows the whole class: children, answers and rounds are read
// from the file, which never keeps a child waiting for the network.
#pragma once

#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"

#include <QElapsedTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace teacher {

class SyncedStore : public platform::ResultsStore {
  public:
    // After a failed attempt, the server is tried again this long after (recording does not try
    // before); sync() always tries.
    static constexpr int kRetryMilliseconds = 60 * 1000;
    // While the server answers, what the others sent is fetched this often, and at start.
    static constexpr int kFetchMilliseconds = 30 * 1000;
    static constexpr int kBatch = 500;

    // Given the results file's path, recording sends from a thread of its own, so that a server
    // that is slow or down never holds up a child's answer; sync() always sends at once.
    SyncedStore(std::unique_ptr<SqlStore> local, ServerAddress server, QString sendFrom = {});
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
    platform::StoreStatus childTallies(const QString& child, platform::ChildTallies& out) override {
        return local->childTallies(child, out);
    }
    int waiting() override { return local->waiting(); }
    // The results file's own; nothing of them goes to the server.
    platform::StoreStatus classSettings(std::map<QString, QString>& out) override {
        return local->classSettings(out);
    }
    platform::StoreStatus setClassSettings(const std::map<QString, QString>& values) override {
        return local->setClassSettings(values);
    }
    platform::ServerState serverState() override;

    // Returns once the sending thread, if any, has nothing left to do.
    void waitForSending();

  private:
    platform::StoreStatus thenSend(platform::StoreStatus recorded);
    platform::StoreStatus exchange(SqlStore& file, std::unique_ptr<SqlStore>& server);
    platform::StoreStatus exchangeOnce(SqlStore& file, std::unique_ptr<SqlStore>& server);
    platform::StoreStatus send(SqlStore& file, SqlStore& server);
    platform::StoreStatus fetch(SqlStore& file, SqlStore& server);
    void noteAttempt(const platform::StoreStatus& s);
    void sendLoop();

    std::unique_ptr<SqlStore> local;
    ServerAddress address;
    std::unique_ptr<SqlStore> remote;
    QString sendFrom;
    mutable std::mutex mutex; // guards what follows
    platform::StoreStatus lastSync;
    QDateTime lastReached;
    quint64 changes = 0;
    QElapsedTimer sinceFailure;
    bool wanted = false, busy = false;
    std::atomic<bool> stopping = false;
    std::condition_variable wake, idle;
    std::thread sender;
};

} // namespace teacher
