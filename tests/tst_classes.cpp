#include "clock/practicelock.h"
#include "platform/settings.h"
#include "teacher/classexport.h"
#include "teacher/schema.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teacher/teachercode.h"
#include "tests/pgcluster.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::AnswerEntry;
using platform::ChildEntry;
using platform::ResultsStore;
using teacher::ServerAddress;
using teacher::SqlStore;
using teacher::SyncedStore;

namespace {

const QString kSalt = QStringLiteral("Teacher/CodeSalt");
const QString kHash = QStringLiteral("Teacher/CodeHash");

ServerAddress ofClass(ServerAddress server, const QString& name) {
    server.className = name;
    return server;
}

QStringList namesOf(ResultsStore& store) {
    std::vector<ChildEntry> children;
    store.children(children);
    QStringList names;
    for (const ChildEntry& c : children)
        names << c.name;
    return names;
}

void setCode(ResultsStore& store, const QString& code) {
    const teacher::KeptCode made = teacher::TeacherCode::make(code);
    QVERIFY(store.setClassSettings({{kSalt, made.salt}, {kHash, made.hash}}).ok());
}

bool codeIs(ResultsStore& store, const QString& code) {
    std::map<QString, QString> kept;
    store.classSettings(kept);
    return teacher::TeacherCode::matches({kept[kSalt], kept[kHash]}, code);
}

AnswerEntry answerFor(const QString& child, int asked) {
    AnswerEntry a;
    a.child = child;
    a.when = QDateTime(QDate(2026, 10, 5), QTime(9, 30), Qt::UTC).addSecs(asked);
    a.kind = 1;
    a.level = 2;
    a.asked = asked;
    a.answered = QStringLiteral("3:15");
    a.mistake = QStringLiteral("right");
    return a;
}

// Every row a results file holds, whichever class: what a machine ever received.
int rowsIn(const QString& path, const QString& table) {
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (q.exec("SELECT count(*) FROM " + table) && q.next()) n = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("peek");
    return n;
}

// One machine's horavio.conf, empty: the lock is the class record's.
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

} // namespace

// A school's classes side by side in one record: each machine shows, sends and fetches its own.
class tst_classes : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void classesKeptApartOnTheServer();
    void batchesOfAnotherClassPassedOver();
    void unnamedMachineTakesTheOneClass_data();
    void unnamedMachineTakesTheOneClass();
    void classGivenAName();
    void nameInUseRefused();
    void exportShowsTheClassOnly();
    void earlierFileIsTheOneClass();

  private:
    PgCluster pg;
    bool pgUp = false;
    std::unique_ptr<QTemporaryDir> tmp;
    QString path(const QString& name) const { return tmp->path() + "/" + name + ".sqlite"; }
};

void tst_classes::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) qWarning("skipped: %s", qPrintable(pg.why));
}

