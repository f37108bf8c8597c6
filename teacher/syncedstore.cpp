#include "teacher/syncedstore.h"

using platform::StoreStatus;

namespace teacher {

SyncedStore::SyncedStore(std::unique_ptr<SqlStore> local, ServerAddress server, QString sendFrom,
                         Closing closing)
    : local(std::move(local)), address(server),
      sender(std::make_shared<Sender>(std::move(server), sendFrom)), closing(closing) {
    this->local->setClassName(address.className);
    if (bool fetched = false;
        address.set() && this->local->fetchedFrom(address.key(), fetched).ok())
        sender->fetchedBefore(fetched);
    if (address.set() && !sendFrom.isEmpty()) {
        sender->ask(); // the class as the server has it, from the start
        // The thread holds the sender for as long as it runs, however long the store lives.
        thread = std::thread([worker = sender] { worker->loop(); });
    }
}

SyncedStore::~SyncedStore() {
    if (!thread.joinable()) return;
    // An idle thread ends at once; one waiting on the server is not waited for.
    if (sender->stop() || closing == Closing::Waits)
        thread.join();
    else
        thread.detach();
}

// What the caller is told is whether the row is kept here; the server's trouble is kept in
// serverState(), since the row waits and goes later.
StoreStatus SyncedStore::thenSend(StoreStatus recorded) {
    if (!recorded.ok() || !address.set() || !sender->worthTrying()) return recorded;
    syncSoon();
    return recorded;
}

void SyncedStore::syncSoon() {
    if (!address.set()) return;
    if (thread.joinable())
        sender->ask();
    else
        sync();
}

void SyncedStore::waitForSending() {
    if (thread.joinable()) sender->waitUntilIdle();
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

StoreStatus SyncedStore::recordLevel(platform::LevelEntry& move) {
    return thenSend(local->recordLevel(move));
}

// The sending thread's file takes the name too, so that what it fetches is the renamed class's.
StoreStatus SyncedStore::nameClass(const QString& name) {
    StoreStatus s = local->nameClass(name);
    if (s.ok()) useClass(local->className());
    return thenSend(s);
}

void SyncedStore::useClass(const QString& name) {
    local->setClassName(name);
    address.className = name;
    bool fetched = false;
    if (address.set()) local->fetchedFrom(address.key(), fetched);
    sender->useClass(name, fetched);
    syncSoon();
}

StoreStatus SyncedStore::sync() {
    if (!address.set() || !local->status().ok()) return local->status();
    return sender->attempt(*local, remote);
}

} // namespace teacher
