#include "draw/childpicture.h"
#include "fakes.h"
#include "pgcluster.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/pendingresults.h"
#include "practice/whoispractising.h"
#include "teacher/progress.h"
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "teaching/diagnosis.h"
#include "teaching/feedback.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <unistd.h>

using namespace practice;
using namespace teaching;
using Kind = teaching::TaskKind;
using platform::AnswerEntry;
using platform::ChildEntry;

namespace {

// Gives the labels in button order with the guest's button included, so a test can compare the
// whole page, order and all, in one step.
QStringList namesOn(const frmPractice& w) {
    QStringList names;
    for (const ChildButton* b : w.who()->buttons())
        names << b->text();
    return names;
}

// Returns null when the name is not offered. The tests click the result directly, so they must ask
// for a name that is on the page at that moment.
ChildButton* buttonFor(const frmPractice& w, const QString& name) {
    for (ChildButton* b : w.who()->buttons())
        if (b->text() == name) return b;
    return nullptr;
}

// Answers the exercise under way: first with the hands an hour on, when `wrongFirst`, then right.
// Returns the codes the window judged them by.
QStringList answerSetClock(frmPractice& w, FakeClock& clock, bool wrongFirst) {
    QStringList codes;
    const Exercise& e = w.round()[w.current()];
    if (wrongFirst) {
        // The clock moves only when told to: a wrong try is checked 4 seconds in, and the right
        // one 3 seconds later, at 7. The seconds expected in answersAndRoundsKept come from these
        // two steps.
        clock.now += 4;
        // Times are counted in minutes, so 60 more puts the hands exactly one hour ahead, which is
        // judged as hour-off-by-one.
        w.setHands(handsOf(e.answer() + 60));
        // The code is worked out from the hands the window holds, not from the time asked for, so
        // it describes what the click is about to check.
        codes << mistakeCode(checkHands(e.answer(), w.hands()).mistake);
        w.cmdCheck->click();
    }
    clock.now += 3;
    w.setHands(handsOf(e.answer()));
    w.cmdCheck->click();
    codes << mistakeCode(Mistake::Right);
    return codes;
}

// The program's part in killedMidRound: Practice on a real results file, for the child named,
// saying each answer's code once it is checked; then waiting, half-way through the round.
int practiseUntilKilled(const QString& file) {
    FakeWorld world;
    world.random.values = {0.25};
    const auto store = teacher::SqlStore::file(file);
    if (!store->status().ok()) return 1;
    // From here to the end of the function the window finds the real store where the fake one was.
    // The window is declared after it and is therefore destroyed before it.
    platform::ScopedSeam<platform::ResultsStore> real(*store);
    frmPractice w;
    w.setUp();
    // A missing name means that the file did not offer the child. The exit codes 1 and 2 keep a
    // store in trouble apart from that.
    ChildButton* mia = buttonFor(w, QStringLiteral("Mia"));
    if (!mia) return 2;
    mia->click();
    QTextStream out(stdout);
    // Exercises 0 and 2 get a wrong try first, 1 and 3 do not, which makes 2 + 1 + 2 + 1 = 6
    // printed codes, the number killedMidRound waits for.
    for (int i = 0; i < 4; ++i) {
        // Codes are printed after the clicks that check the answers, so a line seen by the parent
        // stands for an answer already handed to the store. Qt::endl flushes; without it the lines
        // could sit in the buffer while the parent waits.
        for (const QString& code : answerSetClock(w, world.clock, i % 2 == 0))
            out << code << Qt::endl;
        w.cmdNext->click();
    }
    // The event loop keeps the process alive with the round unfinished until the parent kills it.
    return QApplication::exec();
}

// The window's own tries again, as its timer would make them once the time is up.
void timeUp(const frmPractice& w) {
    auto* timer = w.findChild<QTimer*>(QStringLiteral("retryTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), practice::PendingResults::kRetryMilliseconds);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

// Practice and the class record: who is practising, and what is kept of their work.
class tst_practicerecord : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void whoIsAskedFirst_data();
    void whoIsAskedFirst();
    void pickedByKeyboard();
    void answersAndRoundsKept_data();
    void answersAndRoundsKept();
    void answersKeptAsTheChildSawThem();
    void handsKeptAsTheChildReadsThem();
    void troubleSaidOnce_data();
    void troubleSaidOnce();
    void fileInTroubleIsLeftAlone_data();
    void fileInTroubleIsLeftAlone();
    void refusedAnswersKeptLater_data();
    void refusedAnswersKeptLater();
    void fileHeldAWhile();
    void closedWhileRefused_data();
    void closedWhileRefused();
    void changingWhoIsPractising();
    void renamedWhilePractising();
    void newlyJoinedMachineFollowsTheClass();
    void whoIsPractisingShowsTheClass();
    void killedMidRound();
    void picturesTellChildrenApart();
    void firstPicturesKeptAsTheyWere_data();
    void firstPicturesKeptAsTheyWere();
    void everyMistakeNamedForTheTeacher();

  private:
    // Declared before the window so that, destroyed in reverse order, it outlives the window even
    // without cleanup.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    // The ids the fake store gave out, set afresh by init for each test and compared with the
    // child of a recorded answer.
    QString ada, ben;
    // Kept out of init so that a test can first change the settings, the class list or the store's
    // trouble; the window has to find them in place when it is set up.
    void open() {
        window = std::make_unique<frmPractice>();
        window->resize(756, 601);
        window->setUp();
    }
};

void tst_practicerecord::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.25}; // 3:00, then every exercise an hour on
    QString cem;
    // The numbers are the children's pictures. Taking Cem out again leaves Ada with 1 and Ben with
    // 4, so a picture taken from the position on the page, or from a removed child, shows up as
    // wrong.
    world->results.addChild(QStringLiteral("Ada"), 1, &ada);
    world->results.addChild(QStringLiteral("Cem"), 2, &cem);
    world->results.addChild(QStringLiteral("Ben"), 4, &ben);
    world->results.removeChild(cem);
}

void tst_practicerecord::cleanup() {
    // The window is built on the fakes, so it has to be gone before they are.
    window.reset();
    world.reset();
}

void tst_practicerecord::whoIsAskedFirst_data() {
    QTest::addColumn<bool>("classList");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("hint");
    QTest::newRow("the class list without the removed child, then the guest")
        << true << QString() << QStringList{"Ada", "Ben", "Guest"} << QString();
    QTest::newRow("no class list: the guest, and where children are added")
        << false << QString() << QStringList{"Guest"} << "teacher's view";
    QTest::newRow("a store in trouble: the guest, and that nothing is kept")
        << true << "The results file /x/results.sqlite is read-only." << QStringList{"Guest"}
        << "Results are not being kept.";
}

void tst_practicerecord::whoIsAskedFirst() {
    QFETCH(bool, classList);
    QFETCH(QString, trouble);
    QFETCH(QStringList, names);
    QFETCH(QString, hint);
    if (!classList) world->results.kids.clear();
    world->results.trouble = trouble;
    open();
    const frmPractice& w = *window;
    QVERIFY(!w.who()->isHidden());
    QCOMPARE(w.who()->lblWho->text(), QStringLiteral("Who is practising?"));
    QCOMPARE(namesOn(w), names);
    QCOMPARE(w.who()->guestButton()->picture(), draw::kGuestPicture);
    if (classList && trouble.isEmpty()) QCOMPARE(w.who()->buttons()[1]->picture(), 4);
    if (hint.isEmpty())
        QVERIFY(w.who()->lblHint->text().isEmpty());
    else
        QVERIFY2(w.who()->lblHint->text().contains(hint), qPrintable(w.who()->lblHint->text()));
    // Trouble is said once, out of the way; never in a box the child must close, and the page
    // does not say it again.
    QCOMPARE(world->statusLine.shown.size(), trouble.isEmpty() ? 0 : 1);
    if (!trouble.isEmpty()) {
        QVERIFY(world->statusLine.shown[0].startsWith(trouble));
        QVERIFY2(!w.who()->lblHint->text().contains(QStringLiteral("/x/results.sqlite")),
                 qPrintable(w.who()->lblHint->text()));
    }
    QVERIFY(world->messages.shown.isEmpty());
}

// Arrow keys go round the names and Return picks one; Escape goes back to whoever was practising.
void tst_practicerecord::pickedByKeyboard() {
    open();
    frmPractice& w = *window;
    w.show();
    // Without an active window QApplication::focusWidget() returns null, and the keys below would
    // have nowhere to go.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.who()->buttons()[0]);
    // Keys go to whichever widget has the focus at that moment. With Ada, Ben and the guest at 0,
    // 1 and 2, Right leads to 1, Left twice to 0 and round to 2, Tab on to 0, and the last Right
    // to Ben.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w.who()->buttons()[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // round to the guest
    QCOMPARE(QApplication::focusWidget(), w.who()->guestButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.who()->buttons()[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.who()->isHidden());
    QCOMPARE(w.practising().name, QStringLiteral("Ben"));
    QCOMPARE(w.cmdWho->text(), QStringLiteral("Ben"));
    QCOMPARE(QApplication::focusWidget(), w.dialWidget()); // straight on to the hands

    w.cmdWho->click(); // nothing answered yet: no question
    QVERIFY(world->messages.asked.isEmpty());
    QVERIFY(!w.who()->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w.who()->isHidden());
    QCOMPARE(w.practising().name, QStringLiteral("Ben"));
}

void tst_practicerecord::answersAndRoundsKept_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a child's answers and round are kept") << "Ben" << true;
    QTest::newRow("a guest's are not") << "Guest" << false;
}

// A round with the first exercise wrong, then right: every check is kept as it happens.
void tst_practicerecord::answersAndRoundsKept() {
    QFETCH(QString, name);
    QFETCH(bool, kept);
    world->settings.numbers[QStringLiteral("Practice/Level")] = int(Level::HalfPast);
    world->results.placeAt(ben, int(Kind::SetClock), int(Level::HalfPast)); // Ben's own level
    open();
    frmPractice& w = *window;
    world->clock.now = 100; // a while on the names: not the child's time
    buttonFor(w, name)->click();
    QCOMPARE(w.practising().name, name);
    answerSetClock(w, world->clock, true);
    QCOMPARE(world->results.recordedAnswers.size(), size_t(kept ? 2 : 0));
    w.cmdNext->click();
    for (int i = 1; i < kRoundLength; ++i) {
        answerSetClock(w, world->clock, false);
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength); // the round's stars are up
    const auto& answers = world->results.recordedAnswers;
    const auto& rounds = world->results.recordedRounds;
    if (!kept) {
        QVERIFY(answers.empty() && rounds.empty());
        return;
    }
    QCOMPARE(answers.size(), size_t(kRoundLength + 1));
    const AnswerEntry& wrong = answers[0];
    QCOMPARE(wrong.child, ben);
    QCOMPARE(wrong.kind, int(Kind::SetClock));
    QCOMPARE(wrong.level, int(Level::HalfPast));
    QCOMPARE(wrong.asked, w.round()[0].time);
    QCOMPARE(wrong.answered, Feedback::typedTime(w.round()[0].time + 60));
    QCOMPARE(wrong.mistake, QStringLiteral("hour-off-by-one"));
    QCOMPARE(wrong.tries, 1);
    QCOMPARE(wrong.seconds, 4.0); // on the program's clock, from when the exercise showed
    QVERIFY(wrong.when.isValid() && wrong.when.timeSpec() == Qt::UTC);
    const AnswerEntry& right = answers[1];
    QCOMPARE(right.mistake, QStringLiteral("right"));
    QCOMPARE(right.answered, Feedback::typedTime(w.round()[0].time));
    QCOMPARE(right.tries, 2);
    QCOMPARE(right.seconds, 7.0);
    QCOMPARE(answers[2].tries, 1);
    QCOMPARE(answers[2].seconds, 3.0);
    QCOMPARE(rounds.size(), size_t(1));
    QCOMPARE(rounds[0].child, ben);
    QCOMPARE(rounds[0].stars, 3); // nine of ten right at the first try
    QCOMPARE(rounds[0].kind, int(Kind::SetClock));
    QCOMPARE(rounds[0].level, int(Level::HalfPast));
    QVERIFY(world->statusLine.shown.isEmpty());
}

// A choice is kept as its button read, a typed answer as typed.
void tst_practicerecord::answersKeptAsTheChildSawThem() {
    world->settings.numbers[QStringLiteral("Practice/Kind")] = int(Kind::ReadClock);
    world->settings.numbers[QStringLiteral("Practice/Level")] = int(Level::HalfPast);
    world->results.placeAt(ada, int(Kind::ReadClock), int(Level::HalfPast));
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    const Exercise& e = w.round()[0];
    int wrong = 0;
    while (e.choices[wrong] == e.time)
        ++wrong;
    const TimeOfDay picked(e.choices[wrong]);
    w.cmdChoice[wrong]->click();
    QCOMPARE(world->results.recordedAnswers.back().answered, w.cmdChoice[wrong]->text());
    QCOMPARE(world->results.recordedAnswers.back().mistake,
             QString::fromLatin1(
                 mistakeCode(checkReading(e.time, picked.hour(), picked.minute()).mistake)));

    w.cboLevel->setCurrentIndex(int(Level::FiveMinutes)); // a new round, typed
    w.txtAnswer->setText(QStringLiteral(" 3:00 "));
    w.cmdCheck->click();
    QCOMPARE(world->results.recordedAnswers.back().answered, QStringLiteral("3:00"));
    QCOMPARE(world->results.recordedAnswers.back().level, int(Level::FiveMinutes));
    QCOMPARE(world->results.recordedAnswers.back().kind, int(Kind::ReadClock));
}

// The hands are kept as the time a child reads off them: a short hand a little behind its number
// still reads as that hour, not the one before.
void tst_practicerecord::handsKeptAsTheChildReadsThem() {
    world->settings.numbers[QStringLiteral("Practice/Kind")] = int(Kind::SetClock);
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    const int time = w.round()[0].time;
    const Hands right = handsOf(time);
    w.setHands({dial::wrapDegrees(right.hour - 4), right.minute});
    w.cmdCheck->click();
    QCOMPARE(world->results.recordedAnswers.back().answered, Feedback::typedTime(time));
    QCOMPARE(world->results.recordedAnswers.back().mistake, QStringLiteral("hour-hand-off"));
}

void tst_practicerecord::troubleSaidOnce_data() {
    QTest::addColumn<int>("failsAfter"); // answers kept before the store fails
    QTest::newRow("failing at the first answer") << 0;
    QTest::newRow("failing half-way through the round") << 3;
}

// A store that stops keeping results says so once, out of the child's way, and Practice goes on.
void tst_practicerecord::troubleSaidOnce() {
    QFETCH(int, failsAfter);
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    QVERIFY(w.lblNotKept->isHidden());
    const QString trouble = QStringLiteral("The results file /x/results.sqlite cannot be written: "
                                           "the disk is full or failing.");
    for (int i = 0; i < kRoundLength; ++i) {
        if (i == failsAfter) world->results.trouble = trouble;
        answerSetClock(w, world->clock, i == 5);
        QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength);
    QCOMPARE(world->results.recordedAnswers.size(), size_t(failsAfter));
    QVERIFY(world->results.recordedRounds.empty());
    QCOMPARE(world->statusLine.shown.size(), 1);
    QVERIFY(world->statusLine.shown[0].startsWith(trouble));
    QVERIFY(world->messages.shown.isEmpty());
    QCOMPARE(w.recordTrouble(), trouble);
    QVERIFY(!w.lblNotKept->isHidden());
    QCOMPARE(w.lblNotKept->toolTip(), trouble);
    // Asked again, the page says results are not kept, and the guest alone is offered.
    w.cmdWho->click();
    QCOMPARE(namesOn(w), QStringList{"Guest"});
    QCOMPARE(w.who()->lblHint->text(), QStringLiteral("Results are not being kept."));
    QCOMPARE(world->statusLine.shown.size(), 1);
}

void tst_practicerecord::fileInTroubleIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("trouble");
    // Empty bytes in a row mean that the test first makes a proper results file with a child in
    // it; otherwise the bytes become the file.
    QTest::newRow("not a results file") << QByteArray(5000, 'x') << false << "is damaged";
    QTest::newRow("read-only") << QByteArray() << true << "is read-only";
}

