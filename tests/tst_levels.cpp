#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "tests/pgcluster.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::LevelEntry;
using platform::ResultsStore;
using teacher::ServerAddress;
using teacher::SqlStore;
using teacher::SyncedStore;

namespace {

QDateTime at(int minutes) {
    return QDateTime(QDate(2026, 10, 5), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
}

LevelEntry move(const QString& child, int kind, int level, int minutes,
                const QString& how = LevelEntry::kByProgram) {
    LevelEntry l;
    l.child = child;
    l.kind = kind;
    l.level = level;
    l.when = at(minutes);
    l.how = how;
    return l;
}

// A child's moves at every kind, as "kind:level by how", oldest first.
QStringList historyOf(ResultsStore& store, const QString& child) {
    std::vector<LevelEntry> moves;
    store.levelHistory(child, moves);
    QStringList out;
    for (const LevelEntry& l : moves)
        out << QString("%1:%2 by %3").arg(l.kind).arg(l.level).arg(l.how);
    return out;
}

int levelOf(ResultsStore& store, const QString& child, int kind) {
    std::optional<LevelEntry> now;
    if (!store.currentLevel(child, kind, now).ok()) return -2;
    return now ? now->level : -1;
}

} // namespace

// Each child's level as rows of the class record: every move kept, the latest by time winning,
// travelling between machines as answers do.
class tst_levels : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void latestMoveWins_data();
    void latestMoveWins();
    void levelReachesAnotherMachine();
    void badLevelRefused_data();
    void badLevelRefused();

  private:
    PgCluster pg;
    bool pgUp = false;
    std::unique_ptr<QTemporaryDir> tmp;
    QString path(const QString& name) const { return tmp->path() + "/" + name + ".sqlite"; }
};

void tst_levels::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) qWarning("skipped: %s", qPrintable(pg.why));
}

void tst_levels::init() {
    tmp = std::make_unique<QTemporaryDir>();
}

void tst_levels::cleanup() {
    tmp.reset();
}

void tst_levels::latestMoveWins_data() {
    QTest::addColumn<bool>("server");
    QTest::newRow("in a results file") << false;
    QTest::newRow("on the school's server") << true;
}

// Recorded out of order (a machine whose clock was behind sends late): the latest by time is
// the level, the history is in time order, each kind has its own, and a child never moved has
// none.
void tst_levels::latestMoveWins() {
    QFETCH(bool, server);
    if (server && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    auto store = server ? SqlStore::server(pg.fresh()) : SqlStore::file(path("here"));
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QString mia, ben;
    QVERIFY(store->addChild("Mia", 1, &mia).ok());
    QVERIFY(store->addChild("Ben", 2, &ben).ok());
    QCOMPARE(levelOf(*store, mia, 0), -1);
    for (LevelEntry l : {move(mia, 0, 2, 30, LevelEntry::kByTeacher), move(mia, 0, 1, 10),
                         move(mia, 1, 4, 20), move(mia, 0, 3, 40)}) {
        QVERIFY(store->recordLevel(l).ok());
        QVERIFY(!l.id.isEmpty());
    }
    QCOMPARE(levelOf(*store, mia, 0), 3);
    QCOMPARE(levelOf(*store, mia, 1), 4);
    QCOMPARE(levelOf(*store, mia, 2), -1);
    QCOMPARE(levelOf(*store, ben, 0), -1);
    QCOMPARE(historyOf(*store, mia),
             (QStringList{"0:1 by program", "1:4 by program", "0:2 by teacher", "0:3 by program"}));
    QVERIFY(historyOf(*store, ben).isEmpty());
}

// Pinned on one machine, read on another of the class via the server; a later move there comes
// back; a machine of another class never gets them.
void tst_levels::levelReachesAnotherMachine() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    ServerAddress server = pg.fresh();
    server.className = "2A";
    SyncedStore a(SqlStore::file(path("a")), server);
    SyncedStore c(SqlStore::file(path("c")), server);
    ServerAddress otherClass = server;
    otherClass.className = "2B";
    SyncedStore b(SqlStore::file(path("b")), otherClass);
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    LevelEntry pinned = move(mia, 1, 2, 0, LevelEntry::kByTeacher);
    QVERIFY(a.recordLevel(pinned).ok());
    QVERIFY(a.sync().ok());
    QCOMPARE(a.waiting(), 0);
    QCOMPARE(PgSession(server).count("SELECT count(*) FROM levels"), 1);

    QVERIFY(c.sync().ok());
    std::optional<LevelEntry> there;
    QVERIFY(c.currentLevel(mia, 1, there).ok());
    QVERIFY(there);
    QCOMPARE(there->id, pinned.id);
    QCOMPARE(there->when, pinned.when);
    QCOMPARE(there->how, QString(LevelEntry::kByTeacher));
    LevelEntry on = move(mia, 1, 3, 5);
    QVERIFY(c.recordLevel(on).ok());
    QVERIFY(c.sync().ok());
    QVERIFY(a.sync().ok());
    QCOMPARE(levelOf(a, mia, 1), 3);
    QCOMPARE(historyOf(a, mia), historyOf(c, mia));
    QVERIFY(b.sync().ok());
    QCOMPARE(levelOf(b, mia, 1), -1);
    QCOMPARE(b.serverState().unreadable, 0);
}

void tst_levels::badLevelRefused_data() {
    QTest::addColumn<QString>("sql");
    const QString set = "UPDATE levels SET %1 WHERE level = 4";
    QTest::newRow("a kind no task has") << set.arg("kind = 99");
    QTest::newRow("a negative kind") << set.arg("kind = -1");
    QTest::newRow("a level past the last") << set.arg("level = 5");
    QTest::newRow("a negative level") << set.arg("level = -1");
    QTest::newRow("set by neither the program nor the teacher") << set.arg("how = 'child'");
    QTest::newRow("an id longer than any the program makes") << set.arg("uid = repeat('x', 65)");
    QTest::newRow("a time past the year 3000") << set.arg("at = '3001-01-01'");
}

// A move no machine could have written is passed over and said; the good one beside it arrives,
// and a move made afterwards reaches the machine past it.
void tst_levels::badLevelRefused() {
    QFETCH(QString, sql);
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    for (LevelEntry l : {move(mia, 0, 1, 0), move(mia, 1, 4, 1)})
        QVERIFY(a.recordLevel(l).ok());
    QVERIFY(a.sync().ok());
    {
        PgSession admin(server);
        QVERIFY(admin.exec(sql));
    }
    SyncedStore c(SqlStore::file(path("c")), server);
    const auto fetched = c.sync();
    QVERIFY2(fetched.ok(), qPrintable(fetched.error));
    QCOMPARE(c.serverState().unreadable, 1);
    QCOMPARE(historyOf(c, mia), QStringList{"0:1 by program"});
    LevelEntry later = move(mia, 1, 2, 2);
    QVERIFY(a.recordLevel(later).ok());
    QVERIFY(a.sync().ok());
    QVERIFY(c.sync().ok());
    QCOMPARE(levelOf(c, mia, 1), 2);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_levels test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_levels.moc"
