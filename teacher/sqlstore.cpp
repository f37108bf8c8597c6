/*
 * Opens a results file or a school's server as one Qt SQL connection and keeps the class's
 * children, answers and rounds in it. The two factories hand back a store even when opening fails;
 * the outcome stays in `state`, and run() returns it without touching the database. Opening a file
 * goes from checks that only read, through the connection's settings, to migrate(), which brings
 * the tables up to date under a lock. run() carries the statements and failure() turns a driver's
 * error into a sentence for the user. Changes to a child set `sent` back to 0, which waiting() and
 * the outbox look for.
 */
#include "teacher/sqlstore.h"

#include "teacher/childname.h"
#include "teacher/resultsfile.h"
#include "teacher/sqlrows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::RoundEntry;
using platform::StoreStatus;

namespace teacher {

using rows::isoText;
using rows::newId;

namespace {

// SQLite's result codes (the primary ones, as Qt passes them on).
enum : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kNotADatabase = 26,
};

} // namespace

// The context spelled out: lupdate takes a tr() in this constructor for one of a class named
// after the namespace.
SqlStore::SqlStore(Dialect dialect, const QString& where)
    : dialect(dialect),
      subject(
          dialect == Dialect::SQLite
              ? QCoreApplication::translate("teacher::SqlStore", "The results file %1").arg(where)
              : QCoreApplication::translate("teacher::SqlStore", "The school's results server %1")
                    .arg(where)),
      connection(QStringLiteral("horavio-results-") + newId()) {}

// Qt wants no handle left on a connection when it is removed, so the member is replaced by an
// empty one first; otherwise Qt warns that the connection is still in use.
SqlStore::~SqlStore() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

std::unique_ptr<SqlStore> SqlStore::file(const QString& path, int busyMilliseconds) {
    std::unique_ptr<SqlStore> store(new SqlStore(Dialect::SQLite, QDir::toNativeSeparators(path)));
    store->state = store->openFile(path, busyMilliseconds);
    // Closed only after openFile() has returned, since the failure's words are read from the open
    // connection's last error. The store stays usable as an object: status() gives the reason.
    if (!store->state.ok()) store->db.close();
    return store;
}

std::unique_ptr<SqlStore> SqlStore::server(const ServerAddress& address) {
    std::unique_ptr<SqlStore> store(new SqlStore(Dialect::PostgreSQL, address.describe()));
    store->setClassName(address.className);
    store->state = store->openServer(address);
    if (!store->state.ok()) store->db.close();
    return store;
}

// `what` must hold a %1, where the name of the file or server goes.
StoreStatus SqlStore::said(const QString& what) const {
    return {what.arg(subject)};
}

// The server's words as sentences on one line: libpq's run over several, its hint after a tab,
// and Qt leaves an empty "()" where it has no code to show.
QString SqlStore::detailOf(const QSqlError& error) {
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    text.replace(QStringLiteral("()"), QString());
    QStringList sentences;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // simplified() turns tabs and runs of spaces into single spaces and trims the ends.
        // "ERROR: x" followed on the next line by a tab and "HINT: y" comes out as "ERROR: x.
        // HINT: y."
        line = line.simplified();
        if (line.isEmpty()) continue;
        // A line that already ends in punctuation, a closing bracket or quotation mark included,
        // gets no full stop.
        if (!line.back().isPunct()) line += QLatin1Char('.');
        sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

StoreStatus SqlStore::failure(const QSqlError& error) const {
    const QString text = detailOf(error);
    // Kept for the server's errors as well as SQLite's, and before any return below; the field is
    // mutable because this method is const.
    lastCode = error.nativeErrorCode();
    if (dialect == Dialect::SQLite) {
        // SQLite's extended codes carry the primary one in their low byte: 261, busy while
        // recovering, & 0xff is 5, kBusy. A code that is no number becomes 0, matches no case and
        // falls to the general sentence at the end.
        switch (error.nativeErrorCode().toInt() & 0xff) {
        case kBusy:
        case kLocked:
            return said(tr("%1 is in use by another program."));
        case kReadOnly:
            return said(tr("%1 is read-only."));
        case kIoError:
        case kFull:
            // A full disk is SQLITE_FULL, but a quota or a size limit reaches SQLite as a
            // failed write.
            return said(tr("%1 cannot be written: the disk is full or failing."));
        case kCorrupt:
        case kNotADatabase:
            return said(tr("%1 is damaged or is not a results file. Nothing in it was changed."));
        }
    } else if (const QString words = inWords(text); !words.isEmpty()) {
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside the subject is not taken for a place to fill.
        return {tr("%1 cannot be used: %2").arg(subject, words)};
    } else if (error.type() == QSqlError::ConnectionError || !db.isOpen()) {
        return {tr("%1 cannot be reached: %2").arg(subject, text)};
    }
    return {tr("%1 cannot be used: %2").arg(subject, text)};
}

StoreStatus SqlStore::run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    // While a store is being opened `state` still has its default, which counts as ok, so the
    // opening steps can use run(); the factory assigns their outcome afterwards.
    if (!state.ok()) return state;
    statement = sql;
    // Has to be set before the statement runs. Rows can then only be walked with next(), and need
    // not all be cached for going back.
    query.setForwardOnly(true);
    // PostgreSQL prepares only queries, not SET or CREATE: a statement without values runs as it
    // is.
    if (values.isEmpty()) return query.exec(sql) ? StoreStatus{} : failure(query.lastError());
    if (!query.prepare(sql)) return failure(query.lastError());
    // Bound by position: the order of `values` must be that of the question marks in the
    // statement.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec()) return failure(query.lastError());
    return {};
}

