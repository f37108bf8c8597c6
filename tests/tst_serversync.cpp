#include "clock/practicelock.h"
#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teacher/teachercode.h"
#include "tests/pgcluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <climits>
#include <memory>
#include <thread>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::ResultsStore;
using teacher::ServerAddress;
using teacher::SqlStore;
using teacher::SyncedStore;

namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

AnswerEntry answerFor(const QString& child, int asked) {
    AnswerEntry a;
    a.id = newId();
    a.child = child;
    a.when = QDateTime(QDate(2026, 10, 5), QTime(9, 30), Qt::UTC).addSecs(asked);
    a.kind = 1;
    a.level = 2;
    a.asked = asked;
    a.answered = QStringLiteral("3:15");
    a.mistake = QStringLiteral("right");
    a.tries = 1;
    a.seconds = 4.5;
    return a;
}

const QString kSalt = QStringLiteral("Teacher/CodeSalt");
const QString kHash = QStringLiteral("Teacher/CodeHash");

teacher::KeptCode codeOf(ResultsStore& store) {
    std::map<QString, QString> kept;
    store.classSettings(kept);
    return {kept[kSalt], kept[kHash]};
}

void setCode(ResultsStore& store, const QString& code) {
    const teacher::KeptCode made = teacher::TeacherCode::make(code);
    QVERIFY(store.setClassSettings({{kSalt, made.salt}, {kHash, made.hash}}).ok());
}

// One machine's horavio.conf, empty.
class MemorySettings : public platform::Settings {
  public:
    bool flag(const QString& key, bool otherwise) override {
        return numbers.contains(key) ? numbers[key] != 0 : otherwise;
    }
    void setFlag(const QString& key, bool on) override { numbers[key] = on ? 1 : 0; }
    int number(const QString& key, int otherwise) override {
        return numbers.contains(key) ? numbers[key] : otherwise;
    }
    void setNumber(const QString& key, int value) override { numbers[key] = value; }
    QString text(const QString&, const QString& otherwise) override { return otherwise; }
    void setText(const QString&, const QString&) override {}
    std::map<QString, int> numbers;
};

int answersOf(ResultsStore& store, const QString& child) {
    std::vector<AnswerEntry> answers;
    store.answers(child, answers);
    return int(answers.size());
}

} // namespace

// The school's server is outside input and may stall: rows it holds that a results file cannot
// take, tables made again under the same name, a lock held by someone else.
class tst_serversync : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unreadableRowPassedOver_data();
    void unreadableRowPassedOver();
    void fetchedNameBounded();
    void tablesMadeAgain_data();
    void tablesMadeAgain();
    void refusedRowWaits();
    void answerGoesWithItsChild();
    void failedSendStillFetches();
    void backupBroughtBack();
    void receiversTakeTurns();
    void closedWhileTheLockIsHeld();
    void codeTravelsWithTheClass();
    void hostileCodePassedOver_data();
    void hostileCodePassedOver();
    void lockTravelsWithTheClass();
    void hostileLockPassedOver_data();
    void hostileLockPassedOver();

  private:
    PgCluster pg;
    bool pgUp = false;
    std::unique_ptr<QTemporaryDir> tmp;
    QString path(const QString& name) const { return tmp->path() + "/" + name + ".sqlite"; }
};

void tst_serversync::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) qWarning("skipped: %s", qPrintable(pg.why));
}

void tst_serversync::init() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    tmp = std::make_unique<QTemporaryDir>();
}

void tst_serversync::cleanup() {
    tmp.reset();
}

