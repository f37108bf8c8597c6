#include "clock/settingkeys.h"
#include "platform/resultsstore.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"
#include "teacher/sqlstore.h"
#include "tests/fakes.h"
#include "tests/pgcluster.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using teacher::CodeKeeper;
using teacher::ServerAddress;

namespace {

const QString kList = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/classlist_semicolon_bom.csv");
const QString kOtherList = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/classlist_latin1.csv");

// One computer's user, as a school's script runs the built program for it: a home of its own,
// and horavio.conf naming the school's server, if any.
class Computer {
  public:
    explicit Computer(const ServerAddress& server = {}) : server(server) {
        QDir().mkpath(home.path() + "/configdirs");
        if (!server.set()) return;
        QDir().mkpath(home.path() + "/config/org.horavio.Horavio");
        QFile conf(home.path() + "/config/org.horavio.Horavio/horavio.conf");
        conf.open(QIODevice::WriteOnly);
        conf.write(QStringLiteral("[Results]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n")
                       .arg(server.host)
                       .arg(server.port)
                       .arg(server.database, server.user)
                       .toUtf8());
    }
    // The exit status, -1 for a crash.
    int run(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_CONFIG_DIRS", home.path() + "/configdirs");
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_ALL", "C.UTF-8");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HORAVIO_PROGRAM), args);
        if (!p.waitForFinished(60000)) return -2;
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString file() const { return home.path() + "/data/org.horavio.Horavio/results.sqlite"; }
    int childrenHere() {
        std::vector<platform::ChildEntry> children;
        teacher::SqlStore::file(file())->children(children);
        return int(children.size());
    }
    // The teacher's view's question on this computer, its horavio.conf as given.
    CodeKeeper::Ask ask(FakeSettings& conf) {
        teacher::ClassRecord record(file(), server, true);
        if (server.set()) record.sync();
        return CodeKeeper(conf, record).ask();
    }

    QTemporaryDir home;
    ServerAddress server;
    QString out, err;
};

// A server that is not there: a socket folder with nothing in it.
ServerAddress away(const QTemporaryDir& dir) {
    ServerAddress a;
    a.host = dir.path();
    a.database = "horavio";
    a.user = "horavio";
    a.connectSeconds = 1;
    return a;
}

} // namespace

// A class list imported, and the class reported on, from the command line on the computers of
// a class, with and without the school's server.
class tst_importserver : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void importedClassAsksForACode_data();
    void importedClassAsksForACode();
    void classWithACodeKeepsIt();
    void classOfOldChildrenStaysClosed();
    void secondComputerAddsNobodyTwice();
    void serverAwayAddsNothing();
    void reportFetchesTheClassFirst();
    void runsWithAServerEndCleanly();

  private:
    PgCluster pg;
    bool pgUp = false;
};

void tst_importserver::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) qWarning("PostgreSQL tests are skipped: %s", qPrintable(pg.why));
}

void tst_importserver::cleanupTestCase() {
    pg.stop();
}

void tst_importserver::importedClassAsksForACode_data() {
    QTest::addColumn<bool>("server");
    QTest::newRow("a computer on its own") << false;
    QTest::newRow("with the school's server, asked on another computer") << true;
}

