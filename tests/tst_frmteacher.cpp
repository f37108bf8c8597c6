#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "fakes.h"
#include "platform/settingsfile.h"
#include "platform/translations.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teacher/childname.h"
#include "teacher/classexport.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/progress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teacher/teachercode.h"
#include "teaching/exercise.h"
#include "teaching/task.h"
#include "tests/pgcluster.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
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
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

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
    void hashKnownAnswers_data();
    void hashKnownAnswers();
    void freshInstallsDrawTheirOwnSalt();
    void earlierFormReplacedWhenEntered();
    void waitsAfterWrongCodes_data();
    void waitsAfterWrongCodes();
    void waitOutlivesTheView();
    void recordsCodeAskedWhenSettingsLost();
    void recordsCodeBeforeTheSettingsCode();
    void noNewCodeForAClassWithoutOne();
    void recordTakesTheSettingsCode();
    void closedWhileTheRecordCannotBeRead();
    void classGridChildPageAndExport();
    void gridGrowsForALaterKind();
    void lockOffersEveryKind();
    void childsChartInTheLanguage_data();
    void childsChartInTheLanguage();
    void childsChartCountsInWholeNumbers_data();
    void childsChartCountsInWholeNumbers();
    void enterInTheNameBoxAdds();
    void roundInPracticeShownToTheTeacher();
    void exportSeparatorByLanguageAndChoice();
    void childrenAddedRenamedRemovedAndBack();
    void lockKeepsPracticesKey();
    void lockKeptInTheClassRecord();
    void classChosenInTheView();
    void lockFollowsTheClassFetched();
    void classesOnTheServerOffered();
    void fieldsFixedBySchoolsIT_data();
    void fieldsFixedBySchoolsIT();
    void wholeClassFromTheSchoolsServer();
    void secondMachineAsksForTheClasssCode();
    void settingsCodeGoesToTheServer();
    void typedNamesBounded();
    void openedOfferingAPictureNoOneHas();
    void importPreviewedBeforeAdded_data();
    void importPreviewedBeforeAdded();
    void importCancelledAddsNothing();
    void pastedColumnAddsOneChildALine_data();
    void pastedColumnAddsOneChildALine();
    void longNameReadBounded();
    void classTooBigIsNamed_data();
    void classTooBigIsNamed();
    void removedClassesLeaveTodaysShown();
    void sendNowAndSaveWhileTheServerWaitsOnALock();
    void sendNowToAServerThatNeverAnswers();
    void refusedRowSaid();
    void serverTheRoleMayNotSetUp_data();
    void serverTheRoleMayNotSetUp();

  private:
    // Members are destroyed in reverse order, window first and world last, which is the order
    // cleanup() uses too. Keep a new member after whatever it depends on.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<SqlStore> store;
    std::unique_ptr<frmTeacher> window;
    // The id addChild() gives Mia in init(); answers and rounds are stored and fetched by it, not
    // by her name.
    QString mia;

    teacher::CodeTries tries;

    void open() {
        window = std::make_unique<frmTeacher>(tries);
        window->setUp();
    }
    // As an install from before the class record kept the code: in horavio.conf only.
    void keepCode(const QString& code) {
        teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make(code));
    }
    // The view opened with the code, on the Settings tab, set to use `server`.
    void openWithServer(const teacher::ServerAddress& server) {
        keepCode("4721");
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
    // A results file with no child yet: the class is new.
    void emptyRecord() {
        platform::Seam<platform::ResultsStore>::install(&world->results);
        store = SqlStore::file(tmp->path() + "/new.sqlite");
        QVERIFY(store->status().ok());
        platform::Seam<platform::ResultsStore>::install(store.get());
    }
    teacher::KeptCode inRecord() {
        std::map<QString, QString> kept;
        store->classSettings(kept);
        return {kept[teacher::CodeKeeper::saltName()], kept[teacher::CodeKeeper::hashName()]};
    }
    // Wrong codes typed one after the other, each once the box takes one again.
    void enterWrong(int times) {
        for (int i = 0; i < times; ++i) {
            world->clock.now += tries.waitLeft(world->clock.secondsSinceMidnight());
            window->showWait();
            enter("1111");
        }
    }
    void record(const QString& child, int kind, int level, const QString& mistake, int day) {
        AnswerEntry a;
        a.child = child;
        a.when = QDateTime(QDate(2026, 9, 7).addDays(day), QTime(10, 0)).toUTC();
        a.kind = kind;
        a.level = level;
        a.asked = level == 0 ? 180 : 185; // O'clock asks only o'clock times
        a.answered = QStringLiteral("3:05");
        a.mistake = mistake;
        QVERIFY(store->recordAnswer(a).ok());
    }
};

