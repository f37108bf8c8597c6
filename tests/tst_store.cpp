#include "fakes.h"
#include "teacher/childname.h"
#include "teacher/classrecord.h"
#include "teacher/resultsfile.h"
#include "teacher/schema.h"
#include "teacher/sqlrows.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "tests/pgcluster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <ctime>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::ResultsStore;
using platform::RoundEntry;
using teacher::ServerAddress;
using teacher::SqlStore;
using teacher::SyncedStore;

namespace {

// An unreadable file and an empty one both come back as an empty array, so a caller comparing
// contents must first check that it got something.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds an answer without an id, because recordAnswer fills that in. The value of asked also
// shifts the time by as many seconds, so asked 0 is at 9:30:15.250 and asked 60 is one minute
// later. Different values therefore give a known order in time.
AnswerEntry answerFor(const QString& child, int asked) {
    AnswerEntry a;
    a.child = child;
    // The 250 milliseconds are there so that a backend which drops fractions of a second fails the
    // comparison of times.
    a.when = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15, 250), Qt::UTC).addSecs(asked);
    a.kind = 1;
    a.level = 3;
    a.asked = asked;
    // The quote and the SQL after it must come back as plain text, which fails if a store pastes
    // values into its statements instead of binding them.
    a.answered = QStringLiteral("3:05'; DROP TABLE answers; --");
    a.mistake = QStringLiteral("hands-swapped");
    a.tries = 2;
    // 7.5 has an exact binary form, so the tests can compare it for equality after a round trip
    // through either database.
    a.seconds = 7.5;
    return a;
}

// A server answer count by id: every id once.
int serverCount(const ServerAddress& a, const QString& sql, int* distinct = nullptr) {
    // Stays -1 when the connection or the query fails. No real count is negative, so a failure
    // cannot pass for an empty table.
    int n = -1;
    {
        // The inner block ends the life of db and q before removeDatabase runs. Qt warns and
        // leaves queries unusable if a connection is removed while handles to it still exist.
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "check");
        db.setHostName(a.host);
        db.setPort(a.port);
        db.setDatabaseName(a.database);
        db.setUserName(a.user);
        if (db.open()) {
            // Giving the query text to the constructor runs it at once, so there is no separate
            // exec call.
            QSqlQuery q(sql, db);
            if (q.next()) {
                n = q.value(0).toInt();
                // The second column is read only when the caller passes distinct, so queries
                // without that need can put anything there.
                if (distinct) *distinct = q.value(1).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase("check");
    return n;
}

// The program's role in the tests that need a second process: records answers into a results
// file, sending them on if a server is named, and says each id once it is committed.
int recordAnswers(const QStringList& args) {
    // The arguments are the file, the count, and then optionally host and database.
    // QStringList::value gives an empty string for a missing one, and its toInt gives 0, which
    // means running until killed.
    const QString file = args.value(0);
    const int count = args.value(1).toInt(); // 0: until killed
    ServerAddress server;
    if (args.size() >= 4) {
        server.host = args[2];
        server.database = args[3];
        server.user = "horavio";
    }
    // Without a host and database the address stays as default-constructed, which is how the
    // killed-process test runs it.
    SyncedStore store(SqlStore::file(file), server);
    QString child;
    if (!store.addChild("Mia", 2, &child).ok()) return 1;
    QTextStream out(stdout);
    for (int i = 0; count == 0 || i < count; ++i) {
        // The remainder keeps asked between 0 and 719 however long the loop runs: answer 720 is
        // asked 0 again. Times repeat with it, so in a long run only the id tells two answers
        // apart.
        AnswerEntry a = answerFor(child, i % 720);
        if (!store.recordAnswer(a).ok()) return 1;
        // Qt::endl flushes, so the id leaves this process as soon as the answer is recorded. With
        // buffering, a kill would lose ids the parent needs to see.
        out << a.id << Qt::endl;
    }
    // Exit code 1 means that the results file refused something, and 2 that answers were kept but
    // not all sent. The parent test takes 0 as proof that nothing is still waiting.
    return store.sync().ok() && store.waiting() == 0 ? 0 : 2;
}

} // namespace

// The program's role in killedMidFetch: fetches from the server as the sending thread does, batch
// by batch, and says each batch once it is taken in, until killed.
int fetchBatches(const QStringList& args) {
    ServerAddress server;
    server.host = args.value(1);
    server.database = args.value(2);
    server.user = "horavio";
    auto file = SqlStore::file(args.value(0));
    auto remote = SqlStore::server(server);
    SqlStore::Marks marks;
    if (!file->marks(server.key(), marks).ok()) return 1;
    QTextStream out(stdout);
    for (;;) {
        SqlStore::Fetched in;
        int changed = 0;
        if (!remote->fetch(marks, SyncedStore::kFetchBatch, in).ok()) return 1;
        if (!file->takeIn(server.key(), in, changed).ok()) return 1;
        out << in.upTo.answers << Qt::endl;
        if (!in.more)
            marks = {}; // from the start again: only the marks of new rows move
        else
            marks = in.upTo;
    }
}

// The class record: the same cases on a results file and on a school's server, files that must
// be left alone, and the way answers travel from one to the other.
class tst_store : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs initTestCase and cleanupTestCase once around the whole run, and init and
    // cleanup around each data row. A function ending in _data supplies the rows for the test of
    // the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundReadBack_data();
    void roundReadBack();
    void classList_data();
    void classList();
    void namesBounded_data();
    void namesBounded();
    void childTallies_data();
    void childTallies();
    void recentTallies_data();
    void recentTallies();
    void gridTallies_data();
    void gridTallies();
    void timesAsQtWritesThem_data();
    void timesAsQtWritesThem();
    void migratesFirstLayout_data();
    void migratesFirstLayout();
    void leavesBadFileAlone_data();
    void leavesBadFileAlone();
    void opensEarlierLayouts_data();
    void opensEarlierLayouts();
    void linksLeftAlone_data();
    void linksLeftAlone();
    void fullDisk();
    void killedMidRound();
    void killedMidFetch();
    void outbox_data();
    void outbox();
    void sentFromItsOwnThread();
    void twoMachinesAtOnce();
    void oneClassOnEveryMachine();
    void fetchedInBatches();
    void openedWhenFirstNeeded();
    void classSettingsKeptInTheFile();
    void classSettingsGoWithTheClass();
    void settingsTakenInApart();
    void serverMadeAfresh();

  private:
    void backends();
    std::unique_ptr<ResultsStore> open(const QString& backend);

    // Shared by all the tests, since starting a server is slow. Tests keep apart by asking fresh()
    // for a database of their own, and the exact row counts below rely on it starting without
    // rows.
    PgCluster pg;
    // Stays false when the server could not start. Tests must look at it before they use pg for an
    // address.
    bool pgUp = false;
    // Replaced for each data row, so no row finds a file left by another.
    std::unique_ptr<QTemporaryDir> tmp;
};

void tst_store::initTestCase() {
    // A server that does not start is a warning and not a failure, so the tests on results files
    // still run on a machine without PostgreSQL.
    pgUp = pg.start();
    if (!pgUp) qWarning("PostgreSQL rows are skipped: %s", qPrintable(pg.why));
}

void tst_store::cleanupTestCase() {
    pg.stop();
}

void tst_store::init() {
    tmp = std::make_unique<QTemporaryDir>();
}

void tst_store::cleanup() {
    // Deletes the directory with the files in it. The stores are locals of the test function, so
    // they are already closed when this runs.
    tmp.reset();
}

// Called from the _data functions, so each test using it runs twice. The row values are the exact
// strings that open and NEED_BACKEND compare with.
void tst_store::backends() {
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgresql") << "postgresql";
}

std::unique_ptr<ResultsStore> tst_store::open(const QString& backend) {
    // The data folder does not exist yet in the new temporary directory, so an ok status also
    // shows that the store makes missing folders.
    if (backend == "sqlite") return SqlStore::file(tmp->path() + "/data/results.sqlite");
    return SqlStore::server(pg.fresh());
}

// Has to be a macro: QSKIP returns from the function it stands in, and inside a helper it would
// leave only the helper while the test went on. It reads pgUp and pg, so it works only in members
// of this class.
#define NEED_BACKEND(backend)                                                                      \
    if ((backend) == "postgresql" && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why))

