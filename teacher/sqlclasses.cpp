// The classes of one record side by side: a machine shows, sends and fetches the rows of its own
// class, named in horavio.conf or, when none is named, the one class the record holds.
#include "teacher/childname.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlQuery>

using platform::StoreStatus;

namespace teacher {

void SqlStore::setClassName(const QString& named) {
    namedClass = rows::notNull(boundedName(named));
}

// Asked at each use: a fetch may have brought the class a machine without a name takes.
QString SqlStore::scope() {
    if (!namedClass.isEmpty() || !state.ok()) return rows::notNull(namedClass);
    QSqlQuery q(db);
    if (!run(q, QStringLiteral("SELECT DISTINCT class FROM children LIMIT 2"), {}).ok())
        return rows::notNull({});
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    return rows::notNull(found.size() == 1 ? found.front() : QString());
}

QString SqlStore::className() {
    return scope();
}

// The class shown comes first, though it holds nothing yet.
StoreStatus SqlStore::classNames(std::vector<QString>& out) {
    out = {scope()};
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT class FROM children UNION SELECT class FROM "
                                       "class_settings ORDER BY 1"),
                        {});
    while (s.ok() && q.next())
        if (const QString name = q.value(0).toString(); name != out.front()) out.push_back(name);
    return s;
}

StoreStatus SqlStore::nameClass(const QString& name) {
    const QString to = boundedName(name), from = scope();
    if (to == from) return state;
    if (to.isEmpty()) return {tr("A class needs a name.")};
    std::vector<QString> known;
    if (StoreStatus s = classNames(known); !s.ok()) return s;
    if (std::find(known.begin(), known.end(), to) != known.end())
        return {tr("%1 holds a class named %2 already.").arg(subject, to)};
    StoreStatus s = inTransaction([&] {
        StoreStatus s = run(
            QStringLiteral("UPDATE children SET class = ?, sent = 0 WHERE class = ?"), {to, from});
        if (s.ok())
            s = run(QStringLiteral("UPDATE class_settings SET class = ?, sent = 0 WHERE class = ?"),
                    {to, from});
        return s;
    });
    if (s.ok()) namedClass = to;
    return s;
}

} // namespace teacher