void tst_serversync::unreadableRowPassedOver_data() {
    QTest::addColumn<QString>("sql"); // %1 is the child's uid
    const QString answer = "INSERT INTO answers (uid, child, at, kind, level, asked, answered, "
                           "mistake, tries, seconds) VALUES ('odd', '%1', %2)";
    const QString fine = "0, 0, 0, '12:00', 'right', 1, 2.5";
    const auto with = [&](const QString& values) { return answer.arg("%1", values); };
    QTest::newRow("seconds not a number") << with("now(), 0, 0, 0, '12:00', 'right', 1, 'NaN'");
    QTest::newRow("seconds infinite") << with("now(), 0, 0, 0, '12:00', 'right', 1, 'Infinity'");
    QTest::newRow("answered after the year 9999") << with("'294276-12-31', " + fine);
    QTest::newRow("answered before the year 1") << with("'4713-01-01 BC', " + fine);
    QTest::newRow("answered in 2026 before the year 1, a year that reads as this one")
        << with("'2026-10-05 BC', " + fine);
    QTest::newRow("a kind no task has") << with("now(), 99, 0, 0, '12:00', 'right', 1, 2.5");
    QTest::newRow("the highest level a column holds")
        << with("now(), 0, 2147483647, 0, '12:00', 'right', 1, 2.5");
    QTest::newRow("a negative level") << with("now(), 0, -1, 0, '12:00', 'right', 1, 2.5");
    QTest::newRow("no tries") << with("now(), 0, 0, 0, '12:00', 'right', 0, 2.5");
    QTest::newRow("a mistake code of 100 KB")
        << with("now(), 0, 0, 0, '12:00', repeat('x', 100000), 1, 2.5");
    QTest::newRow("a mistake code that is a sentence")
        << with("now(), 0, 0, 0, '12:00', 'DROP TABLE x;', 1, 2.5");
    QTest::newRow("an answer of 1 MB")
        << with("now(), 0, 0, 0, repeat('1', 1048576), 'right', 1, 2.5");
    QTest::newRow("a round with 2^31-1 stars")
        << "INSERT INTO rounds (uid, child, at, kind, level, stars) "
           "VALUES ('odd', '%1', now(), 0, 0, 2147483647)";
    QTest::newRow("a child added after the year 9999")
        << "INSERT INTO children (uid, name, picture, added) "
           "VALUES ('odd', 'Zoe', 1, '294276-12-31')";
    QTest::newRow("a child with a picture the program has not")
        << "INSERT INTO children (uid, name, picture, added) "
           "VALUES ('odd', 'Zoe', 2147483647, now())";
    QTest::newRow("a child whose name is only control characters")
        << "INSERT INTO children (uid, name, picture, added) "
           "VALUES ('odd', E'\\x01\\x02\\t', 1, now())";
}

// The row is passed over and counted once; what comes after it still arrives, now and later.
void tst_serversync::unreadableRowPassedOver() {
    QFETCH(QString, sql);
    const ServerAddress server = pg.fresh();
    SyncedStore other(SqlStore::file(path("other")), server);
    QString mia;
    QVERIFY(other.addChild("Mia", 1, &mia).ok());
    AnswerEntry before = answerFor(mia, 1);
    QVERIFY(other.recordAnswer(before).ok());
    QVERIFY(other.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec(sql.contains("%1") ? sql.arg(mia) : sql));
    AnswerEntry after = answerFor(mia, 2);
    QVERIFY(other.recordAnswer(after).ok());
    QVERIFY(other.sync().ok());

    SyncedStore here(SqlStore::file(path("here")), server);
    const auto fetched = here.sync();
    QVERIFY2(fetched.ok(), qPrintable(fetched.error));
    QCOMPARE(answersOf(here, mia), 2);
    QCOMPARE(here.serverState().unreadable, 1);
    QVERIFY(here.serverState().lastReached.isValid());

    AnswerEntry later = answerFor(mia, 3);
    QVERIFY(other.recordAnswer(later).ok());
    QVERIFY(other.sync().ok());
    QVERIFY(here.sync().ok());
    QCOMPARE(answersOf(here, mia), 3);
    QCOMPARE(here.serverState().unreadable, 1); // named once, not at every fetch
}

// A name of 1 MB with control characters in it arrives as the program keeps names.
void tst_serversync::fetchedNameBounded() {
    const ServerAddress server = pg.fresh();
    SyncedStore other(SqlStore::file(path("other")), server);
    QString mia;
    QVERIFY(other.addChild("Mia", 1, &mia).ok());
    QVERIFY(other.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec("UPDATE children SET name = E'Mi\\x07a ' || repeat('M', 1048576)"));

    SyncedStore here(SqlStore::file(path("here")), server);
    QVERIFY(here.sync().ok());
    std::vector<ChildEntry> children;
    QVERIFY(here.children(children).ok());
    QCOMPARE(children.size(), size_t(1));
    QCOMPARE(children[0].name, "Mia " + QString(teacher::kNameLength - 4, 'M'));
}