void tst_store::roundReadBack_data() {
    backends();
}

void tst_store::roundReadBack() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QString mia, leo;
    QVERIFY(store->addChild("Mia", 3, &mia).ok());
    QVERIFY(store->addChild("Léo", 5, &leo).ok());
    std::vector<AnswerEntry> given;
    // Deliberately out of time order. The store must return them oldest first, as 0, 185, 719,
    // whatever the order in which they were recorded.
    for (int asked : {185, 0, 719}) {
        given.push_back(answerFor(mia, asked));
        // Recording writes the new id into the entry it is given, here the one inside the vector,
        // so the ids can be compared later on.
        QVERIFY(store->recordAnswer(given.back()).ok());
        QVERIFY(!given.back().id.isEmpty());
    }
    // Leo's answer lies in the same table and must not turn up among Mia's, which the size
    // comparison below would show.
    AnswerEntry other = answerFor(leo, 60);
    QVERIFY(store->recordAnswer(other).ok());
    RoundEntry round{{}, mia, QDateTime(QDate(2024, 3, 5), QTime(9, 45), Qt::UTC), 2, 4, 7};
    QVERIFY(store->recordRound(round).ok());

    std::vector<AnswerEntry> back;
    QVERIFY(store->answers(mia, back).ok());
    QCOMPARE(back.size(), given.size());
    // Puts the expected answers in the order the store promises, so that both lists can be walked
    // side by side.
    std::sort(given.begin(), given.end(), [](auto& a, auto& b) { return a.when < b.when; });
    for (size_t i = 0; i < given.size(); ++i) {
        QCOMPARE(back[i].id, given[i].id);
        QCOMPARE(back[i].when, given[i].when);
        QCOMPARE(back[i].asked, given[i].asked);
        QCOMPARE(back[i].answered, given[i].answered);
        QCOMPARE(back[i].mistake, given[i].mistake);
        QCOMPARE(back[i].kind, 1);
        QCOMPARE(back[i].level, 3);
        QCOMPARE(back[i].tries, 2);
        QCOMPARE(back[i].seconds, 7.5);
    }
    std::vector<RoundEntry> rounds;
    QVERIFY(store->rounds(mia, rounds).ok());
    QCOMPARE(rounds.size(), size_t(1));
    QCOMPARE(rounds[0].id, round.id);
    QCOMPARE(rounds[0].when, round.when);
    QCOMPARE(rounds[0].kind, 2);
    QCOMPARE(rounds[0].level, 4);
    QCOMPARE(rounds[0].stars, 7);
    // The vector still holds Mia's round from the call before. It must be empty afterwards, so the
    // store has to replace what it is handed and not append to it.
    QVERIFY(store->rounds(leo, rounds).ok());
    QVERIFY(rounds.empty());

    // An answer for a child not on the list is refused, not kept without a child.
    AnswerEntry stray = answerFor(QUuid::createUuid().toString(QUuid::WithoutBraces), 5);
    QVERIFY(!store->recordAnswer(stray).ok());
}

void tst_store::recentTallies_data() {
    backends();
}

// The database's count of each child's last answers per kind and level agrees with counting
// every answer read back; answers older than the last few are left out.
void tst_store::recentTallies() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QString mia, leo;
    QVERIFY(store->addChild("Mia", 3, &mia).ok());
    QVERIFY(store->addChild("Leo", 5, &leo).ok());
    // Mia at kind 1 level 3: six wrong, then four right, read oldest first; Leo, two at 0/0.
    for (int i = 0; i < 10; ++i) {
        // i is also the number of seconds added to the time, so answer 9 is the latest and the
        // last few are the ones with the highest i.
        AnswerEntry a = answerFor(mia, i);
        a.mistake = i < 6 ? QStringLiteral("offByOne") : QStringLiteral("right");
        QVERIFY(store->recordAnswer(a).ok());
    }
    for (int i = 0; i < 2; ++i) {
        AnswerEntry a = answerFor(leo, 30 + i);
        a.kind = 0;
        a.level = 0;
        a.mistake = QStringLiteral("right");
        QVERIFY(store->recordAnswer(a).ok());
    }
    // Turns a tally into one line of text, so that two lists can be sorted and compared and a
    // mismatch prints readably. Mia's tally for five answers ends in 1/3: 4 of 5.
    const auto key = [](const platform::RecentTally& t) {
        return QStringLiteral("%1 %2/%3: %4 of %5")
            .arg(t.child)
            .arg(t.kind)
            .arg(t.level)
            .arg(t.right)
            .arg(t.answered);
    };
    // With 5, Mia's answers 5 to 9 count: one wrong and four right, so 4 of 5. With 10, all of
    // hers count, giving 4 of 10. Leo has only two, so his tally is 2 of 2 both times.
    for (const int recent : {5, 10}) {
        std::vector<platform::RecentTally> counted, read;
        QVERIFY(store->recentTallies(recent, counted).ok());
        // Naming the base class bypasses the override and runs the general version in ResultsStore
        // on the same data, which gives a second, independent result to compare with.
        QVERIFY(store->ResultsStore::recentTallies(recent, read).ok());
        QStringList a, b;
        for (const auto& t : counted)
            a << key(t);
        for (const auto& t : read)
            b << key(t);
        // The two ways of counting need not list the tallies in the same order, so order is taken
        // out of the comparison.
        a.sort();
        b.sort();
        QCOMPARE(a, b);
        QCOMPARE(a.size(), 2);
        QVERIFY(a.contains(QStringLiteral("%1 1/3: 4 of %2").arg(mia).arg(recent)));
        QVERIFY(a.contains(QStringLiteral("%1 0/0: 2 of 2").arg(leo)));
    }
}

void tst_store::classList_data() {
    backends();
}

void tst_store::classList() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QString mia, leo;
    QVERIFY(store->addChild("Mia", 1, &mia).ok());
    QVERIFY(store->addChild("Leo", 4, &leo).ok());
    AnswerEntry a = answerFor(leo, 30);
    QVERIFY(store->recordAnswer(a).ok());
    QVERIFY(store->renameChild(mia, "Mia B.").ok());
    // Removing only marks the child: the entry must still be listed with removed set, and the
    // answer recorded just before must stay readable.
    QVERIFY(store->removeChild(leo).ok());

    std::vector<ChildEntry> list;
    QVERIFY(store->children(list).ok());
    QCOMPARE(list.size(), size_t(2));
    // Picks the entries by id, because this test does not depend on the order of the list. Both
    // are references into list, so they must not be used once list is filled again further down.
    const auto& m = list[0].id == mia ? list[0] : list[1];
    const auto& l = list[0].id == leo ? list[0] : list[1];
    QCOMPARE(m.name, QString("Mia B."));
    QCOMPARE(m.picture, 1);
    QVERIFY(!m.removed);
    QCOMPARE(l.picture, 4);
    QVERIFY(l.removed);
    // A removed child's results stay, and come back with the child.
    std::vector<AnswerEntry> kept;
    QVERIFY(store->answers(leo, kept).ok());
    QCOMPARE(kept.size(), size_t(1));
    QVERIFY(store->restoreChild(leo).ok());
    QVERIFY(store->children(list).ok());
    QVERIFY(!list[0].removed && !list[1].removed);

    // Changing a child that does not exist must be an error that names the id, not a silent update
    // of no rows.
    const auto unknown = store->renameChild("no-such-child", "X");
    QVERIFY(!unknown.ok());
    QVERIFY2(unknown.error.contains("no-such-child"), qPrintable(unknown.error));
}

void tst_store::namesBounded_data() {
    backends();
}

