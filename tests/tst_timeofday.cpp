/*
 * Table-driven Qt tests for TimeOfDay, a count of minutes that wraps at 720 on the 12-hour dial
 * and at 1440 on the 24-hour one. They follow the value from construction through stepping and
 * differences to its hand angles and text, and back from angles to a time. The static assertions
 * stop the build when a basic rule breaks; the tables then cover the borders, such as twelve
 * o'clock, midnight and negative minutes.
 */
#include "clock/timeofday.h"

#include <QTest>
#include <climits>

// The time-of-day value: the day's wrapping, the readout's hour and the hands' angles.
class tst_timeofday : public QObject {
    Q_OBJECT
  private slots:
    void readsAsTheReadout_data();
    void readsAsTheReadout();
    void movesRoundTheDay_data();
    void movesRoundTheDay();
    void handAngles_data();
    void handAngles();
    void forwardRoundTheDial();
    void readOffTheHands_data();
    void readOffTheHands();
    void writtenAsTheReadout_data();
    void writtenAsTheReadout();
    void numbersTheHandsPointAt_data();
    void numbersTheHandsPointAt();
};

// Checked at compile time too: the rules are constexpr.
static_assert(TimeOfDay(0).hour() == 12);
// A minute before twelve wraps upwards to 11:59. A bare % would leave -1, as C++ keeps the sign of
// the dividend.
static_assert(TimeOfDay(-1).minutes() == 719);
static_assert(TimeOfDay(13 * 60, true).hour() == 13);
static_assert(TimeOfDay::twelveHour(24) == 12);
// -61 % 60 is -1, and one more 60 brings it into range at 59.
static_assert(wrapped(-61, 60) == 59);
static_assert(TimeOfDay(3 * 60 + 45).type() == TimeType::QuarterTo);

// Wrapped is the stored count after folding: 15:10 is 910, less 720 is 190, or 3:10. Five half
// days and 30 minutes below zero comes to 690, or 11:30. The hour column shows 12 where the
// 12-hour count is below 60.
void tst_timeofday::readsAsTheReadout_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("wrapped");
    QTest::newRow("twelve o'clock is 12, never 0") << 0 << false << 12 << 0 << 0;
    QTest::newRow("12:59 before one") << 59 << false << 12 << 59 << 59;
    QTest::newRow("11:59, the last minute") << 719 << false << 11 << 59 << 719;
    QTest::newRow("a whole half day on is twelve again, never 13") << 720 << false << 12 << 0 << 0;
    QTest::newRow("afternoon folds onto the 12-hour dial")
        << 15 * 60 + 10 << false << 3 << 10 << 190;
    QTest::newRow("one minute before twelve, from below") << -1 << false << 11 << 59 << 719;
    QTest::newRow("far below zero") << -720 * 5 - 30 << false << 11 << 30 << 690;
    QTest::newRow("24-hour: midnight is 0") << 0 << true << 0 << 0 << 0;
    QTest::newRow("24-hour: noon is 12") << 720 << true << 12 << 0 << 720;
    QTest::newRow("24-hour: 23:59") << 1439 << true << 23 << 59 << 1439;
    QTest::newRow("24-hour: a day on is midnight") << 1440 << true << 0 << 0 << 0;
    QTest::newRow("24-hour: before midnight, from below") << -1 << true << 23 << 59 << 1439;
}

void tst_timeofday::readsAsTheReadout() {
    QFETCH(int, minutes);
    QFETCH(bool, h24);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, wrapped);
    const TimeOfDay t(minutes, h24);
    QCOMPARE(t.hour(), hour);
    QCOMPARE(t.minute(), minute);
    QCOMPARE(t.minutes(), wrapped);
    QCOMPARE(t.twentyFourHour(), h24);
    // The cycle is the length after which the value starts again, and it follows from the dial
    // chosen.
    QCOMPARE(t.cycle(), h24 ? 1440 : 720);
}