// The real results file: its trouble is named once, Practice goes on, and the file is untouched.
void tst_practicerecord::fileInTroubleIsLeftAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOnly);
    QFETCH(QString, trouble);
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/results.sqlite";
    if (bytes.isEmpty()) {
        const auto store = teacher::SqlStore::file(path);
        QVERIFY(store->addChild(QStringLiteral("Mia"), 5, nullptr).ok());
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    if (readOnly) QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray was = before.readAll();

    const auto store = teacher::SqlStore::file(path);
    platform::ScopedSeam<platform::ResultsStore> real(*store);
    open();
    frmPractice& w = *window;
    QCOMPARE(namesOn(w), QStringList{"Guest"});
    QCOMPARE(world->statusLine.shown.size(), 1);
    const QString said = world->statusLine.shown[0];
    QVERIFY2(said.contains(path) && said.contains(trouble), qPrintable(said));
    QVERIFY2(!w.who()->lblHint->text().contains(path), qPrintable(w.who()->lblHint->text()));
    w.who()->guestButton()->click();
    answerSetClock(w, world->clock, true);
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    QCOMPARE(world->statusLine.shown.size(), 1);
    QVERIFY(world->messages.shown.isEmpty());
    window.reset();
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), was);
}

void tst_practicerecord::refusedAnswersKeptLater_data() {
    QTest::addColumn<int>("from");    // the first exercise whose answer is refused
    QTest::addColumn<int>("to");      // the first one taken again
    QTest::addColumn<bool>("byTime"); // taken again when the time is up, not by an answer
    QTest::newRow("one refused, kept with the next answer") << 2 << 3 << false;
    QTest::newRow("three refused, kept with the next answer") << 2 << 5 << false;
    QTest::newRow("three refused, kept when the time is up") << 2 << 5 << true;
    QTest::newRow("the round's end refused, kept when the time is up") << 7 << kRoundLength << true;
}