void tst_serversync::tablesMadeAgain_data() {
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("madeHere"); // or by the other machine, this one keeping its connection
    const QString tables = "DROP TABLE levels, answers, rounds, children, schema_version";
    QTest::newRow("the class's tables, made again here") << tables << true;
    QTest::newRow("the class's tables, made again by the other machine") << tables << false;
    QTest::newRow("every table, made again by the other machine") << tables + ", class_id" << false;
}

// The tables dropped and made again in the same database number their rows from 1 again: a
// machine that had fetched far along the old ones still sees every new answer. The rows on the
// old tables are gone: every machine sends all it holds again, so that a child who was there
// before can answer on, and each row is there once.
void tst_serversync::tablesMadeAgain() {
    QFETCH(QString, drop);
    QFETCH(bool, madeHere);
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    for (int i = 0; i < 8; ++i) {
        AnswerEntry answer = answerFor(mia, i);
        QVERIFY(a.recordAnswer(answer).ok());
    }
    QVERIFY(a.sync().ok());
    SyncedStore c(SqlStore::file(path("c")), server);
    QVERIFY(c.sync().ok());
    QCOMPARE(answersOf(c, mia), 8);
    {
        PgSession admin(server);
        QVERIFY(admin.exec(drop));
    }
    if (madeHere) QVERIFY(a.sync().ok());
    SyncedStore b(SqlStore::file(path("b")), server);
    QString ben;
    QVERIFY(b.addChild("Ben", 2, &ben).ok());
    for (int i = 0; i < 4; ++i) {
        AnswerEntry answer = answerFor(ben, i);
        QVERIFY(b.recordAnswer(answer).ok());
    }
    QVERIFY(b.sync().ok());

    QVERIFY(a.sync().ok());
    QCOMPARE(answersOf(a, ben), 4);
    QCOMPARE(answersOf(a, mia), 8);

    // Mia renamed on A since: C's older name, sent again, undoes nothing.
    QVERIFY(a.renameChild(mia, "Mia Rose").ok());
    QVERIFY(a.sync().ok());
    // Mia practises on C, which had fetched her from the old tables.
    AnswerEntry later = answerFor(mia, 20);
    QVERIFY(c.recordAnswer(later).ok());
    const auto sent = c.sync();
    QVERIFY2(sent.ok(), qPrintable(sent.error));
    QCOMPARE(c.waiting(), 0);
    QCOMPARE(answersOf(c, ben), 4);
    PgSession admin(server);
    QCOMPARE(admin.count("SELECT count(*) FROM children"), 2);
    QCOMPARE(admin.value("SELECT name FROM children WHERE name LIKE 'Mia%'").toString(),
             QString("Mia Rose"));
    std::vector<ChildEntry> children;
    QVERIFY(c.children(children).ok());
    QVERIFY(std::any_of(children.begin(), children.end(),
                        [](const ChildEntry& child) { return child.name == "Mia Rose"; }));
    QCOMPARE(
        admin.count(QStringLiteral("SELECT count(*) FROM answers WHERE child = '%1'").arg(mia)), 9);
    QVERIFY(a.sync().ok());
    QCOMPARE(answersOf(a, mia), 9);
    QCOMPARE(a.waiting(), 0);
}