void tst_frmteacher::init() {
    world = std::make_unique<FakeWorld>();
    tries = {};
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

// The order counts. The window goes first, while the store and settings it works with still exist;
// the seam is then pointed back at the fake results, so it never refers to a deleted store. The
// database is let go before the directory it lies in, and the world goes last because the seam
// refers to its results.
void tst_frmteacher::cleanup() {
    window.reset();
    platform::Seam<platform::ResultsStore>::install(&world->results);
    store.reset();
    tmp.reset();
    world.reset();
}

void tst_frmteacher::firstUseSetsTheCodeTwice() {
    emptyRecord();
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
    QVERIFY(teacher::TeacherCode::matches(inRecord(), "4721")); // the class keeps it too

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

// Each row runs as a test of its own, with init() and cleanup() around it. The last row is four
// characters long, so its length alone does not give it away.
void tst_frmteacher::wrongCodeRefused_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("another code") << "1234";
    QTest::newRow("empty") << "";
    QTest::newRow("too short") << "472";
    QTest::newRow("a blank among the digits") << "47 1";
}

void tst_frmteacher::wrongCodeRefused() {
    QFETCH(QString, code);
    keepCode("4721");
    open();
    window->txtCode->setValidator(nullptr); // as if pasted past the box's own checks
    enter(code);
    QVERIFY(!window->unlocked());
    QCOMPARE(window->lblCodeTrouble->text(), "That is not the teacher code.");
    QVERIFY(window->txtCode->text().isEmpty());
}

// horavio.conf and the class record keep the same salt and hash, never the digits; the hash is
// marked with its form, and another salt gives another hash.
void tst_frmteacher::codeKeptHashed() {
    emptyRecord();
    const QString path = tmp->path() + "/horavio.conf";
    {
        platform::SettingsFile file(path);
        platform::ScopedSeam<platform::Settings> real(file);
        open();
        enter("4721", "4721");
        QVERIFY(window->unlocked());
        window.reset();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("CodeHash=pbkdf2-sha256:"));
    QVERIFY(!bytes.contains("4721"));
    platform::SettingsFile again(path);
    const teacher::KeptCode kept = teacher::TeacherCode::read(again);
    QCOMPARE(kept.salt.size(), 2 * teacher::TeacherCode::kSaltBytes);
    QCOMPARE(kept.hash.size(), 14 + 2 * teacher::TeacherCode::kHashBytes);
    QCOMPARE(inRecord(), kept);
    QVERIFY(teacher::TeacherCode::matches(again, "4721"));
    QVERIFY(!teacher::TeacherCode::matches(again, "4722"));
    QVERIFY(teacher::TeacherCode::hash("salt-a", "4721") !=
            teacher::TeacherCode::hash("salt-b", "4721"));
}

// Fixed salt and code against hashes worked out elsewhere (Python's hashlib): a change to either
// form's rounds, or to what is hashed, would lock out every teacher whose code is kept.
void tst_frmteacher::hashKnownAnswers_data() {
    QTest::addColumn<bool>("firstForm");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("hex");
    // Salt c940b5f2046740058558468f238b85db, what every earlier install drew first.
    QTest::newRow("PBKDF2-HMAC-SHA256, 20000 rounds")
        << false << "4721"
        << QByteArray("7fa520288bed7077823468a023d062e3852a730712d09a1e1a04a76c16da6973");
    QTest::newRow("PBKDF2 of another code")
        << false << "0000"
        << QByteArray("d0683c3d00ca66d568f945502038571f0238dff4bed7c65d70c6069427045e92");
    QTest::newRow("first form, as an earlier version kept 5678")
        << true << "5678"
        << QByteArray("be25e62d5e2295055554ac93df1512cebfa9b0ea9b37b7eeae617b50284098b2");
    QTest::newRow("first form of another code")
        << true << "4721"
        << QByteArray("a27fab8c64585040ab100e26ec9c2dd7d41c49244f02d481c2abd46a14ae57da");
}

void tst_frmteacher::hashKnownAnswers() {
    QFETCH(bool, firstForm);
    QFETCH(QString, code);
    QFETCH(QByteArray, hex);
    const QByteArray salt = QByteArray::fromHex("c940b5f2046740058558468f238b85db");
    const QByteArray made = firstForm ? teacher::TeacherCode::firstFormHash(salt, code)
                                      : teacher::TeacherCode::hash(salt, code);
    QCOMPARE(made.toHex(), hex);
    // Read back as it is kept: the first form bare, this version's behind its name.
    const teacher::KeptCode kept{QString::fromLatin1(salt.toHex()),
                                 (firstForm ? QString() : QString("pbkdf2-sha256:")) +
                                     QString::fromLatin1(hex)};
    QCOMPARE(teacher::TeacherCode::current(kept), !firstForm);
    QVERIFY(teacher::TeacherCode::matches(kept, code));
    QVERIFY(!teacher::TeacherCode::matches(kept, "9999"));
}

// Two new machines given the same code keep different salts and hashes, whatever the program's
// own random numbers (here the same on both, as they were before anything reseeded them).
void tst_frmteacher::freshInstallsDrawTheirOwnSalt() {
    std::vector<teacher::KeptCode> kept;
    for (const char* name : {"a.sqlite", "b.sqlite"}) {
        FakeSettings settings;
        const auto record = SqlStore::file(tmp->path() + "/" + name);
        teacher::CodeKeeper keeper(settings, *record);
        QCOMPARE(keeper.ask(), teacher::CodeKeeper::Ask::Choose);
        QString trouble;
        QVERIFY(keeper.choose("5678", &trouble));
        QCOMPARE(trouble, QString());
        kept.push_back(teacher::TeacherCode::read(settings));
    }
    QVERIFY(kept[0].salt != kept[1].salt);
    QVERIFY(kept[0].hash != kept[1].hash);
    QVERIFY(teacher::TeacherCode::matches(kept[1], "5678"));
}

// A code kept by an earlier version still opens the view, and is kept afresh then: a new salt,
// this version's hash, in horavio.conf and in the class record.
void tst_frmteacher::earlierFormReplacedWhenEntered() {
    const QByteArray salt = QByteArray::fromHex("c940b5f2046740058558468f238b85db");
    const teacher::KeptCode earlier{
        QString::fromLatin1(salt.toHex()),
        QString::fromLatin1(teacher::TeacherCode::firstFormHash(salt, "5678").toHex())};
    teacher::TeacherCode::write(world->settings, earlier);
    open();
    enter("5677");
    QVERIFY(!window->unlocked());
    QCOMPARE(teacher::TeacherCode::read(world->settings), earlier); // a wrong code changes nothing
    enter("5678");
    QVERIFY(window->unlocked());
    const teacher::KeptCode now = teacher::TeacherCode::read(world->settings);
    QVERIFY(teacher::TeacherCode::current(now));
    QVERIFY(now.salt != earlier.salt);
    QCOMPARE(inRecord(), now);
    open();
    enter("5678");
    QVERIFY(window->unlocked());
}

// From the fifth wrong code in a row the box waits, 2 s and twice as long at each further one, up
// to a minute, and says how long; meanwhile even the right code is not tried.
void tst_frmteacher::waitsAfterWrongCodes_data() {
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("seconds");
    QTest::newRow("four: no wait yet") << 4 << 0;
    QTest::newRow("five: the first wait") << 5 << 2;
    QTest::newRow("six: doubled") << 6 << 4;
    QTest::newRow("eight") << 8 << 16;
    QTest::newRow("nine") << 9 << 32;
    QTest::newRow("ten: a minute at most") << 10 << 60;
    QTest::newRow("twelve: still a minute") << 12 << 60;
}

void tst_frmteacher::waitsAfterWrongCodes() {
    QFETCH(int, wrong);
    QFETCH(int, seconds);
    world->clock.startOfDay = 86400 - 30; // the waits run on past midnight
    keepCode("4721");
    open();
    enterWrong(wrong);
    QVERIFY(!window->unlocked());
    if (seconds == 0) {
        QVERIFY(window->cmdOpen->isEnabled());
        QCOMPARE(window->lblCodeTrouble->text(), "That is not the teacher code.");
        enter("4721");
        QVERIFY(window->unlocked());
        return;
    }
    QVERIFY(!window->cmdOpen->isEnabled());
    QCOMPARE(window->lblCodeTrouble->text(),
             seconds == 1
                 ? QString("That is not the teacher code. Wait 1 second before the next try.")
                 : QString("That is not the teacher code. Wait %1 seconds before the next try.")
                       .arg(seconds));
    window->txtCode->setText("4721");
    QTest::keyClick(window->txtCode, Qt::Key_Return);
    QVERIFY(!window->unlocked());
    world->clock.now += seconds - 1.5;
    window->showWait();
    QCOMPARE(window->lblCodeTrouble->text(),
             "That is not the teacher code. Wait 2 seconds before the next try.");
    world->clock.now += 0.75;
    window->showWait();
    QCOMPARE(window->lblCodeTrouble->text(),
             "That is not the teacher code. Wait 1 second before the next try.");
    world->clock.now += 0.75;
    window->showWait();
    QVERIFY(window->cmdOpen->isEnabled());
    QVERIFY(!window->txtCode->isReadOnly());
    QCOMPARE(window->lblCodeTrouble->text(), "That is not the teacher code.");
    enter("4721");
    QVERIFY(window->unlocked());
    // The right code starts the count again.
    open();
    enterWrong(4);
    QVERIFY(window->cmdOpen->isEnabled());
}

// Closing the view, or Practice locking it, does not forget the wrong codes.
void tst_frmteacher::waitOutlivesTheView() {
    keepCode("4721");
    open();
    enterWrong(5);
    window.reset();
    open();
    QVERIFY(!window->cmdOpen->isEnabled());
    QVERIFY(window->lblCodeTrouble->text().endsWith("Wait 2 seconds before the next try."));
    window->lock();
    QVERIFY(!window->cmdOpen->isEnabled());
    world->clock.now += 2;
    window->showWait();
    enter("1111"); // the sixth wrong code in a row
    QVERIFY(window->lblCodeTrouble->text().endsWith("Wait 4 seconds before the next try."));
}

// horavio.conf emptied (or another one pointed at): the class record's own code is asked for,
// never a new one, and kept in horavio.conf again once typed.
void tst_frmteacher::recordsCodeAskedWhenSettingsLost() {
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());
    world->settings.texts.clear();
    open();
    QCOMPARE(window->lblCode->text(), "Type the teacher code.");
    QVERIFY(!window->txtCodeAgain->isVisibleTo(window.get()));
    enter("0000", "0000");
    QVERIFY(!window->unlocked());
    QVERIFY(!teacher::TeacherCode::isSet(world->settings));
    enter("4721");
    QVERIFY(window->unlocked());
    QCOMPARE(teacher::TeacherCode::read(world->settings), inRecord());
}

