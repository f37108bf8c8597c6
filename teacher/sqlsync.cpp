// The class record's travel between a results file and a school's server: the file's outbox
// sent up, and what the other machines sent fetched down.
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"

#include <QSqlError>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::RoundEntry;
using platform::StoreStatus;

namespace teacher {

namespace {

// Taking rows in on the server one machine at a time, so that the numbers it gives them grow in
// the order they are committed: a machine that fetched up to a number has seen every row below.
constexpr qint64 kReceiveLock = 0x486f726176696f + 1;

// These two words are stored in the `rows` column of `fetched`. Changing one would hide the marks
// already saved, and marks() would report 0 for them.
const QString kAnswersRows = QStringLiteral("answers");
const QString kRoundsRows = QStringLiteral("rounds");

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

// Stops at the first row that fails; the rows before it are undone by the inTransaction() around
// the call. Callers name the row type explicitly, which also picks the matching overload of
// rows::values.
template <typename Row>
StoreStatus SqlStore::each(QSqlQuery& q, const QString& sql, const std::vector<Row>& rows,
                           QVariantList (*values)(const Row&), int* affected) {
    for (const Row& row : rows) {
        if (StoreStatus s = run(q, sql, values(row)); !s.ok()) return s;
        // Qt reports -1 when the count is unknown, and that must not lower the sum: 1, 0 and -1
        // add up to 1.
        if (affected) *affected += std::max(0, q.numRowsAffected());
    }
    return {};
}

// Children have no limit, so that a batch does not leave behind the child an answer belongs to.
// After an error the remaining queries are skipped, and `out` may hold the part already read.
StoreStatus SqlStore::outbox(Outbox& out, int limit) {
    out = {};
    QSqlQuery q(db);
    StoreStatus s = run(
        q,
        QStringLiteral("SELECT %1 FROM children WHERE sent = 0").arg(rows::childColumns(dialect)),
        {});
    while (s.ok() && q.next())
        out.children.push_back(rows::child(q));
    // Rows beyond the limit wait for the next call. With 250 answers and a limit of 100, three
    // calls give 100, 100 and 50, provided markSent() follows each one; without it the same rows
    // can come again.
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
    return s;
}

// One transaction: the children first (their latest name wins), then the answers and rounds,
// each taken only if its id is not there yet, so a batch sent twice arrives once.
StoreStatus SqlStore::receive(const Outbox& in) {
    return inTransaction([&] {
        QSqlQuery q(db);
        StoreStatus s;
        // The lock comes before the first insert, since the numbers are given out as rows go in.
        // It is held until the transaction ends. SQLite has no such function, and lets only one
        // connection write at a time anyway.
        if (dialect == Dialect::PostgreSQL)
            s = run(q, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kReceiveLock});
        // `added` is not among the updated columns, so a child already there keeps the time first
        // stored.
        if (s.ok())
            s = each<ChildEntry>(q,
                                 QStringLiteral("INSERT INTO children (uid, name, picture, "
                                                "removed, added) VALUES (?, ?, ?, ?, ?) "
                                                "ON CONFLICT (uid) DO UPDATE SET "
                                                "name = excluded.name, picture = excluded.picture, "
                                                "removed = excluded.removed"),
                                 in.children, rows::values);
        // A row skipped by DO NOTHING counts as success, so a batch repeated after a lost reply
        // passes and can then be marked sent.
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
        // Ends the last statement before inTransaction() commits.
        q.finish();
        return s;
    });
}

// A child renamed since the batch was read stays waiting, so the new name goes too.
StoreStatus SqlStore::markSent(const Outbox& sent) {
    return inTransaction([&] {
        QSqlQuery q(db);
        // A child read as "Kim" and renamed "Kimi" before this call matches no row, and `sent`
        // stays 0. The same holds for a changed picture or removed flag. Matching nothing is not
        // an error here.
        StoreStatus s = each<ChildEntry>(
            q,
            QStringLiteral("UPDATE children SET sent = 1 WHERE uid = ? AND name = ? "
                           "AND picture = ? AND removed = ?"),
            sent.children, [](const ChildEntry& c) -> QVariantList {
                return {c.id, c.name, c.picture, c.removed ? 1 : 0};
            });
        // The id is enough for answers and rounds, because the store's statements insert them but
        // do not edit them.
        if (s.ok())
            s = each<AnswerEntry>(q, QStringLiteral("UPDATE answers SET sent = 1 WHERE uid = ?"),
                                  sent.answers,
                                  [](const AnswerEntry& a) -> QVariantList { return {a.id}; });
        if (s.ok())
            s = each<RoundEntry>(q, QStringLiteral("UPDATE rounds SET sent = 1 WHERE uid = ?"),
                                 sent.rounds,
                                 [](const RoundEntry& r) -> QVariantList { return {r.id}; });
        q.finish();
        return s;
    });
}

// The answers and rounds are read before the children: a child is always committed with or
// before their first answer, so every child a fetched answer names is in the list.
StoreStatus SqlStore::fetch(const Marks& after, int limit, Fetched& out) {
    // The marks start at the old values, so a fetch that finds nothing new leaves them where they
    // were.
    out = {{}, after};
    QSqlQuery q(db);
    StoreStatus s = run(q,
                        QStringLiteral("SELECT %1, seq FROM answers WHERE seq > ? ORDER BY seq "
                                       "LIMIT ?")
                            .arg(rows::answerColumns(dialect)),
                        {after.answers, limit});
    while (s.ok() && q.next()) {
        out.rows.answers.push_back(rows::answer(q));
        // Rows come in the order of seq, so the last one read has the highest number. After mark
        // 40 with a limit of 3, rows 41, 43, 44 and 47 give the first three and the mark 44; the
        // next fetch begins with 47. Gaps do no harm.
        out.upTo.answers = q.value(10).toLongLong();
    }
    if (s.ok())
        s = run(q,
                QStringLiteral("SELECT %1, seq FROM rounds WHERE seq > ? ORDER BY seq LIMIT ?")
                    .arg(rows::roundColumns(dialect)),
                {after.rounds, limit});
    while (s.ok() && q.next()) {
        out.rows.rounds.push_back(rows::round(q));
        out.upTo.rounds = q.value(6).toLongLong();
    }
    // Children are read whole each time, without a mark, so a new name or a removal comes down
    // even when no answer is new.
    if (s.ok())
        s = run(q, QStringLiteral("SELECT %1 FROM children").arg(rows::childColumns(dialect)), {});
    while (s.ok() && q.next())
        out.rows.children.push_back(rows::child(q));
    return s;
}

StoreStatus SqlStore::marks(const QString& server, Marks& out) {
    // A server this file has not fetched from has no rows in `fetched`; both marks stay 0, and
    // fetch() starts from the beginning.
    out = {};
    QSqlQuery q(db);
    StoreStatus s =
        run(q, QStringLiteral("SELECT rows, seq FROM fetched WHERE server = ?"), {server});
    while (s.ok() && q.next()) {
        const QString which = q.value(0).toString();
        if (which == kAnswersRows) out.answers = q.value(1).toLongLong();
        if (which == kRoundsRows) out.rounds = q.value(1).toLongLong();
    }
    return s;
}

StoreStatus SqlStore::takeIn(const QString& server, const Fetched& in, int& changed) {
    // Stays 0 unless the commit succeeds.
    changed = 0;
    int affected = 0;
    const StoreStatus s = inTransaction([&] {
        QSqlQuery q(db);
        // New rows go in with sent = 1, so outbox() does not send them back. The condition on the
        // update leaves a child with unsent changes alone, and passes over one that is already
        // equal. Of three children, one new, one renamed and one unchanged, `affected` thus counts
        // two.
        StoreStatus s = each<ChildEntry>(
            q,
            QStringLiteral("INSERT INTO children (uid, name, picture, removed, added, sent) "
                           "VALUES (?, ?, ?, ?, ?, 1) ON CONFLICT (uid) DO UPDATE SET "
                           "name = excluded.name, picture = excluded.picture, "
                           "removed = excluded.removed WHERE children.sent = 1 AND "
                           "(children.name <> excluded.name OR children.picture <> "
                           "excluded.picture OR children.removed <> excluded.removed)"),
            in.rows.children, rows::values, &affected);
        // This machine's own answers come back from the server as well; their ids are already
        // here, so they are skipped and add nothing to the count.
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
        // The marks are saved in the same transaction as the rows. Saved ahead of them, a crash in
        // between would make the next fetch skip rows that were never stored. There is one mark
        // for each server and kind of row, and the later value replaces the earlier.
        const QString mark = QStringLiteral("INSERT INTO fetched (server, rows, seq) VALUES "
                                            "(?, ?, ?) ON CONFLICT (server, rows) DO UPDATE "
                                            "SET seq = excluded.seq");
        // Called through run() and not each(), so the marks are not counted as changes.
        if (s.ok()) s = run(q, mark, {server, kAnswersRows, in.upTo.answers});
        if (s.ok()) s = run(q, mark, {server, kRoundsRows, in.upTo.rounds});
        q.finish();
        return s;
    });
    // `affected` was added up before the commit, so it is passed on only once the rows are really
    // stored.
    if (s.ok()) changed = affected;
    return s;
}

} // namespace teacher
