/*
 * Checks how a child's level in Practice is chosen, moved and shown, with answers and moves kept
 * in a real results store. Table-driven tests turn short seed strings into stored entries through
 * Record, ask a LevelKeeper where to start or what a finished round leads to, and compare the
 * result as text. Other tests drive the teacher's grid, the child's page and the practice form
 * over the same store, which reaches them through a ScopedSeam and not as an argument. Seeding
 * order matters, because Record's clock stamps each entry later than the one before, and init
 * gives each row a fresh store, settings and child.
 */
#include "clock/practicelock.h"
#include "fakes.h"
#include "pgcluster.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/levelkeeper.h"
#include "practice/whoispractising.h"
#include "teacher/childlevels.h"
#include "teacher/classtab.h"
#include "teacher/progress.h"
#include "teacher/sqlstore.h"
#include "teacher/teacherview.h"
#include "teaching/exercise.h"
#include "teaching/timetypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::AnswerEntry;
using platform::LevelEntry;
using platform::ResultsStore;
using practice::LevelKeeper;
using practice::Place;
using teaching::Level;
using teaching::TaskKind;

namespace {

// The kinds as the plain ints that the store's entries hold; they match TaskKind::SetClock and
// TaskKind::ReadClock, and the first number in texts such as "0:1".
constexpr int kSet = 0, kRead = 1;

// One time of each type, on a different hour for each answer so that no two are alike.
int timeOf(TimeType type, int n) {
    // Indexed by the TimeType's own number, so the entries must stay in the order of that enum,
    // and a new type needs a minute here or the read runs past the end.
    static const int kMinute[] = {0, 30, 15, 45, 10, 35, 13};
    // Minutes after twelve: n = 2 with a minute of 45 gives 2 * 60 + 45 = 165, a quarter to three.
    // The hour wraps after twelve answers, so n = 13 gives the same time as n = 1.
    return (n % 12) * 60 + kMinute[int(type)];
}

// A seeded record of the class: a results file made through the store, its answers a second
// apart in the order given.
struct Record {
    explicit Record(std::unique_ptr<teacher::SqlStore> made) : store(std::move(made)) {}
    std::unique_ptr<teacher::SqlStore> store;
    // The last time handed out, shared by the answers and moves of all children in this record. It
    // is advanced before use, so the first entry is stamped 09:00:01 and no two entries tie when
    // the store looks for the latest.
    QDateTime clock = QDateTime(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC);

    // Returns the id the store gave the child. The other helpers take this id, not the name.
    QString child(const QString& name) {
        QString id;
        store->addChild(name, 1, &id);
        return id;
    }
    // `right` right answers and then `wrong` wrong ones of the type, at the kind and level.
    void answer(const QString& child, int kind, Level level, TimeType type, int right,
                int wrong = 0) {
        // The right answers are written first, so the wrong ones are the most recent. That matters
        // wherever only the last ten count: 9 right and 3 wrong would leave 7 right among the last
        // ten. To get wrong answers before right ones, call this twice, as typeTalliesAsCounted
        // does.
        for (int i = 0; i < right + wrong; ++i) {
            AnswerEntry a;
            a.child = child;
            a.when = clock = clock.addSecs(1);
            a.kind = kind;
            a.level = int(level);
            a.asked = timeOf(type, i);
            a.answered = QStringLiteral("?");
            a.mistake = i < right ? QStringLiteral("right") : QStringLiteral("hourOffByOne");
            store->recordAnswer(a);
        }
    }
    // Secure at every type the level teaches: ten right of each.
    void secure(const QString& child, int kind, Level level) {
        // Every type has to be covered, as a single type with too few right answers keeps the
        // whole level from being secure.
        for (const TimeType type : teaching::timeTypesOf(level))
            answer(child, kind, level, type, 10);
    }
    // Writes a move straight into the history without asking a LevelKeeper, so a test can set up
    // any past. `how` is one of the LevelEntry constants and decides whether the entry is a level,
    // a teacher's pin or a move still waiting.
    void move(const QString& child, int kind, Level level, QLatin1String how) {
        LevelEntry l;
        l.child = child;
        l.kind = kind;
        l.level = int(level);
        l.how = how;
        l.when = clock = clock.addSecs(1);
        store->recordLevel(l);
    }
    // The child's moves, oldest first: "kind:level by how".
    QStringList moves(const QString& child) {
        std::vector<LevelEntry> all;
        store->levelHistory(child, all);
        QStringList out;
        for (const LevelEntry& l : all)
            out << QStringLiteral("%1:%2 by %3").arg(l.kind).arg(l.level).arg(l.how);
        return out;
    }
};

// Gives a place the same "kind:level" form as the test tables, so Set the clock at Half past reads
// "0:1" and a missing place reads "none".
QString placeText(const std::optional<Place>& p) {
    if (!p) return QStringLiteral("none");
    return QStringLiteral("%1:%2").arg(int(p->kind)).arg(int(p->level));
}

} // namespace

