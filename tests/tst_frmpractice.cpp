#include "clock/frmdial.h"
#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "clock/timewords.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"
#include "fakes.h"
#include "platform/translations.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teaching/feedback.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVariantAnimation>
#include <cmath>

using namespace practice;
using namespace teaching;
using Kind = teaching::TaskKind;

Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::TaskKind)

// The Practice window, driven as a child would: hands, box, choices, Check and Next.
class tst_frmpractice : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void aWholeRound();
    void answeringOnGrowsNothing();
    void readingWithChoices();
    void howLongIsShaded();
    void handsMoveOnTheirOwn();
    void nothingAnsweredUnderTheNames_data();
    void nothingAnsweredUnderTheNames();
    void teacherLocksTheChoice();
    void lockHoldsFromTheNextRound();
    void lockSetMeanwhileStays();
    void earlierLockTakenOverOnce();
    void earlierLockWaitsForTheClass();
    void lockFixedBySchoolWins();
    void explanationsFitTheirBox_data();
    void explanationsFitTheirBox();
    void howLongInHoursIsPicked();
    void newRoundAsksFirst_data();
    void newRoundAsksFirst();
    void noQuestionWithNothingToLose_data();
    void noQuestionWithNothingToLose();
    void gearedHandsByLevel_data();
    void gearedHandsByLevel();
    void teacherSetsGearedHands();
    void soundAndStars_data();
    void soundAndStars();
    void sayIt();
    void eachLanguagesOwnForms_data();
    void eachLanguagesOwnForms();
    void questionFollowsTimeInWords_data();
    void questionFollowsTimeInWords();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    // Opened as a guest: Practice asks who is practising first.
    void open() {
        window = std::make_unique<frmPractice>();
        window->resize(756, 601);
        window->setUp();
        window->who()->guestButton()->click();
    }
};

void tst_frmpractice::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.0}; // always the first time left: 12:00, 1:00, 2:00...
    open();
}

void tst_frmpractice::cleanup() {
    window.reset();
    world.reset();
}

// Round after round, one wrong try and then the right answer each time: the window holds as many
// objects, widgets and drawn items after twenty rounds as after two.
void tst_frmpractice::answeringOnGrowsNothing() {
    frmPractice& w = *window;
    const auto rounds = [&w](int n) {
        for (int r = 0; r < n; ++r) {
            for (int i = 0; i < kRoundLength; ++i) {
                const int answer = w.round()[w.current()].answer();
                w.setHands(handsOf(answer + 60));
                w.cmdCheck->click();
                w.setHands(handsOf(answer));
                w.cmdCheck->click();
                w.cmdNext->click();
            }
            w.cmdNext->click(); // the next round
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::tuple(w.findChildren<QObject*>().size(), QApplication::allWidgets().size(),
                          w.displayList().items().size());
    };
    const auto warm = rounds(2);
    QCOMPARE(rounds(20), warm);
    QCOMPARE(w.current(), 0);
}

void tst_frmpractice::aWholeRound() {
    world->random.values = {0.25}; // 3:00 first
    open();
    frmPractice& w = *window;
    QVERIFY(w.optSetClock->isChecked());
    QCOMPARE(w.round().size(), size_t(kRoundLength));
    QCOMPARE(w.Question.Caption, QStringLiteral("Set the clock to 3:00."));

    // The first exercise wrong twice: the hands swapped, then an hour off.
    w.setHands({0, 90});
    w.check();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::explain({Mistake::HandsSwapped}, w.round()[0]));
    QVERIFY(!w.cmdNext->isEnabled());
    w.setHands(handsOf(4 * 60));
    w.check();
    QVERIFY(w.reward().Feedback.Caption.endsWith(Feedback::rightAnswer(w.round()[0])));
    QVERIFY(w.dial().LightHour.Visible &&
            w.dial().LightMinute.Visible); // the right hands beside the child's
    QVERIFY(!w.cmdCheck->isEnabled());
    w.cmdNext->click();

    for (int i = 1; i < kRoundLength; ++i) {
        QCOMPARE(w.current(), i);
        QVERIFY(!w.dial().LightHour.Visible);
        // The hands never start on the answer.
        QVERIFY(checkHands(w.round()[i].answer(), w.hands()).mistake != Mistake::Right);
        w.setHands(handsOf(w.round()[i].answer()));
        w.cmdCheck->click();
        QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength);
    QCOMPARE(w.rightFirstTime(), 9);
    QCOMPARE(w.reward().Stars.Caption, QString(3, QChar(0x2605)));
    QVERIFY(w.reward().Stars.Visible);
    // One thing to practise: of two mistakes made as often, the first.
    QCOMPARE(w.reward().Feedback.Caption, Feedback::practiseNext(w.mistakes(), Kind::SetClock));
    QVERIFY(w.reward().Feedback.Caption.contains(
        Feedback::mistakeName(Mistake::HandsSwapped, Kind::SetClock)));
    QVERIFY(!w.reward().Feedback.Caption.contains(
        Feedback::mistakeName(Mistake::HourOffByOne, Kind::SetClock)));
    w.cmdNext->click(); // a new round
    QCOMPARE(w.current(), 0);
    QVERIFY(w.mistakes().empty());
}

