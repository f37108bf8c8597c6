/*
 * Connects to the school's server once, under the configured role, and turns what it finds into
 * lines with a verdict. checkServer opens the connection; if that works, connectedLines adds who
 * is logged in, layoutLine compares the tables' version with the program's, and rightLines goes
 * through the rights the role needs and those it must not have. They all append to the same list,
 * in the order in which one stage depends on the one before, and ServerCheck's ok and report read
 * it afterwards. The queries only read, and the remedy for most findings is a setup command to
 * run, built from the database and the role actually logged in.
 */
#include "teacher/servercheck.h"

#include "teacher/schema.h"
#include "teacher/serversetup.h"
#include "teacher/serverwords.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace teacher {

namespace {

using Verdict = CheckLine::Verdict;
using On = ServerRight::On;

// Runs a query that answers with one truth value. A query that fails, gives no row or gives NULL
// counts as no, so a caller cannot tell these from a plain false.
bool yes(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    return q.exec() && q.next() && q.value(0).toBool();
}

// Whether the connected role holds `right`; false too for an object that is not there (the
// privilege functions fail on one).
bool holds(QSqlDatabase& db, const ServerRight& right) {
    // The part before the dot: children.name gives children, and a name without a dot comes back
    // whole.
    const QString table = right.object.section(QLatin1Char('.'), 0, 0);
    if (right.on == On::Schema)
        return yes(db, QStringLiteral("SELECT has_schema_privilege(?, ?)"),
                   {right.object, right.privilege});
    // to_regclass gives NULL for a missing table or sequence where the privilege functions raise
    // an error, so it is asked first.
    if (!yes(db, QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {table})) return false;
    if (right.on == On::Column)
        return yes(db, QStringLiteral("SELECT has_column_privilege(?, ?, ?)"),
                   {table, right.object.section(QLatin1Char('.'), 1), right.privilege});
    if (right.on == On::Sequence)
        return yes(db, QStringLiteral("SELECT has_sequence_privilege(?, ?)"),
                   {table, right.privilege});
    // This asks about the table as a whole. A role that may update only some columns gets false
    // for UPDATE here, which is why the column grants on children do not count as the forbidden
    // table-wide right.
    return yes(db, QStringLiteral("SELECT has_table_privilege(?, ?)"), {table, right.privilege});
}

QString phrase(const ServerRight& right) {
    // The children's name, picture, removed mark and class may change, and those columns only.
    if (right.on == On::Table && right.object == QLatin1String("children") &&
        right.privilege == QLatin1String("UPDATE"))
        return QStringLiteral("change every column of the table children (beyond name, picture, "
                              "removed and class)");
    const QString kind = right.on == On::Schema     ? QStringLiteral("schema")
                         : right.on == On::Column   ? QStringLiteral("column")
                         : right.on == On::Sequence ? QStringLiteral("sequence")
                                                    : QStringLiteral("table");
    return ServerWords::rightPhrase(right.privilege, kind, right.object);
}

// The layout's line; the version, or -1 when it cannot be read.
int layoutLine(QSqlDatabase& db, const QString& command, std::vector<CheckLine>& lines) {
    QSqlQuery q(db);
    // Looked up by name before it is read, so that a missing table and one the role may not read
    // get different lines.
    if (!q.exec(QStringLiteral("SELECT to_regclass('public.schema_version') IS NOT NULL")) ||
        !q.next() || !q.value(0).toBool()) {
        lines.push_back({Verdict::Missing,
                         QStringLiteral("layout: there are no tables for Horavio yet; set them "
                                        "up with: %1")
                             .arg(command)});
        // 0 tells connectedLines to leave out the rights: with no tables, nearly every one of them
        // would be reported as missing.
        return 0;
    }
    if (!q.exec(QStringLiteral("SELECT max(version) FROM public.schema_version")) || !q.next()) {
        lines.push_back({Verdict::Missing,
                         QStringLiteral("layout: the role may not read schema_version; give it "
                                        "the rights with: %1")
                             .arg(command)});
        // Not 0, because the tables are there: the rights are still listed, and show what else the
        // role lacks.
        return -1;
    }
    // max over an empty table gives one row holding NULL, which reads as 0: the layout is then
    // called older, and the 0 returned skips the rights as well.
    const int version = q.value(0).toInt(), current = currentSchemaVersion();
    if (version == current)
        lines.push_back({Verdict::Ok, QStringLiteral("layout: %1, this version's").arg(version)});
    else if (version < current)
        lines.push_back({Verdict::Missing, QStringLiteral("layout: %1, older than this version's "
                                                          "%2; upgrade it with: %3")
                                               .arg(version)
                                               .arg(current)
                                               .arg(command)});
    else
        lines.push_back({Verdict::Missing, QStringLiteral("layout: %1, newer than this version's "
                                                          "%2; use the newer Horavio")
                                               .arg(version)
                                               .arg(current)});
    return version;
}

void rightLines(QSqlDatabase& db, const QString& command, std::vector<CheckLine>& lines) {
    // The same list that the setup script grants from, so running the command supplies what is
    // reported missing here.
    for (const ServerRight& right : classroomRights()) {
        if (holds(db, right))
            lines.push_back({Verdict::Ok, QStringLiteral("may %1").arg(phrase(right))});
        else
            lines.push_back(
                {Verdict::Missing,
                 QStringLiteral("may not %1; give it with: %2").arg(phrase(right), command)});
    }
    // Here the verdicts are turned round: holding the right is the finding, and lacking it is ok.
    // A table that does not exist counts as lacking it.
    for (const ServerRight& right : forbiddenRights()) {
        if (holds(db, right))
            lines.push_back({Verdict::TooMuch, QStringLiteral("may %1, which it must not; take it "
                                                              "away with: %2")
                                                   .arg(phrase(right), command)});
        else
            lines.push_back({Verdict::Ok, QStringLiteral("may not %1").arg(phrase(right))});
    }
    QSqlQuery q(db);
    // An owner can give itself back any right taken away, so ownership is checked apart from the
    // rights. pg_has_role with USAGE also finds tables owned by a role whose rights this one
    // inherits, not just those it owns directly.
    q.exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public' "
                          "AND pg_has_role(tableowner, 'USAGE') ORDER BY tablename"));
    while (q.next())
        lines.push_back({Verdict::TooMuch,
                         QStringLiteral("owns the table %1, so it can change or delete all of it; "
                                        "hand it to an administrative role with: %2")
                             .arg(q.value(0).toString(), command)});
}