// A row the server will not take waits, said in the Settings tab, and holds up nothing else: the
// other rows go, what the others sent comes, and the row goes once the server takes it.
void tst_serversync::refusedRowWaits() {
    const ServerAddress server = pg.fresh();
    SyncedStore here(SqlStore::file(path("here")), server);
    QString mia;
    QVERIFY(here.addChild("Mia", 1, &mia).ok());
    QVERIFY(here.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec("ALTER TABLE answers ADD CONSTRAINT not_nine CHECK (asked <> 9)"));
    AnswerEntry refused = answerFor(mia, 9), fine = answerFor(mia, 1);
    QVERIFY(here.recordAnswer(refused).ok());
    QVERIFY(here.recordAnswer(fine).ok());
    SyncedStore other(SqlStore::file(path("other")), server);
    QString ben;
    QVERIFY(other.addChild("Ben", 2, &ben).ok());
    AnswerEntry bens = answerFor(ben, 3);
    QVERIFY(other.recordAnswer(bens).ok());
    QVERIFY(other.sync().ok());

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto s = here.sync();
        QVERIFY2(s.ok(), qPrintable(s.error));
        QCOMPARE(here.serverState().refused, 1);
        QVERIFY2(here.serverState().refusal.contains("not_nine"),
                 qPrintable(here.serverState().refusal));
        QCOMPARE(here.waiting(), 1);
        QCOMPARE(answersOf(here, ben), 1);
        QVERIFY(here.serverState().lastReached.isValid());
    }
    QCOMPARE(admin.count("SELECT count(*) FROM answers"), 2);

    QVERIFY(admin.exec("ALTER TABLE answers DROP CONSTRAINT not_nine"));
    QVERIFY(here.sync().ok());
    QCOMPARE(here.serverState().refused, 0);
    QCOMPARE(here.waiting(), 0);
    QCOMPARE(admin.count("SELECT count(*) FROM answers"), 3);
}

// An answer whose child the server no longer holds takes the child with it.
void tst_serversync::answerGoesWithItsChild() {
    const ServerAddress server = pg.fresh();
    SyncedStore here(SqlStore::file(path("here")), server);
    QString mia;
    QVERIFY(here.addChild("Mia", 1, &mia).ok());
    QVERIFY(here.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec("DELETE FROM children"));
    AnswerEntry answer = answerFor(mia, 1);
    QVERIFY(here.recordAnswer(answer).ok());
    const auto s = here.sync();
    QVERIFY2(s.ok(), qPrintable(s.error));
    QCOMPARE(here.serverState().refused, 0);
    QCOMPARE(here.waiting(), 0);
    QCOMPARE(admin.count("SELECT count(*) FROM answers"), 1);
    QCOMPARE(admin.value("SELECT name FROM children").toString(), QString("Mia"));
}

