// What the teacher's view counts, counted by the database: the class grid's last answers and a
// child's page, so that the view reads a few rows however many answers there are.
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <map>

using platform::StoreStatus;

namespace teacher {

// Each cell's last answers taken through the index answers_by_cell, a few rows each, instead of
// numbering every answer of the class (six times slower on a school year in SQLite).
StoreStatus SqlStore::recentTallies(int recent, std::vector<platform::RecentTally>& out) {
    out.clear();
    QSqlQuery q(db);
    const QString latest = QStringLiteral(
        "(SELECT mistake FROM answers AS a WHERE a.child = c.child AND a.kind = c.kind AND "
        "a.level = c.level ORDER BY a.at DESC, a.uid DESC LIMIT ?) AS latest");
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT c.child, c.kind, c.level, "
                                           "(SELECT count(*) FROM %1), "
                                           "(SELECT count(*) FROM %1 WHERE mistake = 'right') "
                                           "FROM (SELECT DISTINCT child, kind, level FROM answers) "
                                           "AS c")
                                .arg(latest),
                            {recent, recent});
        !s.ok())
        return s;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(),
                       q.value(3).toInt(), q.value(4).toInt()});
    return {};
}

// The listed children crossed with the kinds and levels asked, each cell's last answers looked up
// in answers_by_cell: the same few rows per cell however many children were ever added and however
// many answers the file holds.
StoreStatus SqlStore::gridTallies(int recent, const Cells& cells,
                                  std::vector<platform::RecentTally>& out) {
    out.clear();
    if (cells.children.empty() || cells.kinds <= 0 || cells.levels <= 0) return {};
    QVariantList values{cells.kinds, cells.levels};
    QStringList shown;
    for (const QString& id : cells.children) {
        shown << QStringLiteral("(?)");
        values << id;
    }
    values << recent << recent;
    const QString latest = QStringLiteral(
        "(SELECT mistake FROM answers AS a WHERE a.child = c.id AND a.kind = k.v AND "
        "a.level = l.v ORDER BY a.at DESC, a.uid DESC LIMIT ?) AS latest");
    QSqlQuery q(db);
    if (StoreStatus s = run(q,
                            QStringLiteral("WITH RECURSIVE "
                                           "k(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM k "
                                           "WHERE v + 1 < ?), "
                                           "l(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM l "
                                           "WHERE v + 1 < ?), "
                                           "c(id) AS (VALUES %1) "
                                           "SELECT c.id, k.v, l.v, "
                                           "(SELECT count(*) FROM %2), "
                                           "(SELECT count(*) FROM %2 WHERE mistake = 'right') "
                                           "FROM c, k, l")
                                .arg(shown.join(QLatin1Char(',')), latest),
                            values);
        !s.ok())
        return s;
    while (q.next())
        if (const int answered = q.value(3).toInt(); answered > 0)
            out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), answered,
                           q.value(4).toInt()});
    return q.lastError().isValid() ? failure(q.lastError()) : StoreStatus{};
}

// The shown children's answers at the cells asked, numbered newest first within each cell and
// time type (the index answers_by_child finds them), and each type's first `recent` counted. The
// type is TimeOfDay::type()'s number, worked out from the minute asked as it does.
StoreStatus SqlStore::typeTallies(int recent, const Cells& cells,
                                  std::vector<platform::RecentTally>& out) {
    out.clear();
    if (cells.children.empty() || cells.kinds <= 0 || cells.levels <= 0) return {};
    QVariantList values;
    QStringList shown;
    for (const QString& id : cells.children) {
        shown << QStringLiteral("?");
        values << id;
    }
    values << cells.kinds << cells.levels << recent;
    const QString type = QStringLiteral(
        "CASE WHEN m = 0 THEN 0 WHEN m = 30 THEN 1 WHEN m = 15 THEN 2 WHEN m = 45 THEN 3 "
        "WHEN m % 5 <> 0 THEN 6 WHEN m < 30 THEN 4 ELSE 5 END");
    QSqlQuery q(db);
    if (StoreStatus s =
            run(q,
                QStringLiteral(
                    "SELECT child, kind, level, t, count(*), "
                    "sum(CASE WHEN mistake = 'right' THEN 1 ELSE 0 END) FROM ("
                    "SELECT child, kind, level, mistake, t, row_number() OVER (PARTITION BY "
                    "child, kind, level, t ORDER BY at DESC, uid DESC) AS n FROM ("
                    "SELECT child, kind, level, mistake, at, uid, %2 AS t FROM ("
                    "SELECT child, kind, level, mistake, at, uid, (asked % 60 + 60) % 60 AS m "
                    "FROM answers WHERE child IN (%1) AND kind >= 0 AND kind < ? AND level >= 0 "
                    "AND level < ?) AS a) AS b) AS c "
                    "WHERE n <= ? GROUP BY child, kind, level, t")
                    .arg(shown.join(QLatin1Char(',')), type),
                values);
        !s.ok())
        return s;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(),
                       q.value(4).toInt(), q.value(5).toInt(), q.value(3).toInt()});
    return q.lastError().isValid() ? failure(q.lastError()) : StoreStatus{};
}

// One pass over the child's answers (the index answers_by_child holds every column read), a
// row for each day and mistake: a few hundred rows for a school year, whatever the number of
// answers. Days are the local calendar's, as the page shows them.
StoreStatus SqlStore::childTallies(const QString& child, platform::ChildTallies& out) {
    out = {};
    const bool sqlite = dialect == Dialect::SQLite;
    const QString day = sqlite ? QStringLiteral("date(at, 'localtime')")
                               : QStringLiteral("to_char(at AT TIME ZONE ?, 'YYYY-MM-DD')");
    QVariantList values;
    if (!sqlite) values << QString::fromUtf8(QTimeZone::systemTimeZoneId());
    values << child;
    QSqlQuery q(db);
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT %1 AS day, mistake, count(*), %2 FROM answers "
                                           "WHERE child = ? GROUP BY day, mistake ORDER BY day")
                                .arg(day, rows::timeText(dialect, "max(at)")),
                            values);
        !s.ok())
        return s;
    std::map<QString, platform::MistakeTally> mistakes;
    while (q.next()) {
        const QDate date = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        const QString mistake = q.value(1).toString();
        const int count = q.value(2).toInt();
        const bool right = mistake == QLatin1String("right");
        out.answered += count;
        out.right += right ? count : 0;
        if (out.days.empty() || out.days.back().day != date) out.days.push_back({date, 0, 0});
        out.days.back().answered += count;
        out.days.back().right += right ? count : 0;
        if (right || mistake.isEmpty()) continue;
        platform::MistakeTally& m = mistakes[mistake];
        const QDateTime last = rows::timeOf(q.value(3));
        m.code = mistake;
        m.count += count;
        if (!m.last.isValid() || last > m.last) m.last = last;
    }
    if (q.lastError().isValid()) return failure(q.lastError());
    for (const auto& [code, m] : mistakes)
        out.mistakes.push_back(m);
    return {};
}

} // namespace teacher
