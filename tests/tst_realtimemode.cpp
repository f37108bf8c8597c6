/*
 * Runs the clock's real-time mode by pressing its buttons under a fake clock, so that minutes pass
 * at once and at exact times. A click on Start returns only when the run is over, so whatever
 * should happen during it is scripted beforehand with at() and carried out while the mode waits.
 * The tests then compare the readout, the angles of the hands and the fake time with values worked
 * out by hand. They cover the minute's roll-over, stopping, runs started inside runs, odd text in
 * the boxes, and closing windows in the middle of a run.
 */
#include "app/mdiform1.h"
#include "clock/realtimemode.h"
#include "dialfixture.h"
#include "platform/numbers.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The readout and hands at one moment, copied by value, so a scripted action can keep them for
// checks after the run.
struct Snapshot {
    QString time;
    double minuteAngle, hourAngle, secondAngle;
};

} // namespace

class tst_realtimemode : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void oneCycle_data();
    void oneCycle();
    void secondsCountAndHandSteps();
    void handsWaitForTheMinuteAdvance();
    void hourPressDuringRun();
    void stopAfterThirtySeconds();
    void stopInTheLastSecond();
    void secondsTypedDuringRun();
    void nestedStartThenOneStop();
    void thousandsOfNestedStartsThenOneStop();
    void stopWhileIdleIsClearedByStart();
    void waitAcrossMidnight();
    void hostileReadout_data();
    void hostileReadout();
    void closingClockDuringRun();
    void exitDuringRun();
    void closingFrameDuringRun();

  private:
    // Clicks Start; a Stop is scripted at stopAt. Returns once the run has ended.
    void run(double stopAt);
    // The time t is in seconds on the fake clock, not counted from the call. Actions often capture
    // a test's locals by reference, so they must run before that test returns.
    void at(double t, std::function<void()> action) { f->world->clock.at(t, std::move(action)); }
    Snapshot snap() const;

    // Made anew for each test, so that fake time starts at 0 and no scripted action is left from
    // the test before.
    std::unique_ptr<DialFixture> f;
};

void tst_realtimemode::init() {
    f = std::make_unique<DialFixture>();
}

void tst_realtimemode::cleanup() {
    f.reset();
}

Snapshot tst_realtimemode::snap() const {
    return {f->time(), angleOf(f->dial->Line5), angleOf(f->dial->Line2), angleOf(f->dial->Line6)};
}

void tst_realtimemode::run(double stopAt) {
    // The Stop has to be scripted before Start is clicked, since the click does not return until
    // something ends the run.
    at(stopAt, [this] { f->dial->cmdStop->click(); });
    f->dial->RealClock->click();
    QVERIFY(!f->dial->running());
    // An action still pending means the run ended too early for it. A failed check returns from
    // run() alone; the calling test goes on, already marked as failed.
    QVERIFY(!f->world->clock.pending());
}

// Expected angles follow from 6 degrees a minute, and 30 an hour plus half a degree a minute, less
// whole turns. For 12:76 the minute hand is at 456 - 360 = 96 and the hour hand at 76 / 2 = 38.
void tst_realtimemode::oneCycle_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("after");
    QTest::addColumn<double>("minuteAngle");
    QTest::addColumn<double>("hourAngle");
    QTest::newRow("12:59 rolls to 1:00") << "12"
                                         << "59"
                                         << "1:00" << 0.0 << 30.0;
    QTest::newRow("11:59 rolls to 12:00") << "11"
                                          << "59"
                                          << "12:00" << 0.0 << 0.0;
    QTest::newRow("only exactly 13 becomes 1: 13 goes to 14") << "13"
                                                              << "59"
                                                              << "14:00" << 0.0 << 60.0;
    QTest::newRow("75 minutes go to 76, hour kept") << "12"
                                                    << "75"
                                                    << "12:76" << 96.0 << 38.0;
    QTest::newRow("minus 6 goes to 05, minute hand swept for minus 5") << "12"
                                                                       << "-6"
                                                                       << "12:05" << 0.0 << 2.5;
    // The roll-over needs exactly 60. From 59.5 the minutes go to 60.5, so the hour stays 4 and
    // the hands stand at 363 - 360 = 3 and 120 + 30.25 = 150.25.
    QTest::newRow("fraction just above 60 is not the roll-over") << "4"
                                                                 << "59.5"
                                                                 << "4:60.5" << 3.0 << 150.25;
    // Letters count as 0, and the roll-over adds 1, giving 1:00. In "3x" the leading number is
    // used, giving 4:00.
    QTest::newRow("hour of letters read as 0 at the roll-over") << "abc"
                                                                << "59"
                                                                << "1:00" << 0.0 << 30.0;
    QTest::newRow("number and text in the hour read leniently") << "3x"
                                                                << "59"
                                                                << "4:00" << 0.0 << 120.0;
    QTest::newRow("empty hour read as 0") << ""
                                          << "59"
                                          << "1:00" << 0.0 << 30.0;
}

