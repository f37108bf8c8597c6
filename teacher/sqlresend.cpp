// A results file whose rows the server may lack: its tables were made again, or it is another
// server. Every row goes again, children first; the server keeps each id once.
#include "teacher/sqlstore.h"

#include <QSqlQuery>

using platform::StoreStatus;

namespace teacher {

bool SqlStore::refusedRow() const {
    // SQLSTATE classes 22 (data exception) and 23 (integrity constraint violation).
    return dialect == Dialect::PostgreSQL &&
           (lastCode.startsWith(QLatin1String("22")) || lastCode.startsWith(QLatin1String("23")));
}

StoreStatus SqlStore::sentUnder(QString& server) {
    server.clear();
    QSqlQuery q(db);
    const StoreStatus s = run(q, QStringLiteral("SELECT server FROM sent_under"), {});
    if (s.ok() && q.next()) server = q.value(0).toString();
    return s;
}

// A child who was on a server goes again without their name winning over a newer one there.
StoreStatus SqlStore::sendAgainUnder(const QString& server) {
    return inTransaction([&] {
        StoreStatus s = run(QStringLiteral("UPDATE children SET sent = 2 WHERE sent = 1"));
        if (s.ok()) s = run(QStringLiteral("UPDATE answers SET sent = 0 WHERE sent = 1"));
        if (s.ok()) s = run(QStringLiteral("UPDATE rounds SET sent = 0 WHERE sent = 1"));
        if (s.ok()) s = run(QStringLiteral("UPDATE levels SET sent = 0 WHERE sent = 1"));
        if (s.ok()) s = run(QStringLiteral("DELETE FROM sent_under"));
        if (s.ok()) s = run(QStringLiteral("INSERT INTO sent_under (server) VALUES (?)"), {server});
        return s;
    });
}

} // namespace teacher