// The server refusing every row (a rule of IT's): sending fails, and says so, but what the others
// sent still comes.
void tst_serversync::failedSendStillFetches() {
    const ServerAddress server = pg.fresh();
    SyncedStore here(SqlStore::file(path("here")), server);
    QVERIFY(here.sync().ok()); // the tables made
    SyncedStore other(SqlStore::file(path("other")), server);
    QString ben;
    QVERIFY(other.addChild("Ben", 2, &ben).ok());
    QVERIFY(other.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec("CREATE FUNCTION closed() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                       "RAISE EXCEPTION 'closed for the holidays'; END $$"));
    QVERIFY(admin.exec("CREATE TRIGGER closed BEFORE INSERT ON children FOR EACH ROW EXECUTE "
                       "FUNCTION closed()"));
    QString mia;
    QVERIFY(here.addChild("Mia", 1, &mia).ok());
    const auto s = here.sync();
    QVERIFY(!s.ok());
    QVERIFY2(s.error.contains("closed for the holidays"), qPrintable(s.error));
    std::vector<ChildEntry> children;
    QVERIFY(here.children(children).ok());
    QCOMPARE(children.size(), size_t(2));
    QCOMPARE(here.waiting(), 1);
}

// A copy of the server made earlier (a backup brought back into a new database) has the same
// tables' id but lacks what was sent since: a machine that moves to it sends everything again.
void tst_serversync::backupBroughtBack() {
    const ServerAddress server = pg.fresh();
    QString mia;
    {
        SyncedStore a(SqlStore::file(path("a")), server);
        QVERIFY(a.addChild("Mia", 1, &mia).ok());
        AnswerEntry first = answerFor(mia, 1);
        QVERIFY(a.recordAnswer(first).ok());
        QVERIFY(a.sync().ok());
    }
    ServerAddress copy = server;
    copy.database += "_copy";
    {
        PgSession admin(pg.address("postgres"));
        QVERIFY(admin.exec(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(copy.database, server.database)));
    }
    {
        SyncedStore a(SqlStore::file(path("a")), server);
        AnswerEntry second = answerFor(mia, 2);
        QVERIFY(a.recordAnswer(second).ok());
        QVERIFY(a.sync().ok());
    }
    SyncedStore moved(SqlStore::file(path("a")), copy);
    QVERIFY(moved.sync().ok());
    QCOMPARE(moved.waiting(), 0);
    PgSession restored(copy);
    QCOMPARE(restored.count("SELECT count(*) FROM answers"), 2);
    QCOMPARE(restored.count("SELECT count(*) FROM children"), 1);
}

// Two machines sending at once: the one that started first holds its rows' numbers while it
// commits, so a third that fetches between the two commits must not move its marks past rows
// still to come.
void tst_serversync::receiversTakeTurns() {
    const ServerAddress server = pg.fresh();
    const QString child = newId();
    SqlStore::Outbox slow, fast;
    slow.children.push_back({child, "Mia", 1, false, QDateTime::currentDateTimeUtc()});
    fast.children = slow.children;
    {
        auto remote = SqlStore::server(server);
        QVERIFY(remote->receive(slow).ok());
    }
    // Only answers from now on: a child sent by both would have them wait for each other's row.
    slow.children.clear();
    fast.children.clear();
    slow.answers.push_back(answerFor(child, 1));
    fast.answers.push_back(answerFor(child, 2));
    // The slow machine's answer waits half-way into its transaction, its number taken.
    PgSession admin(server), holder(server);
    QVERIFY(admin.exec(
        QStringLiteral("CREATE FUNCTION hold() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                       "IF NEW.uid = '%1' THEN PERFORM pg_advisory_xact_lock(4242); END IF; RETURN "
                       "NEW; END $$")
            .arg(slow.answers[0].id)));
    QVERIFY(admin.exec("CREATE TRIGGER hold AFTER INSERT ON answers FOR EACH ROW EXECUTE "
                       "FUNCTION hold()"));
    QVERIFY(holder.exec("SELECT pg_advisory_lock(4242)"));

    // Qt SQL's connections belong to the thread that opens them.
    const auto receiver = [&](const SqlStore::Outbox& rows, std::atomic<bool>& done) {
        return std::thread([&] {
            auto remote = SqlStore::server(server);
            const auto s = remote->receive(rows);
            if (!s.ok()) qWarning("%s", qPrintable(s.error));
            done = true;
        });
    };
    std::atomic<bool> slowDone = false, fastDone = false;
    std::thread first = receiver(slow, slowDone);
    QTRY_VERIFY(admin.waitsForLock());
    std::thread second = receiver(fast, fastDone);
    // The second either waits its turn or, with nothing to hold it, has committed.
    QTRY_VERIFY(fastDone || admin.count("SELECT count(*) FROM pg_locks WHERE locktype = "
                                        "'advisory' AND NOT granted") == 2);

    SqlStore::Fetched middle;
    {
        auto remote = SqlStore::server(server);
        QVERIFY(remote->fetch({}, SyncedStore::kBatch, middle).ok());
    }
    QVERIFY(holder.exec("SELECT pg_advisory_unlock(4242)"));
    first.join();
    second.join();
    QVERIFY(slowDone && fastDone);

    SqlStore::Fetched rest;
    auto remote = SqlStore::server(server);
    QVERIFY(remote->fetch(middle.upTo, SyncedStore::kBatch, rest).ok());
    QStringList seen;
    for (const auto* part : {&middle, &rest})
        for (const AnswerEntry& a : part->rows.answers)
            seen << a.id;
    seen.sort();
    QStringList sent{slow.answers[0].id, fast.answers[0].id};
    sent.sort();
    QCOMPARE(seen, sent);
}

// Someone holds the program's lock on the server: sending waits for it, and says so, but
// closing the store (the program's Exit, or a new server saved) does not, and what was not sent
// waits in the file for the next start.
void tst_serversync::closedWhileTheLockIsHeld() {
    const ServerAddress server = pg.fresh();
    {
        SyncedStore first(SqlStore::file(path("here")), server);
        QVERIFY(first.sync().ok()); // the tables made
    }
    PgSession holder(server), admin(server);
    QVERIFY(holder.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(SqlStore::kReceiveLock)));

    auto store = std::make_unique<SyncedStore>(SqlStore::file(path("here")), server, path("here"));
    store->waitForSending(); // the first fetch, which needs no lock
    QString mia;
    QVERIFY(store->addChild("Mia", 1, &mia).ok()); // sent from the thread: returns at once
    QTRY_VERIFY(admin.waitsForLock());
    QVERIFY(store->serverState().sending);

    QElapsedTimer closing;
    closing.start();
    store.reset();
    // Far less than the lock's time limit, which an attempt would have to wait for.
    QVERIFY2(closing.elapsed() < SqlStore::kLockMilliseconds / 4,
             qPrintable(QString::number(closing.elapsed())));
    QVERIFY(admin.waitsForLock()); // the lock still held, and waited for by the thread left
    QCOMPARE(SqlStore::file(path("here"))->waiting(), 1);

    QVERIFY(
        holder.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(SqlStore::kReceiveLock)));
    SyncedStore next(SqlStore::file(path("here")), server);
    QVERIFY(next.sync().ok());
    QCOMPARE(next.waiting(), 0);
    QCOMPARE(admin.count("SELECT count(*) FROM children WHERE name = 'Mia'"), 1);
}