// However a name comes, it is kept and read back bounded: added or renamed here, or taken in as
// another machine sent it before names were bounded (a megabyte, say).
void tst_store::namesBounded() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    const QString longName = "\tAnna\u0007 " + QString(200, QLatin1Char('B'));
    const QString bounded = teacher::boundedName(longName);
    QCOMPARE(bounded.size(), teacher::kNameLength);
    QString added, renamed;
    QVERIFY(store->addChild(longName, 1, &added).ok());
    QVERIFY(store->addChild("Leo", 2, &renamed).ok());
    QVERIFY(store->renameChild(renamed, "Leo\n" + QString(100, QLatin1Char('L'))).ok());
    ChildEntry sent{QUuid::createUuid().toString(QUuid::WithoutBraces),
                    QString(1 << 20, QLatin1Char('M')), 3, false,
                    QDateTime::currentDateTimeUtc().addSecs(60)};
    QVERIFY(dynamic_cast<SqlStore&>(*store).receive({{sent}, {}, {}, {}}).ok());

    std::vector<ChildEntry> list;
    QVERIFY(store->children(list).ok());
    QCOMPARE(list.size(), size_t(3));
    std::map<QString, QString> names;
    for (const ChildEntry& c : list)
        names[c.id] = c.name;
    QCOMPARE(names[added], bounded);
    QCOMPARE(names[renamed], teacher::boundedName("Leo " + QString(100, QLatin1Char('L'))));
    QCOMPARE(names[sent.id], QString(teacher::kNameLength, QLatin1Char('M')));
    // Kept bounded, not only read so: what goes on to the server is the bounded name.
    SqlStore::Outbox waiting;
    QVERIFY(dynamic_cast<SqlStore&>(*store).outbox(waiting, 10).ok());
    for (const ChildEntry& c : waiting.children)
        if (c.id != sent.id) QCOMPARE(c.name, names[c.id]);
}

void tst_store::childTallies_data() {
    backends();
}

// A child's page counted by the database agrees with counting every answer read back: the
// answers and the right ones, each mistake with how often and when last, each local day.
void tst_store::childTallies() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    // A zone half an hour off the hour and far from UTC, so that a day counted in UTC, or by
    // the hour, is caught.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/St_Johns");
    tzset();
    const auto restore = qScopeGuard([zone] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    QString mia, leo;
    QVERIFY(store->addChild("Mia", 3, &mia).ok());
    QVERIFY(store->addChild("Leo", 5, &leo).ok());
    // Three days, the last two an hour either side of local midnight, with mistakes that tie.
    const QDateTime midnight(QDate(2024, 3, 6), QTime(0, 0));
    const QDateTime times[] = {midnight.addDays(-1).addSecs(9 * 3600), midnight.addSecs(-3600),
                               midnight.addSecs(3600)};
    const char* mistakes[] = {"right", "offByOne", "handsSwapped", "right", "offByOne", ""};
    int n = 0;
    for (const QDateTime& at : times)
        for (const char* m : mistakes) {
            AnswerEntry a = answerFor(mia, n);
            a.when = at.toUTC().addSecs(n++);
            a.mistake = QString::fromLatin1(m);
            QVERIFY(store->recordAnswer(a).ok());
        }
    AnswerEntry other = answerFor(leo, 1);
    QVERIFY(store->recordAnswer(other).ok());

    platform::ChildTallies counted, read;
    QVERIFY(store->childTallies(mia, counted).ok());
    QVERIFY(store->ResultsStore::childTallies(mia, read).ok());
    const auto text = [](const platform::ChildTallies& t) {
        QStringList lines{QStringLiteral("%1 answers, %2 right").arg(t.answered).arg(t.right)};
        QStringList mistakes;
        for (const auto& m : t.mistakes) {
            mistakes << QStringLiteral("%1 %2 %3")
                            .arg(m.code)
                            .arg(m.count)
                            .arg(m.last.toString(Qt::ISODateWithMs));
            // Where it was made: each kind and time asked, and how often.
            for (const auto& [at, times] : m.at)
                mistakes.back() +=
                    QStringLiteral(" %1@%2x%3").arg(at.first).arg(at.second).arg(times);
        }
        mistakes.sort();
        lines << mistakes;
        for (const auto& d : t.days)
            lines << QStringLiteral("%1: %2 of %3")
                         .arg(d.day.toString(Qt::ISODate))
                         .arg(d.right)
                         .arg(d.answered);
        return lines;
    };
    QCOMPARE(text(counted), text(read));
    QCOMPARE(counted.answered, 18);
    QCOMPARE(counted.right, 6);
    QCOMPARE(counted.mistakes.size(), size_t(2)); // an empty code is no mistake
    QVERIFY(!counted.mistakes[0].at.empty());
    QCOMPARE(counted.days.size(), size_t(2)); // the hour before midnight is the day before
    QCOMPARE(counted.days[1].day, QDate(2024, 3, 6));
    QCOMPARE(counted.days[1].answered, 6);

    platform::ChildTallies none;
    QVERIFY(store->childTallies("no-such-child", none).ok());
    QCOMPARE(none.answered, 0);
    QVERIFY(none.days.empty());
}

// The first layout, written out by hand as version 1 made it, with a child and results in it.
void tst_store::gridTallies_data() {
    backends();
}

// A grid's counts cover the children and cells asked for and nothing else, and agree with
// counting every answer read back.
void tst_store::gridTallies() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    auto store = open(backend);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QString mia, leo, old;
    QVERIFY(store->addChild("Mia", 3, &mia).ok());
    QVERIFY(store->addChild("Leo", 5, &leo).ok());
    QVERIFY(store->addChild("Ava", 1, &old).ok());
    // Mia: twelve at 1/3, the last four right, and one at a kind past the grid; Ava: two at 1/3.
    for (int i = 0; i < 12; ++i) {
        AnswerEntry a = answerFor(mia, i);
        a.mistake = i < 8 ? QStringLiteral("offByOne") : QStringLiteral("right");
        QVERIFY(store->recordAnswer(a).ok());
    }
    AnswerEntry beyond = answerFor(mia, 40);
    beyond.kind = 3;
    QVERIFY(store->recordAnswer(beyond).ok());
    for (int i = 0; i < 2; ++i) {
        AnswerEntry a = answerFor(old, 50 + i);
        QVERIFY(store->recordAnswer(a).ok());
    }
    const platform::ResultsStore::Cells cells{{mia, leo}, 3, 5};
    std::vector<platform::RecentTally> counted, read;
    QVERIFY(store->gridTallies(10, cells, counted).ok());
    QVERIFY(store->ResultsStore::gridTallies(10, cells, read).ok());
    const auto keys = [](const std::vector<platform::RecentTally>& tallies) {
        QStringList out;
        for (const auto& t : tallies)
            out << QStringLiteral("%1 %2/%3: %4 of %5")
                       .arg(t.child)
                       .arg(t.kind)
                       .arg(t.level)
                       .arg(t.right)
                       .arg(t.answered);
        out.sort();
        return out;
    };
    QCOMPARE(keys(counted), QStringList{QStringLiteral("%1 1/3: 4 of 10").arg(mia)});
    QCOMPARE(keys(counted), keys(read));
    // Asking for no child, or a grid without cells, counts nothing.
    QVERIFY(store->gridTallies(10, {{}, 3, 5}, counted).ok());
    QVERIFY(counted.empty());
    QVERIFY(store->gridTallies(10, {{mia}, 0, 5}, counted).ok());
    QVERIFY(counted.empty());
}

void tst_store::timesAsQtWritesThem_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the usual shape") << "2025-09-01T09:00:00.000Z";
    QTest::newRow("the last millisecond of a leap day") << "2024-02-29T23:59:59.999Z";
    QTest::newRow("no such day") << "2025-02-30T09:00:00.000Z";
    QTest::newRow("no such hour") << "2025-09-01T24:00:01.000Z";
    QTest::newRow("without milliseconds") << "2025-09-01T09:00:00Z";
    QTest::newRow("with an offset") << "2025-09-01T09:00:00.000+02:00";
    QTest::newRow("a year before 1000") << "0999-12-31T23:59:59.500Z";
    QTest::newRow("a sign where a digit goes") << "2025-09-01T09:00:0-.000Z";
    QTest::newRow("nothing") << "";
}

// Times read and written by the store's own hand agree with Qt's ISO reading and writing.
void tst_store::timesAsQtWritesThem() {
    QFETCH(QString, text);
    const QDateTime qt = QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
    const QDateTime read = teacher::rows::timeOf(text);
    QCOMPARE(read.isValid(), qt.isValid());
    if (!qt.isValid()) return;
    QCOMPARE(read, qt);
    QCOMPARE(read.timeSpec(), Qt::UTC);
    QCOMPARE(teacher::rows::isoText(read), qt.toString(Qt::ISODateWithMs));
    const QDateTime local = qt.toLocalTime();
    QCOMPARE(teacher::rows::isoText(local), local.toUTC().toString(Qt::ISODateWithMs));
}

