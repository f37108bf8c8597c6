// The class record's travel between a results file and a school's server: the file's outbox
// sent up, and what the other machines sent fetched down.
#include "teacher/childname.h"
#include "teacher/rowcheck.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSet>
#include <QSqlError>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::RoundEntry;
using platform::StoreStatus;

namespace teacher {

namespace {

const QString kAnswersRows = QStringLiteral("answers");
const QString kRoundsRows = QStringLiteral("rounds");
const QString kLevelsRows = QStringLiteral("levels");

} // namespace

// Runs `work` between begin and commit and undoes it all if it returns an error. `work` must not
// begin or end a transaction itself, and has to finish its queries before it returns.
StoreStatus SqlStore::inTransaction(const std::function<StoreStatus()>& work) {
    if (!state.ok()) return state;
    if (!db.transaction()) return failure(db.lastError());
    const StoreStatus s = work();
    if (!s.ok()) {
        // `s` was taken before the rollback, so the caller learns what failed in `work`.
        db.rollback();
        return s;
    }
    return db.commit() ? StoreStatus{} : failure(db.lastError());
}

// Prepared once for all the rows: preparing is most of the work of a small insert.
template <typename Row>
StoreStatus SqlStore::each(QSqlQuery& q, const QString& sql, const std::vector<Row>& rows,
                           QVariantList (*values)(const Row&), int* affected) {
    if (!state.ok()) return state;
    if (rows.empty()) return {};
    statement = sql;
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return failure(q.lastError());
    for (const Row& row : rows) {
        const QVariantList bound = values(row);
        for (int i = 0; i < bound.size(); ++i)
            q.bindValue(i, bound[i]);
        if (!q.exec()) return failure(q.lastError());
        if (affected) *affected += std::max(0, q.numRowsAffected());
    }
    return {};
}

StoreStatus SqlStore::outbox(Outbox& out, int limit) {
    out = {};
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT %1, sent FROM children WHERE sent <> 1")
                            .arg(rows::childColumns(dialect)),
                        {});
    while (s.ok() && q.next())
        (q.value(6).toInt() == 0 ? out.children : out.again).push_back(rows::child(q));
    if (s.ok())
        s = run(q,
                QStringLiteral("SELECT %1 FROM answers WHERE sent = 0 LIMIT ?")
                    .arg(rows::answerColumns(dialect)),
                {limit});
    while (s.ok() && q.next())
        out.answers.push_back(rows::answer(q));
    if (s.ok())
        s = run(q,
                QStringLiteral("SELECT %1 FROM rounds WHERE sent = 0 LIMIT ?")
                    .arg(rows::roundColumns(dialect)),
                {limit});
    while (s.ok() && q.next())
        out.rounds.push_back(rows::round(q));
    if (s.ok())
        s = run(q,
                QStringLiteral("SELECT %1 FROM levels WHERE sent = 0 LIMIT ?")
                    .arg(rows::levelColumns(dialect)),
                {limit});
    while (s.ok() && q.next())
        out.levels.push_back(rows::level(q));
    return s;
}

// One transaction: the children first (their latest name wins; one going again is taken only
// where missing), then the answers and rounds, each taken only if its id is not there yet, so a
// batch sent twice arrives once.
StoreStatus SqlStore::receive(const Outbox& in) {
    // Freed once the transaction has ended: a row refused aborts it, and frees nothing in it.
    QSqlQuery q(db);
    return inTransaction([&] {
        StoreStatus s;
        if (dialect == Dialect::PostgreSQL)
            s = run(q, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kReceiveLock});
        if (s.ok())
            s = each<ChildEntry>(q,
                                 QStringLiteral("INSERT INTO children (uid, name, picture, "
                                                "removed, added, class) VALUES (?, ?, ?, ?, ?, ?) "
                                                "ON CONFLICT (uid) DO NOTHING"),
                                 in.again, rows::values);
        if (s.ok())
            s = each<ChildEntry>(
                q,
                QStringLiteral("INSERT INTO children (uid, name, picture, "
                               "removed, added, class) VALUES (?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT (uid) DO UPDATE SET "
                               "name = excluded.name, picture = excluded.picture, "
                               "removed = excluded.removed, class = excluded.class"),
                in.children, rows::values);
        if (s.ok())
            s = each<AnswerEntry>(q,
                                  QStringLiteral("INSERT INTO answers (uid, child, at, kind, "
                                                 "level, asked, answered, mistake, tries, seconds) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                                 "ON CONFLICT (uid) DO NOTHING"),
                                  in.answers, rows::values);
        if (s.ok())
            s = each<RoundEntry>(q,
                                 QStringLiteral("INSERT INTO rounds (uid, child, at, kind, level, "
                                                "stars) VALUES (?, ?, ?, ?, ?, ?) "
                                                "ON CONFLICT (uid) DO NOTHING"),
                                 in.rounds, rows::values);
        if (s.ok())
            s = each<platform::LevelEntry>(q,
                                           QStringLiteral("INSERT INTO levels (uid, child, at, "
                                                          "kind, level, how) VALUES (?, ?, ?, ?, "
                                                          "?, ?) ON CONFLICT (uid) DO NOTHING"),
                                           in.levels, rows::values);
        q.finish();
        return s;
    });
}