// The code belongs to the children it keeps out: another code in horavio.conf does not open them.
void tst_frmteacher::recordsCodeBeforeTheSettingsCode() {
    keepCode("4721");
    open();
    enter("4721");
    keepCode("0000");
    open();
    enter("0000");
    QVERIFY(!window->unlocked());
    enter("4721");
    QVERIFY(window->unlocked());
    QVERIFY(teacher::TeacherCode::matches(world->settings, "4721"));
}

// A record of children with no code anywhere (made by an earlier version whose horavio.conf is
// gone) stays closed, saying what is missing and how the teacher gets in.
void tst_frmteacher::noNewCodeForAClassWithoutOne() {
    open();
    QVERIFY(window->lblCode->text().startsWith(
        "This class record holds children but no teacher code, and horavio.conf holds none"));
    QVERIFY(window->lblCode->text().contains("put back the horavio.conf"));
    QVERIFY(window->lblCode->text().contains("results.sqlite somewhere else"));
    QVERIFY(!window->txtCode->isVisibleTo(window.get()));
    QVERIFY(!window->txtCodeAgain->isVisibleTo(window.get()));
    QVERIFY(!window->cmdOpen->isVisibleTo(window.get()));
    enter("0000", "0000");
    QVERIFY(!window->unlocked());
    QVERIFY(!teacher::TeacherCode::isSet(world->settings));
    QVERIFY(!inRecord().isSet());
    // A removed child is still the class's.
    emptyRecord();
    QString gone;
    QVERIFY(store->addChild("Tom", 1, &gone).ok());
    QVERIFY(store->removeChild(gone).ok());
    open();
    QVERIFY(!window->cmdOpen->isVisibleTo(window.get()));
}

// An install from before the record kept the code: the record takes it at the next right entry.
void tst_frmteacher::recordTakesTheSettingsCode() {
    keepCode("4721");
    const teacher::KeptCode kept = teacher::TeacherCode::read(world->settings);
    QVERIFY(!inRecord().isSet());
    open();
    enter("1234");
    QVERIFY(!inRecord().isSet());
    enter("4721");
    QVERIFY(window->unlocked());
    QCOMPARE(inRecord(), kept);
    // Changed inside: both keep the new one.
    window->txtNewCode->setText("0909");
    window->txtNewCodeAgain->setText("0909");
    window->cmdChangeCode->click();
    QCOMPARE(window->lblStatus->text(), "The teacher code is changed.");
    QVERIFY(teacher::TeacherCode::matches(inRecord(), "0909"));
    QCOMPARE(teacher::TeacherCode::read(world->settings), inRecord());
}

// A record that cannot be read may hold children: no new code is chosen for it. The code in
// horavio.conf still opens the view, to the trouble and the settings.
void tst_frmteacher::closedWhileTheRecordCannotBeRead() {
    world->results.trouble = "The results file r.sqlite is in use by another program.";
    platform::Seam<platform::ResultsStore>::install(&world->results);
    open();
    QCOMPARE(window->lblCode->text(),
             "The teacher's view stays closed until the class record can be read, in case it "
             "holds children: The results file r.sqlite is in use by another program.");
    QVERIFY(!window->cmdOpen->isVisibleTo(window.get()));
    enter("0000", "0000");
    QVERIFY(!window->unlocked());
    QVERIFY(!teacher::TeacherCode::isSet(world->settings));
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());
    QCOMPARE(window->lblStatus->text(), world->results.trouble);
}

void tst_frmteacher::childsChartInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("days"); // Mia's, from 7 September 2026
    QTest::newRow("German: day and month with points")
        << "de" << QStringList{"07.09", "08.09", "09.09", "10.09"};
    QTest::newRow("French: the day first, with slashes")
        << "fr" << QStringList{"07/09", "08/09", "09/09", "10/09"};
}

// The days under the child's chart are written as the program's language writes them, whatever
// the computer's own locale.
void tst_frmteacher::childsChartInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, days);
    platform::installTranslations({language});
    const auto english = qScopeGuard([] { platform::installTranslations({"en"}); });
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());
    window->tabs->setCurrentIndex(1);
    QCOMPARE(window->cboChild->currentText(), "Mia");
    const QList<QAbstractAxis*> under = window->chtRight->chart()->axes(Qt::Horizontal);
    QCOMPARE(under.size(), 1);
    QCOMPARE(qobject_cast<QBarCategoryAxis*>(under[0])->categories(), days);
}

void tst_frmteacher::childsChartCountsInWholeNumbers_data() {
    QTest::addColumn<int>("answered"); // on one day, the tallest bar
    QTest::addColumn<int>("right");
    QTest::newRow("16 answers, 12 right: not 3.2 apart") << 16 << 12;
    QTest::newRow("a single answer") << 1 << 1;
    QTest::newRow("7 answers: a count no tick count divides") << 7 << 3;
    QTest::newRow("23 answers") << 23 << 20;
    QTest::newRow("a hundred and one answers") << 101 << 50;
}