// The first layout, written out by hand as version 1 made it, with a child and results in it.
void tst_store::migratesFirstLayout_data() {
    backends();
}

void tst_store::migratesFirstLayout() {
    QFETCH(QString, backend);
    NEED_BACKEND(backend);
    const bool sqlite = backend == "sqlite";
    const QString ts = sqlite ? "TEXT" : "TIMESTAMPTZ";
    const QString real = sqlite ? "REAL" : "DOUBLE PRECISION";
    const QString file = tmp->path() + "/v1.sqlite";
    const ServerAddress server = sqlite ? ServerAddress{} : pg.fresh();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", "v1");
        if (sqlite) {
            db.setDatabaseName(file);
        } else {
            db.setHostName(server.host);
            db.setDatabaseName(server.database);
            db.setUserName(server.user);
        }
        QVERIFY(db.open());
        const QStringList v1 = {
            "CREATE TABLE schema_version (version INTEGER NOT NULL)",
            "INSERT INTO schema_version (version) VALUES (1)",
            "CREATE TABLE children (uid TEXT PRIMARY KEY, name TEXT NOT NULL, picture INTEGER NOT "
            "NULL, removed INTEGER NOT NULL DEFAULT 0, added " +
                ts +
                " NOT NULL, sent INTEGER NOT "
                "NULL DEFAULT 0)",
            "CREATE TABLE answers (uid TEXT PRIMARY KEY, child TEXT NOT NULL REFERENCES children "
            "(uid), at " +
                ts +
                " NOT NULL, kind INTEGER NOT NULL, level INTEGER NOT NULL, asked "
                "INTEGER NOT NULL, answered TEXT NOT NULL, mistake TEXT NOT NULL, tries INTEGER "
                "NOT "
                "NULL, seconds " +
                real + " NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
            "CREATE TABLE rounds (uid TEXT PRIMARY KEY, child TEXT NOT NULL REFERENCES children "
            "(uid), at " +
                ts +
                " NOT NULL, kind INTEGER NOT NULL, level INTEGER NOT NULL, stars "
                "INTEGER NOT NULL, sent INTEGER NOT NULL DEFAULT 0)",
            "INSERT INTO children VALUES ('c1', 'Ada', 2, 1, '2023-09-01T08:00:00.000Z', 0)",
            "INSERT INTO answers VALUES ('a1', 'c1', '2023-09-01T08:05:00.000Z', 0, 1, 390, "
            "'6:30', 'right', 1, 4.25, 0)",
            "INSERT INTO rounds VALUES ('r1', 'c1', '2023-09-01T08:10:00.000Z', 0, 1, 9, 0)",
        };
        for (const QString& sql : v1) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase("v1");

    auto store = sqlite ? SqlStore::file(file) : SqlStore::server(server);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    std::vector<ChildEntry> list;
    QVERIFY(store->children(list).ok());
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].name, QString("Ada"));
    QVERIFY(list[0].removed);
    std::vector<AnswerEntry> answers;
    QVERIFY(store->answers("c1", answers).ok());
    QCOMPARE(answers.size(), size_t(1));
    QCOMPARE(answers[0].answered, QString("6:30"));
    QCOMPARE(answers[0].seconds, 4.25);
    QCOMPARE(answers[0].when, QDateTime(QDate(2023, 9, 1), QTime(8, 5), Qt::UTC));
    std::vector<RoundEntry> rounds;
    QVERIFY(store->rounds("c1", rounds).ok());
    QCOMPARE(rounds.size(), size_t(1));
    QCOMPARE(rounds[0].stars, 9);
    AnswerEntry more = answerFor("c1", 400);
    QVERIFY(store->recordAnswer(more).ok());
    if (sqlite) { // a file of any earlier layout keeps the class's settings from now on
        QVERIFY(store->setClassSettings({{"Teacher/CodeSalt", "00ff"}}).ok());
        std::map<QString, QString> kept;
        QVERIFY(store->classSettings(kept).ok());
        QCOMPARE(kept.size(), size_t(1));
    }
    store.reset();

    // The layout is the current one, its version recorded.
    int version = -1, indexes = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", "after");
        if (sqlite) {
            db.setDatabaseName(file);
        } else {
            db.setHostName(server.host);
            db.setDatabaseName(server.database);
            db.setUserName(server.user);
        }
        QVERIFY(db.open());
        QSqlQuery q("SELECT version FROM schema_version", db);
        if (q.next()) version = q.value(0).toInt();
        QSqlQuery i(sqlite ? "SELECT count(*) FROM sqlite_master WHERE name = 'answers_by_child'"
                           : "SELECT count(*) FROM pg_indexes WHERE indexname = 'answers_by_child'",
                    db);
        if (i.next()) indexes = i.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("after");
    QCOMPARE(version, teacher::currentSchemaVersion());
    QCOMPARE(indexes, 1);
}

// Each makes the file at the path, and may hand back something to hold until the check is done.
using Setup = std::function<std::shared_ptr<void>(const QString&)>;
// Lets a function object travel through a test data column: addColumn and QFETCH work on types
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(Setup)

namespace {

// Leaves a proper results file with one child and one answer. The store is a local, so it is
// closed when this returns and the caller may then alter the file.
void makeStore(const QString& path) {
    auto store = SqlStore::file(path);
    QString child;
    store->addChild("Mia", 0, &child);
    AnswerEntry a = answerFor(child, 100);
    store->recordAnswer(a);
}

// Raw SQL on the file, as another program would.
void onFile(const QString& path, const QStringList& statements) {
    {
        // Uses a connection outside the store, so none of the store's own checks or migrations run
        // on the file.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        db.open();
        for (const QString& sql : statements)
            QSqlQuery(sql, db);
    }
    QSqlDatabase::removeDatabase("raw");
}

// A value read from the file, as another program would.
QVariant readFrom(const QString& path, const QString& sql) {
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(sql, db);
        if (q.next()) value = q.value(0);
    }
    QSqlDatabase::removeDatabase("raw");
    return value;
}

// The tables an earlier version made, up to its layout, in WAL as it kept them, with a child, an
// answer and a round in them.
void makeEarlierStore(const QString& path, int version) {
    QStringList sql = {"PRAGMA journal_mode = WAL"};
    for (const teacher::Migration& step : teacher::migrations())
        if (step.version <= version)
            for (const char* statement : step.sqlite)
                sql << QString::fromLatin1(statement);
    sql << QStringLiteral("UPDATE schema_version SET version = %1").arg(version)
        << "INSERT INTO children VALUES ('c1', 'Ada', 2, 0, '2023-09-01T08:00:00.000Z', 0)"
        << "INSERT INTO answers VALUES ('a1', 'c1', '2023-09-01T08:05:00.000Z', 0, 1, 390, "
           "'6:30', 'right', 1, 4.25, 0)"
        << "INSERT INTO rounds VALUES ('r1', 'c1', '2023-09-01T08:10:00.000Z', 0, 1, 2, 0)";
    onFile(path, sql);
}

// Another program's bookmarks, with a table of the same name as Horavio's layout table, kept
// with a rollback journal as SQLite's default is.
void makeBookmarks(const QString& path, int version) {
    onFile(path, {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
                  QStringLiteral("INSERT INTO schema_version VALUES (%1)").arg(version),
                  "CREATE TABLE bookmarks (url TEXT, title TEXT)",
                  "INSERT INTO bookmarks VALUES ('https://example.org', 'Example')"});
}

// Writes over the start of a table's first page, as a failing disk or another program might.
void damageTable(const QString& path, const char* table) {
    const qint64 page =
        readFrom(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                           .arg(QLatin1String(table)))
            .toLongLong();
    const qint64 size = readFrom(path, "PRAGMA page_size").toLongLong();
    QFile f(path);
    if (page > 1 && f.open(QIODevice::ReadWrite) && f.seek((page - 1) * size))
        f.write(QByteArray(64, '\xA5'));
}

// The log a program leaves beside the file when it ends without closing it: a change to the
// class's settings, committed to the log and not yet to the file.
void leaveLog(const QString& path) {
    const QString log = path + "-wal";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "crashed");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(QStringLiteral("PRAGMA wal_autocheckpoint = 0"), db);
        QSqlQuery(QStringLiteral("INSERT INTO class_settings (name, value) VALUES ('x', 'y')"), db);
        QFile::copy(log, log + ".kept");
    }
    QSqlDatabase::removeDatabase("crashed");
    QFile::remove(log);
    QFile::rename(log + ".kept", log);
}

} // namespace