// For statements whose rows or row count nobody needs: the query ends with this call.
StoreStatus SqlStore::run(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    return run(query, sql, values);
}

StoreStatus SqlStore::openFile(const QString& path, int busyMilliseconds) {
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing counts as missing here. No folder is made for
    // it; ResultsFile::examine() below gives the verdict.
    if (info.exists()) {
        if (!info.isFile())
            return said(tr("%1 is damaged or is not a results file. Nothing in it was changed."));
        // A file its owner made read-only stays so, even for root.
        constexpr auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!(info.permissions() & writable)) return said(tr("%1 is read-only."));
    } else if (!info.isSymLink() && !QDir().mkpath(info.absolutePath())) {
        return {tr("%1 cannot be used: %2").arg(subject, tr("its folder cannot be made"))};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return {tr("%1 cannot be used: Qt's %2 driver is not installed.")
                    .arg(subject, QStringLiteral("QSQLITE"))};
    // Everything that might refuse the file is read before anything is written to it.
    if (StoreStatus s = refusal(ResultsFile::examine(path, busyMilliseconds)); !s.ok()) return s;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // Connection options count only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds));
    if (!db.open()) return failure(db.lastError());
    QSqlQuery journal(db);
    if (StoreStatus s = run(journal, QStringLiteral("PRAGMA journal_mode = WAL"), {}); !s.ok())
        return s;
    if (!journal.next() ||
        journal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return said(tr("%1 is in use by another program."));
    journal.finish();
    // WAL with FULL: a commit is on the disk before the call returns, even if the power fails.
    if (StoreStatus s = run(QStringLiteral("PRAGMA synchronous = FULL")); !s.ok()) return s;
    if (StoreStatus s = run(QStringLiteral("PRAGMA foreign_keys = ON")); !s.ok()) return s;
    return migrate();
}

// What keeps the file from being used, in words; nothing for a file that may be.
StoreStatus SqlStore::refusal(const ResultsFile::Verdict& verdict) const {
    using Kind = ResultsFile::Kind;
    // An earlier layout passes, because migrate() adds what it lacks. Unusable is the one kind
    // that leaves the switch, to be worded from the error the check met.
    switch (verdict.kind) {
    case Kind::Fresh:
    case Kind::Ours:
    case Kind::Earlier:
        return {};
    case Kind::Newer:
        return newer(verdict.version);
    case Kind::Foreign:
        return said(
            tr("%1 holds something other than Horavio's results. Nothing in it was changed."));
    case Kind::Damaged:
        return said(tr("%1 is damaged or is not a results file. Nothing in it was changed."));
    case Kind::Link:
        return said(tr("%1 is a link to something other than a results file, or to nothing. "
                       "Nothing was changed."));
    case Kind::Unusable:
        break;
    }
    return failure(verdict.error);
}

StoreStatus SqlStore::newer(int version) const {
    return {tr("%1 was written by a newer version of Horavio (layout %2; this version knows up "
               "to %3). Nothing in it was changed.")
                .arg(subject)
                .arg(version)
                .arg(currentSchemaVersion())};
}

// The layout the database has: 0 for an empty one.
StoreStatus SqlStore::checkVersion(int& version) {
    version = 0;
    QSqlQuery q(db);
    if (dialect == Dialect::SQLite) {
        // The comparison yields 1 or 0 for each entry, so the sum counts the entries named
        // schema_version. Over an empty file sum() is NULL, which coalesce() makes 0.
        if (StoreStatus s =
                run(q,
                    QStringLiteral("SELECT count(*), coalesce(sum(name = 'schema_version'), 0) "
                                   "FROM sqlite_master"),
                    {});
            !s.ok())
            return s;
        if (!q.next()) return failure(q.lastError());
        const int tables = q.value(0).toInt();
        const bool ours = q.value(1).toInt() > 0;
        if (tables == 0) return {};
        // Asked again although the file was examined before: migrate() calls this under the write
        // lock, and another program may have filled the file in between.
        if (!ours)
            return said(
                tr("%1 holds something other than Horavio's results. Nothing in it was changed."));
    } else {
        // Other tables on the server do not count against it; only a schema_version in the current
        // schema is looked for, and without one the version stays 0.
        if (StoreStatus s = run(q,
                                QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                               "WHERE table_schema = current_schema() "
                                               "AND table_name = 'schema_version'"),
                                {});
            !s.ok())
            return s;
        if (!q.next()) return failure(q.lastError());
        if (q.value(0).toInt() == 0) return {};
    }
    if (StoreStatus s = run(q, QStringLiteral("SELECT max(version) FROM schema_version"), {});
        !s.ok())
        return s;
    if (!q.next()) return failure(q.lastError());
    // max() over a table without rows is NULL, which toInt() reads as 0.
    version = q.value(0).toInt();
    return version > currentSchemaVersion() ? newer(version) : StoreStatus{};
}

