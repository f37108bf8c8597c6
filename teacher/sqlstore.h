// The class record in one database through Qt SQL: a results file (SQLite, in WAL mode, each
// row committed as it is recorded) or a school's PostgreSQL server. Opening checks the file
// before anything is written to it: a file that is damaged, not Horavio's, from a newer version,
// locked or read-only is left exactly as it is and the store says why in status(). Values always
// travel as bound parameters.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/resultsfile.h"
#include "teacher/schema.h"
#include "teacher/serveraddress.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;

namespace teacher {

class SqlStore : public platform::ResultsStore {
    Q_DECLARE_TR_FUNCTIONS(teacher::SqlStore)

  public:
    // How long a write waits for another program's before saying the file is in use.
    static constexpr int kBusyMilliseconds = 2000;
    // On the server: how long a statement waits for a lock, and runs at most (a fetch of a
    // batch, with every child, takes well under a second).
    static constexpr int kLockMilliseconds = 10 * 1000;
    static constexpr int kStatementMilliseconds = 60 * 1000;
    // Two machines opening a fresh server at once: one makes the tables, the other waits for it.
    // The setup SQL for IT takes it too.
    static constexpr qint64 kMigrationLock = 0x486f726176696f; // "Horavio"
    // Taking rows in on the server one machine at a time, so that the numbers it gives them grow
    // in the order they are committed: a machine that fetched up to a number has seen every row
    // below.
    static constexpr qint64 kReceiveLock = 0x486f726176696f + 1;

    // Rows not yet on the school's server. `again`: children sent before to tables since made
    // afresh, taken only where missing.
    struct Outbox {
        std::vector<platform::ChildEntry> children;
        std::vector<platform::AnswerEntry> answers;
        std::vector<platform::RoundEntry> rounds;
        std::vector<platform::ChildEntry> again;
        std::vector<platform::LevelEntry> levels = {};
        bool empty() const {
            return children.empty() && answers.empty() && rounds.empty() && again.empty() &&
                   levels.empty();
        }
    };

    // A results file, made with its folder when missing.
    static std::unique_ptr<SqlStore> file(const QString& path,
                                          int busyMilliseconds = kBusyMilliseconds);
    static std::unique_ptr<SqlStore> server(const ServerAddress& address);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    platform::StoreStatus status() override { return state; }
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
    // Counted by the database: one query instead of every answer read.
    platform::StoreStatus recentTallies(int recent,
                                        std::vector<platform::RecentTally>& out) override;
    // Each listed child's cells looked up in the index answers_by_cell, a few rows each.
    platform::StoreStatus gridTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override;
    platform::StoreStatus typeTallies(int recent, const Cells& cells,
                                      std::vector<platform::RecentTally>& out) override;
    platform::StoreStatus childTallies(const QString& child, platform::ChildTallies& out) override;
    int waiting() override;
    platform::StoreStatus classSettings(std::map<QString, QString>& out) override;
    platform::StoreStatus setClassSettings(const std::map<QString, QString>& values) override;
    platform::StoreStatus recordLevel(platform::LevelEntry& move) override;
    platform::StoreStatus currentLevel(const QString& child, int kind,
                                       std::optional<platform::LevelEntry>& out) override;
    platform::StoreStatus levelHistory(const QString& child,
                                       std::vector<platform::LevelEntry>& out) override;

    // The class named for this machine ([Results] class), or none: then className() is the one
    // class the database holds ("" when it holds none, or several and none is named).
    void setClassName(const QString& named);
    void useClass(const QString& named) override { setClassName(named); }
    QString className() override;
    platform::StoreStatus classNames(std::vector<QString>& out) override;
    // The class shown, renamed here with its children and settings, which go to the server again
    // under the new name; from then on the class named for this store.
    platform::StoreStatus nameClass(const QString& name) override;

    // The outbox: what waits (up to `limit` answers and rounds each), taking it in on the
    // server without doubling what is there already, and marking it sent here afterwards.
    platform::StoreStatus outbox(Outbox& out, int limit);
    platform::StoreStatus receive(const Outbox& rows);
    platform::StoreStatus markSent(const Outbox& rows);
    // Whether the last failure was the server refusing a row's values (a key it does not hold,
    // a value out of range), not the server away or refusing every row.
    bool refusedRow() const;
    // On the file: the server and class id its rows were last sent under, as the marks name
    // them (empty if none), and every row it holds, its own and fetched, made to wait again, to
    // go under `server`.
    platform::StoreStatus sentUnder(QString& server);
    platform::StoreStatus sendAgainUnder(const QString& server);