void tst_store::leavesBadFileAlone_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("says");
    QTest::newRow("garbage") << Setup([](const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray junk;
        for (int i = 0; i < 9000; ++i)
            junk += char((i * 7919) % 251);
        f.write(junk);
        return nullptr;
    }) << "damaged";
    QTest::newRow("newer version") << Setup([](const QString& path) {
        makeStore(path);
        onFile(path, {"UPDATE schema_version SET version = 99", "PRAGMA wal_checkpoint(TRUNCATE)"});
        return nullptr;
    }) << "newer version";
    QTest::newRow("another program's database") << Setup([](const QString& path) {
        onFile(path, {"CREATE TABLE recipes (name TEXT)", "INSERT INTO recipes VALUES ('soup')"});
        return nullptr;
    }) << "something other";
    QTest::newRow("another program's database with a layout table at version 2")
        << Setup([](const QString& path) {
               makeBookmarks(path, 2);
               return nullptr;
           })
        << "something other";
    QTest::newRow("another program's database with a layout table at version 3")
        << Setup([](const QString& path) {
               makeBookmarks(path, 3);
               return nullptr;
           })
        << "something other";
    QTest::newRow("an earlier layout with a table of another program's")
        << Setup([](const QString& path) {
               makeEarlierStore(path, 3);
               onFile(path, {"CREATE TABLE bookmarks (url TEXT)"});
               return nullptr;
           })
        << "something other";
    QTest::newRow("an earlier layout lacking a column") << Setup([](const QString& path) {
        makeEarlierStore(path, 2);
        onFile(path, {"ALTER TABLE rounds DROP COLUMN stars"});
        return nullptr;
    }) << "something other";
    QTest::newRow("an unmarked file claiming this version's layout")
        << Setup([](const QString& path) {
               makeStore(path);
               onFile(path, {"PRAGMA application_id = 0"});
               return nullptr;
           })
        << "something other";
    QTest::newRow("Horavio's tables under another program's mark")
        << Setup([](const QString& path) {
               makeStore(path);
               onFile(path, {"PRAGMA application_id = 1196444487"}); // "GPKG"
               return nullptr;
           })
        << "something other";
    // As a file in rollback mode: switching it to WAL would rewrite its header.
    QTest::newRow("a results file with a damaged page") << Setup([](const QString& path) {
        makeStore(path);
        onFile(path, {"PRAGMA journal_mode = DELETE"});
        const qint64 page = readFrom(path, "SELECT rootpage FROM sqlite_master "
                                           "WHERE name = 'answers'")
                                .toLongLong();
        const qint64 size = readFrom(path, "PRAGMA page_size").toLongLong();
        QFile f(path);
        if (page > 1 && f.open(QIODevice::ReadWrite) && f.seek((page - 1) * size))
            f.write(QByteArray(64, '\xA5'));
        return nullptr;
    }) << "damaged";
    // A file opening would not write is read whole only when something about it looks wrong.
    QTest::newRow("a results file in WAL mode cut short") << Setup([](const QString& path) {
        makeStore(path);
        const qint64 size = readFrom(path, "PRAGMA page_size").toLongLong();
        QFile::resize(path, QFileInfo(path).size() - size);
        return nullptr;
    }) << "damaged";
    QTest::newRow("a results file in WAL mode with a damaged page, its log left by a crash")
        << Setup([](const QString& path) {
               makeStore(path);
               damageTable(path, "answers");
               leaveLog(path);
               return nullptr;
           })
        << "damaged";
    QTest::newRow("read-only") << Setup([](const QString& path) {
        makeStore(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return nullptr;
    }) << "read-only";
    QTest::newRow("locked by another program") << Setup([](const QString& path) {
        makeStore(path);
        // Held until the check is over.
        auto db = std::make_shared<QSqlDatabase>(QSqlDatabase::addDatabase("QSQLITE", "holder"));
        db->setDatabaseName(path);
        db->open();
        QSqlQuery(*db).exec("BEGIN EXCLUSIVE");
        return std::shared_ptr<void>(db.get(), [db](void*) mutable {
            QSqlQuery(*db).exec("ROLLBACK");
            db->close();
            *db = QSqlDatabase();
            QSqlDatabase::removeDatabase("holder");
        });
    }) << "in use";
}

void tst_store::leavesBadFileAlone() {
    QFETCH(Setup, setup);
    QFETCH(QString, says);
    const QString path = tmp->path() + "/results.sqlite";
    // Keeps whatever the setup handed back. For the locked row this is the lock itself, so it must
    // live until the store has been tried; the other rows return null.
    auto held = setup(path);
    const QByteArray before = bytesOf(path);
    // Guards the final comparison: had the setup failed to make the file, two empty arrays would
    // count as unchanged.
    QVERIFY(!before.isEmpty());
    {
        auto store = SqlStore::file(path, 50);
        const auto status = store->status();
        QVERIFY(!status.ok());
        // The message must name the file and also the particular cause, so that a person can tell
        // which file is meant and what is wrong with it.
        QVERIFY2(status.error.contains(path), qPrintable(status.error));
        QVERIFY2(status.error.contains(says), qPrintable(status.error));
        // The caller goes on without keeping results: every call says the same.
        AnswerEntry a = answerFor("x", 1);
        QCOMPARE(store->recordAnswer(a).error, status.error);
        std::vector<ChildEntry> list;
        QCOMPARE(store->children(list).error, status.error);
    }
    // Lets go of the lock before the file is read again. The store is closed by then too, so
    // anything it wrote on closing would show in the comparison.
    held.reset();
    QCOMPARE(bytesOf(path), before);
}

void tst_store::opensEarlierLayouts_data() {
    QTest::addColumn<int>("version");
    for (const teacher::Migration& step : teacher::migrations())
        if (step.version < teacher::ResultsFile::kMarkedFrom)
            QTest::addRow("layout %d, before the mark", step.version) << step.version;
}

// A file an earlier version made is Horavio's by its tables alone: it opens, keeps its results,
// and is marked as it is brought up to date.
void tst_store::opensEarlierLayouts() {
    QFETCH(int, version);
    const QString path = tmp->path() + "/results.sqlite";
    makeEarlierStore(path, version);
    QCOMPARE(readFrom(path, "PRAGMA application_id").toInt(), 0);
    {
        auto store = SqlStore::file(path);
        QVERIFY2(store->status().ok(), qPrintable(store->status().error));
        std::vector<AnswerEntry> answers;
        QVERIFY(store->answers("c1", answers).ok());
        QCOMPARE(answers.size(), size_t(1));
        QCOMPARE(answers[0].answered, QString("6:30"));
        std::vector<RoundEntry> rounds;
        QVERIFY(store->rounds("c1", rounds).ok());
        QCOMPARE(rounds.size(), size_t(1));
    }
    QCOMPARE(readFrom(path, "PRAGMA application_id").toInt(), teacher::ResultsFile::kApplicationId);
    QCOMPARE(readFrom(path, "SELECT version FROM schema_version").toInt(),
             teacher::currentSchemaVersion());
    // Marked, it opens again as it is.
    const QByteArray before = bytesOf(path);
    QVERIFY(SqlStore::file(path)->status().ok());
    QCOMPARE(bytesOf(path), before);
}

void tst_store::linksLeftAlone_data() {
    QTest::addColumn<QByteArray>("target"); // what the link leads to; none when null
    QTest::addColumn<QString>("says");      // empty: the file is used
    QTest::newRow("a link to an empty file of the user's") << QByteArray("") << "is a link";
    QTest::newRow("a link to no file") << QByteArray() << "is a link";
    QTest::newRow("a link to a results file") << QByteArray("results") << QString();
}