// The steps the database lacks, all or none, under a write lock. Taking the lock even when
// nothing is missing finds a file another program holds now rather than at the first answer.
StoreStatus SqlStore::migrate() {
    const bool sqlite = dialect == Dialect::SQLite;
    // IMMEDIATE takes the write lock at once. Qt's transaction() sends SQLite a plain BEGIN, which
    // takes no write lock until the first write, after the version had been read.
    StoreStatus s = sqlite ? run(QStringLiteral("BEGIN IMMEDIATE"))
                           : (db.transaction() ? StoreStatus{} : failure(db.lastError()));
    if (!s.ok()) return s;
    int version = 0;
    // Held until the transaction ends. It comes before checkVersion() so that a machine that had
    // to wait reads the version the other one left.
    if (!sqlite) s = run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kMigrationLock});
    if (s.ok()) s = checkVersion(version);
    // With version 2 and steps 1 to 4, steps 1 and 2 are passed over and 3 and 4 run. After a
    // failure the remaining steps are passed over too. `version` keeps the number found at the
    // start.
    for (const Migration& step : migrations()) {
        if (!s.ok() || step.version <= version) continue;
        for (const char* sql : step.statements(dialect)) {
            s = run(QString::fromLatin1(sql));
            if (!s.ok()) break;
        }
        // An update of no rows counts as success, so the table and its row must come from the
        // steps' own statements.
        if (s.ok())
            s = run(QStringLiteral("UPDATE schema_version SET version = ?"), {step.version});
    }
    if (!s.ok()) {
        // The transaction was begun with a statement of its own on SQLite, so it is ended with
        // one. `s` keeps the first failure, whatever the rollback says.
        if (sqlite)
            QSqlQuery(QStringLiteral("ROLLBACK"), db);
        else
            db.rollback();
        return sqlite ? s : cannotMigrate(s, version);
    }
    // Reached with nothing to add as well, to let go of the lock. Should it fail, file() closes
    // the connection, and SQLite then rolls back what is open.
    if (sqlite) return run(QStringLiteral("COMMIT"));
    return db.commit() ? StoreStatus{} : failure(db.lastError());
}

// A name kept longer by an earlier version, or fetched so, is read only as far as it is shown.
StoreStatus SqlStore::children(std::vector<ChildEntry>& out) {
    out.clear();
    QSqlQuery q(db);
    // The database cuts the name at four times kNameLength, so an overlong one is not loaded
    // whole; boundedName() makes the final cut. Removed children are listed too, with their flag.
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT uid, substr(name, 1, %1), picture, removed, %2, "
                                           "class FROM children WHERE class = ? "
                                           "ORDER BY added, uid")
                                .arg(4 * kNameLength)
                                .arg(rows::timeText(dialect, "added")),
                            {scope()});
        !s.ok())
        return s;
    while (q.next()) {
        out.push_back(rows::child(q));
        out.back().name = boundedName(out.back().name);
    }
    // next() returns false at the end and on an error alike; only lastError() tells a complete
    // list from a broken one.
    return q.lastError().isValid() ? failure(q.lastError()) : StoreStatus{};
}