// The chart's count lines stand at whole numbers, each labelled with its own value, up to at
// least the tallest bar.
void tst_frmteacher::childsChartCountsInWholeNumbers() {
    QFETCH(int, answered);
    QFETCH(int, right);
    for (int i = 0; i < answered; ++i)
        record(mia, 0, 0, i < right ? "right" : "offByOne", 10);
    keepCode("4721");
    open();
    enter("4721");
    window->tabs->setCurrentIndex(1);
    QCOMPARE(window->cboChild->currentText(), "Mia");
    const QList<QAbstractAxis*> side = window->chtRight->chart()->axes(Qt::Vertical);
    QCOMPARE(side.size(), 1);
    auto* y = qobject_cast<QValueAxis*>(side[0]);
    QVERIFY(y);
    QCOMPARE(y->min(), 0.0);
    QVERIFY(y->max() >= answered);
    QList<double> ticks;
    if (y->tickType() == QValueAxis::TicksDynamic)
        for (double v = y->tickAnchor(); v <= y->max() + 1e-9; v += y->tickInterval())
            ticks << v;
    else
        for (int k = 0; k < y->tickCount(); ++k)
            ticks << y->min() + k * (y->max() - y->min()) / (y->tickCount() - 1);
    QVERIFY(ticks.size() >= 2 && ticks.size() <= 7);
    QCOMPARE(ticks.last(), y->max());
    for (const double v : ticks) {
        const QString label = QString::asprintf(qPrintable(y->labelFormat()), int(v));
        QVERIFY2(label == QString::number(v), qPrintable(label + " at " + QString::number(v)));
    }
}

// Return in the Name box adds the child, as the Add button does, ready for the next name.
void tst_frmteacher::enterInTheNameBoxAdds() {
    keepCode("4721");
    open();
    enter("4721");
    window->tabs->setCurrentIndex(2);
    QTest::keyClicks(window->txtName, "Noah");
    QTest::keyClick(window->txtName, Qt::Key_Return);
    QCOMPARE(window->lstChildren->count(), 2);
    QCOMPARE(window->lstChildren->currentItem()->text(), "Noah");
    QTest::keyClicks(window->txtName, "Ella");
    QTest::keyClick(window->txtName, Qt::Key_Enter);
    QCOMPARE(window->lstChildren->count(), 3);
    QCOMPARE(window->lstChildren->currentItem()->text(), "Ella");
}

