// What the teacher's view counts, counted by the database: the class grid's last answers and a
// child's page, so that the view reads a few rows however many answers there are.
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include "clock/timeofday.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <array>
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

// The shown children's answers at the cells asked, read newest first within each cell in the
// order of the index answers_by_cell (no sorting), and each time type's first `recent` counted
// here: a type a cell rarely asks still finds its last answers, however far back.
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
    values << cells.kinds << cells.levels;
    QSqlQuery q(db);
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT child, kind, level, asked, mistake = 'right' "
                                           "FROM answers WHERE child IN (%1) AND kind >= 0 AND "
                                           "kind < ? AND level >= 0 AND level < ? "
                                           "ORDER BY child, kind, level, at DESC, uid DESC")
                                .arg(shown.join(QLatin1Char(','))),
                            values);
        !s.ok())
        return s;
    // Rows come cell by cell: each cell's types counted until the next cell begins.
    std::array<platform::RecentTally, kTimeTypes> cell{};
    const auto flush = [&out, &cell] {
        for (platform::RecentTally& t : cell)
            if (t.answered > 0) out.push_back(std::move(t));
        cell = {};
    };
    QString child;
    int kind = -1, level = -1;
    while (q.next()) {
        const int k = q.value(1).toInt(), l = q.value(2).toInt();
        const QString c = q.value(0).toString();
        if (k != kind || l != level || c != child) {
            flush();
            child = c;
            kind = k;
            level = l;
        }
        const int type = int(TimeOfDay(q.value(3).toInt()).type());
        platform::RecentTally& t = cell[size_t(type)];
        if (t.answered == recent) continue;
        t = {child, kind, level, t.answered + 1, t.right + (q.value(4).toBool() ? 1 : 0), type};
    }
    flush();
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
    // Where each mistake was made: a row per kind and time asked, a few hundred at most.
    if (StoreStatus s = run(q,
                            QStringLiteral("SELECT mistake, kind, asked, count(*) FROM answers "
                                           "WHERE child = ? AND mistake <> 'right' AND "
                                           "mistake <> '' GROUP BY mistake, kind, asked"),
                            {child});
        !s.ok())
        return s;
    while (q.next()) {
        const auto m = mistakes.find(q.value(0).toString());
        if (m != mistakes.end())
            m->second.at[{q.value(1).toInt(), q.value(2).toInt()}] += q.value(3).toInt();
    }
    if (q.lastError().isValid()) return failure(q.lastError());
    for (const auto& [code, m] : mistakes)
        out.mistakes.push_back(m);
    return {};
}

} // namespace teacher