void connectedLines(QSqlDatabase& db, const ServerAddress& address, std::vector<CheckLine>& lines) {
    QSqlQuery q(db);
    // The server is asked because the configured user may be empty, and libpq then chooses the
    // name; the configured one is used only if the query fails.
    const QString role = q.exec(QStringLiteral("SELECT current_user")) && q.next()
                             ? q.value(0).toString()
                             : address.user;
    lines.push_back({Verdict::Ok, QStringLiteral("reachable: the server answers at %1:%2")
                                      .arg(address.host)
                                      .arg(address.port)});
    lines.push_back(
        {Verdict::Ok, QStringLiteral("authenticated: logged in as %1 to the database %2")
                          .arg(role, address.database)});
    // Built with the role really logged in, so the grants it prints go to the role that was
    // checked.
    const QString command = serverSetupCommand(address.database, role);
    if (layoutLine(db, command, lines) != 0) rightLines(db, command, lines);
}

} // namespace

bool ServerCheck::ok() const {
    // A right too many fails the check just as a missing one does.
    for (const CheckLine& line : lines)
        if (line.verdict != Verdict::Ok) return false;
    // No lines means that nothing was checked, which is not a pass.
    return !lines.empty();
}

QString ServerCheck::report() const {
    QString out;
    // The three verdicts are padded to eight characters so that the texts line up. Both values go
    // in with one arg call, so a percent sign in a line's text is not taken for a placeholder.
    for (const CheckLine& line : lines)
        out += QStringLiteral("%1 %2\n").arg(QLatin1String(line.verdict == Verdict::Ok ? "ok      "
                                                           : line.verdict == Verdict::Missing
                                                               ? "missing "
                                                               : "too much"),
                                             line.text);
    return out;
}

ServerCheck checkServer(const ServerAddress& address) {
    ServerCheck check;
    // Qt keeps connections by name for the whole program, so each check takes a fresh name and
    // cannot replace a connection already open.
    const QString name = QStringLiteral("horavio-check-") + QUuid::createUuid().toString();
    {
        // The handle lives in this inner block because removeDatabase, below, needs every copy of
        // it and every query on it gone; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setDatabaseName(address.database);
        // Left unset when empty, so that libpq applies its own default.
        if (!address.user.isEmpty()) db.setUserName(address.user);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(address.connectSeconds));
        // An invalid handle means that the driver could not be loaded, so there is no point in
        // trying to open it.
        if (!db.isValid()) {
            check.lines.push_back(
                {Verdict::Missing, QStringLiteral("reachable: Qt's QPSQL driver is not installed "
                                                  "(libqt6sql6-psql)")});
        } else if (db.open()) {
            connectedLines(db, address, check.lines);
        } else {
            // libpq's message can run over several lines; simplified puts it on one, as the report
            // gives each finding a single line.
            const QString libpq = db.lastError().databaseText().simplified();
            const QString words = ServerWords::connection(libpq, address.host, address.port);
            const QString why =
                words.isEmpty() ? libpq : words + QStringLiteral(" (") + libpq + ')';
            // A refused login proves that the server answered, so reaching it is ok and only the
            // login is missing. Any other failure is put down to reaching it.
            if (ServerWords::refusedLogin(libpq)) {
                check.lines.push_back({Verdict::Ok, QStringLiteral("reachable: the server answers "
                                                                   "at %1:%2")
                                                        .arg(address.host)
                                                        .arg(address.port)});
                check.lines.push_back({Verdict::Missing, QStringLiteral("authenticated: ") + why});
            } else {
                check.lines.push_back({Verdict::Missing, QStringLiteral("reachable: ") + why});
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

} // namespace teacher