void tst_frmteacher::classGridChildPageAndExport() {
    QString sam;
    QVERIFY(store->addChild(QStringLiteral("=cmd, \"Sam\""), 5, &sam).ok());
    record(sam, 2, 4, QStringLiteral("acrossTheHour"), 2);
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());

    QTableWidget* grid = window->grdClass;
    QCOMPARE(grid->rowCount(), 1 + 2);                   // the kinds' row, then a row a child
    QCOMPARE(grid->columnCount(), 3 * teacher::kLevels); // no answers at a later kind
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
    QCOMPARE(window->lstMistakes->item(0)->text(),
             "swaps the hands (2 times), at five-minute times past the hour");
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
    QVERIFY(lines[0].startsWith("Child,Time,UTC offset,Exercise"));
    QVERIFY(lines[1].startsWith("Mia,2026-09-"));
    // In this computer's local time, its offset beside it.
    const QDateTime local(QDate(2026, 9, 10), QTime(10, 0));
    const int offset = local.offsetFromUtc() / 60;
    QVERIFY(lines.contains(
        QStringLiteral("Mia,2026-09-10 10:00:00,UTC%1%2:%3,Set the clock,Half past,3:05,3:05,"
                       "swaps the hands,1,0.0")
            .arg(offset < 0 ? '-' : '+')
            .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
            .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'))));
    QVERIFY(lines.last().startsWith("\"'=cmd, \"\"Sam\"\"\",")); // a name, never a formula
}

// A child's answers at a later kind grow the grid by that kind's five levels, after the first
// three; the child's page names the mistakes made there in the teacher's words.
void tst_frmteacher::gridGrowsForALaterKind() {
    QString sam;
    QVERIFY(store->addChild(QStringLiteral("Sam"), 5, &sam).ok());
    for (int day = 0; day < 3; ++day)
        record(sam, int(teaching::TaskKind::WordProblem), 2, QStringLiteral("jump-on"), day);
    keepCode("4721");
    open();
    enter("4721");
    QTableWidget* grid = window->grdClass;
    QCOMPARE(grid->columnCount(), 4 * teacher::kLevels);
    QCOMPARE(grid->item(0, 2 * teacher::kLevels)->text(), "How long?");
    QCOMPARE(grid->item(0, 3 * teacher::kLevels)->text(),
             teaching::taskOf(teaching::TaskKind::WordProblem).name());
    int row = 1;
    while (grid->verticalHeaderItem(row)->text() != "Sam")
        ++row;
    QCOMPARE(grid->item(row, 3 * teacher::kLevels + 2)->data(Qt::UserRole).toInt(),
             int(teacher::Sureness::Learning));
    QCOMPARE(grid->item(row, 3 * teacher::kLevels + 1)->data(Qt::UserRole).toInt(),
             int(teacher::Sureness::NotTried));
    QCOMPARE(grid->item(1, 3 * teacher::kLevels + 2)->data(Qt::UserRole).toInt(),
             int(teacher::Sureness::NotTried)); // Mia never did one
    emit grid->cellDoubleClicked(row, 3 * teacher::kLevels + 2);
    QCOMPARE(window->cboChild->currentText(), "Sam");
    QCOMPARE(window->lstMistakes->item(0)->text(),
             teacher::Names::mistake(teacher::MistakeCount{"jump-on", 3, {}}));
    QVERIFY(!teacher::Names::mistake(QStringLiteral("jump-on")).contains("jump-on"));
}

// The lock offers every kind Practice plays, and keeps a later one in the class record.
void tst_frmteacher::lockOffersEveryKind() {
    keepCode("4721");
    open();
    enter("4721");
    QCOMPARE(window->cboLockKind->count(), teaching::kTaskKinds);
    const int kind = int(teaching::TaskKind::CompareDurations);
    QCOMPARE(window->cboLockKind->itemText(kind),
             teaching::taskOf(teaching::TaskKind(kind)).name());
    window->cboLockKind->setCurrentIndex(kind);
    window->chkLock->setChecked(true);
    std::map<QString, QString> kept;
    QVERIFY(store->classSettings(kept).ok());
    QCOMPARE(kept[practicelock::kKindName], QString::number(kind));
    QCOMPARE(practicelock::read(world->settings, *store).kind, kind);
}

// The whole way: Mia picks her name in Practice and plays a round; the teacher's view shows the
// level she has just made sure of, and the export holds every answer she gave.
void tst_frmteacher::roundInPracticeShownToTheTeacher() {
    keepCode("4721");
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
        QCOMPARE(practice.round().front().kind, teaching::TaskKind::SetClock);
        for (int i = 0; i < int(practice.round().size()); ++i) {
            const int time = practice.round()[i].answer();
            if (i == 0) { // the hour one out, then right
                practice.setHands(teaching::handsOf(time + 60));
                practice.cmdCheck->click();
            }
            practice.setHands(teaching::handsOf(time));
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

// A German teacher's export opens in her spreadsheet as it comes; an English one chooses
// semicolons once, and they are kept.
void tst_frmteacher::exportSeparatorByLanguageAndChoice() {
    keepCode("4721");
    const QString csv = tmp->path() + "/answers.csv";
    const auto firstAnswer = [this, csv] {
        window->chooseExportPath = [csv](QWidget*) { return csv; };
        window->cmdExport->click();
        QFile f(csv);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).section("\r\n", 1, 1)
                                           : QString();
    };
    const auto openIn = [this](const char* language) {
        platform::installTranslations({QString::fromLatin1(language)});
        open();
        enter("4721");
        QVERIFY(window->unlocked());
    };
    auto english = qScopeGuard([] { platform::installTranslations({QStringLiteral("en")}); });
    openIn("de");
    QCOMPARE(window->cboSeparator->currentText(), "Semikolon (Zahlen wie 2,5)");
    QVERIFY2(firstAnswer().endsWith(";1;0,0"), qPrintable(firstAnswer()));
    // Nothing kept until chosen: another language's teacher on this computer gets her own.
    QCOMPARE(world->settings.text(settingkeys::kExportSeparator, "none"), "none");

    openIn("en");
    QCOMPARE(window->cboSeparator->currentIndex(), int(teacher::CsvSeparator::Comma));
    QVERIFY2(firstAnswer().endsWith(",1,0.0"), qPrintable(firstAnswer()));
    QTest::keyClick(window->cboSeparator, Qt::Key_Down);
    QVERIFY2(firstAnswer().endsWith(";1;0,0"), qPrintable(firstAnswer()));
    openIn("en");
    QCOMPARE(window->cboSeparator->currentIndex(), int(teacher::CsvSeparator::Semicolon));
}

void tst_frmteacher::childrenAddedRenamedRemovedAndBack() {
    keepCode("4721");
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
    keepCode("4721");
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

// The teacher's view shows the class record's lock, not horavio.conf's, and keeps a change in
// the record, where every machine of the class reads it.
void tst_frmteacher::lockKeptInTheClassRecord() {
    world->settings.setNumber(QString(settingkeys::kPracticeKind), 0);
    world->settings.setFlag(QString(settingkeys::kPracticeLocked), false);
    QVERIFY(store
                ->setClassSettings({{practicelock::kOnName, "1"},
                                    {practicelock::kKindName, "1"},
                                    {practicelock::kLevelName, "4"}})
                .ok());
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->chkLock->isChecked());
    QCOMPARE(window->cboLockKind->currentIndex(), 1);
    QCOMPARE(window->cboLockLevel->currentIndex(), 4);
    window->cboLockLevel->setCurrentIndex(2);
    window->chkLock->setChecked(false);
    std::map<QString, QString> kept;
    QVERIFY(store->classSettings(kept).ok());
    QCOMPARE(kept[practicelock::kOnName], QString("0"));
    QCOMPARE(kept[practicelock::kKindName], QString("1"));
    QCOMPARE(kept[practicelock::kLevelName], QString("2"));
}

void tst_frmteacher::fieldsFixedBySchoolsIT_data() {
    QTest::addColumn<QStringList>("fixed");
    using namespace settingkeys;
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("the server's name and port") << QStringList{kResultsHost, kResultsPort};
    QTest::newRow("the whole server")
        << QStringList{kResultsHost, kResultsPort, kResultsDatabase, kResultsUser};
    QTest::newRow("Practice's lock") << QStringList{kPracticeLocked, kPracticeKind};
    QTest::newRow("the machine's class") << QStringList{kResultsClass};
}

// A field whose key the school's IT fixed shows IT's value, greyed, saying so; the others can be
// changed as ever, and Save only while one of the server's can.
void tst_frmteacher::fieldsFixedBySchoolsIT() {
    QFETCH(QStringList, fixed);
    using namespace settingkeys;
    world->settings.texts[kResultsHost] = "server.school";
    world->settings.numbers[kPracticeKind] = 2;
    for (const QString& key : fixed)
        world->settings.fixedKeys.insert(key);
    keepCode("4721");
    open();
    enter("4721");
    const std::vector<std::pair<QWidget*, QString>> fields{
        {window->txtHost, kResultsHost},         {window->txtPort, kResultsPort},
        {window->txtDatabase, kResultsDatabase}, {window->txtUser, kResultsUser},
        {window->chkLock, kPracticeLocked},      {window->cboLockKind, kPracticeKind},
        {window->cboLockLevel, kPracticeLevel},  {window->cboClass, kResultsClass}};
    bool serverFree = false;
    for (const auto& [field, key] : fields) {
        const bool isFixed = fixed.contains(key);
        QVERIFY2(field->isEnabled() == !isFixed, qPrintable(key));
        QCOMPARE(field->toolTip(), isFixed ? platform::Settings::fixedNote() : QString());
        if (!isFixed && key.startsWith("Results/") && key != kResultsClass) serverFree = true;
    }
    QCOMPARE(window->cmdSaveServer->isEnabled(), serverFree);
    QCOMPARE(window->txtHost->text(), QString("server.school"));
    QCOMPARE(window->cboLockKind->currentIndex(), 2);
    QCOMPARE(window->cmdUseClass->isEnabled(), !fixed.contains(kResultsClass));
    QCOMPARE(window->cmdNameClass->isEnabled(), !fixed.contains(kResultsClass));
}

// The one class gets a name in the view; another class chosen there is shown alone, behind its
// own code, and the first comes back with its children when chosen again.
void tst_frmteacher::classChosenInTheView() {
    teacher::ClassRecord mine(tmp->path() + "/here.sqlite", {});
    platform::Seam<platform::ResultsStore>::install(&mine);
    QVERIFY(mine.addChild("Ella", 4, nullptr).ok());
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->lblClassName->text().contains("no name"));
    window->cboClass->setEditText("2A");
    window->cmdNameClass->click();
    QCOMPARE(window->lblStatus->text(), "The class is called 2A from now on.");
    QCOMPARE(window->lblClassName->text(), "This computer shows the class 2A.");
    QCOMPARE(world->settings.text(QString(settingkeys::kResultsClass), QString()), "2A");
    QCOMPARE(window->grdClass->rowCount(), 1 + 1);

    window->cboClass->setEditText("2B");
    window->cmdUseClass->click();
    QVERIFY(!window->unlocked());
    QCOMPARE(world->settings.text(QString(settingkeys::kResultsClass), QString()), "2B");
    enter("4721");
    QVERIFY(window->unlocked());
    QCOMPARE(window->grdClass->rowCount(), 1); // the headings only: 2B has no child yet
    QCOMPARE(window->lstChildren->count(), 0);
    QCOMPARE(mine.className(), "2B");

    window->cboClass->setEditText("2A");
    window->cmdUseClass->click();
    enter("4721");
    QCOMPARE(window->lstChildren->count(), 1);
    QCOMPARE(window->cboClass->count(), 2); // 2B keeps its code: a class to choose again
    QCOMPARE(window->cboClass->currentText(), "2A");
    window->cboClass->setEditText("2B");
    window->cmdNameClass->click(); // a name in use is no new name
    QVERIFY(window->lblStatus->text().contains("holds a class named 2B already"));
    QCOMPARE(mine.className(), "2A");
    window.reset();
}

// The classes the school's server holds are offered once a fetch has named them, without the
// name being typed meanwhile lost.
void tst_frmteacher::classesOnTheServerOffered() {
    platform::Seam<platform::ResultsStore>::install(&world->results);
    keepCode("4721");
    open();
    enter("4721");
    QVERIFY(window->unlocked());
    QCOMPARE(window->cboClass->count(), 0);
    window->cboClass->setEditText("3C");
    world->results.server.classes = {"2B", "2A", ""};
    window->pollServer();
    QCOMPARE(window->cboClass->count(), 2);
    QCOMPARE(window->cboClass->itemText(0), "2A");
    QCOMPARE(window->cboClass->currentText(), "3C");
}

// A lock set on another machine of the class shows in the open view's Settings tab once it is
// fetched, as the class does: the teacher never sees a lock that no longer holds.
void tst_frmteacher::lockFollowsTheClassFetched() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    teacher::SyncedStore other(SqlStore::file(tmp->path() + "/other.sqlite"), server);
    QVERIFY(other.addChild("Ella", 4, nullptr).ok());
    QVERIFY(other.sync().ok());
    teacher::ClassRecord mine(tmp->path() + "/here.sqlite", {});
    platform::Seam<platform::ResultsStore>::install(&mine);
    keepCode("4721");
    openWithServer(server);
    window->cmdSaveServer->click();
    mine.waitForSending();
    window->pollServer();
    QVERIFY(!window->chkLock->isChecked());

    FakeSettings onOther;
    QVERIFY(practicelock::write(onOther, other, {true, 2, 3}).isEmpty());
    QVERIFY(other.sync().ok());
    mine.syncSoon();
    mine.waitForSending();
    window->pollServer();
    QVERIFY(window->chkLock->isChecked());
    QCOMPARE(window->cboLockKind->currentIndex(), 2);
    QCOMPARE(window->cboLockLevel->currentIndex(), 3);
    window.reset();
}

