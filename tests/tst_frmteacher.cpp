#include "clock/settingkeys.h"
#include "fakes.h"
#include "platform/settingsfile.h"
#include "practice/childbutton.h"
#include "practice/exercise.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teacher/classrecord.h"
#include "teacher/frmteacher.h"
#include "teacher/progress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teacher/teachercode.h"
#include "tests/pgcluster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using platform::AnswerEntry;
using teacher::SqlStore;

class tst_frmteacher : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void firstUseSetsTheCodeTwice();
    void wrongCodeRefused_data();
    void wrongCodeRefused();
    void codeKeptHashed();
    void classGridChildPageAndExport();
    void roundInPracticeShownToTheTeacher();
    void childrenAddedRenamedRemovedAndBack();
    void lockKeepsPracticesKey();
    void wholeClassFromTheSchoolsServer();
    void sendNowAndSaveWhileTheServerWaitsOnALock();
    void sendNowToAServerThatNeverAnswers();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<SqlStore> store;
    std::unique_ptr<frmTeacher> window;
    QString mia;

    void open() {
        window = std::make_unique<frmTeacher>();
        window->setUp();
    }
    // The view opened with the code, on the Settings tab, set to use `server`.
    void openWithServer(const teacher::ServerAddress& server) {
        teacher::TeacherCode::set(world->settings, world->random, "4721");
        open();
        window->show();
        enter("4721");
        window->txtHost->setText(server.host);
        window->txtPort->setText(QString::number(server.port));
        window->txtDatabase->setText(server.database);
        window->txtUser->setText(server.user);
    }
    void enter(const QString& code, const QString& again = QString()) {
        window->txtCode->setText(code);
        window->txtCodeAgain->setText(again);
        window->cmdOpen->click();
    }
    void record(const QString& child, int kind, int level, const QString& mistake, int day) {
        AnswerEntry a;
        a.child = child;
        a.when = QDateTime(QDate(2026, 9, 7).addDays(day), QTime(10, 0)).toUTC();
        a.kind = kind;
        a.level = level;
        a.asked = 185;
        a.answered = QStringLiteral("3:05");
        a.mistake = mistake;
        QVERIFY(store->recordAnswer(a).ok());
    }
};

void tst_frmteacher::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.1, 0.7, 0.3};
    tmp = std::make_unique<QTemporaryDir>();
    store = SqlStore::file(tmp->path() + "/results.sqlite");
    QVERIFY(store->status().ok());
    platform::Seam<platform::ResultsStore>::install(store.get());
    QVERIFY(store->addChild(QStringLiteral("Mia"), 2, &mia).ok());
    // Read the clock at o'clock: nine right of the last ten, so secure.
    for (int i = 0; i < 10; ++i)
        record(mia, 1, 0, i == 4 ? QStringLiteral("offByOne") : QStringLiteral("right"), i / 4);
    // Set the clock at half past: swapping the hands, most of all.
    for (const char* m : {"handsSwapped", "minutesAsNumber", "handsSwapped", "right"})
        record(mia, 0, 1, QString::fromLatin1(m), 3);
}

void tst_frmteacher::cleanup() {
    window.reset();
    platform::Seam<platform::ResultsStore>::install(&world->results);
    store.reset();
    tmp.reset();
    world.reset();
}

void tst_frmteacher::firstUseSetsTheCodeTwice() {
    open();
    QVERIFY(window->txtCodeAgain->isVisibleTo(window.get()));
    enter("4721", "4712");
    QVERIFY(!window->unlocked());
    QCOMPARE(window->lblCodeTrouble->text(), "The two codes are not the same.");
    QVERIFY(!teacher::TeacherCode::isSet(world->settings));
    enter("472", "472");
    QVERIFY(!window->unlocked());
    QCOMPARE(window->lblCodeTrouble->text(), "The code is four digits.");
    enter("4721", "4721");
    QVERIFY(window->unlocked());
    QVERIFY(teacher::TeacherCode::matches(world->settings, "4721"));

    open(); // the next time, one box only
    QVERIFY(!window->txtCodeAgain->isVisibleTo(window.get()));
    QVERIFY(!window->unlocked());
    enter("4721");
    QVERIFY(window->unlocked());

    // Changed from inside: the old code no longer opens it.
    window->txtNewCode->setText("0909");
    window->txtNewCodeAgain->setText("0909");
    window->cmdChangeCode->click();
    open();
    enter("4721");
    QVERIFY(!window->unlocked());
    enter("0909");
    QVERIFY(window->unlocked());
}

