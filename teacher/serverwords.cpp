/*
 * Turns raw PostgreSQL and libpq error text into translated sentences by looking for fixed English
 * fragments in it. A failed connection goes through connection(), which tries its fragments in
 * turn and answers with the first that fits, handing a missing CONNECT right on to
 * permissionDenied(). That method takes the object from the server's text and the action from the
 * statement, and rightPhrase() joins the two into words. The class holds no state, and text that
 * connection() or permissionDenied() does not recognise gives an empty string.
 */
#include "teacher/serverwords.h"

#include "teacher/schema.h"
#include "teacher/serversetup.h"

#include <QRegularExpression>

namespace teacher {

namespace {

// Picks the quoted word that follows `before`: with "for user " and the text: failed for user
// "pupil", it returns pupil. `before` is escaped so that it matches literally. Without a match
// captured(1) is empty, which connection() uses as its test for a role or database being named.
QString quotedName(const QString& text, const QString& before) {
    const QRegularExpression name(QRegularExpression::escape(before) +
                                  QStringLiteral("\"([^\"]*)\""));
    return name.match(text).captured(1);
}

} // namespace

// Broader than connection() on purpose of its marks: "authentication failed" also covers methods
// other than passwords, such as peer or ident. So this can be true for a text that connection()
// leaves without a sentence.
bool ServerWords::refusedLogin(const QString& libpq) {
    for (const char* mark :
         {"fe_sendauth", "password authentication failed", "no pg_hba.conf entry",
          "authentication failed", "does not exist", "permission denied for database"})
        if (libpq.contains(QLatin1String(mark))) return true;
    return false;
}

// The order of the tests matters, because libpq can try several addresses and report them all in
// one text. If one address gave "Connection refused" and another refused the password, the
// password sentence is returned, since the server did answer there.
QString ServerWords::connection(const QString& libpq, const QString& host, int port) {
    if (libpq.contains(QLatin1String("fe_sendauth: no password supplied")))
        return tr("The school's server asks for a password: put it in ~/.pgpass");
    if (libpq.contains(QLatin1String("password authentication failed")))
        return tr("The school's server refused the password of the role %1: correct it in "
                  "~/.pgpass.")
            .arg(quotedName(libpq, QStringLiteral("for user ")));
    if (libpq.contains(QLatin1String("no pg_hba.conf entry")))
        return tr("The school's server does not let this computer in: IT adds a line for it to "
                  "the server's pg_hba.conf.");
    // "does not exist" alone does not say what is missing, so the quoted name after "role " must
    // be there too. A text such as: database "school" does not exist, has no such name and falls
    // through to the next test.
    if (const QString role = quotedName(libpq, QStringLiteral("role "));
        !role.isEmpty() && libpq.contains(QLatin1String("does not exist")))
        return tr("The school's server has no role %1: check the user in Settings, or ask IT to "
                  "make it.")
            .arg(role);
    if (const QString database = quotedName(libpq, QStringLiteral("database "));
        !database.isEmpty() && libpq.contains(QLatin1String("does not exist")))
        return tr("The school's server has no database %1: check the database in Settings, or "
                  "ask IT to make it.")
            .arg(database);
    // No statement has run yet, so the word CONNECT stands in for one. Role and database are
    // passed empty, which makes permissionDenied() choose its short sentence without a setup
    // command.
    if (libpq.contains(QLatin1String("permission denied for database")))
        return permissionDenied(libpq, QStringLiteral("CONNECT"), {}, {});
    if (libpq.contains(QLatin1String("could not translate host name")))
        return tr("The name %1 of the school's server is not known on this network.").arg(host);
    // libpq reports a missing file when it looks for a local server's Unix socket and finds none,
    // so that counts as nothing answering, just like a refused TCP connection.
    if (libpq.contains(QLatin1String("Connection refused")) ||
        libpq.contains(QLatin1String("No such file or directory")))
        return tr("Nothing answers at %1, port %2: the server is off, or the server's address in "
                  "Settings is wrong.")
            .arg(host)
            .arg(port);
    if (libpq.contains(QLatin1String("timeout expired")))
        return tr("The school's server at %1 did not answer in time.").arg(host);
    return {};
}

// The kind is tested before the privilege, so for a sequence, database or column the privilege
// makes no difference. What remains is treated as a table, and a privilege without a line of its
// own, UPDATE among them, ends as "change rows".
QString ServerWords::rightPhrase(const QString& privilege, const QString& kind,
                                 const QString& object) {
    if (kind == QLatin1String("schema"))
        return privilege == QLatin1String("CREATE") ? tr("make tables in the schema %1").arg(object)
                                                    : tr("use the schema %1").arg(object);
    if (kind == QLatin1String("sequence"))
        return tr("number rows with the sequence %1").arg(object);
    if (kind == QLatin1String("database")) return tr("connect to the database %1").arg(object);
    if (kind == QLatin1String("column")) return tr("change the column %1").arg(object);
    if (privilege == QLatin1String("SELECT")) return tr("read the table %1").arg(object);
    if (privilege == QLatin1String("INSERT")) return tr("add rows to the table %1").arg(object);
    if (privilege == QLatin1String("UPSERT"))
        return tr("add or change rows of the table %1").arg(object);
    if (privilege == QLatin1String("DELETE")) return tr("delete rows of the table %1").arg(object);
    if (privilege == QLatin1String("TRUNCATE")) return tr("empty the table %1").arg(object);
    return tr("change rows of the table %1").arg(object);
}

QString ServerWords::permissionDenied(const QString& serverText, const QString& statement,
                                      const QString& role, const QString& database) {
    // The object's name may come with or without quotes; the capture stops at a quote, space or
    // dot. From "permission denied for table answers" it takes "table" and "answers".
    static const QRegularExpression denied(QStringLiteral(
        "permission denied for (table|sequence|schema|database|relation) \"?([^\" .]+)"));
    const QRegularExpressionMatch m = denied.match(serverText);
    if (!m.hasMatch()) return {};
    QString kind = m.captured(1);
    if (kind == QLatin1String("relation")) kind = QStringLiteral("table");
    // The server's text names the object but not the action, so the statement's first word
    // supplies it. An INSERT that contains DO UPDATE becomes UPSERT, a word used between these two
    // methods and not an SQL privilege, because such a statement needs the right to change rows as
    // well as to add them.
    const QString verb = statement.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    QString privilege = verb;
    if (verb == QLatin1String("INSERT") &&
        statement.contains(QLatin1String("DO UPDATE"), Qt::CaseInsensitive))
        privilege = QStringLiteral("UPSERT");
    const QString phrase = rightPhrase(privilege, kind, m.captured(2));
    if (role.isEmpty()) return tr("The role may not %1 on the school's server.").arg(phrase);
    return tr("The role %1 may not %2 on the school's server. IT gives it the rights it needs "
              "with: %3")
        .arg(role, phrase, serverSetupCommand(database, role));
}

// Version 0 gets the sentence about setting up, any other the one about upgrading, which names
// both layouts. The values go into one arg() call, which replaces all markers in one pass, so a
// percent sign in a name is not taken for a marker.
QString ServerWords::cannotMigrate(int version, const QString& database, const QString& role) {
    const QString command = serverSetupCommand(database, role);
    if (version == 0)
        return tr("The school's server has no tables for Horavio yet in the database %1, and the "
                  "role %2 may not make them. IT sets them up with: %3")
            .arg(database, role, command);
    return tr("The school's server has the tables of an earlier version of Horavio in the "
              "database %1 (layout %2; this version needs %3), and the role %4 may not change "
              "them. IT upgrades them with: %5")
        .arg(database, QString::number(version), QString::number(currentSchemaVersion()), role,
             command);
}

} // namespace teacher