    // How far a results file has fetched from a server: the server's numbers of the last answer
    // and round taken.
    struct Marks {
        qint64 answers = 0, rounds = 0, levels = 0;
    };
    struct Fetched {
        Outbox rows;
        Marks upTo;
        bool more = false; // a batch was full: more may follow the marks
        // Rows on the server that are not sane (see rowcheck.h), passed over: answers and rounds
        // once, as the marks move past them; children at every fetch.
        int unreadableRows = 0, unreadableChildren = 0;
    };
    // On the server: every child of the class, and up to `limit` of its answers, rounds and
    // levels each after the marks, in the order the server committed them. Every child an answer
    // names is among the children.
    platform::StoreStatus fetch(const Marks& after, int limit, Fetched& out);
    // On the server: the id the class's tables were made with, telling them from tables made
    // afresh under the same name, whose rows are numbered from the start again.
    // Read at each fetch: another machine may have made the tables again meanwhile.
    platform::StoreStatus identity(QString& out);
    // On the file: the marks for a server (named by its address), and taking fetched rows in,
    // as sent, with the new marks, in one transaction. A child renamed here and not yet sent
    // keeps the name given here. `changed` counts the rows that were new or different.
    platform::StoreStatus marks(const QString& server, Marks& out);
    platform::StoreStatus takeIn(const QString& server, const Fetched& in, int& changed);

    // One of the class's own settings as it travels, with when it was last changed.
    struct Setting {
        QString name, value;
        QDateTime changed;
        QString className = {}; // the class whose setting it is
    };
    // On the file: the settings not yet on the server, and marking them sent. On the server:
    // taking them in, each only when newer than the one there.
    platform::StoreStatus settingsOutbox(std::vector<Setting>& out);
    platform::StoreStatus receiveSettings(const std::vector<Setting>& in);
    platform::StoreStatus markSettingsSent(const std::vector<Setting>& sent);
    // On the server: the settings the file takes, checked (the rest counted in `unreadable`).
    // On the file: taking them in as sent; `changed` counts the rows that were new or different.
    platform::StoreStatus fetchSettings(std::vector<Setting>& out, int& unreadable);
    platform::StoreStatus takeInSettings(const std::vector<Setting>& in, int& changed);
    // On the file: whether it has fetched the class from the server (named by its address) at
    // least once. The marks of a named class are kept under the server's key and this mark.
    platform::StoreStatus fetchedFrom(const QString& server, bool& out);
    static inline const QString kClassMark = QStringLiteral("#class=");

  private:
    SqlStore(Dialect dialect, const QString& where);
    platform::StoreStatus openFile(const QString& path, int busyMilliseconds);
    platform::StoreStatus openServer(const ServerAddress& address);
    platform::StoreStatus refusal(const ResultsFile::Verdict& verdict) const;
    platform::StoreStatus newer(int version) const;
    platform::StoreStatus checkVersion(int& version);
    platform::StoreStatus migrate();
    platform::StoreStatus run(QSqlQuery& query, const QString& sql, const QVariantList& values);
    platform::StoreStatus run(const QString& sql, const QVariantList& values = {});
    platform::StoreStatus setRemoved(const QString& id, bool removed);
    static void passOverOrphans(Fetched& out);
    platform::StoreStatus inTransaction(const std::function<platform::StoreStatus()>& work);
    // Runs one statement per row; `affected` adds up the rows it changed.
    template <typename Row>
    platform::StoreStatus each(QSqlQuery& q, const QString& sql, const std::vector<Row>& rows,
                               QVariantList (*values)(const Row&), int* affected = nullptr);
    platform::StoreStatus failure(const QSqlError& error) const;
    static QString detailOf(const QSqlError& error);
    QString inWords(const QString& text) const;
    QString roleName();
    platform::StoreStatus cannotMigrate(const platform::StoreStatus& failed, int version);
    platform::StoreStatus said(const QString& what) const;

    // The class of the rows read and written: the one named, or the one the database holds.
    QString scope();
    // A batch of one table's rows: those after `after` up to `upTo` by the server's numbers.
    struct Batch {
        qint64 after = 0, upTo = 0;
        int limit = 0;
        QString inClass;
    };
    platform::StoreStatus fetchLevels(QSqlQuery& q, const Batch& batch, Fetched& out);
    platform::StoreStatus batchBounds(QSqlQuery& q, const Marks& after, int limit, Marks& upTo,
                                      bool& full);
    platform::StoreStatus classRows(QSqlQuery& q, const QString& table, const QString& columns,
                                    const Batch& batch);

    Dialect dialect;
    QString namedClass;
    QString subject; // names the file or server in messages
    QString connection;
    QSqlDatabase db;
    platform::StoreStatus state;
    QString statement;        // the last one run, for what a refusal names
    mutable QString lastCode; // the last failure's SQLSTATE or SQLite code
    // The class list keeps the order children were added in, a whole class list imported within
    // one millisecond too.
    QDateTime lastAdded;
};

} // namespace teacher