void tst_frmteacher::wrongCodeRefused_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("another code") << "1234";
    QTest::newRow("empty") << "";
    QTest::newRow("too short") << "472";
    QTest::newRow("a blank among the digits") << "47 1";
}

void tst_frmteacher::wrongCodeRefused() {
    QFETCH(QString, code);
    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    window->txtCode->setValidator(nullptr); // as if pasted past the box's own checks
    enter(code);
    QVERIFY(!window->unlocked());
    QCOMPARE(window->lblCodeTrouble->text(), "That is not the teacher code.");
    QVERIFY(window->txtCode->text().isEmpty());
}

// The settings file keeps a salt and a hash, never the digits; another salt gives another hash.
void tst_frmteacher::codeKeptHashed() {
    const QString path = tmp->path() + "/horavio.conf";
    {
        platform::SettingsFile file(path);
        platform::ScopedSeam<platform::Settings> real(file);
        open();
        enter("4721", "4721");
        QVERIFY(window->unlocked());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("CodeHash="));
    QVERIFY(!bytes.contains("4721"));
    platform::SettingsFile again(path);
    QVERIFY(teacher::TeacherCode::matches(again, "4721"));
    QVERIFY(!teacher::TeacherCode::matches(again, "4722"));
    QVERIFY(teacher::TeacherCode::hash("salt-a", "4721") !=
            teacher::TeacherCode::hash("salt-b", "4721"));
}

void tst_frmteacher::classGridChildPageAndExport() {
    QString sam;
    QVERIFY(store->addChild(QStringLiteral("=cmd, \"Sam\""), 5, &sam).ok());
    record(sam, 2, 4, QStringLiteral("acrossTheHour"), 2);
    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());

    QTableWidget* grid = window->grdClass;
    QCOMPARE(grid->rowCount(), 1 + 2); // the kinds' row, then a row a child
    QCOMPARE(grid->item(0, teacher::kLevels)->text(), "Read the clock");
    QCOMPARE(grid->verticalHeaderItem(1)->text(), "Mia");
    const auto cell = [grid](int row, int kind, int level) {
        return grid->item(1 + row, kind * teacher::kLevels + level);
    };
    QCOMPARE(cell(0, 1, 0)->data(Qt::UserRole).toInt(), int(teacher::Sureness::Secure));
    QCOMPARE(cell(0, 0, 1)->data(Qt::UserRole).toInt(), int(teacher::Sureness::Learning));
    QCOMPARE(cell(0, 2, 2)->data(Qt::UserRole).toInt(), int(teacher::Sureness::NotTried));
    // Each its own colour.
    QVERIFY(cell(0, 1, 0)->background() != cell(0, 0, 1)->background());
    QVERIFY(cell(0, 0, 1)->background() != cell(0, 2, 2)->background());
    // The kinds' row is a heading: the keyboard does not stop on it.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->currentRow(), 1);
    QVERIFY(!window->lblClassFrom->isVisible()); // no server: nothing to say where from

    emit grid->verticalHeader()->sectionDoubleClicked(1); // the name, as well as a cell
    QCOMPARE(window->tabs->currentIndex(), 1);
    window->tabs->setCurrentIndex(0);
    emit grid->cellDoubleClicked(1, 3);
    QCOMPARE(window->tabs->currentIndex(), 1);
    QCOMPARE(window->cboChild->currentText(), "Mia");
    QVERIFY(window->lstMistakes->count() >= 2);
    QCOMPARE(window->lstMistakes->item(0)->text(), "swaps the hands (2 times)");
    QCOMPARE(window->lblChildSummary->text(), "14 answers, 10 of them right.");

    const QString csv = tmp->path() + "/answers.csv";
    window->chooseExportPath = [csv](QWidget*) { return csv; };
    window->cmdExport->click();
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, said so for spreadsheets
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 14 + 1);
    QVERIFY(lines[0].startsWith("Child,Time (UTC),Exercise"));
    QVERIFY(lines[1].startsWith("Mia,2026-09-"));
    QVERIFY(lines.contains(
        QStringLiteral("Mia,%1,Set the clock,Half past,3:05,3:05,swaps the hands,1,0.0")
            .arg(QDateTime(QDate(2026, 9, 10), QTime(10, 0)).toUTC().toString(Qt::ISODate))));
    QVERIFY(lines.last().startsWith("\"'=cmd, \"\"Sam\"\"\",")); // a name, never a formula
}