void tst_frmpractice::readingWithChoices() {
    world->random.values = {0.25}; // 3:00 first
    frmPractice& w = *window;
    w.cboLevel->setCurrentIndex(int(Level::HalfPast));
    w.optReadClock->setChecked(true);
    const Exercise& e = w.round()[0];
    QVERIFY(!w.cmdChoice[0]->isHidden());
    QVERIFY(w.txtAnswer->isHidden());
    QCOMPARE(w.hands().hour, handsOf(e.time).hour);
    int right = -1, swapped = -1;
    for (int k = 0; k < 4; ++k) {
        if (e.choices[k] == e.time)
            right = k;
        else if (checkReading(e.time, TimeOfDay(e.choices[k]).hour(),
                              TimeOfDay(e.choices[k]).minute())
                     .mistake == Mistake::HandsSwapped)
            swapped = k;
    }
    QVERIFY(right >= 0 && swapped >= 0);
    w.cmdChoice[swapped]->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::explain({Mistake::HandsSwapped}, e));
    QVERIFY(w.dial().LightMinute.Visible); // what the child read, on the dial
    const int other = (right + 1) % 4 == swapped ? (right + 2) % 4 : (right + 1) % 4;
    w.cmdChoice[other]->click(); // a second wrong try: the right answer, in words
    QCOMPARE(w.reward().Feedback.Caption.endsWith(QStringLiteral("The clock shows 3:00.")), true);
    QVERIFY(!w.cmdNext->isHidden() && w.cmdNext->isEnabled());
    w.cmdChoice[right]->click(); // too late: the exercise is over
    QVERIFY(w.reward().Feedback.Caption.endsWith(QStringLiteral("The clock shows 3:00.")));
    w.cmdNext->click();
    w.cmdChoice[std::find(w.round()[1].choices.begin(), w.round()[1].choices.end(),
                          w.round()[1].time) -
                w.round()[1].choices.begin()]
        ->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());

    // From five minutes on, the time is typed.
    w.cboLevel->setCurrentIndex(int(Level::FiveMinutes));
    QVERIFY(w.cmdChoice[0]->isHidden());
    QVERIFY(!w.txtAnswer->isHidden());
    QTest::keyClicks(w.txtAnswer, QStringLiteral("half past"));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QVERIFY(w.cmdCheck->isEnabled()); // not a time: a hint, no try spent
    w.txtAnswer->setText(Feedback::typedTime((w.round()[0].time + 60) % 720)); // an hour out
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QVERIFY(w.dial().LightHour.Visible);
    w.txtAnswer->setText(Feedback::typedTime(w.round()[0].time));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    // Right at last: the wrong reading's light hands leave the dial.
    QVERIFY(!w.dial().LightHour.Visible && !w.dial().LightMinute.Visible);
}

void tst_frmpractice::howLongIsShaded() {
    frmPractice& w = *window;
    world->random.values = {0.5, 0.25};
    w.cboLevel->setCurrentIndex(int(Level::Quarters));
    w.optHowLong->setChecked(true);
    const Exercise& first = w.round()[0];
    QVERIFY(first.askMinutes);
    QVERIFY(w.dial().Sweep.Visible);
    QCOMPARE(w.dial().Sweep.StartAngle, handsOf(first.time).minute);
    QCOMPARE(w.dial().Sweep.SpanAngle, std::min(360.0, 6.0 * first.minutes));
    QVERIFY(w.displayList().indexOf(&w.dial().Sweep) <
            w.displayList().indexOf(&w.dial().MinuteHand));
    w.txtAnswer->setText(QString::number(first.minutes));
    w.cmdCheck->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    w.cmdNext->click();

    // The other way round: the shading follows the minute hand the child turns.
    const Exercise& second = w.round()[1];
    QVERIFY(!second.askMinutes);
    QVERIFY(w.txtAnswer->isHidden());
    w.setHands(handsOf(second.answer()));
    QCOMPARE(w.dial().Sweep.SpanAngle, std::fmod(6.0 * second.minutes, 360.0));
    w.cmdCheck->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
}