StoreStatus SqlStore::addChild(const QString& name, int picture, QString* id) {
    const QString uid = newId();
    QDateTime added = QDateTime::currentDateTimeUtc();
    // Keeps the times rising within this store, also when the clock is set back, since children()
    // sorts by them. Three children added at .500 of a second get .500, .501 and .502.
    if (lastAdded.isValid() && added <= lastAdded) added = lastAdded.addMSecs(1);
    StoreStatus s = run(QStringLiteral("INSERT INTO children (uid, name, picture, added, class) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {uid, boundedName(name), picture, isoText(added), scope()});
    // Moved on only by a row that was stored; a failed insert uses up no time and leaves `id`
    // untouched.
    if (s.ok()) lastAdded = added;
    if (s.ok() && id) *id = uid;
    return s;
}

// With `sent` at 0 the child goes to the server again, and takeIn() leaves the row alone until
// then, so a fetched older name does not replace the new one.
StoreStatus SqlStore::renameChild(const QString& id, const QString& name) {
    QSqlQuery q(db);
    StoreStatus s = run(q, QStringLiteral("UPDATE children SET name = ?, sent = 0 WHERE uid = ?"),
                        {boundedName(name), id});
    // SQL takes an update that matches nothing as success; the row count shows an unknown id.
    // Setting the name the child already has still counts one row.
    if (s.ok() && q.numRowsAffected() != 1)
        return {tr("%1 has no child with the id %2.").arg(subject, id)};
    return s;
}

// Only the flag changes: the child's row, answers and rounds stay, which is what lets
// restoreChild() undo a removal. Like a new name, the change waits to be sent.
StoreStatus SqlStore::setRemoved(const QString& id, bool removed) {
    QSqlQuery q(db);
    StoreStatus s =
        run(q, QStringLiteral("UPDATE children SET removed = ?, sent = 0 WHERE uid = ?"),
            {removed ? 1 : 0, id});
    if (s.ok() && q.numRowsAffected() != 1)
        return {tr("%1 has no child with the id %2.").arg(subject, id)};
    return s;
}

StoreStatus SqlStore::removeChild(const QString& id) {
    return setRemoved(id, true);
}

StoreStatus SqlStore::restoreChild(const QString& id) {
    return setRemoved(id, false);
}

// Fills in a missing id and time in the caller's own entry, even if the insert then fails. An id
// already given is kept, and since uid is unique, recording the same entry twice is refused.
StoreStatus SqlStore::recordAnswer(AnswerEntry& a) {
    if (a.id.isEmpty()) a.id = newId();
    if (!a.when.isValid()) a.when = QDateTime::currentDateTimeUtc();
    return run(QStringLiteral("INSERT INTO answers (uid, child, at, kind, level, asked, answered, "
                              "mistake, tries, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               rows::values(a));
}

// Works on the caller's entry as recordAnswer() does, so a round's id and time are known to the
// caller afterwards.
StoreStatus SqlStore::recordRound(RoundEntry& r) {
    if (r.id.isEmpty()) r.id = newId();
    if (!r.when.isValid()) r.when = QDateTime::currentDateTimeUtc();
    return run(QStringLiteral("INSERT INTO rounds (uid, child, at, kind, level, stars) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               rows::values(r));
}

// Looked up by child alone, whatever the class; an unknown id gives an empty list and no error.
// The uid settles the order of answers with the same time.
StoreStatus SqlStore::answers(const QString& child, std::vector<AnswerEntry>& out) {
    out.clear();
    QSqlQuery q(db);
    if (StoreStatus s =
            run(q,
                QStringLiteral("SELECT %1 FROM answers WHERE child = ? ORDER BY at, uid")
                    .arg(rows::answerColumns(dialect)),
                {child});
        !s.ok())
        return s;
    while (q.next())
        out.push_back(rows::answer(q));
    return {};
}

StoreStatus SqlStore::rounds(const QString& child, std::vector<RoundEntry>& out) {
    out.clear();
    QSqlQuery q(db);
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT %1 FROM rounds WHERE child = ? ORDER BY at, uid")
                                .arg(rows::roundColumns(dialect)),
                            {child});
        !s.ok())
        return s;
    while (q.next())
        out.push_back(rows::round(q));
    return {};
}

// A child waits at 0 (new or changed) and at 2 (to go again), the other rows only at 0. Children
// at 0 and 2, five answers, no round and one level make 2 + 5 + 0 + 1 = 8. A query that fails
// gives 0 too, so 0 alone does not prove that everything was sent.
int SqlStore::waiting() {
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT (SELECT count(*) FROM children WHERE sent <> 1) + "
                            "(SELECT count(*) FROM answers WHERE sent = 0) + "
                            "(SELECT count(*) FROM rounds WHERE sent = 0) + "
                            "(SELECT count(*) FROM levels WHERE sent = 0)"),
             {})
             .ok() ||
        !q.next())
        return 0;
    return q.value(0).toInt();
}

} // namespace teacher