// A class that a list made, before anyone chose a code, asks for one as an empty class does.
void tst_importserver::importedClassAsksForACode() {
    QFETCH(bool, server);
    if (server && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress address = server ? pg.fresh() : ServerAddress();
    Computer office(address);
    QCOMPARE(office.run({"--import-class", kList}), 0);
    QVERIFY2(office.out.startsWith("3 children added"), qPrintable(office.out + office.err));
    Computer classroom(address);
    Computer& asked = server ? classroom : office;
    FakeSettings noCode;
    QCOMPARE(asked.ask(noCode), CodeKeeper::Ask::Choose);
    // Once a code is chosen, the class keeps it: the mark is spent.
    {
        teacher::ClassRecord record(asked.file(), address, true);
        if (server) record.sync();
        QString trouble;
        QVERIFY(CodeKeeper(noCode, record).choose("4711", &trouble));
        if (server) QVERIFY(record.sync().ok());
    }
    FakeSettings emptied; // horavio.conf deleted afterwards
    QCOMPARE(asked.ask(emptied), CodeKeeper::Ask::Enter);
    std::map<QString, QString> kept;
    QVERIFY(teacher::SqlStore::file(asked.file())->classSettings(kept).ok());
    QCOMPARE(kept["Teacher/NewClass"], "0");
}

// A later list into a class with a code leaves the code to be asked for.
void tst_importserver::classWithACodeKeepsIt() {
    Computer office;
    QCOMPARE(office.run({"--import-class", kList}), 0);
    {
        FakeSettings conf;
        teacher::ClassRecord record(office.file(), {});
        QString trouble;
        QVERIFY(CodeKeeper(conf, record).choose("4711", &trouble));
    }
    QCOMPARE(office.run({"--import-class", kOtherList}), 0);
    FakeSettings emptied;
    QCOMPARE(office.ask(emptied), CodeKeeper::Ask::Enter);
}

// A class that held children before any list, its code only in a horavio.conf now gone, gets no
// new code from a list added to it: whoever emptied horavio.conf would see the class.
void tst_importserver::classOfOldChildrenStaysClosed() {
    Computer office;
    QCOMPARE(office.run({"--import-class", kList}), 0);
    {
        // As an install from before the record kept the code: children, no code, no mark.
        auto file = teacher::SqlStore::file(office.file());
        QVERIFY(file->setClassSettings({{"Teacher/NewClass", "0"}}).ok());
    }
    FakeSettings emptied;
    QCOMPARE(office.ask(emptied), CodeKeeper::Ask::Missing);
    QCOMPARE(office.run({"--import-class", kOtherList}), 0);
    QCOMPARE(office.ask(emptied), CodeKeeper::Ask::Missing);
}

// The names are judged against the class as the server holds it, not the file of a computer
// that has not fetched it yet.
void tst_importserver::secondComputerAddsNobodyTwice() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress address = pg.fresh();
    Computer a(address), b(address);
    QCOMPARE(a.run({"--import-class", kList}), 0);
    QVERIFY2(a.out.startsWith("3 children added"), qPrintable(a.out + a.err));
    QVERIFY2(b.run({"--import-class", kList}) == 0, qPrintable(b.err));
    QVERIFY2(b.out.startsWith("0 children added"), qPrintable(b.out + b.err));
    std::vector<platform::ChildEntry> onServer;
    QVERIFY(teacher::SqlStore::server(address)->children(onServer).ok());
    QCOMPARE(int(onServer.size()), 3);
}

// A server that cannot be reached: nothing added, said with the server's name, status 1.
void tst_importserver::serverAwayAddsNothing() {
    QTemporaryDir nothing;
    Computer a(away(nothing));
    QCOMPARE(a.run({"--import-class", kList}), 1);
    QCOMPARE(a.out, QString());
    QVERIFY2(a.err.contains("school's server") && a.err.contains(nothing.path()),
             qPrintable(a.err));
    QVERIFY2(a.err.endsWith("Nothing was added.\n"), qPrintable(a.err));
    QCOMPARE(a.childrenHere(), 0);
}

// A report on a computer that has never fetched the class is of the class on the server.
void tst_importserver::reportFetchesTheClassFirst() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress address = pg.fresh();
    Computer office(address), classroom(address);
    QCOMPARE(office.run({"--import-class", kList}), 0);
    const QString pdf = classroom.home.path() + "/all.pdf";
    QCOMPARE(classroom.run({"--report", "all", "-o", pdf}), 0);
    QVERIFY2(classroom.out.contains("3 page"), qPrintable(classroom.out + classroom.err));
    Computer hall(address); // a worksheet for a child, on a computer that never fetched either
    QVERIFY2(hall.run({"--worksheet", "read", "--for", "Amelia Schmidt", "-o",
                       hall.home.path() + "/amelia.pdf"}) == 0,
             qPrintable(hall.err));
    QTemporaryDir nothing;
    Computer cut(away(nothing));
    QCOMPARE(cut.run({"--report", "all", "-o", pdf}), 1);
    QVERIFY2(cut.err.contains("school's server") && !cut.err.contains("no children"),
             qPrintable(cut.err));
    QCOMPARE(cut.run({"--worksheet", "read", "--for", "Amelia", "-o", pdf}), 1);
    QVERIFY2(cut.err.contains("school's server"), qPrintable(cut.err));
}

// The sending thread is ended before the program is: never a crash at exit.
void tst_importserver::runsWithAServerEndCleanly() {
    if (!pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const ServerAddress address = pg.fresh();
    Computer a(address);
    QCOMPARE(a.run({"--import-class", kList}), 0);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(a.run({"--import-class", kList + ".missing"}), 2);
        QVERIFY2(a.run({"--report", "all", "-o", a.home.path() + "/all.pdf"}) == 0,
                 qPrintable(a.err));
    }
}

QTEST_GUILESS_MAIN(tst_importserver)
#include "tst_importserver.moc"