// Through mouse events: the minute hand turns alone, in whole minutes; keys move either hand.
void tst_frmpractice::handsMoveOnTheirOwn() {
    frmPractice& w = *window;
    w.show();
    QWidget* dial = w.dialWidget();
    const auto point = [&](double degrees, double radius) {
        const double a = degrees * M_PI / 180;
        return draw::TwipsLayout::of(&w)
            ->mapping()
            .toPixels(QPointF(6000 + radius * std::sin(a), 4000 - radius * std::cos(a)))
            .toPoint();
    };
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, dial->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(dial, &e);
    };
    const double hourAtStart = w.hands().hour;
    send(QEvent::MouseButtonPress, point(0, 1900), Qt::LeftButton);
    send(QEvent::MouseMove, point(50, 1900), Qt::LeftButton);
    send(QEvent::MouseMove, point(91, 1900), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, point(91, 1900), Qt::NoButton);
    QCOMPARE(w.hands().minute, 90.0);
    QCOMPARE(w.hands().hour, hourAtStart);
    QTest::keyClick(dial, Qt::Key_PageUp);
    QTest::keyClick(dial, Qt::Key_Up);
    QCOMPARE(w.hands().hour, hourAtStart + 32.5);
    QTest::keyClick(dial, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(w.hands().minute, 60.0);
    QTest::keyClick(dial, Qt::Key_Return); // Check from the dial
    QVERIFY(!w.reward().Feedback.Caption.isEmpty());
    // Wrong twice: Enter on Next goes on, as the Enter that checked.
    QTest::keyClick(dial, Qt::Key_Return);
    QVERIFY(w.cmdNext->isEnabled());
    QTest::keyClick(w.cmdNext, Qt::Key_Return);
    QCOMPARE(w.current(), 1);
}

void tst_frmpractice::nothingAnsweredUnderTheNames_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("the hands, by Check") << Kind::SetClock;
    QTest::newRow("a choice") << Kind::ReadClock;
}

// While "Who is practising?" is over the exercise, nothing of it is answered, nor passed by
// Next; once a name is picked, the same answer counts.
void tst_frmpractice::nothingAnsweredUnderTheNames() {
    QFETCH(Kind, kind);
    world->settings.setNumber(QString(settingkeys::kPracticeKind), int(kind));
    open();
    frmPractice& w = *window;
    const Exercise e = w.round()[0];
    const auto answerRight = [&w, &e] {
        w.setHands(handsOf(e.answer()));
        w.check();
        const auto right = std::find(e.choices.begin(), e.choices.end(), e.answer());
        w.choose(int(right - e.choices.begin()));
    };
    w.askWho();
    QVERIFY(!w.who()->isHidden());
    answerRight();
    w.next();
    QVERIFY(w.reward().Feedback.Caption.isEmpty());
    QCOMPARE(w.current(), 0);
    QVERIFY(w.mistakes().empty());
    w.who()->guestButton()->click();
    answerRight();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    QCOMPARE(w.rightFirstTime(), 1);
}

// The teacher sets the lock in the teacher's view; Practice keeps to it and only shows it.
void tst_frmpractice::teacherLocksTheChoice() {
    QVERIFY(!window->chkLock->isEnabled());
    world->settings.setNumber(QString(settingkeys::kPracticeKind), int(Kind::ReadClock));
    world->settings.setNumber(QString(settingkeys::kPracticeLevel), int(Level::Quarters));
    world->settings.setFlag(QString(settingkeys::kPracticeLocked), true);
    open();
    QVERIFY(window->optReadClock->isChecked());
    QCOMPARE(window->cboLevel->currentIndex(), int(Level::Quarters));
    QVERIFY(window->chkLock->isChecked());
    QVERIFY(!window->chkLock->isEnabled());
    QVERIFY(!window->optSetClock->isEnabled());
    QVERIFY(!window->optHowLong->isEnabled());
    QVERIFY(!window->cboLevel->isEnabled());
    QCOMPARE(window->round().front().kind, Kind::ReadClock);
}