void tst_realtimemode::oneCycle() {
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, after);
    QFETCH(double, minuteAngle);
    QFETCH(double, hourAngle);
    f->readout(hours, minutes, "37");
    Snapshot atStart;
    // Taken within the first second, before any step, to show that the typed "37" is gone as soon
    // as the run starts.
    at(0.2, [&] { atStart = snap(); });
    // Half a second into the second minute: the run finishes that second and stops at 61, which is
    // why the readout ends in 01.
    run(60.5);
    QCOMPARE(atStart.time, hours + ":" + minutes + ":00"); // seconds reset at once
    QCOMPARE(f->time(), after + ":01");
    QVERIFY2(sameAngle(angleOf(f->dial->Line5), minuteAngle),
             qPrintable(QString::number(angleOf(f->dial->Line5))));
    QVERIFY2(sameAngle(angleOf(f->dial->Line2), hourAngle),
             qPrintable(QString::number(angleOf(f->dial->Line2))));
}

void tst_realtimemode::secondsCountAndHandSteps() {
    std::vector<Snapshot> seen;
    // Looks at the middle of each second, well away from the steps at whole seconds.
    for (int s = 0; s < 60; ++s)
        at(s + 0.5, [&] { seen.push_back(snap()); });
    // The run ends at 126, so the readout says 06. The hand was last moved at 125, to 5 seconds or
    // 30 degrees: it moves at the start of a second, the number at its end.
    run(125.5);
    QCOMPARE(int(seen.size()), 60);
    for (int s = 0; s < 60; ++s) {
        QCOMPARE(seen[s].time, QStringLiteral("12:00:%1").arg(s, 2, 10, QChar('0')));
        QVERIFY(sameAngle(seen[s].secondAngle, 6.0 * s));
    }
    QCOMPARE(lengthOf(f->dial->Line6), 2400.0);
    // Two full cycles and a bit: two minute advances, the second hand back near twelve.
    QCOMPARE(f->time(), QStringLiteral("12:02:06"));
    QVERIFY(sameAngle(angleOf(f->dial->Line5), 12));
    QVERIFY(sameAngle(angleOf(f->dial->Line6), 30));
    QCOMPARE(f->dial->Line6.BorderColor, draw::colour::Magenta);
    QCOMPARE(f->dial->Line6.BorderWidth, 3);
}

// Pressing the hour button changes the readout at once but not the hour hand. The hand catches up
// at the next minute advance: 3 x 30 + 0.5 = 90.5.
void tst_realtimemode::handsWaitForTheMinuteAdvance() {
    for (int i = 0; i < 3; ++i)
        f->dial->Ihour->click();
    Snapshot mid, afterAdvance;
    at(30.2, [&] { mid = snap(); });
    at(60.2, [&] { afterAdvance = snap(); });
    run(61.5);
    QCOMPARE(mid.time, QStringLiteral("3:00:30"));
    QVERIFY(sameAngle(mid.minuteAngle, 0) && sameAngle(mid.hourAngle, 0));
    QCOMPARE(afterAdvance.time, QStringLiteral("3:01:00"));
    QVERIFY(sameAngle(afterAdvance.minuteAngle, 6));
    QVERIFY(sameAngle(afterAdvance.hourAngle, 90.5));
}