void tst_timeofday::movesRoundTheDay_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<int>("by");
    QTest::addColumn<int>("to");
    QTest::newRow("a minute on") << 3 * 60 << false << 1 << 3 * 60 + 1;
    QTest::newRow("past twelve into one") << 719 << false << 2 << 1;
    QTest::newRow("back past twelve") << 0 << false << -1 << 719;
    QTest::newRow("an hour back from 12:30") << 30 << false << -60 << 690;
    QTest::newRow("24-hour: past noon, not folded") << 11 * 60 + 30 << true << 60 << 12 * 60 + 30;
    QTest::newRow("24-hour: back past midnight") << 30 << true << -60 << 23 * 60 + 30;
    // Adding before wrapping would overflow an int, which is undefined behaviour. INT_MAX % 720 is
    // 127, so the expected time is 700 + 127 - 720 = 107, or 1:47.
    QTest::newRow("the largest step does not overflow")
        << 700 << false << INT_MAX << 700 + INT_MAX % 720 - 720;
    // INT_MIN % 1440 is -128, so the expected time is 10 - 128 + 1440 = 1322, or 22:02.
    QTest::newRow("the smallest step does not overflow")
        << 10 << true << INT_MIN << 10 + INT_MIN % 1440 + 1440;
}

void tst_timeofday::movesRoundTheDay() {
    QFETCH(int, from);
    QFETCH(bool, h24);
    QFETCH(int, by);
    QFETCH(int, to);
    QCOMPARE(TimeOfDay(from, h24).plus(by), TimeOfDay(to, h24));
}

void tst_timeofday::handAngles_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("hourAngle");
    QTest::addColumn<double>("minuteAngle");
    QTest::newRow("twelve: both up") << 0 << 0.0 << 0.0;
    QTest::newRow("3:00") << 180 << 90.0 << 0.0;
    QTest::newRow("half past three: hour hand halfway on") << 210 << 105.0 << 180.0;
    QTest::newRow("11:45") << 705 << 352.5 << 270.0;
    QTest::newRow("the afternoon's hands are the morning's") << 15 * 60 + 30 << 105.0 << 180.0;
}

void tst_timeofday::handAngles() {
    QFETCH(int, minutes);
    QFETCH(double, hourAngle);
    QFETCH(double, minuteAngle);
    for (const bool h24 : {false, true}) {
        const TimeOfDay t(minutes, h24);
        // QCOMPARE allows doubles a small relative difference, which shrinks to nothing at 0.0, so
        // the zero angles must come out exact.
        QCOMPARE(t.hourAngle(), hourAngle);
        QCOMPARE(t.minuteAngle(), minuteAngle);
    }
    // Hands cannot tell morning from afternoon, so the way back is compared on the 12-hour dial,
    // where 15:30 folds to 210.
    QCOMPARE(TimeOfDay::fromHands(hourAngle, minuteAngle), TimeOfDay(minutes));
}

// The distance is counted forwards: from 11:45 to 12:15 is 15 - 705 = -690, and 720 more makes 30.
// Equal times are 0 apart, not a whole turn. From 23:00 to 1:00 the 24-hour cycle gives 120.
void tst_timeofday::forwardRoundTheDial() {
    QCOMPARE(TimeOfDay(3 * 60).minutesTo(TimeOfDay(4 * 60 + 30)), 90);
    QCOMPARE(TimeOfDay(11 * 60 + 45).minutesTo(TimeOfDay(15)), 30);
    QCOMPARE(TimeOfDay(5).minutesTo(TimeOfDay(5)), 0);
    QCOMPARE(TimeOfDay(23 * 60, true).minutesTo(TimeOfDay(60, true)), 120);
}

