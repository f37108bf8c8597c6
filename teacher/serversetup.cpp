/*
 * Writes the psql script that sets up or upgrades the tables on the school's server and gives the
 * classroom role its rights, and the shell command that runs it. serverSetupSql puts the script
 * together in one transaction: layoutBlock's checks and migrations first, then ownership, then the
 * revokes, then the grants. classroomRights and forbiddenRights are also what the server check
 * goes through, so the script and the check share one idea of what the role may do. The quoting
 * helpers keep names whole in SQL, and serverSetupCommand does so for the shell.
 */
#include "teacher/serversetup.h"

#include "teacher/schema.h"
#include "teacher/sqlstore.h"

#include <QRegularExpression>

namespace teacher {

namespace {

using On = ServerRight::On;

// The sequences that number the rows as the server commits them (the seq columns).
const QString kSequences[] = {QStringLiteral("answers_seq_seq"), QStringLiteral("rounds_seq_seq"),
                              QStringLiteral("levels_seq_seq")};

// Doubling the quotes is enough only because the script turns standard_conforming_strings on,
// which makes a backslash an ordinary character.
QString statementLiteral(const char* sql) {
    return quotedLiteral(QString::fromLatin1(sql));
}

// The program's own steps, each run when the layout lacks it, under the lock the program takes
// when it migrates, so that a classroom computer opening the server meanwhile waits.
QString layoutBlock() {
    // The collected steps are put into the block last, after %1 and %2 have been replaced, so a
    // percent sign in a migration's statement is left as it is.
    QString steps;
    for (const Migration& step : migrations()) {
        // The block reads the layout once, before the steps. With layout 3 on the server, the
        // steps up to 3 are skipped and each later one runs; on an empty database it stays 0 and
        // all of them run.
        steps += QStringLiteral("  IF layout < %1 THEN\n").arg(step.version);
        for (const char* sql : step.statements(Dialect::PostgreSQL))
            steps += QStringLiteral("    EXECUTE %1;\n").arg(statementLiteral(sql));
        // An UPDATE adds no row, so the first step's own statements must leave one in
        // schema_version. The number moves with each step, inside the script's one transaction.
        steps += QStringLiteral("    UPDATE schema_version SET version = %1;\n  END IF;\n")
                     .arg(step.version);
    }
    // Only constants of the program inside the block: the names given come in through settings.
    return QStringLiteral(
               "DO $horavio$\n"
               "DECLARE\n"
               "  layout integer := 0;\n"
               "  classroom text := current_setting('horavio.role');\n"
               "  admin text := coalesce(nullif(current_setting('horavio.owner'), ''), "
               "current_user);\n"
               "BEGIN\n"
               "  IF current_database() <> current_setting('horavio.database') THEN\n"
               "    RAISE EXCEPTION 'This is the database %, but the SQL was printed for %: run "
               "it with psql -d %', current_database(), current_setting('horavio.database'), "
               "current_setting('horavio.database');\n"
               "  END IF;\n"
               "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = classroom) THEN\n"
               "    RAISE EXCEPTION 'There is no role % yet: make it first (createuser "
               "--pwprompt)', classroom;\n"
               "  END IF;\n"
               "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = admin) THEN\n"
               "    RAISE EXCEPTION 'There is no role % to own the tables', admin;\n"
               "  END IF;\n"
               "  IF classroom = admin THEN\n"
               "    RAISE EXCEPTION 'The classroom role % must not own the tables: run this as "
               "another role, or name one with --owner', classroom;\n"
               "  END IF;\n"
               "  PERFORM pg_advisory_xact_lock(%1);\n"
               "  IF to_regclass('schema_version') IS NOT NULL THEN\n"
               "    SELECT coalesce(max(version), 0) INTO layout FROM schema_version;\n"
               "  END IF;\n"
               "  IF layout > %2 THEN\n"
               "    RAISE EXCEPTION 'The tables have layout %, newer than this Horavio''s (%2): "
               "use the newer version''s command', layout;\n"
               "  END IF;\n"
               "%3"
               "END\n"
               "$horavio$;\n")
        .arg(SqlStore::kMigrationLock)
        .arg(currentSchemaVersion())
        .arg(steps);
}

// Column rights do not come here: grantOf deals with them first, as they need the column in
// brackets after the privilege.
QString objectName(const ServerRight& right) {
    return right.on == On::Schema     ? QStringLiteral("SCHEMA ") + right.object
           : right.on == On::Sequence ? QStringLiteral("SEQUENCE ") + right.object
                                      : QStringLiteral("TABLE ") + right.object;
}

// Takes the role already quoted. UPDATE on children.name becomes GRANT UPDATE (name) ON TABLE
// children, followed by the role.
QString grantOf(const ServerRight& right, const QString& role) {
    if (right.on == On::Column) {
        const QString table = right.object.section(QLatin1Char('.'), 0, 0);
        const QString column = right.object.section(QLatin1Char('.'), 1);
        return QStringLiteral("GRANT %1 (%2) ON TABLE %3 TO %4;\n")
            .arg(right.privilege, column, table, role);
    }
    return QStringLiteral("GRANT %1 ON %2 TO %3;\n").arg(right.privilege, objectName(right), role);
}

} // namespace

// What the program needs on the server, and all that the script grants on the schema, its tables
// and its sequences. A feature that touches another table or column needs its right added here;
// otherwise the role is refused it, as the script first revokes everything.
const std::vector<ServerRight>& classroomRights() {
    static const std::vector<ServerRight> rights = {
        {On::Schema, QStringLiteral("public"), QStringLiteral("USAGE")},
        {On::Table, QStringLiteral("schema_version"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("class_id"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("children"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("children"), QStringLiteral("INSERT")},
        {On::Column, QStringLiteral("children.name"), QStringLiteral("UPDATE")},
        {On::Column, QStringLiteral("children.picture"), QStringLiteral("UPDATE")},
        {On::Column, QStringLiteral("children.removed"), QStringLiteral("UPDATE")},
        {On::Column, QStringLiteral("children.class"), QStringLiteral("UPDATE")},
        {On::Table, QStringLiteral("answers"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("answers"), QStringLiteral("INSERT")},
        {On::Table, QStringLiteral("rounds"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("rounds"), QStringLiteral("INSERT")},
        {On::Table, QStringLiteral("levels"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("levels"), QStringLiteral("INSERT")},
        {On::Table, QStringLiteral("class_settings"), QStringLiteral("SELECT")},
        {On::Table, QStringLiteral("class_settings"), QStringLiteral("INSERT")},
        {On::Table, QStringLiteral("class_settings"), QStringLiteral("UPDATE")},
        {On::Sequence, kSequences[0], QStringLiteral("USAGE")},
        {On::Sequence, kSequences[1], QStringLiteral("USAGE")},
        {On::Sequence, kSequences[2], QStringLiteral("USAGE")},
    };
    return rights;
}

// Rights the check reports as too much. The script does not read this list: it revokes everything
// and grants only classroomRights, so no right may stand in both lists.
const std::vector<ServerRight>& forbiddenRights() {
    static const std::vector<ServerRight> rights = [] {
        std::vector<ServerRight> r = {
            {On::Schema, QStringLiteral("public"), QStringLiteral("CREATE")}};
        // What has been recorded can be added and read, but not changed or removed, by a classroom
        // computer.
        for (const char* table : {"answers", "rounds", "levels"})
            for (const char* privilege : {"UPDATE", "DELETE", "TRUNCATE"})
                r.push_back(
                    {On::Table, QString::fromLatin1(table), QString::fromLatin1(privilege)});
        // UPDATE here means the whole table; the four columns that may change are granted one by
        // one in classroomRights.
        for (const char* privilege : {"UPDATE", "DELETE", "TRUNCATE"})
            r.push_back({On::Table, QStringLiteral("children"), QString::fromLatin1(privilege)});
        // UPDATE is left out because the classroom role is granted it: a setting is changed in
        // place.
        for (const char* privilege : {"DELETE", "TRUNCATE"})
            r.push_back(
                {On::Table, QStringLiteral("class_settings"), QString::fromLatin1(privilege)});
        // The role only reads these two, so INSERT is forbidden as well.
        for (const char* table : {"schema_version", "class_id"})
            for (const char* privilege : {"INSERT", "UPDATE", "DELETE", "TRUNCATE"})
                r.push_back(
                    {On::Table, QString::fromLatin1(table), QString::fromLatin1(privilege)});
        return r;
    }();
    return rights;
}

// The tables whose owner is set and whose rights are revoked by the script. One that a new
// migration creates must be added here, or it stays with whoever ran the script and keeps the
// rights it had.
const std::vector<QString>& serverTables() {
    static const std::vector<QString> tables = {
        QStringLiteral("schema_version"), QStringLiteral("children"),
        QStringLiteral("answers"),        QStringLiteral("rounds"),
        QStringLiteral("class_id"),       QStringLiteral("class_settings"),
        QStringLiteral("levels")};
    return tables;
}

// Returns what is wrong with a name for a role or database, or an empty string when it will do.
QString identifierProblem(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("the name is empty");
    // PostgreSQL's limit is in bytes, not characters: 32 letters é take 64 bytes and are refused.
    // A longer name would be cut short by the server and no longer equal the full text that the
    // script compares.
    if (name.toUtf8().size() > 63)
        return QStringLiteral("'%1' is longer than PostgreSQL keeps a name (63 bytes)").arg(name);
    // Names are also printed in the script's comment lines, where a line break would end the
    // comment and turn the rest into SQL.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("the name holds a control character");
    return {};
}

// Quoting keeps capitals and spaces as given, and a quote inside is doubled: a"b becomes "a""b".
QString quotedIdentifier(const QString& name) {
    QString inner = name;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString quotedLiteral(const QString& text) {
    QString inner = text;
    return QLatin1Char('\'') + inner.replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// The names are expected to have passed identifierProblem already, as nothing here looks at them
// again.
QString serverSetupSql(const ServerSetup& setup) {
    const QString role = quotedIdentifier(setup.role);
    // CURRENT_USER has to stay a bare keyword; in quotes it would name a role called that.
    const QString owner =
        setup.owner.isEmpty() ? QStringLiteral("CURRENT_USER") : quotedIdentifier(setup.owner);
    // ON_ERROR_STOP ends psql at the first error with the transaction still open, so the server
    // rolls all of it back. SET LOCAL lasts until the transaction ends, which covers the block
    // that reads these settings. The names go in with a single arg call, so one holding %5 is not
    // filled in again.
    QString sql =
        QStringLiteral(
            "-- Horavio's tables (layout %1) in the database %2, and the rights of the\n"
            "-- classroom role %3. Run it as a superuser or as the database's owner:\n"
            "--   %4\n"
            "-- Run again, it upgrades an earlier layout and otherwise changes nothing.\n"
            "\\set ON_ERROR_STOP on\n"
            "SET standard_conforming_strings = on;\n"
            "BEGIN;\n"
            "SET LOCAL search_path = public;\n"
            "SET LOCAL client_min_messages = warning;\n"
            "SET LOCAL horavio.database = %5;\n"
            "SET LOCAL horavio.role = %6;\n"
            "SET LOCAL horavio.owner = %7;\n")
            .arg(currentSchemaVersion())
            .arg(quotedIdentifier(setup.database), role,
                 serverSetupCommand(setup.database, setup.role), quotedLiteral(setup.database),
                 quotedLiteral(setup.role), quotedLiteral(setup.owner));
    // Comes first, because the statements after it name tables that it may only now be creating.
    sql += layoutBlock();
    sql += QStringLiteral(
        "-- The tables belong to the administrative role, never to the classroom's.\n");
    for (const QString& table : serverTables())
        sql += QStringLiteral("ALTER TABLE %1 OWNER TO %2;\n").arg(table, owner);
    sql +=
        QStringLiteral("-- Nobody but the owner makes objects here; the classroom role gets what "
                       "the program uses.\n"
                       "REVOKE CREATE ON SCHEMA public FROM PUBLIC;\n"
                       "REVOKE ALL ON SCHEMA public FROM %1;\n")
            .arg(role);
    // Everything is taken away before the grants below, so a right given by hand or by an earlier
    // script does not linger. PUBLIC is included because each role also holds what PUBLIC holds.
    for (const QString& table : serverTables())
        sql += QStringLiteral("REVOKE ALL ON TABLE %1 FROM PUBLIC, %2;\n").arg(table, role);
    for (const QString& sequence : kSequences)
        sql += QStringLiteral("REVOKE ALL ON SEQUENCE %1 FROM PUBLIC, %2;\n").arg(sequence, role);
    // PostgreSQL lets every role connect by default; this matters where that has been taken from
    // PUBLIC.
    sql += QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2;\n")
               .arg(quotedIdentifier(setup.database), role);
    // After the revokes, which would otherwise take these away again.
    for (const ServerRight& right : classroomRights())
        sql += grantOf(right, role);
    return sql + QStringLiteral("COMMIT;\n");
}

QString serverSetupCommand(const QString& database, const QString& role) {
    // A name with anything the shell reads is given in single quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.@%+=:,/-]+$"));
    const auto word = [](const QString& w) {
        // An empty name does not match either, so it becomes '' and still counts as an argument.
        if (plain.match(w).hasMatch()) return w;
        QString inner = w;
        // A shell cannot escape a quote inside single quotes, so they are closed, an escaped quote
        // is added and they are opened again: o'neil becomes 'o'\''neil'.
        return QLatin1Char('\'') + inner.replace(QLatin1Char('\''), QLatin1String("'\\''")) +
               QLatin1Char('\'');
    };
    // The database is named twice, once for the program that prints the script and once for psql;
    // the script stops if the two differ.
    return QStringLiteral("horavio --server-setup-sql --database %1 --role %2 | psql -d %1")
        .arg(word(database), word(role));
}

} // namespace teacher