// A child's own level in Practice: where the rounds start, and how the end of a round moves it,
// over a results file on disk.
class tst_levelkeeper : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function, or around
    // each row where a _data function supplies rows.
    void initTestCase();
    void init();
    void cleanup();
    void secureByTimeType_data();
    void secureByTimeType();
    void typeTalliesAsCounted_data();
    void typeTalliesAsCounted();
    void startsAt_data();
    void startsAt();
    void roundEnds_data();
    void roundEnds();
    void gridSaysWhichTypeIsMissing();
    void askingTheTeacherFirst();
    void practiceOpensOnTheChildsLevel();
    void guestKeepsTheTeachersChoice();

  private:
    // Started once for the whole run, unlike the members below, which are rebuilt for each test.
    // When pgUp stays false, only the server row of typeTalliesAsCounted is skipped.
    PgCluster pg;
    bool pgUp = false;
    // Each of these leans on the ones above it: the record's file lies in tmp, and the seam refers
    // to the record's store. Keep this order, since members are destroyed from the last to the
    // first.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<Record> record;
    std::unique_ptr<platform::ScopedSeam<ResultsStore>> seam;
    // Mia's id in the current store, not her name. It is new for each test, so it must not be kept
    // from one to the next.
    QString mia;
};

void tst_levelkeeper::initTestCase() {
    pgUp = pg.start();
    // A warning and not a failure, so that the tests over a results file still run on a machine
    // without PostgreSQL.
    if (!pgUp) qWarning("skipped: %s", qPrintable(pg.why));
}

void tst_levelkeeper::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.25};
    tmp = std::make_unique<QTemporaryDir>();
    record = std::make_unique<Record>(teacher::SqlStore::file(tmp->path() + "/results.sqlite"));
    // Leaves init at once if the file could not be opened, before the seam and the child are made.
    // The cleanup can still run then, because resetting an empty pointer does nothing.
    QVERIFY(record->store->status().ok());
    // From here on, code that asks the platform for its ResultsStore gets this record's store.
    // That is how a LevelKeeper or a form made without arguments sees the seeded entries.
    seam = std::make_unique<platform::ScopedSeam<ResultsStore>>(*record->store);
    mia = record->child(QStringLiteral("Mia"));
}

void tst_levelkeeper::cleanup() {
    // The reverse of init: the seam lets go of the store before the store is destroyed, and the
    // store closes its file before the temporary folder is removed.
    seam.reset();
    record.reset();
    tmp.reset();
    world.reset();
}

void tst_levelkeeper::secureByTimeType_data() {
    QTest::addColumn<int>("level");
    // One count for each type, in the order timeTypesOf gives them. A count of 0 means the type
    // was never answered at all, not that ten answers were wrong.
    QTest::addColumn<QList<int>>("right"); // of the last ten of each of the level's types
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("ten right at o'clock: secure at O'clock")
        << int(Level::OClock) << QList<int>{10} << QStringList{};
    QTest::newRow("eight of ten is enough") << int(Level::OClock) << QList<int>{8} << QStringList{};
    QTest::newRow("seven of ten is not")
        << int(Level::OClock) << QList<int>{7} << QStringList{"O'clock"};
    // Thirty-one right answers of forty, yet not secure: the last type has 1 of 10, and that alone
    // decides.
    QTest::newRow("three quarter-hour types secure, quarter to not")
        << int(Level::Quarters) << QList<int>{10, 10, 10, 1} << QStringList{"Quarter to"};
    QTest::newRow("a type never answered is never secure")
        << int(Level::HalfPast) << QList<int>{10, 0} << QStringList{"Half past"};
}

