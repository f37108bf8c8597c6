#include "teacher/resultsfile.h"

#include "teacher/schema.h"
#include "teacher/sqlrows.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace teacher {

using Kind = ResultsFile::Kind;
using Verdict = ResultsFile::Verdict;

namespace {

// The first value of a one-row query, or the error in `verdict`.
bool valueOf(QSqlDatabase& db, const QString& sql, QVariant& value, Verdict& verdict) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql) || !q.next()) {
        verdict = {Kind::Unusable, 0, q.lastError()};
        return false;
    }
    value = q.value(0);
    return true;
}

// A connection of its own, closed and removed when done.
template <typename Work>
void withConnection(const QString& path, const QString& options, Work work) {
    const QString name = QStringLiteral("horavio-examine-") + rows::newId();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

Verdict ResultsFile::examine(const QString& path, int busyMilliseconds) {
    const QFileInfo info(path);
    const bool link = info.isSymLink();
    // What a link leads to belongs to someone else until it shows it is a results file.
    if (link && (!info.exists() || info.size() == 0)) return {Kind::Link};
    if (!info.exists() || info.size() == 0) return {Kind::Fresh};
    Verdict verdict;
    withConnection(
        path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds),
        [&](QSqlDatabase& db) {
            if (!db.open())
                verdict = Verdict{Kind::Unusable, 0, db.lastError()};
            else if (!leftAsItIs(db, path))
                verdict = examineOpen(db, link);
            else
                verdict = {Kind::Ours, currentSchemaVersion()};
        });
    return verdict;
}

// A results file of this layout, in WAL mode and closed cleanly, is not written by opening it;
// SQLite checks every page it reads against the header (a file cut short is malformed at once),
// and a statement that meets a damaged page fails whole, leaving the file as it was. Only such a
// file goes without being read page by page: any other is written at once (its journal
// switched, its layout brought up to date), or is not Horavio's, or was left by a program that
// ended without closing it.
bool ResultsFile::leftAsItIs(QSqlDatabase& db, const QString& path) {
    // A log beside it: the last program to use it ended without closing it, or is still on.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0) return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next() ||
        q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return false;
    // The header and the schema only; an error is for the whole examination to name.
    if (!q.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id), "
                               "(SELECT max(version) FROM schema_version)")) ||
        !q.next())
        return false;
    return q.value(0).toInt() == kApplicationId && q.value(1).toInt() == currentSchemaVersion();
}

Verdict ResultsFile::examineOpen(QSqlDatabase& db, bool throughLink) {
    Verdict verdict;
    QVariant value;
    // Every page read once: a damaged one is found now, not by the first answer written.
    if (!valueOf(db, QStringLiteral("PRAGMA quick_check"), value, verdict)) return verdict;
    if (value.toString() != QLatin1String("ok")) return {Kind::Damaged};
    if (!valueOf(db, QStringLiteral("PRAGMA application_id"), value, verdict)) return verdict;
    const qint32 mark = value.toInt();
    if (mark != 0 && mark != kApplicationId) return {Kind::Foreign};
    QSqlQuery counts(db);
    counts.exec(
        QStringLiteral("SELECT count(*), coalesce(sum(name = 'schema_version'), 0), "
                       "(SELECT user_version FROM pragma_user_version) FROM sqlite_master"));
    if (!counts.next()) return {Kind::Unusable, 0, counts.lastError()};
    const int objects = counts.value(0).toInt();
    const bool versioned = counts.value(1).toInt() > 0;
    const int userVersion = counts.value(2).toInt();
    counts.finish();
    // A database with nothing in it, as a first start cut short leaves it.
    if (objects == 0 && userVersion == 0) return {throughLink ? Kind::Link : Kind::Fresh};
    if (!versioned) return {mark == kApplicationId ? Kind::Damaged : Kind::Foreign};
    if (!valueOf(db, QStringLiteral("SELECT max(version) FROM schema_version"), value, verdict))
        return verdict;
    const int version = value.toInt();
    if (mark == kApplicationId)
        return {version > currentSchemaVersion() ? Kind::Newer : Kind::Ours, version};
    // Unmarked: only an earlier version's file, table for table and column for column.
    if (version < 1 || version >= kMarkedFrom) return {Kind::Foreign, version};
    if (layoutOf(db) != expectedLayout(version)) return {Kind::Foreign, version};
    return {Kind::Earlier, version};
}

QStringList ResultsFile::layoutOf(QSqlDatabase& db) {
    QStringList layout;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The table names are the file's own: they are read as values, never pasted into SQL.
    q.exec(QStringLiteral("SELECT m.name, c.name, c.type, c.\"notnull\", "
                          "coalesce(c.dflt_value, ''), c.pk "
                          "FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                          "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toString();
        layout << row.join(QLatin1Char(' '));
    }
    layout.sort();
    return layout;
}

QStringList ResultsFile::expectedLayout(int version) {
    QStringList layout;
    withConnection(QStringLiteral(":memory:"), QString(), [&](QSqlDatabase& db) {
        if (!db.open()) return;
        for (const Migration& step : migrations()) {
            if (step.version > version) break;
            for (const char* sql : step.sqlite)
                QSqlQuery(QString::fromLatin1(sql), db);
        }
        layout = layoutOf(db);
    });
    return layout;
}

} // namespace teacher
