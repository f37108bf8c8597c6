#include "teacher/syncedstore.h"

using platform::StoreStatus;

namespace teacher {

SyncedStore::SyncedStore(std::unique_ptr<SqlStore> local, ServerAddress server)
    : local(std::move(local)), address(std::move(server)) {}

// What the caller is told is whether the row is kept here; the server's trouble is kept in
// serverStatus(), since the row waits and goes later.
StoreStatus SyncedStore::thenSend(StoreStatus recorded) {
    if (recorded.ok() && address.set() &&
        (lastSync.ok() || !sinceFailure.isValid() || sinceFailure.hasExpired(kRetryMilliseconds)))
        sync();
    return recorded;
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
    StoreStatus s;
    if (!remote) {
        remote = SqlStore::server(address);
        s = remote->status();
    }
    SqlStore::Outbox rows;
    // Bounded, in case rows were somehow never marked: the rest waits for the next call.
    for (int batch = 0; s.ok() && batch < 1000; ++batch) {
        s = local->outbox(rows, kBatch);
        if (!s.ok() || rows.empty()) break;
        s = remote->receive(rows);
        if (s.ok()) s = local->markSent(rows);
    }
    // A connection that failed once is made afresh next time: the server may have restarted.
    if (!s.ok()) {
        remote.reset();
        sinceFailure.start();
    }
    lastSync = s;
    return s;
}

} // namespace teacher