// The teacher's view locks Practice while a round is under way: the round stays as it was
// made, and the next keeps to the lock, saying so once; unlocked, the one after is free again.
void tst_frmpractice::lockHoldsFromTheNextRound() {
    frmPractice& w = *window;
    const auto finishRound = [&w] {
        while (w.current() < kRoundLength) {
            if (w.round()[w.current()].kind == Kind::SetClock)
                w.setHands(handsOf(w.round()[w.current()].answer()));
            else
                w.txtAnswer->setText(Feedback::typedTime(w.round()[w.current()].answer()));
            for (QPushButton* choice : w.cmdChoice)
                if (choice->isVisible()) choice->click();
            w.cmdCheck->click();
            w.cmdCheck->click();
            w.cmdNext->click();
        }
    };
    w.setHands(handsOf(w.round()[0].answer()));
    w.cmdCheck->click();
    w.cmdNext->click();
    // The teacher's view keeps the lock in the class record.
    practicelock::write(world->settings, world->results,
                        {true, int(Kind::ReadClock), int(Level::Quarters)});
    finishRound();
    for (const Exercise& e : w.round())
        QCOMPARE(e.kind, Kind::SetClock); // not a word of the lock mid-round
    QVERIFY(w.optSetClock->isEnabled());
    QVERIFY(world->statusLine.shown.isEmpty());
    w.cmdNext->click(); // New Round
    QCOMPARE(w.round().front().kind, Kind::ReadClock);
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::Quarters));
    QVERIFY(w.optReadClock->isChecked());
    QVERIFY(w.chkLock->isChecked());
    QVERIFY(!w.optSetClock->isEnabled() && !w.cboLevel->isEnabled());
    QCOMPARE(world->statusLine.shown,
             QStringList{"The teacher keeps the class on Read the clock, Quarter hours from this "
                         "round."});
    practicelock::write(world->settings, world->results,
                        {false, int(Kind::ReadClock), int(Level::Quarters)});
    finishRound();
    QVERIFY(!w.optSetClock->isEnabled());
    w.cmdNext->click();
    QVERIFY(!w.chkLock->isChecked());
    QVERIFY(w.optSetClock->isEnabled() && w.cboLevel->isEnabled());
    QCOMPARE(w.round().front().kind, Kind::ReadClock); // free, from where the lock left it
    QCOMPARE(world->statusLine.shown.size(), 2);
    QCOMPARE(world->statusLine.shown.back(),
             QStringLiteral("The class chooses the exercise and level again from this round."));
}

// A child changes the exercise in a window that has not yet taken a lock set meanwhile: the
// teacher's choice is kept, and the new round keeps to it.
void tst_frmpractice::lockSetMeanwhileStays() {
    world->settings.setNumber(QString(settingkeys::kPracticeKind), int(Kind::HowLong));
    world->settings.setNumber(QString(settingkeys::kPracticeLevel), int(Level::HalfPast));
    world->settings.setFlag(QString(settingkeys::kPracticeLocked), true);
    window->optReadClock->setChecked(true);
    QCOMPARE(world->settings.number(QString(settingkeys::kPracticeKind), -1), int(Kind::HowLong));
    QCOMPARE(world->settings.number(QString(settingkeys::kPracticeLevel), -1),
             int(Level::HalfPast));
    QCOMPARE(window->round().front().kind, Kind::HowLong);
    QVERIFY(window->optHowLong->isChecked());
    QCOMPARE(window->cboLevel->currentIndex(), int(Level::HalfPast));
}

namespace {

void lockInConf(platform::Settings& conf, bool on) {
    conf.setNumber(QString(settingkeys::kPracticeKind), int(Kind::HowLong));
    conf.setNumber(QString(settingkeys::kPracticeLevel), int(Level::HalfPast));
    conf.setFlag(QString(settingkeys::kPracticeLocked), on);
}

} // namespace

// horavio.conf's lock, from before the class record kept one, is given to the record once; from
// then on the record's holds, though horavio.conf still says otherwise.
void tst_frmpractice::earlierLockTakenOverOnce() {
    lockInConf(world->settings, true);
    open();
    QVERIFY(window->optHowLong->isChecked());
    QCOMPARE(world->results.settings,
             (std::map<QString, QString>{{practicelock::kOnName, "1"},
                                         {practicelock::kKindName, "2"},
                                         {practicelock::kLevelName, "1"}}));
    world->results.settings[practicelock::kOnName] = "0"; // lifted on another machine
    QCOMPARE(practicelock::read(world->settings, world->results).on, false);
    QCOMPARE(world->results.settings[practicelock::kOnName], QString("0"));
}

// Before the class is fetched from the school's server, horavio.conf's lock holds here but is
// not given to the record: it would go to the server as the newest, over the class's own.
void tst_frmpractice::earlierLockWaitsForTheClass() {
    lockInConf(world->settings, true);
    world->results.server.set = true;
    open();
    QVERIFY(window->optHowLong->isChecked());
    QVERIFY(world->results.settings.empty());
    world->results.server.fetched = true;
    QVERIFY(practicelock::read(world->settings, world->results).on);
    QCOMPARE(world->results.settings.size(), size_t(3));
}