void tst_classes::init() {
    tmp = std::make_unique<QTemporaryDir>();
    const QString name = QTest::currentTestFunction();
    const bool needsServer = name != QLatin1String("nameInUseRefused") &&
                             name != QLatin1String("exportShowsTheClassOnly") &&
                             name != QLatin1String("earlierFileIsTheOneClass");
    if (needsServer && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
}

void tst_classes::cleanup() {
    tmp.reset();
}

// Two machines of 2A and one of 2B: 2A's list, code, lock and answers reach 2A's other machine,
// and never 2B's, which keeps its own.
void tst_classes::classesKeptApartOnTheServer() {
    const ServerAddress server = pg.fresh();
    SyncedStore a1(SqlStore::file(path("a1")), ofClass(server, "2A"));
    SyncedStore a2(SqlStore::file(path("a2")), ofClass(server, "2A"));
    SyncedStore b(SqlStore::file(path("b")), ofClass(server, "2B"));
    MemorySettings onA1, onA2, onB;
    QString mia;
    QVERIFY(a1.addChild("Mia", 1, &mia).ok());
    AnswerEntry answer = answerFor(mia, 0);
    QVERIFY(a1.recordAnswer(answer).ok());
    setCode(a1, "4721");
    QVERIFY(practicelock::write(onA1, a1, {true, 1, 2}).isEmpty());
    QVERIFY(b.addChild("Ben", 2, nullptr).ok());
    setCode(b, "1111");
    for (ResultsStore* store : {&a1, &b})
        QVERIFY(store->sync().ok());

    QVERIFY(a2.sync().ok());
    QCOMPARE(namesOf(a2), QStringList{"Mia"});
    QVERIFY(codeIs(a2, "4721"));
    QCOMPARE(practicelock::read(onA2, a2), (practicelock::Lock{true, 1, 2}));
    std::vector<AnswerEntry> answers;
    QVERIFY(a2.answers(mia, answers).ok());
    QCOMPARE(answers.size(), size_t(1));

    QVERIFY(b.sync().ok());
    QCOMPARE(namesOf(b), QStringList{"Ben"});
    QVERIFY(codeIs(b, "1111"));
    QCOMPARE(practicelock::read(onB, b), practicelock::Lock{});
    QCOMPARE(b.serverState().classes, (std::vector<QString>{"2B", "2A"}));
    // 2A's answers are not fetched only to be passed over: they never come.
    QCOMPARE(b.serverState().unreadable, 0);
    // Nothing of 2A's ever reached the file of 2B's machine, not even kept out of sight.
    QCOMPARE(rowsIn(path("b"), "children"), 1);
    QCOMPARE(rowsIn(path("b"), "answers"), 0);
    QCOMPARE(rowsIn(path("b"), "class_settings"), 2);

    // A code changed on 2A's second machine reaches the first, and 2B keeps its own.
    setCode(a2, "0909");
    QVERIFY(a2.sync().ok());
    QVERIFY(a1.sync().ok());
    QVERIFY(b.sync().ok());
    QVERIFY(codeIs(a1, "0909"));
    QVERIFY(codeIs(b, "1111"));

    // The file knows it has fetched 2A, not that it has fetched a class it never joined: there
    // the teacher's view waits for the class's own code rather than offer a new one.
    QVERIFY(SyncedStore(SqlStore::file(path("a2")), ofClass(server, "2A")).serverState().fetched);
    QVERIFY(!SyncedStore(SqlStore::file(path("a2")), ofClass(server, "2C")).serverState().fetched);
}

// A batch of the server's rows that are all another class's moves the marks past them, and the
// class's own rows after them still come: nothing of 2B's is read, nothing of 2A's is missed.
void tst_classes::batchesOfAnotherClassPassedOver() {
    const ServerAddress server = pg.fresh();
    QString mia, ben;
    SyncedStore b(SqlStore::file(path("b")), ofClass(server, "2B"));
    QVERIFY(b.addChild("Ben", 2, &ben).ok());
    for (int i = 0; i < 7; ++i) {
        AnswerEntry answer = answerFor(ben, i);
        QVERIFY(b.recordAnswer(answer).ok());
    }
    SyncedStore a(SqlStore::file(path("a")), ofClass(server, "2A"));
    QVERIFY(a.addChild("Mia", 1, &mia).ok());
    for (int i = 0; i < 2; ++i) {
        AnswerEntry answer = answerFor(mia, i);
        QVERIFY(a.recordAnswer(answer).ok());
    }
    auto remote = SqlStore::server(ofClass(server, "2A"));
    SqlStore::Marks marks;
    int batches = 0, answers = 0;
    for (SqlStore::Fetched in; batches < 10; ++batches) {
        QVERIFY(remote->fetch(marks, 3, in).ok());
        for (const AnswerEntry& got : in.rows.answers)
            QCOMPARE(got.child, mia);
        answers += int(in.rows.answers.size());
        QCOMPARE(in.unreadableRows, 0);
        marks = in.upTo;
        if (!in.more) break;
    }
    QCOMPARE(marks.answers, 9);
    QCOMPARE(answers, 2);
    QCOMPARE(batches, 3); // 3 of 2B's, then 3 of 2B's, then 2B's last and 2A's two
}

void tst_classes::unnamedMachineTakesTheOneClass_data() {
    QTest::addColumn<QStringList>("classes"); // on the server, before the machine joins
    QTest::addColumn<QStringList>("shown");   // the children the machine naming none shows
    QTest::newRow("one named class: it") << QStringList{"2A"} << QStringList{"Child of 2A"};
    QTest::newRow("the one class of before, without a name: it")
        << QStringList{""} << QStringList{"Child of the class"};
    QTest::newRow("two classes: neither, until one is named")
        << QStringList{"2A", "2B"} << QStringList{};
}

void tst_classes::unnamedMachineTakesTheOneClass() {
    QFETCH(QStringList, classes);
    QFETCH(QStringList, shown);
    const ServerAddress server = pg.fresh();
    for (const QString& name : classes) {
        SyncedStore there(SqlStore::file(path("there" + name)), ofClass(server, name));
        QVERIFY(
            there.addChild("Child of " + (name.isEmpty() ? "the class" : name), 1, nullptr).ok());
        setCode(there, "4721");
        QVERIFY(there.sync().ok());
    }
    SyncedStore here(SqlStore::file(path("here")), server);
    QVERIFY(here.sync().ok());
    QCOMPARE(namesOf(here), shown);
    QCOMPARE(here.className(), classes.size() == 1 ? classes.front() : QString());
    QCOMPARE(codeIs(here, "4721"), classes.size() == 1);
    // A child added here joins that class, and reaches its other machines.
    QVERIFY(here.addChild("New", 2, nullptr).ok());
    QVERIFY(here.sync().ok());
    if (classes.size() != 1) return;
    SyncedStore other(SqlStore::file(path("other")), ofClass(server, classes.front()));
    QVERIFY(other.sync().ok());
    QCOMPARE(namesOf(other), shown + QStringList{"New"});
}

// The one class of an earlier record gets a name on one machine: its children and code go to
// the server under it, and the class's other machines, naming none, follow it there.
void tst_classes::classGivenAName() {
    const ServerAddress server = pg.fresh();
    SyncedStore a(SqlStore::file(path("a")), server);
    SyncedStore c(SqlStore::file(path("c")), server);
    QVERIFY(a.addChild("Mia", 1, nullptr).ok());
    setCode(a, "4721");
    QVERIFY(a.sync().ok());
    QVERIFY(c.sync().ok());
    QCOMPARE(c.className(), QString());

    QVERIFY(a.nameClass("2A").ok());
    QCOMPARE(a.className(), "2A");
    QCOMPARE(namesOf(a), QStringList{"Mia"});
    QVERIFY(codeIs(a, "4721"));
    QVERIFY(a.sync().ok());
    QCOMPARE(a.waiting(), 0);

    QVERIFY(c.sync().ok());
    QCOMPARE(c.className(), "2A");
    QCOMPARE(namesOf(c), QStringList{"Mia"});
    QVERIFY(codeIs(c, "4721"));
    SyncedStore named(SqlStore::file(path("named")), ofClass(server, "2A"));
    QVERIFY(named.sync().ok());
    QCOMPARE(namesOf(named), QStringList{"Mia"});
    QVERIFY(codeIs(named, "4721"));
}

void tst_classes::nameInUseRefused() {
    auto store = SqlStore::file(path("here"));
    store->setClassName("2B");
    QVERIFY(store->addChild("Ben", 1, nullptr).ok());
    store->setClassName("");
    QCOMPARE(store->className(), "2B"); // the one class the file holds
    store->setClassName("2A");
    QVERIFY(store->addChild("Mia", 1, nullptr).ok());
    QVERIFY(!store->nameClass("2B").ok());
    QVERIFY(!store->nameClass(" ").ok());
    QCOMPARE(namesOf(*store), QStringList{"Mia"});
    std::vector<QString> names;
    QVERIFY(store->classNames(names).ok());
    QCOMPARE(names, (std::vector<QString>{"2A", "2B"}));
    store->setClassName("");
    QCOMPARE(store->className(), QString()); // two classes, none named
    QVERIFY(namesOf(*store).isEmpty());
}

// The export is the class's: another class's answers in the same file stay out of it.
void tst_classes::exportShowsTheClassOnly() {
    auto store = SqlStore::file(path("here"));
    for (const char* name : {"2A", "2B"}) {
        store->setClassName(name);
        QString id;
        QVERIFY(store->addChild(QString("Child of ") + name, 1, &id).ok());
        AnswerEntry answer = answerFor(id, 0);
        QVERIFY(store->recordAnswer(answer).ok());
    }
    store->setClassName("2A");
    const QStringList lines = teacher::ClassExport::lines(*store);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[1].contains("Child of 2A"), qPrintable(lines[1]));
}

// A file of the layout before classes had names: its children and settings are the one class,
// with no name, and nothing in it is lost.
void tst_classes::earlierFileIsTheOneClass() {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "earlier");
        db.setDatabaseName(path("earlier"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const teacher::Migration& step : teacher::migrations()) {
            if (step.version > 5) break;
            for (const char* sql : step.sqlite)
                QVERIFY2(q.exec(sql), sql);
        }
        QVERIFY(q.exec("UPDATE schema_version SET version = 5"));
        QVERIFY(q.exec("INSERT INTO children (uid, name, picture, added) VALUES "
                       "('c1', 'Mia', 1, '2026-09-01T08:00:00.000Z')"));
        QVERIFY(q.exec("INSERT INTO class_settings (name, value) VALUES ('" +
                       practicelock::kOnName + "', '1')"));
    }
    QSqlDatabase::removeDatabase("earlier");
    auto store = SqlStore::file(path("earlier"));
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    QCOMPARE(store->className(), QString());
    QCOMPARE(namesOf(*store), QStringList{"Mia"});
    std::map<QString, QString> kept;
    QVERIFY(store->classSettings(kept).ok());
    QCOMPARE(kept[practicelock::kOnName], "1");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tst_classes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classes.moc"