// A store that refuses a write for a while takes it later: every answer, and the round, ends up
// kept once, in the order given; the status line says so once, and again once all is kept.
void tst_practicerecord::refusedAnswersKeptLater() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, byTime);
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    const QString held = QStringLiteral("The results file /x/results.sqlite is in use by another "
                                        "program.");
    for (int i = 0; i < kRoundLength; ++i) {
        if (i == from) world->results.writeTrouble = held;
        if (i == to && !byTime) world->results.writeTrouble.clear();
        answerSetClock(w, world->clock, false);
        if (i >= from && (byTime || i < to)) {
            QVERIFY(!w.lblNotKept->isHidden());
            QCOMPARE(w.lblNotKept->toolTip(), held);
        }
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength);
    if (byTime) {
        QCOMPARE(int(world->results.recordedAnswers.size()), from);
        timeUp(w); // still held: nothing more is said
        world->results.writeTrouble.clear();
        timeUp(w);
    }
    const auto& kept = world->results.recordedAnswers;
    QCOMPARE(int(kept.size()), kRoundLength);
    QSet<QString> ids;
    for (int i = 0; i < kRoundLength; ++i) {
        QCOMPARE(kept[size_t(i)].asked, w.round()[size_t(i)].time);
        ids.insert(kept[size_t(i)].id);
    }
    QCOMPARE(ids.size(), kRoundLength);
    QCOMPARE(world->results.recordedRounds.size(), size_t(1));
    QVERIFY(world->results.refusedWrites > 0);
    QCOMPARE(world->statusLine.shown.size(), 2);
    QVERIFY2(world->statusLine.shown[0].startsWith(held) &&
                 world->statusLine.shown[0].contains("will be kept as soon as"),
             qPrintable(world->statusLine.shown[0]));
    QCOMPARE(world->statusLine.shown[1], QStringLiteral("The results that waited are kept now."));
    QVERIFY(w.lblNotKept->isHidden());
    QVERIFY(w.waitingResults().empty());
    QVERIFY(!w.findChild<QTimer*>(QStringLiteral("retryTimer"))->isActive());
    // The class list is still offered: reading the file never failed.
    w.cmdWho->click();
    QCOMPARE(namesOn(w), (QStringList{"Ada", "Ben", "Guest"}));
    window.reset();
    QVERIFY(world->messages.shown.isEmpty());
}