// A lock the school's IT fixed in the system-wide file wins over the class record's.
void tst_frmpractice::lockFixedBySchoolWins() {
    lockInConf(world->settings, false);
    world->settings.fixedKeys.insert(QString(settingkeys::kPracticeLocked));
    world->results.settings = {{practicelock::kOnName, "1"},
                               {practicelock::kKindName, "1"},
                               {practicelock::kLevelName, "3"}};
    open();
    QVERIFY(!window->chkLock->isChecked());
    QVERIFY(window->optSetClock->isEnabled());
}

void tst_frmpractice::explanationsFitTheirBox_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// The longest a child reads: any explanation, then the right answer, at the smallest window.
void tst_frmpractice::explanationsFitTheirBox() {
    QFETCH(QString, language);
    platform::installTranslations({language});
    frmPractice& w = *window;
    const draw::TwipsMapping& map = draw::TwipsLayout::of(&w)->mapping();
    const draw::LabelItem& box = w.reward().Feedback;
    const QRect area = map.toPixelRect(box.Left, box.Top, box.Width, box.Height);
    const QFontMetrics metrics(draw::makeFont(box.Font, map.zoom()));
    const int flags = int(box.Alignment | Qt::AlignTop | Qt::TextWordWrap);
    QStringList tooLong;
    // "How long?" counted in hours and half hours explains by the short hand's steps.
    const std::pair<Unit, int> lengths[] = {
        {Unit::Minutes, 85}, {Unit::Hours, 180}, {Unit::HalfHours, 90}, {Unit::HalfHours, 30}};
    for (const Kind kind : {Kind::SetClock, Kind::ReadClock, Kind::HowLong})
        for (const bool askMinutes : {true, false})
            for (const int time : {11 * 60 + 35, 11 * 60 + 50, 0, 10 * 60 + 30})
                for (int m = int(Mistake::Right); m <= int(Mistake::Wrong); ++m)
                    for (const int over : {-1, 1})
                        for (const auto& [unit, minutes] : lengths) {
                            Exercise e;
                            e.kind = kind;
                            e.time = time;
                            e.minutes = askMinutes ? minutes : 25;
                            e.unit = unit;
                            e.askMinutes = askMinutes;
                            const QString text = Feedback::explain({Mistake(m), over}, e) + ' ' +
                                                 Feedback::rightAnswer(e);
                            const QRect needed = metrics.boundingRect(area, flags, text);
                            if (needed.width() > area.width() || needed.height() > area.height())
                                tooLong << text;
                        }
    platform::installTranslations({QStringLiteral("en")});
    tooLong.removeDuplicates();
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join('\n')));
}

// At o'clock the child picks how many hours from four, never types minutes.
void tst_frmpractice::howLongInHoursIsPicked() {
    world->random.values = {0.25}; // 3:00 and one hour
    frmPractice& w = *window;
    w.optHowLong->setChecked(true);
    const Exercise& e = w.round()[0];
    QCOMPARE(w.Question.Caption, QStringLiteral("How many hours from 3:00 to 4:00?"));
    QVERIFY(w.txtAnswer->isHidden());
    QVERIFY(w.cmdCheck->isHidden());
    const QStringList shown{w.cmdChoice[0]->text(), w.cmdChoice[1]->text(), w.cmdChoice[2]->text(),
                            w.cmdChoice[3]->text()};
    QCOMPARE(shown, (QStringList{"1 hour", "2 hours", "3 hours", "4 hours"}));
    QVERIFY(!w.cmdChoice[0]->isHidden());
    w.cmdChoice[2]->click();
    QVERIFY(w.reward().Feedback.Caption != Feedback::praise());
    QVERIFY(w.cmdChoice[0]->isEnabled() && !w.cmdNext->isEnabled());
    w.cmdChoice[0]->click();
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    QCOMPARE(e.minutes, 60);
    w.cmdNext->click();
    // The other way round, the time it will be is set on the hands, the length said in hours.
    QVERIFY(w.Question.Caption.contains(QStringLiteral(" hour")));
    QVERIFY(!w.Question.Caption.contains(QStringLiteral("minute")));
    QVERIFY(w.cmdChoice[0]->isHidden());
}

void tst_frmpractice::newRoundAsksFirst_data() {
    QTest::addColumn<bool>("changeLevel"); // or else the kind
    QTest::addColumn<bool>("yes");
    QTest::newRow("another kind, yes: a new round of it") << false << true;
    QTest::newRow("another kind, no: the round goes on") << false << false;
    QTest::newRow("another level, yes: a new round of it") << true << true;
    QTest::newRow("another level, no: the round goes on") << true << false;
}

