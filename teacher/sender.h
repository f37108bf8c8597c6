// What goes between a results file and the school's server, and the state of it: the exchange
// itself (what waits sent up, what the others sent fetched down), and the sending thread's loop.
// The store and its thread share one Sender, and the thread keeps it alive for as long as it
// runs: a store that is closed (the program's Exit, a new server saved) never waits for a server
// that does not answer. It leaves the thread to end by itself, after its statement's time limit
// at most, with what it could not send still waiting in the file for the next start.
#pragma once

#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"

#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace teacher {

class Sender {
  public:
    // After a failed attempt, the server is tried again this long after (recording does not try
    // before); an asked attempt always tries.
    static constexpr int kRetryMilliseconds = 60 * 1000;
    // While the server answers, what the others sent is fetched this often, and at start.
    static constexpr int kFetchMilliseconds = 30 * 1000;
    static constexpr int kBatch = 500;
    // Fetched rows are taken in this many answers and rounds to a transaction: few commits for a
    // new machine's whole class, and still short enough that an answer checked meanwhile waits
    // for the file a few tens of milliseconds at most.
    static constexpr int kFetchBatch = 5000;

    Sender(ServerAddress address, QString sendFrom);

    // Sends what waits in `file` and fetches what is new, on `server` (opened if null; closed
    // when it fails), and notes how it went.
    platform::StoreStatus attempt(SqlStore& file, std::unique_ptr<SqlStore>& server);
    platform::ServerState state();
    // Whether recording should ask for an attempt: not within a minute of a failed one.
    bool worthTrying();
    // Whether the results file had fetched from this server before (at start).
    void fetchedBefore(bool fetched);
    // The class sent and fetched from the next attempt on, and whether the file had fetched it.
    void useClass(const QString& name, bool fetched);

    // The thread's side: attempts whenever asked, and now and then, until stopped.
    void loop();
    void ask();
    // Returns once the thread, if any, has nothing left to do.
    void waitUntilIdle();
    // Tells the thread to end; true when it is idle, so that it ends at once.
    bool stop();

  private:
    platform::StoreStatus exchange(SqlStore& file, std::unique_ptr<SqlStore>& server, bool& whole);
    platform::StoreStatus exchangeOnce(SqlStore& file, std::unique_ptr<SqlStore>& server,
                                       bool& whole);
    platform::StoreStatus send(SqlStore& file, SqlStore& server);
    platform::StoreStatus sendAgainIfLost(SqlStore& file, SqlStore& server);
    platform::StoreStatus oneByOne(SqlStore& file, SqlStore& server, const SqlStore::Outbox& rows,
                                   int& moved);
    platform::StoreStatus fetch(SqlStore& file, SqlStore& server, bool& whole);
    platform::StoreStatus sendSettings(SqlStore& file, SqlStore& server);
    platform::StoreStatus fetchSettings(SqlStore& file, SqlStore& server);

    const ServerAddress address;
    const QString sendFrom;
    // Held through an attempt: the thread's and a caller's sync() take turns, so that neither
    // finds the file in use by the other.
    std::mutex attempting;
    std::mutex mutex; // guards what follows
    platform::StoreStatus lastSync;
    QDateTime lastReached;
    quint64 changes = 0, attempts = 0;
    int unreadableRows = 0, unreadableChildren = 0;
    QSet<QString> refused; // this attempt's, by id
    QString refusal;
    QElapsedTimer sinceFailure;
    bool wanted = false, busy = false, settingsFetched = false;
    int unreadableSettings = 0;
    std::vector<QString> classes; // the server's, the machine's own first
    QString className;            // as named for the machine: empty for none
    std::atomic<bool> stopping = false;
    std::condition_variable wake, idle;
};

} // namespace teacher