// A new results file is made only in its own place: what a link leads to is someone else's
// until it shows it is a results file.
void tst_store::linksLeftAlone() {
    QFETCH(QByteArray, target);
    QFETCH(QString, says);
    const QString path = tmp->path() + "/results.sqlite";
    const QString elsewhere = tmp->path() + "/todo.txt";
    if (target == "results")
        makeStore(elsewhere);
    else if (!target.isNull())
        QVERIFY(QFile(elsewhere).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(elsewhere, path));
    const QByteArray before = bytesOf(elsewhere);
    const QStringList beside = QDir(tmp->path()).entryList(QDir::Files | QDir::System);
    auto store = SqlStore::file(path, 50);
    if (says.isEmpty()) {
        QVERIFY2(store->status().ok(), qPrintable(store->status().error));
        std::vector<ChildEntry> list;
        QVERIFY(store->children(list).ok());
        QCOMPARE(list.size(), size_t(1));
        return;
    }
    QVERIFY(!store->status().ok());
    QVERIFY2(store->status().error.contains(path) && store->status().error.contains(says),
             qPrintable(store->status().error));
    store.reset();
    QCOMPARE(QFile::exists(elsewhere), !target.isNull());
    QCOMPARE(bytesOf(elsewhere), before);
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::System), beside);
}

// A disk that fills up half-way through a round: the answer that does not fit is refused with
// a message; those before it stay.
void tst_store::fullDisk() {
    const QString path = tmp->path() + "/results.sqlite";
    auto store = SqlStore::file(path);
    QString child;
    QVERIFY(store->addChild("Mia", 0, &child).ok());
    rlimit was{};
    // The old limit and signal handler are saved first, because both belong to the whole process
    // and the tests after this one need them back.
    getrlimit(RLIMIT_FSIZE, &was);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Covers a return from the check on setrlimit. Past that point the limit is lifted by hand and
    // the guard dismissed.
    auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, oldHandler);
    });
    rlimit small = was;
    // Leaves room for the write-ahead log to grow by 40 KiB, enough for some answers but far fewer
    // than 1000. Only the soft limit is lowered, since a process without privileges could not
    // raise the hard one again.
    small.rlim_cur = QFileInfo(path + "-wal").size() + 40 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    std::vector<QString> kept;
    platform::StoreStatus failed;
    // Stops at the first refusal. The bound of 1000 ends the loop even if none comes, and the
    // check on failed then reports it.
    for (int i = 0; i < 1000 && failed.ok(); ++i) {
        AnswerEntry a = answerFor(child, i);
        failed = store->recordAnswer(a);
        if (failed.ok()) kept.push_back(a.id);
    }
    restore.dismiss();
    // Lifted before any check runs, since the limit holds for each file this process writes, not
    // just the results file.
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!failed.ok());
    QVERIFY2(failed.error.contains("full") && failed.error.contains(path),
             qPrintable(failed.error));
    QVERIFY(!kept.empty());
    // Opening the file afresh shows what is on disk and not what the first store may still hold in
    // memory.
    store.reset();
    auto again = SqlStore::file(path);
    std::vector<AnswerEntry> back;
    QVERIFY(again->answers(child, back).ok());
    // Equal counts mean that nothing accepted was lost and that the refused answer left no row
    // behind.
    QCOMPARE(back.size(), kept.size());
}

// The program killed in the middle of a round keeps every answer it had recorded.
void tst_store::killedMidRound() {
    const QString path = tmp->path() + "/results.sqlite";
    QProcess helper;
    // Starts this same executable in its recording role. The count 0 makes it go on until it is
    // killed, so the kill falls while answers are being written.
    helper.start(QCoreApplication::applicationFilePath(), {"--record", path, "0"});
    QVERIFY(helper.waitForStarted());
    QStringList said;
    // Output comes in chunks, so the inner loop may collect more than 25 ids before the outer one
    // stops. The helper staying silent for ten seconds also ends the wait, and the size check
    // below then fails.
    while (said.size() < 25 && helper.waitForReadyRead(10000))
        while (helper.canReadLine())
            said << QString::fromLatin1(helper.readLine()).trimmed();
    ::kill(pid_t(helper.processId()), SIGKILL);
    // Waits until the process is really gone, so that it holds neither the file nor its locks when
    // the file is opened here.
    helper.waitForFinished();
    QVERIFY(said.size() >= 25);

    auto store = SqlStore::file(path);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    std::vector<ChildEntry> list;
    QVERIFY(store->children(list).ok());
    QCOMPARE(list.size(), size_t(1));
    std::vector<AnswerEntry> back;
    QVERIFY(store->answers(list[0].id, back).ok());
    // Only the printed ids must be in the file, and extra answers are allowed: the kill can fall
    // after an answer was committed and before its id was printed or read.
    QSet<QString> ids;
    for (const auto& a : back)
        ids.insert(a.id);
    for (const QString& id : said)
        QVERIFY2(ids.contains(id), qPrintable(id));
}

// Answers recorded while the server cannot be reached go when it is back, each exactly once.
void tst_store::outbox_data() {
    QTest::addColumn<QString>("trouble");
    QTest::newRow("server not started") << "not started";
    QTest::newRow("server stopped half-way") << "stopped";
    QTest::newRow("sent but not marked sent before the program died") << "unmarked";
}

void tst_store::outbox() {
    QFETCH(QString, trouble);
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    // Brings the shared server back even when a check returns early, or the tests after this one
    // would fail too.
    auto up = qScopeGuard([&] { pg.up(); });
    // For two of the rows the server is down from the first answer on. In the stopped row, answers
    // 0 to 9 are recorded with it up and 10 to 29 with it down.
    if (trouble != "stopped") pg.down();

    const QString path = tmp->path() + "/results.sqlite";
    SyncedStore store(SqlStore::file(path), server);
    QString child;
    QVERIFY(store.addChild("Mia", 1, &child).ok());
    for (int i = 0; i < 30; ++i) {
        if (i == 10 && trouble == "stopped") pg.down();
        AnswerEntry a = answerFor(child, i);
        QVERIFY(store.recordAnswer(a).ok());
    }
    RoundEntry round{{}, child, {}, 0, 0, 8};
    QVERIFY(store.recordRound(round).ok());
    QVERIFY(store.waiting() > 0);
    if (trouble == "unmarked") {
        // The server committed, then the program died before the file was told.
        pg.up();
        // Copies the waiting rows to the server by hand and does not mark them as sent in the
        // file. The sync below then sends the same rows again, and the server must take each id
        // only once.
        auto local = SqlStore::file(tmp->path() + "/results.sqlite");
        auto remote = SqlStore::server(server);
        SqlStore::Outbox rows;
        QVERIFY(local->outbox(rows, 1000).ok());
        QVERIFY(!rows.answers.empty());
        QVERIFY(remote->receive(rows).ok());
    } else {
        // A failed sync must say so, name the database, and leave the rows waiting. Clearing them
        // here would lose them.
        const auto down = store.sync();
        QVERIFY(!down.ok());
        QVERIFY2(down.error.contains(server.database), qPrintable(down.error));
        QVERIFY(store.waiting() > 0);
        pg.up();
    }
    const auto sent = store.sync();
    QVERIFY2(sent.ok(), qPrintable(sent.error));
    QCOMPARE(store.waiting(), 0);
    // A further sync with nothing waiting must succeed and, as the counts below show, add nothing
    // to the server.
    QVERIFY(store.sync().ok());
    int distinct = 0;
    // 30 rows with 30 different ids: a lost answer would lower the first number, and one sent
    // twice would raise it.
    QCOMPARE(serverCount(server, "SELECT count(*), count(DISTINCT uid) FROM answers", &distinct),
             30);
    QCOMPARE(distinct, 30);
    // Finds the round by its stars and the child by name. The second column only fills a place, as
    // no distinct is passed.
    QCOMPARE(serverCount(server, "SELECT count(*), count(*) FROM rounds WHERE stars = 8"), 1);
    QCOMPARE(serverCount(server, "SELECT count(*), count(*) FROM children WHERE name = 'Mia'"), 1);
}