// Changing kind or level half-way through a round asks before the round is thrown away.
void tst_frmpractice::newRoundAsksFirst() {
    QFETCH(bool, changeLevel);
    QFETCH(bool, yes);
    frmPractice& w = *window;
    w.setHands(handsOf(w.round()[0].answer()));
    w.check();
    w.next();
    const std::vector<Exercise> before = w.round();
    world->messages.yes = yes;
    if (changeLevel)
        w.cboLevel->setCurrentIndex(int(Level::FiveMinutes));
    else
        w.optReadClock->setChecked(true);
    QCOMPARE(world->messages.asked, QStringList{QStringLiteral("Start a new round?")});
    QVERIFY(world->messages.shown.isEmpty());
    if (yes) {
        QCOMPARE(w.current(), 0);
        QCOMPARE(w.rightFirstTime(), 0);
        QCOMPARE(w.round().front().kind, changeLevel ? Kind::SetClock : Kind::ReadClock);
        QCOMPARE(w.cboLevel->currentIndex(), int(changeLevel ? Level::FiveMinutes : Level::OClock));
        QCOMPARE(world->settings.numbers[QStringLiteral("Practice/Level")],
                 w.cboLevel->currentIndex());
        QCOMPARE(world->settings.numbers[QStringLiteral("Practice/Kind")],
                 int(changeLevel ? Kind::SetClock : Kind::ReadClock));
        return;
    }
    // The choice shown goes back to the round's, and the child carries on where it was.
    QVERIFY(w.optSetClock->isChecked() && !w.optReadClock->isChecked());
    QCOMPARE(w.cboLevel->currentIndex(), int(Level::OClock));
    QCOMPARE(w.current(), 1);
    QCOMPARE(w.rightFirstTime(), 1);
    QCOMPARE(w.round().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        QCOMPARE(w.round()[i].time, before[i].time);
    QVERIFY(!world->settings.numbers.count(QStringLiteral("Practice/Level")));
    QVERIFY(!world->settings.numbers.count(QStringLiteral("Practice/Kind")));
    // Asked again at the next change, and kept when the teacher says yes.
    world->messages.yes = true;
    w.optHowLong->setChecked(true);
    QCOMPARE(world->messages.asked.size(), 2);
    QCOMPARE(w.round().front().kind, Kind::HowLong);
}

void tst_frmpractice::noQuestionWithNothingToLose_data() {
    QTest::addColumn<int>("answered"); // exercises answered before the change
    QTest::newRow("before the first answer") << 0;
    QTest::newRow("after the round is over") << kRoundLength;
}

void tst_frmpractice::noQuestionWithNothingToLose() {
    QFETCH(int, answered);
    frmPractice& w = *window;
    for (int i = 0; i < answered; ++i) {
        w.setHands(handsOf(w.round()[i].answer()));
        w.check();
        w.next();
    }
    QCOMPARE(w.current(), answered);
    w.cboLevel->setCurrentIndex(int(Level::Quarters));
    QVERIFY(world->messages.asked.isEmpty());
    QCOMPARE(w.current(), 0);
    // The keyboard goes on to the new round's hands, so arrows turn them, not the level.
    QCOMPARE(w.focusWidget(), w.dialWidget());
    QCOMPARE(world->settings.numbers[QStringLiteral("Practice/Level")], int(Level::Quarters));
}

void tst_frmpractice::gearedHandsByLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("geared");
    QTest::newRow("o'clock: free, the short hand on the number") << Level::OClock << false;
    QTest::newRow("half past: free, to learn it goes between") << Level::HalfPast << false;
    QTest::newRow("quarter hours: geared") << Level::Quarters << true;
    QTest::newRow("five minutes: geared") << Level::FiveMinutes << true;
    QTest::newRow("any minute: geared") << Level::AnyMinute << true;
}

