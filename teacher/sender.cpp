#include "teacher/sender.h"

#include <chrono>

using platform::StoreStatus;

namespace teacher {

Sender::Sender(ServerAddress address, QString sendFrom)
    : address(std::move(address)), sendFrom(std::move(sendFrom)),
      className(this->address.className) {}

void Sender::useClass(const QString& name, bool fetched) {
    std::lock_guard lock(mutex);
    className = name;
    settingsFetched = fetched;
}

platform::ServerState Sender::state() {
    std::lock_guard lock(mutex);
    return {address.set(), lastSync,
            lastReached,   changes,
            busy,          unreadableRows + unreadableChildren + unreadableSettings,
            attempts,      int(refused.size()),
            refusal,       settingsFetched,
            classes};
}

void Sender::fetchedBefore(bool fetched) {
    std::lock_guard lock(mutex);
    settingsFetched = settingsFetched || fetched;
}

bool Sender::worthTrying() {
    std::lock_guard lock(mutex);
    return lastSync.ok() || !sinceFailure.isValid() || sinceFailure.hasExpired(kRetryMilliseconds);
}

void Sender::ask() {
    std::lock_guard lock(mutex);
    wanted = true;
    wake.notify_one();
}

void Sender::waitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return stopping || (!wanted && !busy); });
}

bool Sender::stop() {
    std::lock_guard lock(mutex);
    stopping = true;
    wake.notify_one();
    idle.notify_all();
    return !busy;
}

StoreStatus Sender::attempt(SqlStore& file, std::unique_ptr<SqlStore>& server) {
    const std::lock_guard turn(attempting);
    bool whole = false;
    StoreStatus s = file.status();
    if (s.ok()) s = exchange(file, server, whole);
    std::lock_guard lock(mutex);
    // The class is whole only once every row the server had is fetched.
    if (whole) lastReached = QDateTime::currentDateTimeUtc();
    if (!s.ok()) sinceFailure.start();
    lastSync = s;
    ++attempts;
    return s;
}

// The file and the server are opened in this thread, and closed in it: Qt SQL's connections
// belong to the thread that made them. The sender checks for rows at most once more after a
// burst of answers, and otherwise fetches now and then.
void Sender::loop() {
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
        attempt(*file, server);
        lock.lock();
        busy = false;
        idle.notify_all();
    }
}

// The thread and a caller of sync() take turns; a row sent again all the same (an attempt cut
// off half-way) does no harm: the server takes an id only once, and marking it sent twice is
// the same mark.
StoreStatus Sender::exchange(SqlStore& file, std::unique_ptr<SqlStore>& server, bool& whole) {
    const bool kept = server != nullptr;
    StoreStatus s = exchangeOnce(file, server, whole);
    // A connection kept from before is cut when the server restarts: one more try, on a fresh
    // one, tells whether the server is really away.
    if (!s.ok() && kept && file.status().ok() && !stopping) s = exchangeOnce(file, server, whole);
    return s;
}

StoreStatus Sender::exchangeOnce(SqlStore& file, std::unique_ptr<SqlStore>& server, bool& whole) {
    StoreStatus s;
    if (!server) {
        server = SqlStore::server(address);
        s = server->status();
    }
    {
        std::lock_guard lock(mutex);
        file.setClassName(className);
        server->setClassName(className);
    }
    if (s.ok()) s = sendAgainIfLost(file, *server);
    StoreStatus sent = s;
    if (s.ok()) sent = send(file, *server);
    // What the others sent is fetched even when sending failed: only a server away stops both.
    if (s.ok()) s = fetch(file, *server, whole);
    if (!sent.ok()) s = sent;
    // A connection that failed once is made afresh next time: the server may have restarted.
    if (!s.ok()) server.reset();
    return s;
}

StoreStatus Sender::send(SqlStore& file, SqlStore& server) {
    {
        std::lock_guard lock(mutex);
        refused.clear();
        refusal.clear();
    }
    StoreStatus s;
    SqlStore::Outbox rows;
    // Bounded, in case rows were somehow never marked: the rest waits for the next call.
    for (int batch = 0; s.ok() && batch < 1000 && !stopping; ++batch) {
        s = file.outbox(rows, kBatch);
        if (!s.ok() || rows.empty()) break;
        s = server.receive(rows);
        if (s.ok()) {
            s = file.markSent(rows);
            continue;
        }
        // One row the server will not take must not hold up the others, now or ever.
        if (!server.refusedRow()) break;
        int moved = 0;
        s = oneByOne(file, server, rows, moved);
        if (moved == 0) break; // what is left is refused: it waits for the next attempt
    }
    if (s.ok() && !stopping) s = sendSettings(file, server);
    return s;
}

