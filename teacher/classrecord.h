// Opens the class record the program keeps: the results file in the user's data folder, sent on
// to the school's server that horavio.conf names under [Results], if any.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/serveraddress.h"

#include <QString>
#include <memory>

namespace platform {
class Settings;
}

namespace teacher {

class SyncedStore;

// $XDG_DATA_HOME/org.horavio.Horavio/results.sqlite
QString resultsFilePath();

// The results file, and the school's server, opened at the first call that needs them, so that
// a program used only as a clock never loads the database. Never fails: a store that cannot
// keep results says why in its status().
class ClassRecord : public platform::ResultsStore {
  public:
    // Waits: closing ends the sending thread first, as a command-line run must.
    ClassRecord(QString path, ServerAddress server, bool waitsAtClose = false);
    ~ClassRecord() override;

    // From now on, with this server (or none) and the class it names: what waits goes there, and
    // the class comes from there. Never waits: an attempt under way at the old one ends by itself.
    void useServer(const ServerAddress& server);
    // Returns once nothing is being sent or fetched in the background.
    void waitForSending();

    platform::StoreStatus status() override;
    platform::StoreStatus children(std::vector<platform::ChildEntry>& out) override;
    platform::StoreStatus addChild(const QString& name, int picture, QString* id) override;
    platform::StoreStatus renameChild(const QString& id, const QString& name) override;
    platform::StoreStatus removeChild(const QString& id) override;
    platform::StoreStatus restoreChild(const QString& id) override;
    platform::StoreStatus recordAnswer(platform::AnswerEntry& answer) override;
    platform::StoreStatus recordRound(platform::RoundEntry& round) override;
    platform::StoreStatus answers(const QString& child,
                                  std::vector<platform::AnswerEntry>& out) override;
    platform::StoreStatus rounds(const QString& child,
                                 std::vector<platform::RoundEntry>& out) override;
    platform::StoreStatus recentTallies(int recent,
                                        std::vector<platform::RecentTally>& out) override;
    platform::StoreStatus gridTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override;
    platform::StoreStatus typeTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override;
    platform::StoreStatus childTallies(const QString& child, platform::ChildTallies& out) override;
    platform::StoreStatus sync() override;
    void syncSoon() override;
    int waiting() override;
    platform::StoreStatus classSettings(std::map<QString, QString>& out) override;
    platform::StoreStatus setClassSettings(const std::map<QString, QString>& values) override;
    platform::ServerState serverState() override;
    platform::StoreStatus recordLevel(platform::LevelEntry& move) override;
    platform::StoreStatus currentLevel(const QString& child, int kind,
                                       std::optional<platform::LevelEntry>& out) override;
    platform::StoreStatus levelHistory(const QString& child,
                                       std::vector<platform::LevelEntry>& out) override;
    QString className() override;
    platform::StoreStatus classNames(std::vector<QString>& out) override;
    platform::StoreStatus nameClass(const QString& name) override;
    // Opened again for the class, as for another server.
    void useClass(const QString& name) override;

  private:
    SyncedStore& store();

    QString path;
    ServerAddress server;
    bool waitsAtClose;
    std::unique_ptr<SyncedStore> opened;
};

std::unique_ptr<platform::ResultsStore> openClassRecord(platform::Settings& settings);
// For a command-line run: the sending thread is ended, not left, when the record closes.
std::unique_ptr<platform::ResultsStore> openClassRecordForRun(platform::Settings& settings);

} // namespace teacher