// Until the teacher sets it, Geared hands follows the level; geared, the long hand turns the
// short one as on a real clock, back over twelve too.
void tst_frmpractice::gearedHandsByLevel() {
    QFETCH(Level, level);
    QFETCH(bool, geared);
    frmPractice& w = *window;
    w.cboLevel->setCurrentIndex(int(Level::AnyMinute));
    w.cboLevel->setCurrentIndex(int(level));
    QCOMPARE(w.chkGeared->isChecked(), geared);
    w.show();
    QWidget* dial = w.dialWidget();
    QTest::keyClick(dial, Qt::Key_Home);
    QTest::keyClick(dial, Qt::Key_Left); // 11:59 on a real clock
    QCOMPARE(w.hands().minute, 354.0);
    QCOMPARE(w.hands().hour, geared ? 359.5 : 0.0);
    QTest::keyClick(dial, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(dial, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.hands().minute, 54.0);
    QCOMPARE(w.hands().hour, geared ? 4.5 : 0.0);
    QTest::keyClick(dial, Qt::Key_PageUp); // the short hand on: the long one goes round with it
    QCOMPARE(w.hands().hour, geared ? 34.5 : 30.0);
    QCOMPARE(w.hands().minute, 54.0);
    // The teacher's own choice, whatever the level.
    w.chkGeared->click();
    QCOMPARE(w.chkGeared->isChecked(), !geared);
    QTest::keyClick(dial, Qt::Key_Right);
    QCOMPARE(w.hands().hour, geared ? 34.5 : 35.0);
}

void tst_frmpractice::teacherSetsGearedHands() {
    frmPractice& w = *window;
    QVERIFY(!w.chkGeared->isChecked());
    w.chkGeared->click();
    QVERIFY(w.chkGeared->isChecked());
    QCOMPARE(world->settings.numbers[QStringLiteral("Practice/GearedHands")], 1);
    w.cboLevel->setCurrentIndex(int(Level::HalfPast));
    QVERIFY(w.chkGeared->isChecked()); // the level no longer decides
    w.cboLevel->setCurrentIndex(int(Level::AnyMinute));
    w.chkGeared->click();
    w.cboLevel->setCurrentIndex(int(Level::FiveMinutes));
    QVERIFY(!w.chkGeared->isChecked());
    open(); // next time, as the teacher left it
    QCOMPARE(window->cboLevel->currentIndex(), int(Level::FiveMinutes));
    QVERIFY(!window->chkGeared->isChecked());
}

void tst_frmpractice::soundAndStars_data() {
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on, as it starts") << true;
    QTest::newRow("sound off") << false;
}

// A right answer and the end of a round cheer: a star grows in, and a chime plays if Sound is on.
void tst_frmpractice::soundAndStars() {
    QFETCH(bool, sound);
    frmPractice& w = *window;
    QVERIFY(w.chkSound->isChecked());
    if (!sound) w.chkSound->click();
    QCOMPARE(world->settings.flag(QStringLiteral("Practice/Sound"), true), sound);
    using Cue = platform::Sound::Cue;
    const auto played = [&] { return world->sound.played; };
    const std::vector<Cue> none;

    w.setHands(handsOf(w.round()[0].answer() + 60)); // wrong: no sound, no star
    w.check();
    QCOMPARE(played(), none);
    QVERIFY(!w.reward().Cheer.Visible);
    w.setHands(handsOf(w.round()[0].answer()));
    w.check();
    QCOMPARE(played(), sound ? std::vector<Cue>{Cue::Right} : none);
    QVERIFY(w.reward().Cheer.Visible);
    w.reward().animation()->setCurrentTime(0);
    QVERIFY(w.reward().Cheer.Font.points < 10);
    w.reward().animation()->setCurrentTime(w.reward().animation()->duration());
    QCOMPARE(w.reward().Cheer.Font.points, 36.0);
    w.next();
    QVERIFY(!w.reward().Cheer.Visible);

    for (int i = 1; i < kRoundLength; ++i) {
        w.setHands(handsOf(w.round()[i].answer()));
        w.check();
        w.next();
    }
    QCOMPARE(played().size(), size_t(sound ? kRoundLength + 1 : 0));
    if (sound) QCOMPARE(played().back(), Cue::RoundDone);
    // The stars grow into the middle of the face, where the hands were.
    QCOMPARE(w.reward().Stars.Caption, QString(3, QChar(0x2605)));
    QVERIFY(w.reward().Stars.Visible && !w.dial().HourHand.Visible && !w.dial().MinuteHand.Visible);
    w.reward().animation()->setCurrentTime(w.reward().animation()->duration() / 10);
    QVERIFY(w.reward().Stars.Font.points < 48);
    QVERIFY(w.reward().Stars.Width < 4000);
    w.reward().animation()->setCurrentTime(w.reward().animation()->duration());
    QCOMPARE(w.reward().Stars.Font.points, 48.0);
    QCOMPARE(w.reward().Stars.Left, 4000.0);
    QCOMPARE(w.reward().Stars.Width, 4000.0);
    QCOMPARE(w.reward().Feedback.Caption, Feedback::practiseNext(w.mistakes(), Kind::SetClock));
    // Say It, still there, reads the result to a child who cannot yet read it.
    w.cmdSay->click();
    QCOMPARE(world->speech.said, QStringList{"Round done: nine of ten right at the first try. " +
                                             Feedback::practiseNext(w.mistakes(), Kind::SetClock)});
    w.cmdNext->click(); // a new round: the hands come back, and the keyboard goes on to them
    QVERIFY(!w.reward().Stars.Visible && w.dial().HourHand.Visible);
    QCOMPARE(w.focusWidget(), w.dialWidget());

    open(); // the choice kept
    QCOMPARE(window->chkSound->isChecked(), sound);
}

// The question aloud through the speech seam, in the program's language; greyed, saying why,
// once it is known that no engine has a voice for it.
void tst_frmpractice::sayIt() {
    QCOMPARE(window->round().front().kind, Kind::SetClock);
    window->cmdSay->click();
    QCOMPARE(world->speech.said, QStringList{"twelve o'clock"});
    QCOMPARE(world->speech.languages, QStringList{"en"});
    world->speech.findNoVoiceFor(QStringLiteral("en"));
    QVERIFY(!window->cmdSay->isEnabled());
    QCOMPARE(window->cmdSay->toolTip(), QStringLiteral("no voice"));
}

void tst_frmpractice::eachLanguagesOwnForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("choice"); // 12:00 among the choices
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("said"); // Say It on "How long?" from 12:00 for 15 minutes
    QTest::newRow("English") << "en"
                             << "12:00"
                             << "?:??"
                             << "How many minutes from twelve o'clock to quarter past twelve?";
    QTest::newRow("German") << "de"
                            << "12\u00a0Uhr"
                            << "?:??\u00a0Uhr"
                            << "Wie viele Minuten sind es von zwölf Uhr bis Viertel nach zwölf?";
    QTest::newRow("French") << "fr"
                            << "12\u00a0h"
                            << "?\u00a0h\u00a0??"
                            << "Combien de minutes y a-t-il de midi à midi et quart\u00a0?";
}