// Each type on its own: right answers of one type do not make up for another.
void tst_levelkeeper::secureByTimeType() {
    QFETCH(int, level);
    QFETCH(QList<int>, right);
    QFETCH(QStringList, missing);
    const std::vector<TimeType> types = teaching::timeTypesOf(Level(level));
    // The loop below indexes `right` by the position of the type, so a row with too few counts has
    // to stop here.
    QCOMPARE(qsizetype(types.size()), right.size());
    std::vector<teaching::Answered> answers;
    // A count of 7 makes ten answers, the first seven right and the last three wrong; a count of 0
    // makes none.
    for (size_t t = 0; t < types.size(); ++t)
        for (int i = 0; i < (right[t] > 0 ? 10 : 0); ++i)
            answers.push_back({timeOf(types[t], i), i < right[t]});
    // Plenty of right answers of the first type after them change nothing for the others.
    for (int i = 0; i < 30; ++i)
        answers.push_back({timeOf(types[0], i), right[0] >= 8});
    const teaching::Secureness s =
        teaching::secureAt(Level(level), teaching::typeTalliesOf(answers));
    QStringList named;
    for (const TimeType type : s.missing)
        named << teaching::timeTypeName(type);
    QCOMPARE(named, missing);
    QCOMPARE(s.secure, missing.isEmpty());
}

void tst_levelkeeper::typeTalliesAsCounted_data() {
    QTest::addColumn<bool>("server");
    QTest::newRow("in a results file") << false;
    QTest::newRow("on the school's server") << true;
}