// The long hand settles the minute, and the hour is the one whose proper hand place lies nearest.
// At 107 and 270 the minute is 45, and 3:45 belongs at 112.5; rounding 107 to the nearest number
// would give the 4 and read 4:45.
void tst_timeofday::readOffTheHands_data() {
    QTest::addColumn<double>("hourAngle");
    QTest::addColumn<double>("minuteAngle");
    QTest::addColumn<int>("minutes"); // as read, on the 12-hour dial
    QTest::newRow("3:00, the short hand a little behind the 3") << 86.0 << 0.0 << 180;
    QTest::newRow("3:00, the short hand a little past the 3") << 94.0 << 0.0 << 180;
    QTest::newRow("12:00, the short hand a little behind the 12") << 355.0 << 0.0 << 0;
    QTest::newRow("3:45, the short hand short of its place") << 107.0 << 270.0 << 225;
    QTest::newRow("11:50, the short hand near the 12") << 352.0 << 300.0 << 710;
    // 358 / 6 is 59.7, which rounds to 60 and so to minute 0, with the hour still 2. In the next
    // row 20 / 6 is 3.3, so minute 3.
    QTest::newRow("the long hand just short of the 12") << 60.0 << 358.0 << 120;
    QTest::newRow("the long hand between marks: the nearest") << 60.0 << 20.0 << 123;
}

void tst_timeofday::readOffTheHands() {
    QFETCH(double, hourAngle);
    QFETCH(double, minuteAngle);
    QFETCH(int, minutes);
    QCOMPARE(TimeOfDay::fromHands(hourAngle, minuteAngle).minutes(), minutes);
    // Both overloads must read the same angles alike.
    QCOMPARE(TimeOfDay::fromHands(dial::Hands{hourAngle, minuteAngle}).minutes(), minutes);
}

// The hour is written without a leading zero, the minute with two digits: 185 is 3:05, and
// midnight on the 24-hour dial is 0:00.
void tst_timeofday::writtenAsTheReadout_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("twentyFourHour");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight on the 12-hour dial is twelve") << 0 << false << "12:00";
    QTest::newRow("the minutes with two digits") << 3 * 60 + 5 << false << "3:05";
    QTest::newRow("the afternoon on the 12-hour dial") << 13 * 60 << false << "1:00";
    QTest::newRow("the afternoon on the 24-hour dial") << 15 * 60 + 30 << true << "15:30";
    QTest::newRow("midnight on the 24-hour dial") << 0 << true << "0:00";
}

void tst_timeofday::writtenAsTheReadout() {
    QFETCH(int, minutes);
    QFETCH(bool, twentyFourHour);
    QFETCH(QString, text);
    QCOMPARE(TimeOfDay(minutes, twentyFourHour).text(), text);
}

// The hour's number stays put while the hand moves on: at 3:15 the hand is at 97.5 degrees, the 3
// at 90. The minute number is the minute divided by five, rounded down, with 0 shown as 12: 59
// gives 11, and 2 gives 12.
void tst_timeofday::numbersTheHandsPointAt_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("hourNumber"); // where the hour's own number stands
    QTest::addColumn<int>("minuteNumber");  // the number the long hand is on or has passed
    QTest::newRow("twelve o'clock: both on the 12") << 0 << 0.0 << 12;
    QTest::newRow("quarter past three") << 3 * 60 + 15 << 90.0 << 3;
    QTest::newRow("eleven fifty-nine: the 11 passed") << 11 * 60 + 59 << 330.0 << 11;
    QTest::newRow("two minutes past one: still the 12") << 60 + 2 << 30.0 << 12;
}

void tst_timeofday::numbersTheHandsPointAt() {
    QFETCH(int, minutes);
    QFETCH(double, hourNumber);
    QFETCH(int, minuteNumber);
    QCOMPARE(TimeOfDay(minutes).hourNumberAngle(), hourNumber);
    QCOMPARE(TimeOfDay(minutes).minuteNumber(), minuteNumber);
}

QTEST_GUILESS_MAIN(tst_timeofday)
#include "tst_timeofday.moc"