// The whole way: Mia picks her name in Practice and plays a round; the teacher's view shows the
// level she has just made sure of, and the export holds every answer she gave.
void tst_frmteacher::roundInPracticeShownToTheTeacher() {
    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());
    const auto setClockAtOClock = [this] {
        return window->grdClass->item(1, 0)->data(Qt::UserRole).toInt();
    };
    QCOMPARE(setClockAtOClock(), int(teacher::Sureness::NotTried));
    {
        frmPractice practice;
        practice.setUp();
        ChildButton* mine = nullptr;
        for (ChildButton* b : practice.who()->buttons())
            if (b->text() == "Mia") mine = b;
        QVERIFY(mine);
        mine->click();
        QCOMPARE(practice.round().front().kind, practice::Kind::SetClock);
        for (int i = 0; i < int(practice.round().size()); ++i) {
            const int time = practice.round()[i].answer();
            if (i == 0) { // the hour one out, then right
                practice.setHands(practice::handsOf(time + 60));
                practice.cmdCheck->click();
            }
            practice.setHands(practice::handsOf(time));
            practice.cmdCheck->click();
            practice.cmdNext->click();
        }
    }
    std::vector<platform::RoundEntry> rounds;
    QVERIFY(store->rounds(mia, rounds).ok());
    QCOMPARE(rounds.size(), size_t(1));

    // The view, open all along behind Practice, catches up when it comes back to the front: the
    // last ten answers right.
    window->catchUp();
    QCOMPARE(setClockAtOClock(), int(teacher::Sureness::Secure));
    window->tabs->setCurrentIndex(1);
    QCOMPARE(window->lblChildSummary->text(), "25 answers, 20 of them right.");

    const QString csv = tmp->path() + "/answers.csv";
    window->chooseExportPath = [csv](QWidget*) { return csv; };
    window->cmdExport->click();
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(f.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 14 + 11);
    QCOMPARE(lines.filter(",Set the clock,O'clock,").size(), 11);
}

void tst_frmteacher::childrenAddedRenamedRemovedAndBack() {
    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    enter("4721");
    window->tabs->setCurrentIndex(2);
    window->txtName->setText("  Noah  ");
    window->cboPicture->setCurrentIndex(6);
    window->cmdAdd->click();
    QCOMPARE(window->lstChildren->count(), 2);
    QCOMPARE(window->lstChildren->currentItem()->text(), "Noah");
    QCOMPARE(window->grdClass->rowCount(), 1 + 2);
    // The next name typed straight after takes the place of the last one, and the next child
    // a picture no one has yet: Mia has 2, Noah 6.
    QTest::keyClicks(window->txtName, "Ella");
    QCOMPARE(window->cboPicture->currentIndex(), 0);
    window->cmdAdd->click();
    QCOMPARE(window->lstChildren->count(), 3);
    QCOMPARE(window->lstChildren->currentItem()->text(), "Ella");
    QCOMPARE(window->cboPicture->currentIndex(), 1);
    window->lstChildren->setCurrentRow(1);

    window->txtName->setText("Noa");
    window->cmdRename->click();
    QCOMPARE(window->lstChildren->item(1)->text(), "Noa");

    window->lstChildren->setCurrentRow(0); // Mia, with her results
    window->cmdRemove->click();
    QCOMPARE(window->lstChildren->item(0)->text(), "Mia (removed)");
    QCOMPARE(window->grdClass->rowCount(), 1 + 2);
    QCOMPARE(window->cboChild->findText("Mia"), -1);
    QVERIFY(window->cmdRestore->isEnabled());
    window->cmdRestore->click();
    QCOMPARE(window->lstChildren->item(0)->text(), "Mia");
    QCOMPARE(window->grdClass->rowCount(), 1 + 3);
    std::vector<AnswerEntry> kept;
    QVERIFY(store->answers(mia, kept).ok());
    QCOMPARE(kept.size(), size_t(14));
}