// The real file, held by another program with a write lock for a while, then let go: every
// answer is in the file once.
void tst_practicerecord::fileHeldAWhile() {
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/results.sqlite";
    const auto store = teacher::SqlStore::file(path, 20);
    QString mia;
    QVERIFY(store->addChild(QStringLiteral("Mia"), 5, &mia).ok());
    platform::ScopedSeam<platform::ResultsStore> real(*store);
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Mia"))->click();
    std::vector<AnswerEntry> kept;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        for (int i = 0; i < 6; ++i) {
            if (i == 2) QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
            if (i == 4) QVERIFY(QSqlQuery(other).exec("COMMIT"));
            answerSetClock(w, world->clock, i == 3);
            w.cmdNext->click();
            QVERIFY(store->answers(mia, kept).ok());
            QCOMPARE(int(kept.size()), i < 2 ? i + 1 : i < 4 ? 2 : i + 2);
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("other");
    QCOMPARE(world->statusLine.shown.size(), 2);
    QVERIFY2(world->statusLine.shown[0].contains("in use by another program"),
             qPrintable(world->statusLine.shown[0]));
    QSet<QString> ids;
    for (const AnswerEntry& a : kept)
        ids.insert(a.id);
    QCOMPARE(ids.size(), 7);
    window.reset();
    QVERIFY(world->messages.shown.isEmpty());
}

void tst_practicerecord::closedWhileRefused_data() {
    QTest::addColumn<int>("answered"); // exercises answered before the window closes
    QTest::addColumn<int>("refused");  // of them, the last ones refused
    QTest::addColumn<QString>("said"); // how the message starts; empty: no message
    QTest::newRow("nothing waits: nothing said") << 5 << 0 << QString();
    QTest::newRow("two answers wait") << 5 << 2 << "2 answers given in Practice were not kept. ";
    QTest::newRow("a whole round waits")
        << kRoundLength << kRoundLength << "10 answers given in Practice were not kept. ";
}

// What could not be kept by the time the window closes is said, in words, with why.
void tst_practicerecord::closedWhileRefused() {
    QFETCH(int, answered);
    QFETCH(int, refused);
    QFETCH(QString, said);
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ben"))->click();
    const QString full = QStringLiteral("The results file /x/results.sqlite cannot be written: "
                                        "the disk is full or failing.");
    for (int i = 0; i < answered; ++i) {
        if (i == answered - refused) world->results.writeTrouble = full;
        answerSetClock(w, world->clock, false);
        w.cmdNext->click();
    }
    QVERIFY(world->messages.shown.isEmpty());
    w.close();
    if (said.isEmpty()) {
        QVERIFY(world->messages.shown.isEmpty());
        return;
    }
    QCOMPARE(world->messages.shown.size(), 1);
    const QString message = world->messages.shown[0];
    QVERIFY2(message.startsWith(said) && message.endsWith(' ' + full), qPrintable(message));
    // The round's stars, when its end could not be kept either.
    QCOMPARE(message.contains("round"), answered == kRoundLength);
    QVERIFY(!w.findChild<QTimer*>(QStringLiteral("retryTimer"))->isActive());
}

// Someone else's turn starts a new round; half a round goes only when the teacher says so.
void tst_practicerecord::changingWhoIsPractising() {
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    answerSetClock(w, world->clock, false);
    w.cmdNext->click();
    // The answer the fake gives to a question: first no, which must leave Ada's round at exercise
    // 1, then yes, which brings up the names.
    world->messages.yes = false;
    w.cmdWho->click();
    QCOMPARE(world->messages.asked, QStringList{"Start a new round?"});
    QVERIFY(w.who()->isHidden());
    QCOMPARE(w.current(), 1);
    world->messages.yes = true;
    w.cmdWho->click();
    QVERIFY(!w.who()->isHidden());
    buttonFor(w, QStringLiteral("Ben"))->click();
    QCOMPARE(w.current(), 0);
    QCOMPARE(w.practising().id, ben);
    QCOMPARE(w.cmdWho->picture(), 4);
    answerSetClock(w, world->clock, false);
    // Giving up the round does not take back its answer: Ada's stays, and Ben's is added under his
    // own id.
    QCOMPARE(world->results.recordedAnswers.size(), size_t(2));
    QCOMPARE(world->results.recordedAnswers[0].child, ada);
    QCOMPARE(world->results.recordedAnswers[1].child, ben);
}

// A fetch renames the child practising, and brings a newcomer: the exercise goes on untouched,
// the corner shows the new name, and the answers stay theirs.
void tst_practicerecord::renamedWhilePractising() {
    open();
    frmPractice& w = *window;
    buttonFor(w, QStringLiteral("Ada"))->click();
    answerSetClock(w, world->clock, false);
    w.cmdNext->click();
    const int asked = w.round()[1].time;
    w.txtAnswer->setText(QStringLiteral("3:"));
    for (ChildEntry& c : world->results.kids)
        if (c.id == ada) c.name = QStringLiteral("Ada Lovelace");
    world->results.addChild(QStringLiteral("Dora"), 6, nullptr);
    ++world->results.server.changes;
    w.followClass();
    QCOMPARE(w.cmdWho->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(w.practising().name, QStringLiteral("Ada Lovelace"));
    QVERIFY(w.who()->isHidden());
    QCOMPARE(w.current(), 1);
    QCOMPARE(w.round()[1].time, asked);
    QCOMPARE(w.txtAnswer->text(), QStringLiteral("3:"));
    answerSetClock(w, world->clock, false);
    QCOMPARE(world->results.recordedAnswers.size(), size_t(2));
    QCOMPARE(world->results.recordedAnswers[1].child, ada);
    world->messages.yes = true;
    w.cmdWho->click();
    QCOMPARE(namesOn(w), (QStringList{"Ada Lovelace", "Ben", "Dora", "Guest"}));
}

// A laptop newly joined to the school's server opens Practice before the class has reached it:
// Guest alone. The teacher's computer sends the class; the laptop's next fetch brings it, and
// the names are there at the next poll, with Practice still open.
void tst_practicerecord::newlyJoinedMachineFollowsTheClass() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    const teacher::ServerAddress server = pg.fresh();
    QTemporaryDir tmp;
    teacher::SyncedStore classroom(teacher::SqlStore::file(tmp.path() + "/a.sqlite"), server);
    const QString laptopFile = tmp.path() + "/b.sqlite";
    teacher::SyncedStore laptop(teacher::SqlStore::file(laptopFile), server, laptopFile);
    platform::ScopedSeam<platform::ResultsStore> seam(laptop);
    laptop.waitForSending();
    QVERIFY2(laptop.serverState().lastTry.ok(), qPrintable(laptop.serverState().lastTry.error));
    open();
    frmPractice& w = *window;
    QCOMPARE(namesOn(w), QStringList{"Guest"});

    QVERIFY(classroom.addChild(QStringLiteral("Mia"), 1, nullptr).ok());
    QVERIFY(classroom.addChild(QStringLiteral("Noah"), 2, nullptr).ok());
    QVERIFY(classroom.sync().ok());
    w.followClass(); // nothing fetched yet
    QCOMPARE(namesOn(w), QStringList{"Guest"});
    laptop.syncSoon(); // as its own timer would
    laptop.waitForSending();
    w.followClass();
    QCOMPARE(namesOn(w), (QStringList{"Mia", "Noah", "Guest"}));
}

// Two classes on one server: a laptop of 2B asks only 2B's children who is practising, and a
// laptop naming no class, on a server of one class, asks that class's.
void tst_practicerecord::whoIsPractisingShowsTheClass() {
    PgCluster pg;
    if (!pg.start()) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    teacher::ServerAddress server = pg.fresh();
    QTemporaryDir tmp;
    for (const char* name : {"2A", "2B"}) {
        server.className = name;
        teacher::SyncedStore classroom(teacher::SqlStore::file(tmp.path() + "/" + name), server);
        QVERIFY(classroom.addChild(QString("Child of ") + name, 1, nullptr).ok());
        QVERIFY(classroom.sync().ok());
    }
    teacher::SyncedStore laptop(teacher::SqlStore::file(tmp.path() + "/b.sqlite"), server);
    QVERIFY(laptop.sync().ok());
    platform::ScopedSeam<platform::ResultsStore> seam(laptop);
    open();
    QCOMPARE(namesOn(*window), (QStringList{"Child of 2B", "Guest"}));

    teacher::ServerAddress oneClass = pg.fresh();
    teacher::SyncedStore first(teacher::SqlStore::file(tmp.path() + "/first.sqlite"),
                               {oneClass.host, oneClass.port, oneClass.database, oneClass.user,
                                oneClass.connectSeconds, "2A"});
    QVERIFY(first.addChild("Mia", 1, nullptr).ok());
    QVERIFY(first.sync().ok());
    teacher::SyncedStore unnamed(teacher::SqlStore::file(tmp.path() + "/u.sqlite"), oneClass);
    QVERIFY(unnamed.sync().ok());
    platform::ScopedSeam<platform::ResultsStore> again(unnamed);
    open();
    QCOMPARE(namesOn(*window), (QStringList{"Mia", "Guest"}));
}

// Practice killed half-way through a round has kept every answer checked before, in the file.
void tst_practicerecord::killedMidRound() {
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/results.sqlite";
    QString mia;
    {
        // The block ends this store's life before the helper opens the same file.
        const auto store = teacher::SqlStore::file(path);
        QVERIFY2(store->status().ok(), qPrintable(store->status().error));
        QVERIFY(store->addChild(QStringLiteral("Mia"), 5, &mia).ok());
    }
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(), {"--practise", path});
    QVERIFY(helper.waitForStarted());
    QStringList said;
    // Ends at six lines, or when a wait of 30 seconds brings nothing or the helper is gone, so a
    // helper that fails early cannot hang the test.
    while (said.size() < 6 && helper.waitForReadyRead(30000))
        while (helper.canReadLine())
            said << QString::fromLatin1(helper.readLine()).trimmed();
    ::kill(pid_t(helper.processId()), SIGKILL);
    // SIGKILL cannot be caught, so no destructor or closing step runs in the helper. CrashExit
    // then tells this end apart from a helper that returned by itself.
    helper.waitForFinished();
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(said.size(), 6); // two exercises with a wrong try each, two right at once
    QCOMPARE(said.first(), QStringLiteral("hour-off-by-one"));

    const auto store = teacher::SqlStore::file(path);
    QVERIFY2(store->status().ok(), qPrintable(store->status().error));
    std::vector<AnswerEntry> kept;
    QVERIFY(store->answers(mia, kept).ok());
    QStringList codes;
    for (const AnswerEntry& a : kept)
        codes << a.mistake;
    // Answers checked within one millisecond of each other have no order of their own.
    codes.sort();
    // Both lists are sorted, so the comparison covers which codes were kept and how often, not
    // their order.
    said.sort();
    QCOMPARE(codes, said);
    std::vector<platform::RoundEntry> rounds;
    QVERIFY(store->rounds(mia, rounds).ok());
    // The helper stopped after four exercises, so a round entry here would mean that an unfinished
    // round was recorded.
    QVERIFY(rounds.empty());
}

