#include "fakes.h"
#include "platform/twipslayout.h"
#include "practice/feedback.h"
#include "practice/frmpractice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

using namespace practice;

// The Practice window, driven as a child would: hands, box, choices, Check and Next.
class tst_frmpractice : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void aWholeRound();
    void readingWithChoices();
    void howLongIsShaded();
    void handsMoveOnTheirOwn();
    void teacherLocksTheChoice();
    void sayIt();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    void open() {
        window = std::make_unique<frmPractice>();
        window->resize(756, 601);
        window->setUp();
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
    QCOMPARE(w.Feedback.Caption, Feedback::explain(Mistake::HandsSwapped, w.round()[0]));
    QVERIFY(!w.cmdNext->isEnabled());
    w.setHands(handsOf(4 * 60));
    w.check();
    QVERIFY(w.Feedback.Caption.endsWith(Feedback::rightAnswer(w.round()[0])));
    QVERIFY(w.GhostHour.Visible && w.GhostMinute.Visible); // the right hands beside the child's
    QVERIFY(!w.cmdCheck->isEnabled());
    w.cmdNext->click();

    for (int i = 1; i < kRoundLength; ++i) {
        QCOMPARE(w.current(), i);
        QVERIFY(!w.GhostHour.Visible);
        // The hands never start on the answer.
        QVERIFY(checkHands(w.round()[i].answer(), w.hands()) != Mistake::Right);
        w.setHands(handsOf(w.round()[i].answer()));
        w.cmdCheck->click();
        QCOMPARE(w.Feedback.Caption, Feedback::praise());
        w.cmdNext->click();
    }
    QCOMPARE(w.current(), kRoundLength);
    QCOMPARE(w.rightFirstTime(), 9);
    QCOMPARE(w.Progress.Caption, QString(3, QChar(0x2605)));
    QVERIFY(w.Feedback.Caption.contains(Feedback::mistakeName(Mistake::HandsSwapped)));
    QVERIFY(w.Feedback.Caption.contains(Feedback::mistakeName(Mistake::HourOffByOne)));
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
        if (e.choices[k] == e.time) right = k;
        else if (checkReading(e.time, hourOf(e.choices[k]), minuteOf(e.choices[k])) ==
                 Mistake::HandsSwapped)
            swapped = k;
    }
    QVERIFY(right >= 0 && swapped >= 0);
    w.cmdChoice[swapped]->click();
    QCOMPARE(w.Feedback.Caption, Feedback::explain(Mistake::HandsSwapped, e));
    QVERIFY(w.GhostMinute.Visible); // what the child read, on the dial
    const int other = (right + 1) % 4 == swapped ? (right + 2) % 4 : (right + 1) % 4;
    w.cmdChoice[other]->click(); // a second wrong try: the right answer, in words
    QCOMPARE(w.Feedback.Caption.endsWith(QStringLiteral("The clock shows 3:00.")), true);
    QVERIFY(!w.cmdNext->isHidden() && w.cmdNext->isEnabled());
    w.cmdChoice[right]->click(); // too late: the exercise is over
    QVERIFY(w.Feedback.Caption.endsWith(QStringLiteral("The clock shows 3:00.")));
    w.cmdNext->click();
    w.cmdChoice[std::find(w.round()[1].choices.begin(), w.round()[1].choices.end(),
                          w.round()[1].time) -
                w.round()[1].choices.begin()]
        ->click();
    QCOMPARE(w.Feedback.Caption, Feedback::praise());

    // From five minutes on, the time is typed.
    w.cboLevel->setCurrentIndex(int(Level::FiveMinutes));
    QVERIFY(w.cmdChoice[0]->isHidden());
    QVERIFY(!w.txtAnswer->isHidden());
    QTest::keyClicks(w.txtAnswer, QStringLiteral("half past"));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QVERIFY(w.cmdCheck->isEnabled()); // not a time: a hint, no try spent
    w.txtAnswer->setText(Feedback::timeText(w.round()[0].time));
    QTest::keyClick(w.txtAnswer, Qt::Key_Return);
    QCOMPARE(w.Feedback.Caption, Feedback::praise());
}

void tst_frmpractice::howLongIsShaded() {
    frmPractice& w = *window;
    world->random.values = {0.5, 0.25};
    w.cboLevel->setCurrentIndex(int(Level::Quarters));
    w.optHowLong->setChecked(true);
    const Exercise& first = w.round()[0];
    QVERIFY(first.askMinutes);
    QVERIFY(w.Sweep.Visible);
    QCOMPARE(w.Sweep.StartAngle, handsOf(first.time).minute);
    QCOMPARE(w.Sweep.SpanAngle, std::min(360.0, 6.0 * first.minutes));
    QVERIFY(w.displayList().indexOf(&w.Sweep) < w.displayList().indexOf(&w.MinuteHand));
    w.txtAnswer->setText(QString::number(first.minutes));
    w.cmdCheck->click();
    QCOMPARE(w.Feedback.Caption, Feedback::praise());
    w.cmdNext->click();

    // The other way round: the shading follows the minute hand the child turns.
    const Exercise& second = w.round()[1];
    QVERIFY(!second.askMinutes);
    QVERIFY(w.txtAnswer->isHidden());
    w.setHands(handsOf(second.answer()));
    QCOMPARE(w.Sweep.SpanAngle, std::fmod(6.0 * second.minutes, 360.0));
    w.cmdCheck->click();
    QCOMPARE(w.Feedback.Caption, Feedback::praise());
}

// Through mouse events: the minute hand turns alone, in whole minutes; keys move either hand.
void tst_frmpractice::handsMoveOnTheirOwn() {
    frmPractice& w = *window;
    w.show();
    QWidget* dial = w.dialWidget();
    const auto point = [&](double degrees, double radius) {
        const double a = degrees * M_PI / 180;
        return platform::TwipsLayout::of(&w)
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
    QVERIFY(!w.Feedback.Caption.isEmpty());
}

void tst_frmpractice::teacherLocksTheChoice() {
    window->optReadClock->setChecked(true);
    window->cboLevel->setCurrentIndex(int(Level::Quarters));
    window->chkLock->setChecked(true);
    QVERIFY(!window->optSetClock->isEnabled());
    QVERIFY(!window->cboLevel->isEnabled());
    open(); // opened again later, by the same user
    QVERIFY(window->optReadClock->isChecked());
    QCOMPARE(window->cboLevel->currentIndex(), int(Level::Quarters));
    QVERIFY(window->chkLock->isChecked());
    QVERIFY(!window->optHowLong->isEnabled());
    QCOMPARE(window->round().front().kind, Kind::ReadClock);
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

QTEST_MAIN(tst_frmpractice)
#include "tst_frmpractice.moc"