// A machine that joins a class through the school's server asks for the code the class's first
// machine chose, and offers no new one before it knows it; a code changed there works on the
// first machine after its next fetch.
void tst_frmteacher::secondMachineAsksForTheClasssCode() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    FakeSettings onA;
    teacher::SyncedStore a(SqlStore::file(tmp->path() + "/a.sqlite"), server);
    QString trouble;
    QVERIFY(!teacher::CodeKeeper(onA, a).choose("4721", &trouble)); // before it knows the class
    QVERIFY2(trouble.contains("not been fetched"), qPrintable(trouble));
    QVERIFY(a.sync().ok());
    QCOMPARE(teacher::CodeKeeper(onA, a).ask(), teacher::CodeKeeper::Ask::Choose);
    QVERIFY(teacher::CodeKeeper(onA, a).choose("4721", &trouble)); // sent at once
    QVERIFY(a.addChild("Ella", 4, nullptr).ok());

    teacher::SyncedStore c(SqlStore::file(tmp->path() + "/c.sqlite"), server);
    platform::Seam<platform::ResultsStore>::install(&c);
    open();
    window->show();
    QVERIFY2(window->lblCode->text().contains("has not fetched the class from it yet"),
             qPrintable(window->lblCode->text()));
    QVERIFY(!window->txtCode->isVisibleTo(window.get()));
    QVERIFY(!window->txtCodeAgain->isVisibleTo(window.get()));
    enter("1111", "1111");
    QVERIFY(!window->unlocked());
    QVERIFY(!teacher::TeacherCode::isSet(world->settings));

    QVERIFY(c.sync().ok()); // the fetch lands while the page is shown
    window->recheckCode();
    QCOMPARE(window->lblCode->text(), "Type the teacher code.");
    QVERIFY(!window->txtCodeAgain->isVisibleTo(window.get()));
    enter("1111");
    QVERIFY(!window->unlocked());
    world->clock.now += tries.waitLeft(world->clock.secondsSinceMidnight());
    window->showWait();
    enter("4721");
    QVERIFY(window->unlocked());

    window->txtNewCode->setText("0909");
    window->txtNewCodeAgain->setText("0909");
    window->cmdChangeCode->click();
    QCOMPARE(window->lblStatus->text(), "The teacher code is changed.");
    QVERIFY(a.sync().ok());
    QVERIFY(!teacher::CodeKeeper(onA, a).open("4721", &trouble));
    QVERIFY(teacher::CodeKeeper(onA, a).open("0909", &trouble));

    // A third machine whose server cannot be reached says so, and offers nothing.
    window.reset();
    teacher::TeacherCode::write(world->settings, {});
    pg.down();
    teacher::SyncedStore d(SqlStore::file(tmp->path() + "/d.sqlite"), server);
    platform::Seam<platform::ResultsStore>::install(&d);
    QVERIFY(!d.sync().ok());
    open();
    QVERIFY2(window->lblCode->text().startsWith("The teacher code is kept with the class on the "
                                                "school's server, which cannot be reached: "),
             qPrintable(window->lblCode->text()));
    QVERIFY(!window->cmdOpen->isVisibleTo(window.get()));
    platform::Seam<platform::ResultsStore>::install(store.get());
}

// A class on the server with children and no code: a machine whose horavio.conf keeps one (an
// install from before) gives it to the class at the first right entry after the fetch; a machine
// with none stays closed until then, and then asks for that code.
void tst_frmteacher::settingsCodeGoesToTheServer() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    teacher::SyncedStore c(SqlStore::file(tmp->path() + "/c.sqlite"), server);
    QVERIFY(c.addChild("Ella", 4, nullptr).ok());
    FakeSettings empty;
    QCOMPARE(teacher::CodeKeeper(empty, c).ask(), teacher::CodeKeeper::Ask::Missing);
    platform::Seam<platform::ResultsStore>::install(&c);
    open();
    QVERIFY2(window->lblCode->text().contains("neither on this computer nor on the school's"),
             qPrintable(window->lblCode->text()));
    QVERIFY(!window->cmdOpen->isVisibleTo(window.get()));

    teacher::SyncedStore b(SqlStore::file(tmp->path() + "/b.sqlite"), server);
    platform::Seam<platform::ResultsStore>::install(&b);
    keepCode("4721");
    open();
    enter("4721"); // opens, but the class's own code may be on the server
    QVERIFY(window->unlocked());
    std::map<QString, QString> kept;
    QVERIFY(b.classSettings(kept).ok());
    QVERIFY(kept.empty());
    QVERIFY(b.sync().ok());
    open();
    enter("4721");
    QVERIFY(b.classSettings(kept).ok());
    QCOMPARE(kept.size(), size_t(2));
    b.sync();
    QVERIFY(c.sync().ok());
    QCOMPARE(teacher::CodeKeeper(empty, c).ask(), teacher::CodeKeeper::Ask::Enter);
    QVERIFY(teacher::CodeKeeper(empty, c).open("4721", nullptr));
    window.reset();
    platform::Seam<platform::ResultsStore>::install(store.get());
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

    keepCode("4721");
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

