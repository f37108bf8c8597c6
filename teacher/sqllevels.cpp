// Each child's level as rows of the class record: one row per move, never changed, so that two
// machines that move a child at once both keep their move and agree on the latest.
#include "teacher/rowcheck.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlQuery>

using platform::LevelEntry;
using platform::StoreStatus;

namespace teacher {

StoreStatus SqlStore::recordLevel(LevelEntry& move) {
    if (move.id.isEmpty()) move.id = rows::newId();
    if (!move.when.isValid()) move.when = QDateTime::currentDateTimeUtc();
    return run(QStringLiteral("INSERT INTO levels (uid, child, at, kind, level, how) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               rows::values(move));
}

// Ties at the same millisecond go to the larger id, on every machine alike. A move asked of the
// teacher is no level yet.
StoreStatus SqlStore::currentLevel(const QString& child, int kind, std::optional<LevelEntry>& out) {
    out.reset();
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT %1 FROM levels WHERE child = ? AND kind = ? "
                                       "AND how <> 'asked' ORDER BY at DESC, uid DESC LIMIT 1")
                            .arg(rows::levelColumns(dialect)),
                        {child, kind});
    if (s.ok() && q.next()) out = rows::level(q);
    return s;
}

StoreStatus SqlStore::levelHistory(const QString& child, std::vector<LevelEntry>& out) {
    out.clear();
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT %1 FROM levels WHERE child = ? ORDER BY at, uid")
                            .arg(rows::levelColumns(dialect)),
                        {child});
    while (s.ok() && q.next())
        out.push_back(rows::level(q));
    return s;
}

// On the server, after the answers and rounds: a move not sane is passed over and counted.
StoreStatus SqlStore::fetchLevels(QSqlQuery& q, const Batch& batch, Fetched& out) {
    StoreStatus s = classRows(q, QStringLiteral("levels"), rows::levelColumns(dialect), batch);
    while (s.ok() && q.next()) {
        if (LevelEntry l = rows::level(q); rowcheck::saneLevel(l))
            out.rows.levels.push_back(std::move(l));
        else
            ++out.unreadableRows;
    }
    return s;
}

} // namespace teacher