// Every picture, and the guest's, is drawn, and no two look alike.
// Each mistake Practice keeps reads in words in the teacher's view, never as its code.
void tst_practicerecord::everyMistakeNamedForTheTeacher() {
    for (int m = int(Mistake::Right) + 1; m <= int(Mistake::Wrong); ++m) {
        const QString code = QString::fromLatin1(teaching::mistakeCode(Mistake(m)));
        QVERIFY2(teacher::Names::mistake(code) != code, qPrintable(code));
    }
}

void tst_practicerecord::picturesTellChildrenApart() {
    std::vector<QImage> drawn;
    for (int picture = draw::kGuestPicture; picture < platform::ResultsStore::kPictures;
         ++picture) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw::paintChildPicture(painter, QRectF(0, 0, 64, 64), picture);
        painter.end();
        int inked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(inked > 64 * 64 / 10, qPrintable(QString::number(picture)));
        for (const QImage& other : drawn)
            QVERIFY(other != image);
        drawn.push_back(image);
    }
}

void tst_practicerecord::firstPicturesKeptAsTheyWere_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour"); // the colour most of it is drawn in
    QTest::newRow("0, the sun") << 0 << "Sun" << QColor(0xF5, 0xB0, 0x00);
    QTest::newRow("1, the star") << 1 << "Star" << QColor(0xE8, 0x6A, 0x10);
    QTest::newRow("2, the heart") << 2 << "Heart" << QColor(0xD0, 0x20, 0x30);
    QTest::newRow("3, the tree") << 3 << "Tree" << QColor(0x1E, 0x8C, 0x3A);
    QTest::newRow("4, the fish") << 4 << "Fish" << QColor(0x1F, 0x6F, 0xD0);
    QTest::newRow("5, the flower") << 5 << "Flower" << QColor(0xC0, 0x30, 0xB0);
    QTest::newRow("6, the moon") << 6 << "Moon" << QColor(0x3A, 0x3A, 0x9A);
    QTest::newRow("7, the house") << 7 << "House" << QColor(0x8C, 0x5A, 0x2B);
}

// A child keeps the picture they were given before there were more: the first eight are still
// the same shapes in the same colours, under the same numbers; the others have names of their own.
void tst_practicerecord::firstPicturesKeptAsTheyWere() {
    QFETCH(int, picture);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(draw::childPictureName(picture), name);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw::paintChildPicture(painter, QRectF(0, 0, 64, 64), picture);
    painter.end();
    std::map<QRgb, int> counts;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    QCOMPARE(QColor(most->first), colour);
    QStringList names;
    for (int p = 0; p < platform::ResultsStore::kPictures; ++p)
        names << draw::childPictureName(p);
    names.removeDuplicates();
    QCOMPARE(names.size(), platform::ResultsStore::kPictures);
}

int main(int argc, char** argv) {
    // Created before the branch because the helper run shows widgets too and needs its event loop.
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--practise") == 0)
        return practiseUntilKilled(QString::fromLocal8Bit(argv[2]));
    tst_practicerecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_practicerecord.moc"