// The same delay applies to a press made while the clock runs: the readout says 1 at once, the
// hand moves at 60 seconds.
void tst_realtimemode::hourPressDuringRun() {
    Snapshot pressed;
    at(20.5, [&] {
        f->dial->Ihour->click();
        pressed = snap();
    });
    run(60.5);
    QCOMPARE(pressed.time, QStringLiteral("1:00:20"));
    QVERIFY(sameAngle(pressed.hourAngle, 0));
    QCOMPARE(f->time(), QStringLiteral("1:01:01"));
    QVERIFY(sameAngle(angleOf(f->dial->Line2), 30.5));
}

void tst_realtimemode::stopAfterThirtySeconds() {
    run(30.5);
    QCOMPARE(f->dial->Text2->text(), QStringLiteral("31"));
    QVERIFY(sameAngle(angleOf(f->dial->Line6), 180));
    QCOMPARE(f->world->clock.now, 31.0); // the current second finished, nothing more
}

// The stop is noticed only after the minute advance, so the readout reaches 12:01:00. The second
// hand has not begun the new minute and still stands at 59 x 6 = 354.
void tst_realtimemode::stopInTheLastSecond() {
    run(59.5);
    QCOMPARE(f->time(), QStringLiteral("12:01:00"));
    QVERIFY(sameAngle(angleOf(f->dial->Line6), 354));
    QVERIFY(sameAngle(angleOf(f->dial->Line5), 6));
    QCOMPARE(f->world->clock.now, 60.0);
}

void tst_realtimemode::secondsTypedDuringRun() {
    QString next;
    Snapshot advanced;
    // The box counts on from what was typed: 46 at second 21, 59 at 34, 00 at 35. The cycle keeps
    // its own count of sixty steps, so the wrap at 35 adds no minute, and the advance sets the
    // seconds back to 00.
    at(20.5, [&] { f->dial->Text2->setText(QStringLiteral("45")); });
    at(21.2, [&] { next = f->dial->Text2->text(); });
    at(60.2, [&] { advanced = snap(); });
    run(60.5);
    QCOMPARE(next, QStringLiteral("46"));
    // The box wrapped at 60 on its own, but the minute still advances after the 60th step.
    QCOMPARE(advanced.time, QStringLiteral("12:01:00"));
}

void tst_realtimemode::nestedStartThenOneStop() {
    Snapshot inner;
    // This click starts a second run inside the first one's wait, and the first cannot go on until
    // the inner run returns.
    at(10.5, [&] { f->dial->RealClock->click(); });
    at(12.7, [&] { inner = snap(); });
    run(20.5);
    // The inner run restarted the count from 00 at 10.5 and stepped its own second hand.
    QCOMPARE(inner.time, QStringLiteral("12:00:02"));
    QVERIFY(sameAngle(inner.secondAngle, 12));
    // The inner run ended at its check after 21.5 ("11"); the outer one then finished its own
    // pending step ("12") and ended at its next check without waiting again.
    QCOMPARE(f->dial->Text2->text(), QStringLiteral("12"));
    QVERIFY(sameAngle(angleOf(f->dial->Line6), 60));
    QCOMPARE(f->world->clock.now, 21.5);
}

// A child holding Enter on Start: each press begins a run inside the last, and one Stop ends
// them all. The call stack must not grow with the count.
void tst_realtimemode::thousandsOfNestedStartsThenOneStop() {
    // The presses are a thousandth of a second apart, so each run is interrupted before its first
    // second is over and only the innermost counts at all.
    constexpr int kPresses = 5000;
    const double last = 0.5 + (kPresses - 1) * 0.001;
    for (int k = 0; k < kPresses; ++k)
        at(0.5 + k * 0.001, [&] { f->dial->RealClock->click(); });
    bool nestedRunning = false;
    // Confirms that the last run is still going after all the presses; otherwise the single Stop
    // would prove nothing.
    at(last + 0.2, [&] { nestedRunning = f->dial->running(); });
    run(last + 10.5);
    QVERIFY(nestedRunning);
    // The innermost run counted to "11"; each of the others then finished its pending second
    // (5000 in all, the count wrapping at 60) and ended at its next check.
    QCOMPARE(f->time(),
             QStringLiteral("12:00:%1").arg((11 + kPresses) % 60, 2, 10, QLatin1Char('0')));
    QVERIFY(sameAngle(angleOf(f->dial->Line6), 60));
    // Times built from thousandths are not exact in floating point, hence the small tolerance.
    QVERIFY(std::fabs(f->world->clock.now - (last + 11)) < 1e-6);
    // Ending a run leaves the request set. It is the next Start that clears it.
    QCOMPARE(f->dial->runningClock().StopRequested, 1);
}