// Tables made again, or another server (a backup brought back into a new database, with the
// same id), may lack rows sent before: all go again. Kept as the fetch's marks are.
StoreStatus Sender::sendAgainIfLost(SqlStore& file, SqlStore& server) {
    QString made, before;
    StoreStatus s = server.identity(made);
    const QString key = address.key() + QLatin1Char('#') + made;
    if (s.ok()) s = file.sentUnder(before);
    if (s.ok() && !made.isEmpty() && key != before) s = file.sendAgainUnder(key);
    return s;
}

// A refused batch row by row, each answer and round with its child (taken only where missing):
// what the server takes is marked sent, and a row it refuses waits, said in the Settings tab.
StoreStatus Sender::oneByOne(SqlStore& file, SqlStore& server, const SqlStore::Outbox& rows,
                             int& moved) {
    std::vector<platform::ChildEntry> all;
    StoreStatus s = file.children(all);
    QHash<QString, platform::ChildEntry> children;
    for (const platform::ChildEntry& c : all)
        children.insert(c.id, c);
    std::vector<std::pair<QString, SqlStore::Outbox>> singles;
    for (const auto& c : rows.children)
        singles.push_back({c.id, {{c}, {}, {}, {}, {}}});
    for (const auto& c : rows.again)
        singles.push_back({c.id, {{}, {}, {}, {c}, {}}});
    const auto withChild = [&](const QString& child) {
        SqlStore::Outbox one;
        if (children.contains(child)) one.again.push_back(children.value(child));
        return one;
    };
    for (const auto& a : rows.answers) {
        singles.push_back({a.id, withChild(a.child)});
        singles.back().second.answers.push_back(a);
    }
    for (const auto& r : rows.rounds) {
        singles.push_back({r.id, withChild(r.child)});
        singles.back().second.rounds.push_back(r);
    }
    for (const auto& l : rows.levels) {
        singles.push_back({l.id, withChild(l.child)});
        singles.back().second.levels.push_back(l);
    }
    for (const auto& [id, one] : singles) {
        if (!s.ok() || stopping) break;
        if (s = server.receive(one); s.ok()) {
            s = file.markSent(one);
            ++moved;
        } else if (server.refusedRow()) {
            std::lock_guard lock(mutex);
            if (refused.isEmpty()) refusal = s.error;
            refused.insert(id);
            s = {};
        }
    }
    return s;
}

// The marks are kept per server, per the id its tables were made with, and per class: tables
// made again are fetched from the start, and so is a class the machine has just joined. The
// class without a name keeps the marks of the layout before classes had names.
StoreStatus Sender::fetch(SqlStore& file, SqlStore& server, bool& whole) {
    whole = false;
    QString made;
    std::vector<QString> names;
    StoreStatus s = server.identity(made);
    if (s.ok()) s = server.classNames(names);
    QString key = address.key() + QLatin1Char('#') + made;
    if (s.ok() && !names.front().isEmpty()) key += SqlStore::kClassMark + names.front();
    SqlStore::Marks marks;
    if (s.ok()) s = file.marks(key, marks);
    if (s.ok()) s = fetchSettings(file, server);
    SqlStore::Fetched in;
    int changed = 0, passedOver = 0;
    for (int batch = 0; s.ok() && batch < 1000 && !stopping; ++batch) {
        s = server.fetch(marks, kFetchBatch, in);
        int n = 0;
        if (s.ok()) s = file.takeIn(key, in, n);
        if (!s.ok()) break;
        changed += n;
        passedOver += in.unreadableRows;
        if (!in.more) {
            whole = true;
            break;
        }
        marks = in.upTo;
    }
    std::lock_guard lock(mutex);
    if (changed > 0) ++changes;
    if (s.ok()) classes = names;
    unreadableRows += passedOver;
    if (s.ok()) unreadableChildren = in.unreadableChildren;
    return s;
}

// The teacher code's salt and hash go up in one transaction, so the server never holds half of
// a change.
StoreStatus Sender::sendSettings(SqlStore& file, SqlStore& server) {
    std::vector<SqlStore::Setting> waiting;
    StoreStatus s = file.settingsOutbox(waiting);
    if (!s.ok() || waiting.empty()) return s;
    s = server.receiveSettings(waiting);
    if (s.ok()) s = file.markSettingsSent(waiting);
    return s;
}

// Every setting at every fetch, like the children: there are few.
StoreStatus Sender::fetchSettings(SqlStore& file, SqlStore& server) {
    std::vector<SqlStore::Setting> in;
    int unreadable = 0, changed = 0;
    StoreStatus s = server.fetchSettings(in, unreadable);
    if (s.ok()) s = file.takeInSettings(in, changed);
    std::lock_guard lock(mutex);
    if (changed > 0) ++changes;
    if (s.ok()) {
        unreadableSettings = unreadable;
        settingsFetched = true;
    }
    return s;
}

} // namespace teacher