// A child renamed since the batch was read stays waiting, so the new name goes too.
StoreStatus SqlStore::markSent(const Outbox& sent) {
    return inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s = each<ChildEntry>(
            q,
            QStringLiteral("UPDATE children SET sent = 1 WHERE uid = ? AND name = ? "
                           "AND picture = ? AND removed = ? AND class = ?"),
            sent.children, [](const ChildEntry& c) -> QVariantList {
                return {c.id, c.name, c.picture, c.removed ? 1 : 0, rows::notNull(c.className)};
            });
        if (s.ok())
            s = each<ChildEntry>(
                q, QStringLiteral("UPDATE children SET sent = 1 WHERE uid = ? AND sent = 2"),
                sent.again, [](const ChildEntry& c) -> QVariantList { return {c.id}; });
        if (s.ok())
            s = each<AnswerEntry>(q, QStringLiteral("UPDATE answers SET sent = 1 WHERE uid = ?"),
                                  sent.answers,
                                  [](const AnswerEntry& a) -> QVariantList { return {a.id}; });
        if (s.ok())
            s = each<RoundEntry>(q, QStringLiteral("UPDATE rounds SET sent = 1 WHERE uid = ?"),
                                 sent.rounds,
                                 [](const RoundEntry& r) -> QVariantList { return {r.id}; });
        if (s.ok())
            s = each<platform::LevelEntry>(
                q, QStringLiteral("UPDATE levels SET sent = 1 WHERE uid = ?"), sent.levels,
                [](const platform::LevelEntry& l) -> QVariantList { return {l.id}; });
        q.finish();
        return s;
    });
}

// The answers and rounds are read before the children: a child is always committed with or
// before their first answer, so every child a fetched answer names is in the list. A row that is
// not sane is passed over, and counted, and the marks move past it all the same.
StoreStatus SqlStore::fetch(const Marks& after, int limit, Fetched& out) {
    out = {{}, after};
    const QString inClass = scope();
    QSqlQuery q(db);
    StoreStatus s = batchBounds(q, after, limit, out.upTo, out.more);
    if (s.ok())
        s = classRows(q, kAnswersRows, rows::answerColumns(dialect),
                      {after.answers, out.upTo.answers, limit, inClass});
    while (s.ok() && q.next()) {
        if (AnswerEntry a = rows::answer(q); rowcheck::saneAnswer(a))
            out.rows.answers.push_back(std::move(a));
        else
            ++out.unreadableRows;
    }
    if (s.ok())
        s = classRows(q, kRoundsRows, rows::roundColumns(dialect),
                      {after.rounds, out.upTo.rounds, limit, inClass});
    while (s.ok() && q.next()) {
        if (RoundEntry r = rows::round(q); rowcheck::saneRound(r))
            out.rows.rounds.push_back(std::move(r));
        else
            ++out.unreadableRows;
    }
    if (s.ok()) s = fetchLevels(q, {after.levels, out.upTo.levels, limit, inClass}, out);
    if (s.ok())
        s = run(q,
                QStringLiteral("SELECT %1 FROM children WHERE class = ?")
                    .arg(rows::childColumns(dialect)),
                {inClass});
    while (s.ok() && q.next()) {
        if (ChildEntry c = rows::child(q); rowcheck::saneChild(c))
            out.rows.children.push_back(std::move(c));
        else
            ++out.unreadableChildren;
    }
    if (s.ok()) passOverOrphans(out);
    return s;
}

// The next rows of each table after the marks by the server's numbers, whichever class they are,
// in one statement: how far each batch reaches, and whether one is full, so that more may follow.
// Only the class's rows among them are read afterwards (classRows): bounded by number first, the
// server reads them by its index of numbers however little it knows of the tables yet, and the
// rows of other classes never leave it. A row numbered below another is committed before it, so
// none appears below a bound meanwhile.
StoreStatus SqlStore::batchBounds(QSqlQuery& q, const Marks& after, int limit, Marks& upTo,
                                  bool& full) {
    const QString one = QStringLiteral("(SELECT coalesce(max(seq), ?) AS last, count(*) AS n "
                                       "FROM (SELECT seq FROM %1 WHERE seq > ? ORDER BY seq "
                                       "LIMIT ?) AS x) AS %2");
    StoreStatus s = run(q,
                        QStringLiteral("SELECT a.last, a.n, r.last, r.n, l.last, l.n FROM %1, "
                                       "%2, %3")
                            .arg(one.arg(kAnswersRows, QStringLiteral("a")),
                                 one.arg(kRoundsRows, QStringLiteral("r")),
                                 one.arg(kLevelsRows, QStringLiteral("l"))),
                        {after.answers, after.answers, limit, after.rounds, after.rounds, limit,
                         after.levels, after.levels, limit});
    if (!s.ok()) return s;
    if (!q.next()) return failure(q.lastError());
    upTo = {q.value(0).toLongLong(), q.value(2).toLongLong(), q.value(4).toLongLong()};
    full =
        q.value(1).toInt() == limit || q.value(3).toInt() == limit || q.value(5).toInt() == limit;
    return s;
}