// A Stop pressed with nothing running is remembered as a request. Start has to clear it, or the
// new run would end at its first check and the readout would not reach 03.
void tst_realtimemode::stopWhileIdleIsClearedByStart() {
    f->dial->cmdStop->click();
    QCOMPARE(f->dial->runningClock().StopRequested, 1);
    run(2.5);
    QCOMPARE(f->dial->Text2->text(), QStringLiteral("03"));
}

void tst_realtimemode::waitAcrossMidnight() {
    // Puts the start 0.3 seconds before midnight, where a count of seconds since midnight falls
    // back to 0. The wait must still last one second and not hang or end early.
    f->world->clock.startOfDay = 86399.7;
    f->world->clock.now = 0;
    f->dial->runningClock().Delay();
    QCOMPARE(f->world->clock.now, 1.0);
}

void tst_realtimemode::hostileReadout_data() {
    addHostileTextRows();
}

// Whatever the boxes hold, a cycle runs through its roll-over and leaves the hands on the dial.
void tst_realtimemode::hostileReadout() {
    QFETCH(QString, text);
    f->readout(text, text, text);
    // Puts the text back into the seconds box halfway, because Start has already overwritten the
    // first one.
    at(30.5, [&] { f->dial->Text2->setText(text); });
    run(60.5);
    // The limit is just above the second hand's length of 2400, leaving room for rounding.
    for (const auto* hand : {&f->dial->Line5, &f->dial->Line2, &f->dial->Line6})
        QVERIFY(onTheDial(*hand, 2401));
    QVERIFY(platform::strictNumber(f->dial->Text1->text()).has_value()); // rewritten by the advance
}

void tst_realtimemode::closingClockDuringRun() {
    MDIForm1 frame;
    frame.setUp();
    frame.mnuStart->trigger();
    // A QPointer, because the window is deleted during the test and the pointer must then turn
    // null.
    QPointer<frmDial> dial = frame.openWindow<frmDial>();
    int waitsAtClose = -1;
    at(5.5, [&] {
        dial->mnuExit->trigger();
        // The close comes from inside the window's own Start click, so the window has to stay
        // alive until that call has returned. Until then the close is only pending.
        QVERIFY(dial && dial->closePending());
        waitsAtClose = f->world->clock.waits;
    });
    dial->RealClock->click();
    QCOMPARE(f->world->clock.waits, waitsAtClose); // no further wait after the close
    settle();
    QVERIFY(dial.isNull());
    QVERIFY(!frame.openWindow<frmDial>());
    // Closing the clock window ends the run but not the program.
    QVERIFY(f->world->exit.calls.empty());
}

void tst_realtimemode::exitDuringRun() {
    MDIForm1 frame;
    frame.setUp();
    frame.mnuStart->trigger();
    frmDial* dial = frame.openWindow<frmDial>();
    int waitsAtExit = -1;
    at(5.5, [&] {
        frame.mnuExit->trigger();
        waitsAtExit = f->world->clock.waits;
    });
    dial->RealClock->click();
    // The fake records the exit code and does not end the process, so the test can see that exit
    // was asked for once, with 0, and that no wait followed.
    QCOMPARE(f->world->exit.calls, std::vector<int>{0});
    QCOMPARE(f->world->clock.waits, waitsAtExit);
}

void tst_realtimemode::closingFrameDuringRun() {
    // Held by pointer so that the test can destroy the frame itself and see that the clock window
    // goes with it.
    auto frame = std::make_unique<MDIForm1>();
    frame->setUp();
    frame->mnuStart->trigger();
    QPointer<frmDial> dial = frame->openWindow<frmDial>();
    int waitsAtClose = -1;
    at(5.5, [&] {
        frame->close();
        waitsAtClose = f->world->clock.waits;
    });
    dial->RealClock->click();
    QCOMPARE(f->world->exit.calls, std::vector<int>{0});
    QCOMPARE(f->world->clock.waits, waitsAtClose);
    frame.reset();
    QVERIFY(dial.isNull());
}

QTEST_MAIN(tst_realtimemode)
#include "tst_realtimemode.moc"