// The store's own count of each type's last answers agrees with the one worked out from every
// answer: only the last ten of a type count, each cell and type apart.
void tst_levelkeeper::typeTalliesAsCounted() {
    QFETCH(bool, server);
    if (server && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    // A store of its own beside the fixture's, so Mia is not in it and the tallies below come from
    // Ben and Ada alone.
    Record r(server ? teacher::SqlStore::server(pg.fresh())
                    : teacher::SqlStore::file(tmp->path() + "/other.sqlite"));
    QVERIFY2(r.store->status().ok(), qPrintable(r.store->status().error));
    const QString ben = r.child(QStringLiteral("Ben")), ada = r.child(QStringLiteral("Ada"));
    // Twelve wrong and then nine right: the last ten are one wrong and nine right, hence 9 of 10
    // further down. Counting all of them would give 9 of 21.
    r.answer(ben, kSet, Level::Quarters, TimeType::QuarterTo, 0, 12);
    r.answer(ben, kSet, Level::Quarters, TimeType::QuarterTo, 9, 0);
    r.answer(ben, kSet, Level::Quarters, TimeType::OClock, 3, 1);
    r.answer(ben, kRead, Level::AnyMinute, TimeType::AnyMinute, 2, 2);
    r.answer(ada, kSet, Level::OClock, TimeType::OClock, 5, 0);
    // The children, then how many kinds and how many levels to cover, counted from 0. With 3 and 5
    // all the cells seeded above are included.
    const ResultsStore::Cells cells{{ben, ada}, 3, 5};
    std::vector<platform::RecentTally> counted, read;
    QVERIFY(r.store->typeTallies(10, cells, counted).ok());
    // Naming the base class switches off virtual dispatch, so this runs ResultsStore's own version
    // on the same data, while the call above runs the one SqlStore provides.
    QVERIFY(r.store->ResultsStore::typeTallies(10, cells, read).ok());
    const auto text = [](std::vector<platform::RecentTally> tallies) {
        QStringList out;
        for (const platform::RecentTally& t : tallies)
            out << QStringLiteral("%1 %2.%3 type %4: %5/%6")
                       .arg(t.child.left(4))
                       .arg(t.kind)
                       .arg(t.level)
                       .arg(t.type)
                       .arg(t.right)
                       .arg(t.answered);
        // Sorted because the two versions may list their tallies in different orders, and only the
        // contents have to agree.
        out.sort();
        return out;
    };
    QCOMPARE(text(counted), text(read));
    // Ben has quarter to and o'clock at Quarter hours and any minute at kind 1; Ada has o'clock.
    // Types without answers get no tally, so the count is 4.
    QCOMPARE(counted.size(), size_t(4));
    const auto quarterTo = std::find_if(counted.begin(), counted.end(), [&](const auto& t) {
        return t.child == ben && t.type == int(TimeType::QuarterTo);
    });
    QVERIFY(quarterTo != counted.end());
    QCOMPARE(quarterTo->answered, 10);
    QCOMPARE(quarterTo->right, 9);
    QVERIFY(r.store->typeTallies(10, {{ben}, 1, 5}, counted).ok()); // Set the clock only
    // Ben's two types at Quarter hours remain; his kind 1 answers and Ada's are left out. As
    // `counted` is passed in again, this also needs the call to replace the four old tallies and
    // not add to them.
    QCOMPARE(counted.size(), size_t(2));
}

void tst_levelkeeper::startsAt_data() {
    // Steps split by ", ", each a word followed by a kind and a level where it needs them: "secure
    // 0 1" is Set the clock, Half past. The steps are stored in the order written, so the last one
    // is the latest.
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("place"); // kind:level, or none
    QTest::newRow("no answers, no level: Set the clock, O'clock") << ""
                                                                  << "0:0";
    QTest::newRow("secure at O'clock: Half past") << "secure 0 0"
                                                  << "0:1";
    QTest::newRow("secure at O'clock, learning Half past: Half past") << "secure 0 0, learning 0 1"
                                                                      << "0:1";
    // Kind 1 was answered last, so it is the kind to go on with, and its level 0 is already
    // secure, which leaves 1:1. With the steps in another order the kind could differ.
    QTest::newRow("last practised Read the clock: its first level not secure")
        << "secure 0 0, secure 0 1, secure 1 0"
        << "1:1";
    QTest::newRow("a stored level wins over the answers") << "secure 0 0, level 1 3"
                                                          << "1:3";
    QTest::newRow("the latest move's kind") << "level 1 3, level 2 2"
                                            << "2:2";
    // Both entries are in the history and the waiting one is the later, so simply taking the
    // latest entry would give 0:2.
    QTest::newRow("a move that waits for the teacher is no level yet") << "level 0 1, asked 0 2"
                                                                       << "0:1";
    QTest::newRow("the class's lock decides") << "secure 0 0, lock"
                                              << "none";
}

void tst_levelkeeper::startsAt() {
    QFETCH(QString, seed);
    QFETCH(QString, place);
    // An empty seed has to give no steps at all; without SkipEmptyParts the split would yield one
    // empty step.
    for (const QString& step : seed.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ');
        if (w[0] == "secure") record->secure(mia, w[1].toInt(), Level(w[2].toInt()));
        if (w[0] == "learning")
            record->answer(mia, w[1].toInt(), Level(w[2].toInt()), TimeType::HalfPast, 3, 3);
        if (w[0] == "level")
            record->move(mia, w[1].toInt(), Level(w[2].toInt()), LevelEntry::kByProgram);
        if (w[0] == "asked")
            record->move(mia, w[1].toInt(), Level(w[2].toInt()), LevelEntry::kAsked);
        if (w[0] == "lock") world->settings.flags[QStringLiteral("Practice/Locked")] = true;
    }
    LevelKeeper keeper;
    QCOMPARE(placeText(keeper.startFor(mia)), place);
}

void tst_levelkeeper::roundEnds_data() {
    QTest::addColumn<QString>("seed");
    // "0:2 2 9 2" is three rounds at Set the clock, Quarter hours, with 2, 9 and 2 right at the
    // first try.
    QTest::addColumn<QString>("round"); // kind:level, and the first tries of each round played
    QTest::addColumn<QString>("next");  // where the last round's end moved the level; none
    QTest::addColumn<QString>("said");  // part of what the end of the last round says
    // The whole history afterwards, with any move the seed made, so an unwanted extra entry fails
    // the row as well.
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("secure at Half past: on to Quarter hours")
        << "secure 0 1"
        << "0:1 10"
        << "0:2"
        << "Well done! You know Half past now." << QStringList{"0:2 by program"};
    // There is no level above Any minute, so the move goes to the next kind. Level 0 of that kind
    // is already secure and is passed over, which gives 1:1 and not 1:0.
    QTest::newRow("secure at Any minute: the next kind, at its first level not secure")
        << "secure 0 4, secure 1 0"
        << "0:4 10"
        << "1:1"
        << "Next round: Read the clock, Half past" << QStringList{"1:1 by program"};
    QTest::newRow("three quarter types secure, quarter to not: stays") << "quarters but quarter to"
                                                                       << "0:2 9"
                                                                       << "none"
                                                                       << "" << QStringList{};
    QTest::newRow("one weak round: stays") << ""
                                           << "0:2 2"
                                           << "none"
                                           << "" << QStringList{};
    QTest::newRow("struggling: two weak rounds in a row step back, kindly")
        << ""
        << "0:2 2 4"
        << "0:1"
        << "Quarter hours is still tricky, and that is fine." << QStringList{"0:1 by program"};
    QTest::newRow("a good round between two weak ones: stays") << ""
                                                               << "0:2 2 9 2"
                                                               << "none"
                                                               << "" << QStringList{};
    QTest::newRow("half right is not weak") << ""
                                            << "0:2 5 5"
                                            << "none"
                                            << "" << QStringList{};
    // The one move expected is the seeded pin itself. Without the pin the same answers would lead
    // on to 0:2, as in the first row.
    QTest::newRow("pinned by the teacher: never moved on") << "secure 0 1, pinned 0 1"
                                                           << "0:1 10"
                                                           << "none"
                                                           << "" << QStringList{"0:1 by teacher"};
    QTest::newRow("pinned by the teacher: never moved back") << "pinned 0 2"
                                                             << "0:2 1 1"
                                                             << "none"
                                                             << "" << QStringList{"0:2 by teacher"};
    // Two good rounds but one entry: while a move is waiting, a second round must not ask for it
    // again. `next` is none because the child stays where she is until the teacher answers.
    QTest::newRow("asks the teacher first: the move waits")
        << "secure 0 1, asks"
        << "0:1 10 10"
        << "none"
        << "Your teacher will choose" << QStringList{"0:2 by asked"};
    QTest::newRow("the class's lock wins") << "secure 0 1, lock"
                                           << "0:1 10"
                                           << "none"
                                           << "" << QStringList{};
}

void tst_levelkeeper::roundEnds() {
    QFETCH(QString, seed);
    QFETCH(QString, round);
    QFETCH(QString, next);
    QFETCH(QString, said);
    QFETCH(QStringList, moves);
    for (const QString& step : seed.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ');
        if (w[0] == "secure") record->secure(mia, w[1].toInt(), Level(w[2].toInt()));
        if (w[0] == "pinned")
            record->move(mia, w[1].toInt(), Level(w[2].toInt()), LevelEntry::kByTeacher);
        if (w[0] == "lock") world->settings.flags[QStringLiteral("Practice/Locked")] = true;
        if (w[0] == "asks") record->store->setClassSettings({{practicelock::kAsksName, "1"}});
        // Just the first word of "quarters but quarter to" is looked at. Quarter to gets 1 right
        // and 7 wrong, and the other three types ten right each.
        if (w[0] == "quarters") {
            for (const TimeType t : {TimeType::OClock, TimeType::HalfPast, TimeType::QuarterPast})
                record->answer(mia, kSet, Level::Quarters, t, 10);
            record->answer(mia, kSet, Level::Quarters, TimeType::QuarterTo, 1, 7);
        }
    }
    const QStringList r = round.split(' ');
    // Splits "0:2" at the colon into kind 0 and level 2.
    const Place at{TaskKind(r[0].section(':', 0, 0).toInt()), Level(r[0].section(':', 1).toInt())};
    LevelKeeper keeper;
    LevelKeeper::Outcome out;
    // One keeper takes all the rounds of the row, and `out` holds the last outcome alone: for "0:2
    // 2 4" that is what followed the 4. The rounds pass in counts and store no answers, so whether
    // a level is secure rests on the seed.
    for (int i = 1; i < r.size(); ++i)
        out = keeper.roundDone(mia, at, r[i].toInt(), teaching::kRoundLength);
    QCOMPARE(placeText(out.next), next);
    // An empty `said` means that nothing may be said. It needs its own check because every string
    // contains the empty string, so the test below would pass on any text.
    if (said.isEmpty())
        QVERIFY2(out.said.isEmpty(), qPrintable(out.said));
    else
        QVERIFY2(out.said.contains(said), qPrintable(out.said));
    QCOMPARE(record->moves(mia), moves);
}

// Secure at o'clock, half past and quarter past but not at quarter to: the cell is not secure,
// and says which type it lacks.
void tst_levelkeeper::gridSaysWhichTypeIsMissing() {
    for (const TimeType t : {TimeType::OClock, TimeType::HalfPast, TimeType::QuarterPast})
        record->answer(mia, kSet, Level::Quarters, t, 10);
    record->answer(mia, kSet, Level::Quarters, TimeType::QuarterTo, 1, 7);
    record->secure(mia, kSet, Level::HalfPast);
    record->move(mia, kSet, Level::Quarters, LevelEntry::kByProgram);
    // Made before the tab that is given it, and so destroyed after it. Its `say` gets an empty
    // function, as the messages do not matter here.
    teacher::TeacherView view;
    view.say = [](const QString&) {};
    teacher::ClassTab tab(view, nullptr);
    std::vector<platform::ChildEntry> children;
    QVERIFY(record->store->children(children).ok());
    tab.fillGrid(children);
    // The column is the level's own number, here 2.
    QTableWidgetItem* quarters = tab.grdClass->item(1, int(Level::Quarters));
    QCOMPARE(quarters->data(Qt::UserRole).toInt(), int(teacher::Sureness::Learning));
    QCOMPARE(quarters->data(teacher::ClassTab::kMissingRole).toStringList(),
             QStringList{"Quarter to"});
    QVERIFY2(quarters->toolTip().contains("Not yet secure at: Quarter to"),
             qPrintable(quarters->toolTip()));
    // One right and seven wrong were seeded, so the tally is out of 8; ten is the most that count,
    // not a number that is always reached.
    QVERIFY2(quarters->toolTip().contains("Quarter to: 1 of 8 answers right"),
             qPrintable(quarters->toolTip()));
    QVERIFY(quarters->data(teacher::ClassTab::kLevelRole).toBool()); // her own level
    QTableWidgetItem* halfPast = tab.grdClass->item(1, int(Level::HalfPast));
    QCOMPARE(halfPast->data(Qt::UserRole).toInt(), int(teacher::Sureness::Secure));
    QVERIFY(halfPast->data(teacher::ClassTab::kMissingRole).toStringList().isEmpty());
}

// While the class asks the teacher first, the move Practice would make waits on the child's page
// until the teacher accepts it; then it is the child's level.
void tst_levelkeeper::askingTheTeacherFirst() {
    record->store->setClassSettings({{practicelock::kAsksName, "1"}});
    record->secure(mia, kSet, Level::OClock);
    LevelKeeper keeper;
    QCOMPARE(placeText(keeper.startFor(mia)), "0:1"); // no level yet: by her answers
    // Stores a level below the one her answers point to. From now on the stored level decides, so
    // a start at 0:0 after the round shows that the move is waiting and was not made.
    record->move(mia, kSet, Level::OClock, LevelEntry::kByProgram);
    keeper.roundDone(mia, {TaskKind::SetClock, Level::OClock}, 10, 10);
    QCOMPARE(placeText(keeper.startFor(mia)), "0:0");
    QString said;
    teacher::TeacherView view;
    view.say = [&said](const QString& line) { said = line; };
    teacher::ChildLevels page(view, nullptr);
    page.showChild(mia);
    // isHidden() gives the label's own state. isVisible() would be false here whatever the page
    // decided, unless the page itself were on the screen.
    QVERIFY(!page.lblWaiting->isHidden());
    QVERIFY2(page.lblWaiting->text().contains("Set the clock, Half past"),
             qPrintable(page.lblWaiting->text()));
    page.cmdAccept->click();
    QVERIFY(page.lblWaiting->isHidden());
    QCOMPARE(placeText(keeper.startFor(mia)), "0:1");
    // Accepting adds a new entry and leaves the "asked" one in the history, which is why there are
    // three.
    QCOMPARE(record->moves(mia), (QStringList{"0:0 by program", "0:1 by asked", "0:1 by program"}));
    QCOMPARE(page.lstMoves->count(), 3); // every move, with when
    // The newest move is at the top: the oldest of the three is to O'clock and would not contain
    // this text.
    QVERIFY2(page.lstMoves->item(0)->text().contains("Half past"),
             qPrintable(page.lstMoves->item(0)->text()));
    // Pinned by hand: the page says so, and letting it move on again is offered.
    page.cboPinLevel->setCurrentIndex(int(Level::FiveMinutes));
    page.cmdPin->click();
    QVERIFY(page.lblLevels->text().contains("Five minutes"));
    QVERIFY(page.cmdUnpin->isEnabled());
    QCOMPARE(record->moves(mia).last(), "0:3 by teacher");
}

// A child secure at O'clock opens Practice at Half past; a round there that makes her secure
// says so and the next round is at Quarter hours.
void tst_levelkeeper::practiceOpensOnTheChildsLevel() {
    record->secure(mia, kSet, Level::OClock);
    for (const TimeType t : {TimeType::OClock, TimeType::HalfPast})
        record->answer(mia, kSet, Level::HalfPast, t, 7); // not yet secure there
    // The teacher's setting names the other kind on purpose, so finding Set the clock chosen below
    // shows that the child's own place overrides it.
    world->settings.numbers[QStringLiteral("Practice/Kind")] = int(TaskKind::ReadClock);
    frmPractice w;
    w.setUp();
    for (ChildButton* b : w.who()->buttons())
        if (b->text() == "Mia") b->click();
    QCOMPARE(w.practising().name, "Mia");
    QVERIFY(w.optSetClock->isChecked());
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::HalfPast));
    QCOMPARE(w.round().front().kind, TaskKind::SetClock);
    // Sets the hands to the right answer, checks, then goes on, in that order for each exercise.
    // After the last one current() equals kRoundLength, one past the end, so round() must not be
    // indexed with it until a new round starts. These answers come on top of seven right of each
    // type and make Half past secure.
    for (int i = 0; i < teaching::kRoundLength; ++i) {
        w.setHands(teaching::handsOf(w.round()[w.current()].answer()));
        w.cmdCheck->click();
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), teaching::kRoundLength);
    QVERIFY2(w.reward().Feedback.Caption.contains("Well done! You know Half past now."),
             qPrintable(w.reward().Feedback.Caption));
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::Quarters));
    QVERIFY(w.chkGeared->isChecked()); // as the teacher's choice of Quarter hours would have it
    w.cmdNext->click();                // New Round
    QCOMPARE(w.current(), 0);
    // The level Half past teaches only o'clock and half past, so a quarter to or quarter past
    // shows that the new round was really dealt at Quarter hours and that more than the box has
    // changed.
    QVERIFY(std::any_of(w.round().begin(), w.round().end(), [](const teaching::Exercise& e) {
        return TimeOfDay(e.time).type() == TimeType::QuarterTo ||
               TimeOfDay(e.time).type() == TimeType::QuarterPast;
    }));
}