// The teacher's lock writes the keys Practice has always read.
void tst_frmteacher::lockKeepsPracticesKey() {
    world->settings.setNumber(QString(settingkeys::kPracticeKind), 2);
    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    enter("4721");
    QCOMPARE(window->cboLockKind->currentIndex(), 2);
    QVERIFY(!window->chkLock->isChecked());
    window->cboLockLevel->setCurrentIndex(3);
    window->chkLock->setChecked(true);
    QCOMPARE(world->settings.flag(QString(settingkeys::kPracticeLocked), false), true);
    QCOMPARE(world->settings.number(QString(settingkeys::kPracticeKind), -1), 2);
    QCOMPARE(world->settings.number(QString(settingkeys::kPracticeLevel), -1), 3);
    window->chkLock->setChecked(false);
    QCOMPARE(world->settings.flag(QString(settingkeys::kPracticeLocked), true), false);
}

// Two machines of one class: the teacher's view on the second shows the child added and the
// answers given on the first, and says so when the school's server goes away.
void tst_frmteacher::wholeClassFromTheSchoolsServer() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    teacher::ClassRecord mine(tmp->path() + "/here.sqlite", {}); // no server yet
    platform::Seam<platform::ResultsStore>::install(&mine);
    teacher::SyncedStore other(SqlStore::file(tmp->path() + "/other.sqlite"), server);
    QString ella;
    QVERIFY(other.addChild("Ella", 4, &ella).ok());
    for (int i = 0; i < 10; ++i) {
        AnswerEntry a;
        a.child = ella;
        a.kind = 1;
        a.level = 0;
        a.asked = 180;
        a.answered = QStringLiteral("3:00");
        a.mistake = QStringLiteral("right");
        QVERIFY(other.recordAnswer(a).ok());
    }
    QVERIFY(other.sync().ok());

    teacher::TeacherCode::set(world->settings, world->random, "4721");
    open();
    window->show();
    enter("4721");
    // The teacher names the school's server; it is used at once.
    window->txtHost->setText(server.host);
    window->txtPort->setText(QString::number(server.port));
    window->txtDatabase->setText(server.database);
    window->txtUser->setText(server.user);
    window->cmdSaveServer->click();
    QCOMPARE(window->lblStatus->text(), "Saved, and used from now on.");
    mine.waitForSending();
    window->pollServer();
    QTableWidget* grid = window->grdClass;
    QCOMPARE(grid->rowCount(), 1 + 1);
    QCOMPARE(grid->verticalHeaderItem(1)->text(), "Ella");
    QCOMPARE(grid->item(1, teacher::kLevels)->data(Qt::UserRole).toInt(),
             int(teacher::Sureness::Secure));
    QVERIFY(window->lblClassFrom->isVisible());
    QVERIFY2(window->lblClassFrom->text().startsWith("The whole class"),
             qPrintable(window->lblClassFrom->text()));

    // Added on the other machine while the view is open: it shows on the next look.
    QVERIFY(other.addChild("Tom", 1, nullptr).ok());
    QVERIFY(other.sync().ok());
    mine.syncSoon();
    mine.waitForSending();
    window->pollServer();
    QCOMPARE(grid->rowCount(), 1 + 2);

    pg.down();
    window->catchUp();
    mine.waitForSending();
    window->pollServer();
    QVERIFY2(window->lblClassFrom->text().startsWith("The school's server cannot be reached"),
             qPrintable(window->lblClassFrom->text()));
    QVERIFY2(window->lblServer->text().contains(server.database), // names what failed
             qPrintable(window->lblServer->text()));
    QVERIFY(!window->lblServer->text().contains('\n'));
    QCOMPARE(grid->rowCount(), 1 + 2); // what was fetched stays
    window.reset();
    platform::Seam<platform::ResultsStore>::install(store.get());
}