// Two machines, each with its own results file, sending to one server at the same time.
// As the program records: answers go to the server from a thread of their own, so a child's
// Check never waits for it, and what could not go waits for the server to come back.
void tst_store::sentFromItsOwnThread() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    auto up = qScopeGuard([&] { pg.up(); });
    const QString path = tmp->path() + "/results.sqlite";
    // Unlike the store in the outbox test, this one is also given the path as a third argument.
    // The first twenty answers must reach the server without a call to sync.
    SyncedStore store(SqlStore::file(path), server, path);
    QString child;
    QVERIFY(store.addChild("Mia", 1, &child).ok());
    for (int i = 0; i < 20; ++i) {
        AnswerEntry a = answerFor(child, i);
        QVERIFY(store.recordAnswer(a).ok());
    }
    // Sending goes on beside this thread, so the state and the number waiting mean something only
    // after this wait.
    store.waitForSending();
    QVERIFY2(store.serverState().lastTry.ok(), qPrintable(store.serverState().lastTry.error));
    QCOMPARE(store.waiting(), 0);

    // A server restarted between two answers cuts the connection kept from before.
    pg.down();
    pg.up();
    AnswerEntry after = answerFor(child, 99);
    QVERIFY(store.recordAnswer(after).ok());
    store.waitForSending();
    QVERIFY2(store.serverState().lastTry.ok(), qPrintable(store.serverState().lastTry.error));
    QCOMPARE(store.waiting(), 0);

    // With the server down, recording must still succeed. The failure shows only in serverState,
    // and exactly this one answer stays waiting.
    pg.down();
    AnswerEntry late = answerFor(child, 100);
    QVERIFY(store.recordAnswer(late).ok()); // kept here, whatever the server
    store.waitForSending();
    QVERIFY(!store.serverState().lastTry.ok());
    QVERIFY2(store.serverState().lastTry.error.contains(server.database),
             qPrintable(store.serverState().lastTry.error));
    QCOMPARE(store.waiting(), 1);
    pg.up();
    QVERIFY(store.sync().ok());
    QCOMPARE(store.waiting(), 0);
    int distinct = 0;
    // 20 answers at first, one after the restart and one kept while the server was down make 22.
    QCOMPARE(serverCount(server, "SELECT count(*), count(DISTINCT uid) FROM answers", &distinct),
             22);
    QCOMPARE(distinct, 22);
}

void tst_store::twoMachinesAtOnce() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    QProcess one, two;
    // Both are started before either is waited for, so that their sending can overlap. Each has a
    // file of its own and 60 answers to record.
    for (auto [p, name] : {std::pair{&one, "one"}, std::pair{&two, "two"}})
        p->start(
            QCoreApplication::applicationFilePath(),
            {"--record", tmp->path() + "/" + name + ".sqlite", "60", server.host, server.database});
    QVERIFY(one.waitForFinished(60000));
    QVERIFY(two.waitForFinished(60000));
    // Exit code 0 is returned only when the helper's last sync succeeded and nothing was left
    // waiting.
    QCOMPARE(one.exitCode(), 0);
    QCOMPARE(two.exitCode(), 0);
    QSet<QString> ids;
    // Each helper prints 60 ids, so a set of 120 shows that no id was made twice. The text ends in
    // a line break, which leaves an empty last piece to skip.
    for (QProcess* p : {&one, &two})
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) ids.insert(QString::fromLatin1(line));
    QCOMPARE(ids.size(), 120);
    int distinct = 0;
    QCOMPARE(serverCount(server, "SELECT count(*), count(DISTINCT uid) FROM answers", &distinct),
             120);
    QCOMPARE(distinct, 120);
    // Both helpers add a child named Mia. They are two children with different ids, and the server
    // must not merge them by name.
    QCOMPARE(serverCount(server, "SELECT count(*), count(DISTINCT uid) FROM children", &distinct),
             2);
}

namespace {

// Keeps the order in which the store lists the children and marks the removed ones, so one
// comparison covers name, order and removal.
QStringList namesOf(ResultsStore& store) {
    std::vector<ChildEntry> children;
    store.children(children);
    QStringList names;
    for (const ChildEntry& c : children)
        names << c.name + (c.removed ? " (removed)" : "");
    return names;
}

// Ignores a failed call, which then gives 0 if nothing was read. Callers compare with an exact
// number above 0.
int answersOf(ResultsStore& store, const QString& child) {
    std::vector<AnswerEntry> answers;
    store.answers(child, answers);
    return int(answers.size());
}

} // namespace

// Children the teacher adds on one machine, and what each child answers anywhere, reach every
// machine of the class; nothing comes back doubled, and nothing fetched is sent again.
void tst_store::oneClassOnEveryMachine() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    // Two stores with separate files stand for two machines. Rows can pass between them only by
    // way of the server, first with a sync on one and then on the other.
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);

    QString mia, noah;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    QVERIFY(a.addChild("Noah", 2, &noah).ok());
    for (int i = 0; i < 3; ++i) {
        AnswerEntry answer = answerFor(mia, i);
        QVERIFY(a.recordAnswer(answer).ok());
    }
    RoundEntry round{{}, mia, {}, 1, 3, 2};
    QVERIFY(a.recordRound(round).ok());
    QVERIFY(a.sync().ok());

    // Taken before the first fetch, so that the change counter can be seen to rise when rows from
    // the other machine arrive.
    const auto before = b.serverState();
    QVERIFY(b.sync().ok());
    QCOMPARE(namesOf(b), QStringList({"Mia", "Noah"}));
    QCOMPARE(answersOf(b, mia), 3);
    std::vector<RoundEntry> rounds;
    QVERIFY(b.rounds(mia, rounds).ok());
    QCOMPARE(rounds.size(), size_t(1));
    QCOMPARE(rounds[0].stars, 2);
    // Fetched rows must not count as waiting, or each machine would send back what it had just
    // received.
    QCOMPARE(b.waiting(), 0);
    QVERIFY(b.serverState().changes > before.changes);
    QVERIFY(b.serverState().lastReached.isValid());

    // Noah plays on the second machine, which the teacher also uses to rename and remove.
    for (int i = 0; i < 2; ++i) {
        AnswerEntry answer = answerFor(noah, 100 + i);
        QVERIFY(b.recordAnswer(answer).ok());
    }
    QVERIFY(b.renameChild(noah, "Noah B.").ok());
    QVERIFY(b.removeChild(mia).ok());
    QVERIFY(b.sync().ok());
    const auto seen = a.serverState().changes;
    QVERIFY(a.sync().ok());
    // The rename and the removal made on the other machine arrive here, and both children keep
    // their places in the list.
    QCOMPARE(namesOf(a), QStringList({"Mia (removed)", "Noah B."}));
    QCOMPARE(answersOf(a, noah), 2);
    QCOMPARE(answersOf(a, mia), 3);
    QVERIFY(a.serverState().changes > seen);
    // Nothing new: nothing changes.
    QVERIFY(a.sync().ok());
    // The sync before this one brought a rename, a removal and two answers but raised the counter
    // by just one. This one brought nothing and must not raise it.
    QCOMPARE(a.serverState().changes, seen + 1);

    int distinct = 0;
    // Three answers by Mia from one machine and two by Noah from the other make 5.
    QCOMPARE(serverCount(server, "SELECT count(*), count(DISTINCT uid) FROM answers", &distinct),
             5);
    QCOMPARE(distinct, 5);

    // A rename made here and not yet sent is not undone by what the server still has.
    auto file = SqlStore::file(tmp->path() + "/a.sqlite");
    QVERIFY(file->renameChild(noah, "Noah A.").ok());
    auto remote = SqlStore::server(server);
    SqlStore::Marks marks;
    // Marks are kept in the file for each server key and passed to fetch, which uses them to pick
    // what to return. takeIn then gets the same key, so the two must not be mixed between servers.
    QVERIFY(file->marks(server.key(), marks).ok());
    SqlStore::Fetched in;
    QVERIFY(remote->fetch(marks, SyncedStore::kBatch, in).ok());
    // Starts at -1, so the 0 expected below can only have been written by takeIn.
    int changed = -1;
    QVERIFY(file->takeIn(server.key(), in, changed).ok());
    QCOMPARE(changed, 0);
    QCOMPARE(namesOf(*file), QStringList({"Mia (removed)", "Noah A."}));
}