// A batch with no rows at all is not asked for: most fetches bring no round and no level.
StoreStatus SqlStore::classRows(QSqlQuery& q, const QString& table, const QString& columns,
                                const Batch& batch) {
    if (batch.upTo <= batch.after) {
        q.finish();
        q.clear();
        return state;
    }
    return run(q,
               QStringLiteral("SELECT %2, seq FROM (SELECT * FROM %1 WHERE seq > ? AND seq <= ? "
                              "ORDER BY seq LIMIT ?) AS b WHERE child IN (SELECT uid FROM "
                              "children WHERE class = ?) ORDER BY seq")
                   .arg(table, columns),
               {batch.after, batch.upTo, batch.limit, batch.inClass});
}

// An answer or round whose child was passed over goes with them: the file keeps no row without
// its child.
void SqlStore::passOverOrphans(Fetched& out) {
    QSet<QString> known;
    for (const ChildEntry& c : out.rows.children)
        known.insert(c.id);
    const auto orphan = [&](const auto& row) {
        if (known.contains(row.child)) return false;
        ++out.unreadableRows;
        return true;
    };
    std::erase_if(out.rows.answers, orphan);
    std::erase_if(out.rows.rounds, orphan);
    std::erase_if(out.rows.levels, orphan);
}

StoreStatus SqlStore::identity(QString& out) {
    out.clear();
    QSqlQuery q(db);
    StoreStatus s = run(q, QStringLiteral("SELECT id FROM class_id"), {});
    if (s.ok() && q.next()) out = q.value(0).toString();
    return s;
}

StoreStatus SqlStore::marks(const QString& server, Marks& out) {
    out = {};
    QSqlQuery q(db);
    StoreStatus s =
        run(q, QStringLiteral("SELECT rows, seq FROM fetched WHERE server = ?"), {server});
    while (s.ok() && q.next()) {
        const QString which = q.value(0).toString();
        if (which == kAnswersRows) out.answers = q.value(1).toLongLong();
        if (which == kRoundsRows) out.rounds = q.value(1).toLongLong();
        if (which == kLevelsRows) out.levels = q.value(1).toLongLong();
    }
    return s;
}

StoreStatus SqlStore::takeIn(const QString& server, const Fetched& in, int& changed) {
    changed = 0;
    int affected = 0;
    const StoreStatus s = inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s = each<ChildEntry>(
            q,
            QStringLiteral("INSERT INTO children (uid, name, picture, removed, added, class, "
                           "sent) VALUES (?, ?, ?, ?, ?, ?, 1) ON CONFLICT (uid) DO UPDATE SET "
                           "name = excluded.name, picture = excluded.picture, "
                           "removed = excluded.removed, class = excluded.class WHERE "
                           "children.sent <> 0 AND (children.name <> excluded.name OR "
                           "children.picture <> excluded.picture OR children.removed <> "
                           "excluded.removed OR children.class <> excluded.class)"),
            in.rows.children,
            [](const ChildEntry& c) {
                ChildEntry bounded = c;
                bounded.name = boundedName(c.name);
                return rows::values(bounded);
            },
            &affected);
        if (s.ok())
            s = each<AnswerEntry>(q,
                                  QStringLiteral("INSERT INTO answers (uid, child, at, kind, "
                                                 "level, asked, answered, mistake, tries, seconds, "
                                                 "sent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1) "
                                                 "ON CONFLICT (uid) DO NOTHING"),
                                  in.rows.answers, rows::values, &affected);
        if (s.ok())
            s = each<RoundEntry>(q,
                                 QStringLiteral("INSERT INTO rounds (uid, child, at, kind, level, "
                                                "stars, sent) VALUES (?, ?, ?, ?, ?, ?, 1) "
                                                "ON CONFLICT (uid) DO NOTHING"),
                                 in.rows.rounds, rows::values, &affected);
        if (s.ok())
            s = each<platform::LevelEntry>(q,
                                           QStringLiteral("INSERT INTO levels (uid, child, at, "
                                                          "kind, level, how, sent) VALUES (?, ?, "
                                                          "?, ?, ?, ?, 1) ON CONFLICT (uid) DO "
                                                          "NOTHING"),
                                           in.rows.levels, rows::values, &affected);
        const QString mark = QStringLiteral("INSERT INTO fetched (server, rows, seq) VALUES "
                                            "(?, ?, ?) ON CONFLICT (server, rows) DO UPDATE "
                                            "SET seq = excluded.seq");
        if (s.ok()) s = run(q, mark, {server, kAnswersRows, in.upTo.answers});
        if (s.ok()) s = run(q, mark, {server, kRoundsRows, in.upTo.rounds});
        if (s.ok()) s = run(q, mark, {server, kLevelsRows, in.upTo.levels});
        q.finish();
        return s;
    });
    if (s.ok()) changed = affected;
    return s;
}

} // namespace teacher
