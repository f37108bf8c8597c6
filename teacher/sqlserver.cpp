// The store's side that only a school's server has: opening it, and saying what it refused in
// words a teacher or IT can act on.
#include "teacher/serverwords.h"
#include "teacher/sqlstore.h"

#include <QSqlError>
#include <QSqlQuery>

using platform::StoreStatus;

namespace teacher {

namespace {

// SQLSTATE insufficient_privilege: a right missing, or a table that belongs to another role.
const QString kInsufficientPrivilege = QStringLiteral("42501");

} // namespace

StoreStatus SqlStore::openServer(const ServerAddress& address) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!db.isValid())
        return {tr("%1 cannot be used: Qt's %2 driver is not installed.")
                    .arg(subject, QStringLiteral("QPSQL"))};
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setDatabaseName(address.database);
    if (!address.user.isEmpty()) db.setUserName(address.user);
    // No password: libpq takes it from ~/.pgpass. A server that does not answer, or a network
    // that drops, costs seconds, not minutes.
    // Keepalives find a server gone from the network while a statement waits for it.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1;tcp_user_timeout=%2;keepalives=1;"
                                        "keepalives_idle=%1;keepalives_interval=%1;"
                                        "keepalives_count=3")
                             .arg(address.connectSeconds)
                             .arg(address.connectSeconds * 1000));
    if (!db.open()) {
        const QString detail = detailOf(db.lastError());
        const QString words = ServerWords::connection(detail, address.host, address.port);
        // A server that asks for a password, or turns the role away, was reached.
        if (ServerWords::refusedLogin(detail))
            return {tr("%1 cannot be used: %2").arg(subject, words.isEmpty() ? detail : words)};
        return {tr("%1 cannot be reached: %2").arg(subject, words.isEmpty() ? detail : words)};
    }
    // A lock someone holds, or a statement the server never finishes, costs seconds too.
    for (const QString& limit :
         {QStringLiteral("SET lock_timeout = %1").arg(kLockMilliseconds),
          QStringLiteral("SET statement_timeout = %1").arg(kStatementMilliseconds)})
        if (StoreStatus s = run(limit); !s.ok()) return s;
    int version = 0;
    if (StoreStatus s = checkVersion(version); !s.ok()) return s;
    return migrate();
}

QString SqlStore::roleName() {
    if (!db.userName().isEmpty()) return db.userName();
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT current_user")) && q.next() ? q.value(0).toString()
                                                                     : QString();
}

// The server's refusal of a right, with the statement that met it, in words.
QString SqlStore::inWords(const QString& text) const {
    if (lastCode != kInsufficientPrivilege) return {};
    return ServerWords::permissionDenied(text, statement, db.userName(), db.databaseName());
}

// A classroom role that may only read and add: the layout comes from IT's setup SQL.
StoreStatus SqlStore::cannotMigrate(const StoreStatus& failed, int version) {
    if (lastCode != kInsufficientPrivilege || version >= currentSchemaVersion()) return failed;
    return {tr("%1 cannot be used: %2")
                .arg(subject, ServerWords::cannotMigrate(version, db.databaseName(), roleName()))};
}

} // namespace teacher