// Someone holds the program's lock on the school's server: Send Now and Save (of another server)
// return at once, the view says that sending waits, and the old server's attempt is left to wait
// on its own.
void tst_frmteacher::sendNowAndSaveWhileTheServerWaitsOnALock() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    {
        teacher::SyncedStore first(SqlStore::file(tmp->path() + "/other.sqlite"), server);
        QVERIFY(first.sync().ok()); // the tables made
    }
    PgSession holder(server), admin(server);
    QVERIFY(holder.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(SqlStore::kReceiveLock)));
    auto mine = std::make_unique<teacher::ClassRecord>(tmp->path() + "/here.sqlite", server);
    platform::Seam<platform::ResultsStore>::install(mine.get());
    auto back = qScopeGuard([&] {
        window.reset();
        platform::Seam<platform::ResultsStore>::install(store.get());
    });
    openWithServer(server);
    mine->waitForSending(); // the class fetched, which needs no lock
    QVERIFY(mine->addChild("Mia", 1, nullptr).ok());
    QTRY_VERIFY(admin.waitsForLock());

    const quint64 attempts = mine->serverState().attempts;
    window->cmdSync->click();
    QCOMPARE(window->lblStatus->text(), "Sending to the school's server...");
    QCOMPARE(mine->serverState().attempts, attempts); // none has come to an end meanwhile
    window->pollServer();
    QVERIFY2(window->lblServer->text().contains("Sending waits for the school's server to answer."),
             qPrintable(window->lblServer->text()));

    // Another server saved: the attempt at this one is not waited for.
    const teacher::ServerAddress other = pg.fresh();
    window->txtDatabase->setText(other.database);
    window->cmdSaveServer->click();
    QCOMPARE(window->lblStatus->text(), "Saved, and used from now on.");
    QVERIFY(admin.waitsForLock()); // still waiting, after Save returned
    mine->waitForSending();
    QVERIFY(mine->serverState().lastTry.ok());
    // The program's Exit: the record closed while the first server's attempt still waits.
    back.dismiss();
    window.reset();
    platform::Seam<platform::ResultsStore>::install(store.get());
    mine.reset();
    QVERIFY(admin.waitsForLock());
}

// A listener that takes the connection and never says a word: Send Now returns before any
// attempt has come to an end.
void tst_frmteacher::sendNowToAServerThatNeverAnswers() {
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    teacher::ServerAddress server;
    server.host = QStringLiteral("127.0.0.1");
    server.port = silent.serverPort();
    server.database = QStringLiteral("horavio");
    server.user = QStringLiteral("class2b");
    auto mine = std::make_unique<teacher::ClassRecord>(tmp->path() + "/here.sqlite", server);
    platform::Seam<platform::ResultsStore>::install(mine.get());
    openWithServer(server);
    QVERIFY(mine->addChild("Mia", 1, nullptr).ok());
    window->cmdSync->click();
    QCOMPARE(window->lblStatus->text(), "Sending to the school's server...");
    QCOMPARE(mine->serverState().attempts, quint64(0)); // every attempt still waits for an answer

    // The listener goes: the attempts end, and say why.
    QTRY_VERIFY(silent.hasPendingConnections());
    while (QTcpSocket* s = silent.nextPendingConnection())
        s->abort();
    silent.close();
    QTRY_VERIFY(mine->serverState().attempts > 0);
    mine->waitForSending();
    window->pollServer();
    QVERIFY2(window->lblStatus->text().contains("cannot be reached"),
             qPrintable(window->lblStatus->text()));
    window.reset();
    platform::Seam<platform::ResultsStore>::install(store.get());
    mine.reset();
}

QTEST_MAIN(tst_frmteacher)
#include "tst_frmteacher.moc"