// A school year sent by other machines arrives in batches, each answer once.
void tst_store::fetchedInBatches() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    auto remote = SqlStore::server(server);
    SqlStore::Outbox sent;
    sent.children.push_back({QUuid::createUuid().toString(QUuid::WithoutBraces), "Ada", 3, false,
                             QDateTime::currentDateTimeUtc()});
    const int many = 2 * SyncedStore::kFetchBatch + 17;
    // Asked times within a day, as a sane answer's are.
    for (int i = 0; i < many; ++i) {
        AnswerEntry answer = answerFor(sent.children[0].id, i % 1440);
        answer.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sent.answers.push_back(answer);
    }
    QVERIFY(remote->receive(sent).ok());

    SyncedStore here(SqlStore::file(tmp->path() + "/results.sqlite"), server,
                     tmp->path() + "/results.sqlite");
    here.waitForSending(); // the class is fetched from the start, in the background
    QVERIFY2(here.serverState().lastTry.ok(), qPrintable(here.serverState().lastTry.error));
    QCOMPARE(answersOf(here, sent.children[0].id), many);

    // More arrives while the program runs.
    SqlStore::Outbox later;
    later.children = sent.children;
    later.answers.push_back(answerFor(sent.children[0].id, many % 1440));
    later.answers.back().id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(remote->receive(later).ok());
    here.syncSoon();
    here.waitForSending();
    QCOMPARE(answersOf(here, sent.children[0].id), many + 1);
    QCOMPARE(here.waiting(), 0);
    QCOMPARE(serverCount(server, "SELECT count(*), 0 FROM answers"), many + 1);
}

// A school's database made again under the same name numbers its rows from the start: a
// machine that had fetched from the old one still fetches everything from the new.
void tst_store::serverMadeAfresh() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    QString mia;
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    for (int i = 0; i < 3; ++i) {
        AnswerEntry answer = answerFor(mia, i);
        QVERIFY(a.recordAnswer(answer).ok());
    }
    QVERIFY(a.sync().ok());

    // The address stays the same, so a cannot tell from it that the database behind it is another
    // one.
    pg.remake(server);
    SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);
    QString tom;
    // The new database gets one child and one answer, fewer than the one child and three answers
    // that went to the old one. Going on from the old position would miss them.
    QVERIFY(b.addChild("Tom", 2, &tom).ok());
    AnswerEntry answer = answerFor(tom, 7);
    QVERIFY(b.recordAnswer(answer).ok());
    QVERIFY(b.sync().ok());

    QVERIFY(a.sync().ok());
    // Tom arrives from the new database, and Mia with her three answers stays in the file although
    // that database began without her.
    QCOMPARE(namesOf(a), QStringList({"Mia", "Tom"}));
    QCOMPARE(answersOf(a, tom), 1);
    QCOMPARE(answersOf(a, mia), 3);
}

// The program used only as a clock never makes or loads the results file.
void tst_store::openedWhenFirstNeeded() {
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    // Set up before the variable is changed, so the later tests get the old value back even if a
    // check here fails.
    auto back = qScopeGuard([&] { qputenv("XDG_DATA_HOME", kept); });
    qputenv("XDG_DATA_HOME", tmp->path().toLocal8Bit());
    // Declared before record, so it is destroyed after it and outlives anything record may still
    // refer to.
    FakeSettings settings;
    auto record = teacher::openClassRecord(settings);
    // Opening the record must not touch the disk. The file may appear only with the first real
    // call, which is the one to children below.
    QVERIFY(!QFile::exists(teacher::resultsFilePath()));
    std::vector<ChildEntry> children;
    QVERIFY(record->children(children).ok());
    QVERIFY(QFile::exists(teacher::resultsFilePath()));
    // Confirms that the changed variable took effect, so the test worked in its temporary
    // directory and not on the results of whoever runs it.
    QVERIFY(teacher::resultsFilePath().startsWith(tmp->path()));
}

// The class's own settings (the teacher code's salt and hash): each set replaces its value and
// leaves the others, and the file keeps them for the next start.
void tst_store::classSettingsKeptInTheFile() {
    const QString path = tmp->path() + "/results.sqlite";
    const QString odd = "it's; DROP TABLE class_settings; --\n\u00e9";
    {
        teacher::ClassRecord record(path, {});
        std::map<QString, QString> kept{{"x", "y"}};
        QVERIFY(record.classSettings(kept).ok());
        QVERIFY(kept.empty());
        QVERIFY(record.setClassSettings({{"Teacher/CodeSalt", "00ff"}, {"Teacher/CodeHash", odd}})
                    .ok());
        QVERIFY(record.setClassSettings({{"Teacher/CodeSalt", "a1b2"}}).ok());
    }
    const auto again = SqlStore::file(path);
    std::map<QString, QString> kept;
    QVERIFY(again->classSettings(kept).ok());
    QCOMPARE(kept,
             (std::map<QString, QString>{{"Teacher/CodeHash", odd}, {"Teacher/CodeSalt", "a1b2"}}));
}

// Only the results file keeps them: the school's server has no table of them, and another
// machine of the class never fetches them.
// The class's settings reach the other machines of the class; a salt without its hash does not.
void tst_store::classSettingsGoWithTheClass() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);
    QVERIFY(a.addChild("Mia", 1, nullptr).ok());
    QVERIFY(a.setClassSettings({{"Teacher/CodeSalt", "00ff"}}).ok());
    QVERIFY(a.sync().ok());
    QVERIFY(b.sync().ok());
    QCOMPARE(namesOf(b), QStringList({"Mia"}));
    std::map<QString, QString> kept;
    QVERIFY(b.classSettings(kept).ok());
    QVERIFY(kept.empty());
    QCOMPARE(serverCount(server, "SELECT count(*) FROM class_settings"), 1);
    QVERIFY(a.classSettings(kept).ok());
    QCOMPARE(kept.size(), size_t(1));
}

// A lock set here and not yet sent is neither passed over by a newer code fetched from the
// school's server nor holds that code back: the code and each row of the lock are taken in apart.
void tst_store::settingsTakenInApart() {
    const auto file = SqlStore::file(tmp->path() + "/results.sqlite");
    QVERIFY(file->setClassSettings({{"Practice/Locked", "1"}}).ok());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int changed = 0;
    QVERIFY(file->takeInSettings({{"Teacher/CodeSalt", "00ff", now.addSecs(60)},
                                  {"Teacher/CodeHash", "ab", now.addSecs(60)},
                                  {"Practice/Locked", "0", now.addSecs(-60)}},
                                 changed)
                .ok());
    std::map<QString, QString> kept;
    QVERIFY(file->classSettings(kept).ok());
    QCOMPARE(kept, (std::map<QString, QString>{{"Practice/Locked", "1"},
                                               {"Teacher/CodeHash", "ab"},
                                               {"Teacher/CodeSalt", "00ff"}}));
}

// A machine killed in the middle of fetching a class keeps whole batches with their marks: every
// answer up to the marks and none past them, and the next fetch brings the rest, each once.
void tst_store::killedMidFetch() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress server = pg.fresh();
    SqlStore::Outbox sent;
    sent.children.push_back({QUuid::createUuid().toString(QUuid::WithoutBraces), "Ada", 3, false,
                             QDateTime::currentDateTimeUtc()});
    const int many = 3 * SyncedStore::kFetchBatch + 17;
    for (int i = 0; i < many; ++i) {
        AnswerEntry answer = answerFor(sent.children[0].id, i % 1440);
        answer.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sent.answers.push_back(answer);
    }
    QVERIFY(SqlStore::server(server)->receive(sent).ok());

    const QString path = tmp->path() + "/results.sqlite";
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(),
                 {"--fetch", path, server.host, server.database});
    QVERIFY(helper.waitForStarted());
    QVERIFY(helper.waitForReadyRead(30000)); // the first batch taken in, the next under way
    ::kill(pid_t(helper.processId()), SIGKILL);
    helper.waitForFinished();

    auto file = SqlStore::file(path);
    QVERIFY2(file->status().ok(), qPrintable(file->status().error));
    SqlStore::Marks marks;
    QVERIFY(file->marks(server.key(), marks).ok());
    QVERIFY(marks.answers > 0);
    QCOMPARE(answersOf(*file, sent.children[0].id),
             serverCount(server, QStringLiteral("SELECT count(*), 0 FROM answers WHERE seq <= %1")
                                     .arg(marks.answers)));
    file.reset();

    SyncedStore again(SqlStore::file(path), server);
    QVERIFY(again.sync().ok());
    QCOMPARE(answersOf(again, sent.children[0].id), many);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--record") == 0) return recordAnswers(app.arguments().mid(2));
    if (argc > 1 && qstrcmp(argv[1], "--fetch") == 0) return fetchBatches(app.arguments().mid(2));
    tst_store test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store.moc"