// The teacher code set on one machine is the one every other machine of the class asks for, and
// a code changed anywhere is the class's from the next fetch; the file knows it has fetched.
void tst_serversync::codeTravelsWithTheClass() {
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    QVERIFY(a.addChild("Mia", 1, nullptr).ok());
    setCode(a, "4721");
    QVERIFY(a.sync().ok());

    SyncedStore c(SqlStore::file(path("c")), server);
    QVERIFY(!c.serverState().fetched);
    QVERIFY(!codeOf(c).isSet());
    QVERIFY(c.sync().ok());
    QVERIFY(c.serverState().fetched);
    QCOMPARE(codeOf(c), codeOf(a));
    QVERIFY(teacher::TeacherCode::matches(codeOf(c), "4721"));

    setCode(c, "0909"); // sent at once: no thread, so on this one
    QVERIFY(a.sync().ok());
    QVERIFY(teacher::TeacherCode::matches(codeOf(a), "0909"));
    QCOMPARE(codeOf(a), codeOf(c));
    PgSession admin(server);
    QCOMPARE(admin.count("SELECT count(*) FROM class_settings"), 2);

    // An older change sent late does not pass over the newer one.
    QVERIFY(admin.exec("UPDATE class_settings SET changed = changed + interval '1 hour'"));
    setCode(a, "1234");
    QVERIFY(a.sync().ok());
    QVERIFY(teacher::TeacherCode::matches(codeOf(a), "0909"));

    // Opened again, the file still knows it has fetched from this server.
    SyncedStore again(SqlStore::file(path("c")), server);
    QVERIFY(again.serverState().fetched);
}

void tst_serversync::hostileCodePassedOver_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("taken"); // the good code still arrives
    const QString hash = "UPDATE class_settings SET value = %1 WHERE name = 'Teacher/CodeHash'";
    QTest::newRow("a hash that is not hex")
        << hash.arg("'pbkdf2-sha256:' || repeat('z', 64)") << false;
    QTest::newRow("a hash of another length") << hash.arg("'pbkdf2-sha256:00ff'") << false;
    QTest::newRow("a hash of 1 MB") << hash.arg("repeat('0', 1048576)") << false;
    QTest::newRow("a salt of 1 MB") << "UPDATE class_settings SET value = repeat('0', 1048576) "
                                       "WHERE name = 'Teacher/CodeSalt'"
                                    << false;
    QTest::newRow("a salt without its hash")
        << "DELETE FROM class_settings WHERE name = 'Teacher/CodeHash'" << false;
    QTest::newRow("a hash changed after the year 9999")
        << "UPDATE class_settings SET changed = '294276-12-31' WHERE name = 'Teacher/CodeHash'"
        << false;
    QTest::newRow("a code changed a year from now, to hold it against every later change")
        << "UPDATE class_settings SET changed = now() + interval '1 year'" << false;
    QTest::newRow("a setting the program does not know")
        << "INSERT INTO class_settings VALUES ('General/Language', 'xx', now())" << true;
}

