/*
 * Passes calls on the class record to one SyncedStore, which store() builds from the path, the
 * server address and the closing mode, then keeps for later calls. useServer and useClass drop
 * that store and change the address, so the next call that goes through store() builds another
 * from the new values. The two functions at the end make a record from the settings and differ
 * only in how it closes.
 */
#include "teacher/classrecord.h"

#include "platform/programdir.h"
#include "platform/settings.h"
#include "teacher/serveraddress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"

#include <QStandardPaths>

namespace teacher {

// GenericDataLocation has no folder for the application, so the id is added by hand. The path
// comes back whether or not it exists; nothing is created here.
QString resultsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + platform::kAppId + QStringLiteral("/results.sqlite");
}

using platform::StoreStatus;

// Only keeps the values: no file or server is touched until store() runs.
ClassRecord::ClassRecord(QString path, ServerAddress server, bool waitsAtClose)
    : path(std::move(path)), server(std::move(server)), waitsAtClose(waitsAtClose) {}

// Defaulted here and not in the header, which only declares SyncedStore: unique_ptr needs the
// whole type to delete it.
ClassRecord::~ClassRecord() = default;

// The reference lasts only until useServer or useClass resets the store, so the methods below ask
// for it afresh at each call and do not keep it.
SyncedStore& ClassRecord::store() {
    if (!opened)
        opened = std::make_unique<SyncedStore>(SqlStore::file(path), server, path,
                                               waitsAtClose ? SyncedStore::Closing::Waits
                                                            : SyncedStore::Closing::Quick);
    return *opened;
}

void ClassRecord::useServer(const ServerAddress& address) {
    // Without the reset the new address would go unused, since store() passes it on only while
    // building.
    opened.reset();
    server = address;
}

void ClassRecord::waitForSending() {
    // Does not go through store(), which would open the database just to wait on it. With nothing
    // opened there is nothing to wait for.
    if (opened) opened->waitForSending();
}

StoreStatus ClassRecord::status() {
    // Asking for the status opens the store too, so the answer is that of the store later calls
    // will use.
    return store().status();
}
StoreStatus ClassRecord::children(std::vector<platform::ChildEntry>& out) {
    return store().children(out);
}
StoreStatus ClassRecord::addChild(const QString& name, int picture, QString* id) {
    return store().addChild(name, picture, id);
}
StoreStatus ClassRecord::renameChild(const QString& id, const QString& name) {
    return store().renameChild(id, name);
}
StoreStatus ClassRecord::removeChild(const QString& id) {
    return store().removeChild(id);
}
StoreStatus ClassRecord::restoreChild(const QString& id) {
    return store().restoreChild(id);
}
StoreStatus ClassRecord::recordAnswer(platform::AnswerEntry& answer) {
    return store().recordAnswer(answer);
}
StoreStatus ClassRecord::recordRound(platform::RoundEntry& round) {
    return store().recordRound(round);
}
StoreStatus ClassRecord::answers(const QString& child, std::vector<platform::AnswerEntry>& out) {
    return store().answers(child, out);
}
StoreStatus ClassRecord::rounds(const QString& child, std::vector<platform::RoundEntry>& out) {
    return store().rounds(child, out);
}
StoreStatus ClassRecord::recentTallies(int recent, std::vector<platform::RecentTally>& out) {
    return store().recentTallies(recent, out);
}
StoreStatus ClassRecord::gridTallies(int recent, const Cells& cells,
                                     std::vector<platform::RecentTally>& out) {
    return store().gridTallies(recent, cells, out);
}
StoreStatus ClassRecord::typeTallies(int recent, const Cells& cells,
                                     std::vector<platform::RecentTally>& out) {
    return store().typeTallies(recent, cells, out);
}
StoreStatus ClassRecord::childTallies(const QString& child, platform::ChildTallies& out) {
    return store().childTallies(child, out);
}
StoreStatus ClassRecord::sync() {
    return store().sync();
}
void ClassRecord::syncSoon() {
    // Unlike waitForSending, this opens the store if need be.
    store().syncSoon();
}
int ClassRecord::waiting() {
    return store().waiting();
}
platform::ServerState ClassRecord::serverState() {
    return store().serverState();
}
StoreStatus ClassRecord::classSettings(std::map<QString, QString>& out) {
    return store().classSettings(out);
}
StoreStatus ClassRecord::setClassSettings(const std::map<QString, QString>& values) {
    return store().setClassSettings(values);
}
StoreStatus ClassRecord::recordLevel(platform::LevelEntry& move) {
    return store().recordLevel(move);
}
StoreStatus ClassRecord::currentLevel(const QString& child, int kind,
                                      std::optional<platform::LevelEntry>& out) {
    return store().currentLevel(child, kind, out);
}
StoreStatus ClassRecord::levelHistory(const QString& child,
                                      std::vector<platform::LevelEntry>& out) {
    return store().levelHistory(child, out);
}
QString ClassRecord::className() {
    return store().className();
}
StoreStatus ClassRecord::classNames(std::vector<QString>& out) {
    return store().classNames(out);
}
// A store opened again (another server saved) keeps to the class under its new name.
StoreStatus ClassRecord::nameClass(const QString& name) {
    StoreStatus s = store().nameClass(name);
    // The name is read back from the store, not taken from the argument, so the address holds what
    // the store now reports. After a failure the address keeps the old name, and a reopened store
    // is built with that.
    if (s.ok()) server.className = store().className();
    return s;
}

void ClassRecord::useClass(const QString& name) {
    opened.reset();
    // Only the class name changes; the rest of the address stays, and nothing is written to the
    // settings.
    server.className = name;
}

std::unique_ptr<platform::ResultsStore> openClassRecord(platform::Settings& settings) {
    // The settings are read for the address once, here. A server saved in them later reaches this
    // record through useServer.
    return std::make_unique<ClassRecord>(resultsFilePath(), ServerAddress::fromSettings(settings));
}

std::unique_ptr<platform::ResultsStore> openClassRecordForRun(platform::Settings& settings) {
    // The last argument becomes Closing::Waits in store(). A record that was never used has opened
    // no store, so it has nothing to end at closing.
    return std::make_unique<ClassRecord>(resultsFilePath(), ServerAddress::fromSettings(settings),
                                         true);
}

} // namespace teacher
