#include "teacher/syncedstore.h"

#include <chrono>

using platform::StoreStatus;

namespace teacher {

SyncedStore::SyncedStore(std::unique_ptr<SqlStore> local, ServerAddress server, QString sendFrom)
    : local(std::move(local)), address(std::move(server)), sendFrom(std::move(sendFrom)) {
    if (address.set() && !this->sendFrom.isEmpty()) {
        wanted = true; // the class as the server has it, from the start
        sender = std::thread([this] { sendLoop(); });
    }
}

SyncedStore::~SyncedStore() {
    if (!sender.joinable()) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // At most one connection attempt, bounded by the address's connect timeout.
    sender.join();
}

// What the caller is told is whether the row is kept here; the server's trouble is kept in
// serverStatus(), since the row waits and goes later.
StoreStatus SyncedStore::thenSend(StoreStatus recorded) {
    if (!recorded.ok() || !address.set()) return recorded;
    {
        std::lock_guard lock(mutex);
        if (!lastSync.ok() && sinceFailure.isValid() &&
            !sinceFailure.hasExpired(kRetryMilliseconds))
            return recorded;
        if (sender.joinable()) {
            wanted = true;
            wake.notify_one();
            return recorded;
        }
    }
    sync();
    return recorded;
}

platform::ServerState SyncedStore::serverState() {
    std::lock_guard lock(mutex);
    return {address.set(), lastSync, lastReached, changes};
}

void SyncedStore::syncSoon() {
    if (!address.set()) return;
    if (!sender.joinable()) {
        sync();
        return;
    }
    std::lock_guard lock(mutex);
    wanted = true;
    wake.notify_one();
}

void SyncedStore::waitForSending() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !sender.joinable() || (!wanted && !busy); });
}

void SyncedStore::noteAttempt(const StoreStatus& s) {
    std::lock_guard lock(mutex);
    if (s.ok())
        lastReached = QDateTime::currentDateTimeUtc();
    else
        sinceFailure.start();
    lastSync = s;
}

// The file and the server are opened in this thread, and closed in it: Qt SQL's connections
// belong to the thread that made them. The sender checks for rows at most once more after a
// burst of answers, and otherwise fetches now and then.
void SyncedStore::sendLoop() {
    std::unique_ptr<SqlStore> file, server;
    std::unique_lock lock(mutex);
    const auto asked = [this] { return wanted || stopping; };
    for (;;) {
        // After a failure, what waits is tried again a minute later, whether or not more comes.
        wake.wait_for(
            lock,
            std::chrono::milliseconds(lastSync.ok() ? kFetchMilliseconds : kRetryMilliseconds),
            asked);
        if (stopping) break;
        wanted = false;
        busy = true;
        lock.unlock();
        if (!file) file = SqlStore::file(sendFrom);
        const StoreStatus s = exchange(*file, server);
        noteAttempt(s);
        lock.lock();
        busy = false;
        idle.notify_all();
    }
}

StoreStatus SyncedStore::addChild(const QString& name, int picture, QString* id) {
    return thenSend(local->addChild(name, picture, id));
}

StoreStatus SyncedStore::renameChild(const QString& id, const QString& name) {
    return thenSend(local->renameChild(id, name));
}

StoreStatus SyncedStore::removeChild(const QString& id) {
    return thenSend(local->removeChild(id));
}

StoreStatus SyncedStore::restoreChild(const QString& id) {
    return thenSend(local->restoreChild(id));
}

StoreStatus SyncedStore::recordAnswer(platform::AnswerEntry& answer) {
    return thenSend(local->recordAnswer(answer));
}

StoreStatus SyncedStore::recordRound(platform::RoundEntry& round) {
    return thenSend(local->recordRound(round));
}

StoreStatus SyncedStore::sync() {
    if (!address.set() || !local->status().ok()) return local->status();
    const StoreStatus s = exchange(*local, remote);
    noteAttempt(s);
    return s;
}

// Both ways may send the same rows at once: the server takes an id only once, and marking a row
// sent twice does no harm.
StoreStatus SyncedStore::exchange(SqlStore& file, std::unique_ptr<SqlStore>& server) {
    const bool kept = server != nullptr;
    StoreStatus s = exchangeOnce(file, server);
    // A connection kept from before is cut when the server restarts: one more try, on a fresh
    // one, tells whether the server is really away.
    if (!s.ok() && kept && file.status().ok()) s = exchangeOnce(file, server);
    return s;
}

StoreStatus SyncedStore::exchangeOnce(SqlStore& file, std::unique_ptr<SqlStore>& server) {
    StoreStatus s = file.status();
    if (s.ok() && !server) {
        server = SqlStore::server(address);
        s = server->status();
    }
    if (s.ok()) s = send(file, *server);
    if (s.ok()) s = fetch(file, *server);
    // A connection that failed once is made afresh next time: the server may have restarted.
    if (!s.ok()) server.reset();
    return s;
}

StoreStatus SyncedStore::send(SqlStore& file, SqlStore& server) {
    StoreStatus s;
    SqlStore::Outbox rows;
    // Bounded, in case rows were somehow never marked: the rest waits for the next call.
    for (int batch = 0; s.ok() && batch < 1000 && !stopping; ++batch) {
        s = file.outbox(rows, kBatch);
        if (!s.ok() || rows.empty()) break;
        s = server.receive(rows);
        if (s.ok()) s = file.markSent(rows);
    }
    return s;
}

StoreStatus SyncedStore::fetch(SqlStore& file, SqlStore& server) {
    const QString key = address.key() + QLatin1Char('#') + server.identity();
    SqlStore::Marks marks;
    StoreStatus s = file.marks(key, marks);
    SqlStore::Fetched in;
    int changed = 0;
    for (int batch = 0; s.ok() && batch < 1000 && !stopping; ++batch) {
        s = server.fetch(marks, kBatch, in);
        int n = 0;
        if (s.ok()) s = file.takeIn(key, in, n);
        changed += n;
        if (in.rows.answers.size() < kBatch && in.rows.rounds.size() < kBatch) break;
        marks = in.upTo;
    }
    if (changed > 0) {
        std::lock_guard lock(mutex);
        ++changes;
    }
    return s;
}

} // namespace teacher