// A guest after a child starts where the teacher's choice is, as before, and moves nothing.
void tst_levelkeeper::guestKeepsTheTeachersChoice() {
    // Differs from the settings below in both kind and level, so each check can tell whose choice
    // is in force.
    record->move(mia, kSet, Level::FiveMinutes, LevelEntry::kByProgram);
    world->settings.numbers[QStringLiteral("Practice/Kind")] = int(TaskKind::ReadClock);
    world->settings.numbers[QStringLiteral("Practice/Level")] = int(Level::HalfPast);
    frmPractice w;
    w.setUp();
    // The first button is hers because she is the only child in the store.
    w.who()->buttons()[0]->click(); // Mia
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::FiveMinutes));
    w.cmdWho->click();
    w.who()->guestButton()->click();
    QVERIFY(w.practising().id.isEmpty());
    // The teacher's kind and level are back after Mia's turn, so opening at her level must not
    // have replaced them for the next person.
    QVERIFY(w.optReadClock->isChecked());
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::HalfPast));
    QCOMPARE(w.round().front().kind, TaskKind::ReadClock);
    LevelKeeper keeper;
    // A guest has an empty id. Even a perfect round then says nothing, and the check after it
    // shows that no move was written to Mia's history either.
    QCOMPARE(keeper.roundDone(QString(), {TaskKind::ReadClock, Level::HalfPast}, 10, 10).said,
             QString());
    QCOMPARE(record->moves(mia), QStringList{"0:3 by program"});
}

// Supplies main() with the application object that the widgets need. The class with Q_OBJECT is
// defined in this .cpp and not in a header, so its moc output has to be included after it, or the
// test would not link.
QTEST_MAIN(tst_levelkeeper)
#include "tst_levelkeeper.moc"