// Passed over and said, never half taken; the rest of the class still arrives.
void tst_serversync::hostileCodePassedOver() {
    QFETCH(QString, sql);
    QFETCH(bool, taken);
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    QVERIFY(a.addChild("Mia", 1, nullptr).ok());
    setCode(a, "4721");
    QVERIFY(a.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec(sql));

    SyncedStore c(SqlStore::file(path("c")), server);
    const auto fetched = c.sync();
    QVERIFY2(fetched.ok(), qPrintable(fetched.error));
    std::vector<ChildEntry> children;
    QVERIFY(c.children(children).ok());
    QCOMPARE(children.size(), size_t(1));
    std::map<QString, QString> kept;
    QVERIFY(c.classSettings(kept).ok());
    QCOMPARE(kept.size(), size_t(taken ? 2 : 0));
    QCOMPARE(c.serverState().unreadable > 0, !taken);
    if (taken) QVERIFY(teacher::TeacherCode::matches(codeOf(c), "4721"));
    // A code chosen on a machine still reaches the server past the row.
    setCode(a, "0909");
    QVERIFY(a.sync().ok());
    QVERIFY(c.sync().ok());
    QVERIFY(teacher::TeacherCode::matches(codeOf(c), "0909"));
}

// A lock set on one machine holds on another of the class after its next fetch, and one
// lifted there is lifted on the first; the code's rows travel beside it untouched.
void tst_serversync::lockTravelsWithTheClass() {
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    SyncedStore c(SqlStore::file(path("c")), server);
    MemorySettings onA, onC;
    setCode(a, "4721");
    QVERIFY(practicelock::write(onA, a, {true, 1, 2}).isEmpty());
    QVERIFY(a.sync().ok());
    QVERIFY(c.sync().ok());
    QCOMPARE(practicelock::read(onC, c), (practicelock::Lock{true, 1, 2}));
    QVERIFY(teacher::TeacherCode::matches(codeOf(c), "4721"));

    QVERIFY(practicelock::write(onC, c, {false, 1, 2}).isEmpty());
    QVERIFY(c.sync().ok());
    QVERIFY(a.sync().ok());
    QCOMPARE(practicelock::read(onA, a), (practicelock::Lock{false, 1, 2}));
    QVERIFY(teacher::TeacherCode::matches(codeOf(a), "4721"));
}

void tst_serversync::hostileLockPassedOver_data() {
    QTest::addColumn<QString>("sql");
    const QString set = "UPDATE class_settings SET value = %1 WHERE name = '%2'";
    QTest::newRow("a kind no task has") << set.arg("'9'", practicelock::kKindName);
    QTest::newRow("a negative kind") << set.arg("'-1'", practicelock::kKindName);
    QTest::newRow("a level past the last") << set.arg("'5'", practicelock::kLevelName);
    QTest::newRow("a level that is no number") << set.arg("'2x'", practicelock::kLevelName);
    QTest::newRow("a flag that is neither 0 nor 1") << set.arg("'yes'", practicelock::kOnName);
    QTest::newRow("a kind of 1 MB") << set.arg("repeat('1', 1048576)", practicelock::kKindName);
    QTest::newRow("a lock changed a year from now, to hold it against every later change")
        << QString("UPDATE class_settings SET changed = now() + interval '1 year' WHERE name "
                   "= '%1'")
               .arg(practicelock::kOnName);
}

// A lock row no machine could have written is passed over and said: the machine that fetches
// it keeps the class free rather than lock it on a kind no one chose, the code still arrives,
// and a lock set afterwards on a machine reaches it past the row.
void tst_serversync::hostileLockPassedOver() {
    QFETCH(QString, sql);
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    MemorySettings onA, onC;
    setCode(a, "4721");
    QVERIFY(practicelock::write(onA, a, {true, 1, 2}).isEmpty());
    QVERIFY(a.sync().ok());
    PgSession admin(server);
    QVERIFY(admin.exec(sql));

    SyncedStore c(SqlStore::file(path("c")), server);
    const auto fetched = c.sync();
    QVERIFY2(fetched.ok(), qPrintable(fetched.error));
    QVERIFY(c.serverState().unreadable > 0);
    QCOMPARE(practicelock::read(onC, c), practicelock::Lock{});
    QVERIFY(teacher::TeacherCode::matches(codeOf(c), "4721"));
    QVERIFY(practicelock::write(onA, a, {true, 2, 4}).isEmpty());
    QVERIFY(a.sync().ok());
    QVERIFY(c.sync().ok());
    QCOMPARE(practicelock::read(onC, c), (practicelock::Lock{true, 2, 4}));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_serversync test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serversync.moc"