// A name is bounded where it is typed, whatever the store does with it: the box takes no more
// than the bound, and a control character pasted in is taken out.
void tst_frmteacher::typedNamesBounded() {
    platform::Seam<platform::ResultsStore>::install(&world->results);
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    open();
    enter("4721");
    QCOMPARE(window->txtName->maxLength(), teacher::kNameLength);
    window->txtName->setText(QStringLiteral("Ella\u0007Rose\u001b"));
    window->cmdAdd->click();
    QCOMPARE(world->results.kids.back().name, QStringLiteral("EllaRose"));
    window->txtName->setText(QStringLiteral("\tNoah\u0085Lee "));
    window->cmdRename->click();
    QCOMPARE(world->results.kids.back().name, QStringLiteral("Noah Lee"));
}

// The first child added after the view opens gets a picture no one has, as the next ones do.
void tst_frmteacher::openedOfferingAPictureNoOneHas() {
    QVERIFY(store->addChild("Leo", 0, nullptr).ok()); // Mia has 2
    QVERIFY(store->addChild("Ava", 1, nullptr).ok());
    keepCode("4721");
    open();
    enter("4721");
    QCOMPARE(window->cboPicture->currentIndex(), 3);
    QCOMPARE(window->cboPicture->count(), platform::ResultsStore::kPictures);
}

void tst_frmteacher::importPreviewedBeforeAdded_data() {
    QTest::addColumn<QString>("file");        // in tests/data
    QTest::addColumn<QStringList>("preview"); // the names to add, then the lines skipped
    QTest::addColumn<QString>("said");        // after Add
    QTest::newRow("semicolons, a BOM and a blank row")
        << "classlist_semicolon_bom.csv"
        << QStringList{"Amelia Schmidt", "Jörg Müller", "Zoë Lefèvre",
                       "line 3: no name on this line"}
        << "3 children added. 1 line skipped.";
    QTest::newRow("Latin-1, Prénom and Nom")
        << "classlist_latin1.csv" << QStringList{"Zoë Brontë", "Chloé Œuvray", "Jörg Müller"}
        << "3 children added.";
}

// Import... shows who will be added, with their pictures, and what is skipped and why; nothing
// is added until the teacher says so, and then each new child has a picture no one else has.
void tst_frmteacher::importPreviewedBeforeAdded() {
    QFETCH(QString, file);
    QFETCH(QStringList, preview);
    QFETCH(QString, said);
    keepCode("4721");
    open();
    window->show();
    enter("4721");
    window->tabs->setCurrentIndex(2);
    const QString path = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/") + file;
    window->chooseImportPath = [path](QWidget*) { return path; };
    QVERIFY(!window->grpImport->isVisible());
    window->cmdImport->click();
    QVERIFY(window->grpImport->isVisible());
    QStringList shown;
    for (int i = 0; i < window->lstImport->count(); ++i)
        shown << window->lstImport->item(i)->text();
    QCOMPARE(shown, preview);
    std::vector<platform::ChildEntry> children;
    QVERIFY(store->children(children).ok());
    QCOMPARE(children.size(), std::size_t(1)); // Mia only, until Add
    QCOMPARE(window->cmdImportAdd->text(), "Add 3 Children");
    window->cmdImportAdd->click();
    QVERIFY(!window->grpImport->isVisible());
    QCOMPARE(window->lblStatus->text(), said);
    QVERIFY(store->children(children).ok());
    QCOMPARE(children.size(), std::size_t(4));
    QSet<int> pictures;
    for (const platform::ChildEntry& c : children)
        pictures.insert(c.picture);
    QCOMPARE(pictures.size(), 4);
    QCOMPARE(window->lstChildren->count(), 4);
    QCOMPARE(window->lstChildren->item(1)->text(), preview[0]);
    // The next child typed in gets a picture no one has either.
    QVERIFY(!pictures.contains(window->cboPicture->currentIndex()));
}

// Cancel, a file that cannot be read, and a dialog closed without a file: nothing is added.
void tst_frmteacher::importCancelledAddsNothing() {
    keepCode("4721");
    open();
    window->show();
    enter("4721");
    QString path = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/classlist_latin1.csv");
    window->chooseImportPath = [&path](QWidget*) { return path; };
    window->cmdImport->click();
    window->cmdImportCancel->click();
    QVERIFY(!window->grpImport->isVisible());
    QCOMPARE(window->lblStatus->text(), "Nothing was added.");
    path = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/classlist_no_name.csv");
    window->cmdImport->click();
    QVERIFY2(window->lblStatus->text().startsWith("Nothing was added. " + path),
             qPrintable(window->lblStatus->text()));
    QVERIFY(!window->cmdImportAdd->isEnabled());
    QCOMPARE(window->lstImport->count(), 0);
    path.clear();
    window->cmdImport->click();
    std::vector<platform::ChildEntry> children;
    QVERIFY(store->children(children).ok());
    QCOMPARE(children.size(), std::size_t(1));
}

void tst_frmteacher::pastedColumnAddsOneChildALine_data() {
    QTest::addColumn<bool>("keys"); // pasted with the keyboard; otherwise put in the box and Add
    QTest::newRow("Ctrl+V in the name box") << true;
    QTest::newRow("a column already in the box, then Add") << false;
}

// A column of names copied from a spreadsheet is a class list: previewed, then one child a line,
// never one child with every name run together.
void tst_frmteacher::pastedColumnAddsOneChildALine() {
    QFETCH(bool, keys);
    keepCode("4721");
    open();
    window->show();
    enter("4721");
    window->tabs->setCurrentIndex(2);
    const QString column = QStringLiteral("Amelia\r\nBen\r\nmia\r\nChloe\r\n");
    if (keys) {
        QGuiApplication::clipboard()->setText(column);
        window->txtName->setFocus();
        QTest::keySequence(window->txtName, QKeySequence::Paste);
        QCOMPARE(window->txtName->text(), QString());
    } else {
        window->txtName->setText(column);
        window->cmdAdd->click();
    }
    QVERIFY(window->grpImport->isVisible());
    QCOMPARE(window->lstImport->count(), 4);
    QCOMPARE(window->lstImport->item(3)->text(), "line 3: mia: already in the class");
    window->cmdImportAdd->click();
    QStringList names;
    for (int i = 0; i < window->lstChildren->count(); ++i)
        names << window->lstChildren->item(i)->text();
    QCOMPARE(names, (QStringList{"Mia", "Amelia", "Ben", "Chloe"}));
    QCOMPARE(window->lblStatus->text(), "3 children added. 1 line skipped.");
}