// The choices and the typed box in the language's own written form; the time typed in its words
// or as the program writes it; Say It in words.
void tst_frmpractice::eachLanguagesOwnForms() {
    QFETCH(QString, language);
    QFETCH(QString, choice);
    QFETCH(QString, hint);
    QFETCH(QString, said);
    platform::installTranslations({language});
    frmPractice& w = *window;
    w.optReadClock->setChecked(true);
    w.cboLevel->setCurrentIndex(int(Level::HalfPast));
    QCOMPARE(w.round()[0].time, 0);
    QStringList shown;
    for (QPushButton* b : w.cmdChoice)
        shown << b->text();
    QVERIFY2(shown.contains(choice), qPrintable(shown.join(" | ")));

    w.cboLevel->setCurrentIndex(int(Level::Quarters));
    QCOMPARE(w.txtAnswer->placeholderText(), hint);
    QTest::keyClicks(w.txtAnswer, QStringLiteral("?"));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QVERIFY(w.reward().Feedback.Caption.contains(words::timeInWords(language, 3, 15, false)));
    w.txtAnswer->setText(words::timeInWords(language, 0, 0, false));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    w.next();
    w.txtAnswer->setText(Feedback::timeText(w.round()[1].time));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QCOMPARE(w.reward().Feedback.Caption, Feedback::praise());
    // The longest written form stays whole in the box.
    w.txtAnswer->setText(Feedback::timeText(12 * 60 + 45));
    QVERIFY(QFontMetrics(w.txtAnswer->font()).horizontalAdvance(w.txtAnswer->text()) <
            w.txtAnswer->contentsRect().width());

    world->random.values = {0.0};
    w.optHowLong->setChecked(true);
    QCOMPARE(w.round()[0].minutes, 15);
    w.cmdSay->click();
    platform::installTranslations({QStringLiteral("en")});
    QCOMPARE(world->speech.said.value(0), said);
}

void tst_frmpractice::questionFollowsTimeInWords_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("question");
    QTest::newRow("off: the digits alone") << ""
                                           << "Set the clock to 3:00.";
    QTest::newRow("remembered from an earlier session")
        << "stored"
        << "Set the clock to 3:00 (three\u00a0o'clock).";
    QTest::newRow("just ticked on the clock window's View menu")
        << "menu"
        << "Set the clock to 3:00 (three\u00a0o'clock).";
}

// Practice reads the clock window's choice under the same name as the clock window stores it.
void tst_frmpractice::questionFollowsTimeInWords() {
    QFETCH(QString, how);
    QFETCH(QString, question);
    world->random.values = {0.25}; // 3:00 first
    if (how == QLatin1String("stored")) {
        world->settings.flags[QStringLiteral("View/TimeInWords")] = true;
    } else if (how == QLatin1String("menu")) {
        frmDial clock;
        clock.findChild<QAction*>(QStringLiteral("mnuTimeInWords"))->trigger();
    }
    open();
    QCOMPARE(window->Question.Caption, question);
}

QTEST_MAIN(tst_frmpractice)
#include "tst_frmpractice.moc"