// A name kept longer before names were bounded (a megabyte fetched from a server) is shown
// bounded everywhere the view shows names, and the view opens.
void tst_frmteacher::longNameReadBounded() {
    platform::Seam<platform::ResultsStore>::install(&world->results);
    QString id;
    world->results.addChild(QString(1 << 20, QLatin1Char('M')), 3, &id);
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    open();
    enter("4721");
    const QString bounded(teacher::kNameLength, QLatin1Char('M'));
    QCOMPARE(window->grdClass->verticalHeaderItem(1)->text(), bounded);
    QCOMPARE(window->cboChild->itemText(0), bounded);
    QCOMPARE(window->lstChildren->item(0)->text(), bounded);
}

void tst_frmteacher::classTooBigIsNamed_data() {
    QTest::addColumn<int>("children");
    QTest::newRow("a list at the bound: all shown, nothing said") << 500;
    QTest::newRow("one more than the bound: the first shown, the count said") << 501;
    QTest::newRow("a hundred thousand on a school's server") << 100000;
}

// A class list longer than a class is counted and said, not painted: the view opens and shows
// the first children on it.
void tst_frmteacher::classTooBigIsNamed() {
    QFETCH(int, children);
    platform::Seam<platform::ResultsStore>::install(&world->results);
    world->results.kids.resize(children);
    for (int i = 0; i < children; ++i)
        world->results.kids[i] = {
            QStringLiteral("c%1").arg(i), QStringLiteral("Child %1").arg(i), i % 8, false, {}};
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    open();
    enter("4721");
    const int shown = std::min(children, platform::ResultsStore::kMostShown);
    QCOMPARE(window->grdClass->rowCount(), 1 + shown);
    QCOMPARE(window->cboChild->count(), shown);
    QCOMPARE(window->lstChildren->count(), shown);
    QCOMPARE(window->grdClass->verticalHeaderItem(shown)->text(),
             QStringLiteral("Child %1").arg(shown - 1));
    if (children > shown)
        QCOMPARE(window->lblStatus->text(),
                 QStringLiteral("%1 children are on the class list; the first 500 are shown.")
                     .arg(children));
    else
        QVERIFY(window->lblStatus->text().isEmpty());
    window->resize(1366, 768);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->repaint();
}

// Years of classes removed from the list before today's: today's class is shown in full, the
// removed children only as far as the bound leaves room.
void tst_frmteacher::removedClassesLeaveTodaysShown() {
    platform::Seam<platform::ResultsStore>::install(&world->results);
    const int past = 20 * 30, today = 30;
    for (int i = 0; i < past + today; ++i)
        world->results.kids.push_back(
            {QStringLiteral("c%1").arg(i), QStringLiteral("Child %1").arg(i), i % 8, i < past, {}});
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    open();
    enter("4721");
    QCOMPARE(window->grdClass->rowCount(), 1 + today);
    QCOMPARE(window->grdClass->verticalHeaderItem(1)->text(), QStringLiteral("Child %1").arg(past));
    QCOMPARE(window->cboChild->count(), today);
    QCOMPARE(window->lstChildren->count(), platform::ResultsStore::kMostShown);
    QVERIFY(window->lblStatus->text().isEmpty());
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

// A row the school's server will not take is said under the server's fields, with its words,
// and the rest of the exchange goes on.
void tst_frmteacher::refusedRowSaid() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    {
        teacher::SyncedStore first(SqlStore::file(tmp->path() + "/other.sqlite"), server);
        QVERIFY(first.sync().ok()); // the tables made
    }
    PgSession admin(server);
    QVERIFY(admin.exec("ALTER TABLE answers ADD CONSTRAINT not_nine CHECK (asked <> 9)"));
    auto mine = std::make_unique<teacher::ClassRecord>(tmp->path() + "/here.sqlite", server);
    platform::Seam<platform::ResultsStore>::install(mine.get());
    auto back = qScopeGuard([&] {
        window.reset();
        platform::Seam<platform::ResultsStore>::install(store.get());
    });
    QString mia;
    QVERIFY(mine->addChild("Mia", 1, &mia).ok());
    AnswerEntry a;
    a.child = mia;
    a.kind = 1;
    a.asked = 9;
    a.answered = QStringLiteral("0:09");
    a.mistake = QStringLiteral("right");
    QVERIFY(mine->recordAnswer(a).ok());
    openWithServer(server);
    window->cmdSync->click();
    mine->waitForSending();
    window->pollServer();
    const QString said = window->lblServer->text();
    QVERIFY2(said.contains("The school's server refused 1 row, which waits on this computer:"),
             qPrintable(said));
    QVERIFY2(said.contains("not_nine"), qPrintable(said));
    QTRY_VERIFY2(window->lblStatus->text().startsWith("The school's server refused 1 row"),
                 qPrintable(window->lblStatus->text()));
    QCOMPARE(admin.count("SELECT count(*) FROM children"), 1);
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

void tst_frmteacher::serverTheRoleMayNotSetUp_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("says");
    QTest::newRow("English") << "en"
                             << "has no tables for Horavio yet";
    QTest::newRow("German") << "de"
                            << "noch keine Tabellen für Horavio";
    QTest::newRow("French") << "fr"
                            << "pas encore de tables pour Horavio";
}

// A classroom role on a database IT has not set up yet: the Settings tab says so in the
// teacher's language, with the command that sets it up, and nothing is made on the server.
void tst_frmteacher::serverTheRoleMayNotSetUp() {
    QFETCH(QString, language);
    QFETCH(QString, says);
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    teacher::ServerAddress server = pg.fresh();
    PgSession(server).exec("CREATE ROLE class2b LOGIN");
    server.user = "class2b";
    platform::installTranslations({language});
    const auto english = qScopeGuard([] { platform::installTranslations({"en"}); });
    teacher::ClassRecord mine(tmp->path() + "/here.sqlite", {});
    platform::Seam<platform::ResultsStore>::install(&mine);
    openWithServer(server);
    window->cmdSaveServer->click();
    mine.waitForSending();
    window->pollServer();
    const QString shown = window->lblServer->text();
    QVERIFY2(shown.contains(says), qPrintable(shown));
    QVERIFY2(shown.contains("horavio --server-setup-sql --database " + server.database +
                            " --role class2b | psql -d " + server.database),
             qPrintable(shown));
    server.user = "horavio";
    QCOMPARE(PgSession(server).count("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"),
             0);
    window.reset();
    platform::Seam<platform::ResultsStore>::install(store.get());
}

QTEST_MAIN(tst_frmteacher)
#include "tst_frmteacher.moc"
