/*
 * Pins down how the texts in the clock's boxes are read, counted on and written back, and which
 * numbers the hands get from them. Reading is lenient: "7 apples" counts as 7 and letters as 0.
 * Minutes and seconds are written by the two-digit rule, hours without a leading zero. The limits
 * differ by function: increasedHour, increasedMinutes and countedSecond wrap on reaching or
 * passing theirs, while advancedMinute rolls over only on exactly 60 and, on the 12-hour clock,
 * turns only an hour of exactly 13 into 1.
 */
#include "clock/readout.h"

#include <QTest>

using namespace readout;

// The readout's rules over box texts, without a window.
class tst_readout : public QObject {
    Q_OBJECT
  private slots:
    void twoDigitRule_data();
    void twoDigitRule();
    void hour_data();
    void hour();
    void minutes_data();
    void minutes();
    void second_data();
    void second();
    void minuteAdvance_data();
    void minuteAdvance();
    void hourOnTwentyFourHourClock_data();
    void hourOnTwentyFourHourClock();
    void minuteAdvanceOnTwentyFourHourClock_data();
    void minuteAdvanceOnTwentyFourHourClock();
    void handsTime_data();
    void handsTime();
};

// A value below 10 is written as a zero and the last character of its number. That is right for
// whole digits, but it also drops a sign or the part before a decimal point, and other rows in
// these tests depend on that.
void tst_readout::twoDigitRule_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("5 gets a leading zero") << 5.0 << "05";
    // "9.5" ends in 5, so the text is "05" and the 9 is lost.
    QTest::newRow("9.5 keeps only its last character") << 9.5 << "05";
    QTest::newRow("-3 keeps only its last character") << -3.0 << "03";
    // From 10 on the number is written as it is, which is why 60.5 can appear in the minute box
    // further down.
    QTest::newRow("10 and above untouched") << 10.0 << "10";
    QTest::newRow("0") << 0.0 << "00";
}

void tst_readout::twoDigitRule() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(twoDigitText(value), text);
}

// One is added first and the sum is then compared with 12, so 12 gives 13 and wraps to 1.
void tst_readout::hour_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("12 wraps to 1") << "12"
                                   << "1";
    QTest::newRow("11 to 12") << "11"
                              << "12";
    QTest::newRow("0 to 1") << "0"
                            << "1";
    QTest::newRow("letters read as 0") << "abc"
                                       << "1";
    // 11.5 + 1 is 12.5, which is past 12 although it never equals 13. It wraps to a plain 1, and
    // the half is dropped.
    QTest::newRow("11.5 passes 12") << "11.5"
                                    << "1";
    // There is no lower limit: a negative hour just counts up towards 0.
    QTest::newRow("minus 3") << "-3"
                             << "-2";
    // "08" is read as the number 8, and the zero does not come back in the result.
    QTest::newRow("no leading zero") << "08"
                                     << "9";
}

void tst_readout::hour() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(increasedHour(before), after);
}

// On the 24-hour clock the hour counts 0 to 23.
void tst_readout::hourOnTwentyFourHourClock_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("12 goes on to 13") << "12"
                                      << "13";
    // 23 + 1 is 24, past the last hour of the day, and wraps to 0 rather than 1.
    QTest::newRow("23 wraps to 0") << "23"
                                   << "0";
    QTest::newRow("0 to 1") << "0"
                            << "1";
    // 22.5 + 1 is 23.5, which is past 23 and goes to 0 like a full 24.
    QTest::newRow("22.5 passes 23") << "22.5"
                                    << "0";
}

void tst_readout::hourOnTwentyFourHourClock() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    // The second argument chooses the 24-hour clock; hour() leaves it out and gets the 12-hour
    // one.
    QCOMPARE(increasedHour(before, true), after);
}

void tst_readout::minutes_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("after");
    QTest::newRow("59 + 1 shows 00") << "59" << 1 << "00";
    // 57 + 5 is 62. A sum of 60 or more shows 00, and the two minutes left over are not carried
    // on. The result is the minute text alone, so no hour moves with it.
    QTest::newRow("57 + 5 shows 00, no wrap to 02") << "57" << 5 << "00";
    QTest::newRow("55 + 5") << "55" << 5 << "00";
    QTest::newRow("04 + 5") << "04" << 5 << "09";
    QTest::newRow("5 + 1") << "5" << 1 << "06";
    QTest::newRow("9 + 1") << "9" << 1 << "10";
    QTest::newRow("00 + 1") << "00" << 1 << "01";
    QTest::newRow("7 and a word") << "7 apples" << 1 << "08";
    QTest::newRow("letters read as 0") << "abc" << 1 << "01";
    // 4.5 + 5 is 9.5, still below 10, so the two-digit rule leaves "05".
    QTest::newRow("fraction below 10 keeps its last character") << "4.5" << 5 << "05";
    // -8 + 5 is -3, and the sign is lost in the same way: "03".
    QTest::newRow("negative below 10 keeps its last character") << "-8" << 5 << "03";
}

void tst_readout::minutes() {
    QFETCH(QString, before);
    QFETCH(int, n);
    QFETCH(QString, after);
    QCOMPARE(increasedMinutes(before, n), after);
}

// The count goes on from what the box holds, so a typed value is taken up instead of being
// overwritten by a hidden counter.
void tst_readout::second_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("00 counts to 01") << "00"
                                     << "01";
    QTest::newRow("09 to 10") << "09"
                              << "10";
    QTest::newRow("59 wraps to 00") << "59"
                                    << "00";
    QTest::newRow("typed 45 counts on") << "45"
                                        << "46";
    // -1 + 1 is 0, written as "00" by the two-digit rule and not by wrapping.
    QTest::newRow("-1 reaches 0: 00") << "-1"
                                      << "00";
    QTest::newRow("letters count from 0") << "abc"
                                          << "01";
    // 75 + 1 is 76, and a sum of 60 or more goes to 00. advancedMinute treats the same 75
    // differently and goes on to 76.
    QTest::newRow("75 is past 60: 00") << "75"
                                       << "00";
}

void tst_readout::second() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(countedSecond(before), after);
}

// sweep is the number the minute hand is moved for. It is kept apart from the new text because the
// two can differ, as they do for negative minutes.
void tst_readout::minuteAdvance_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("newHour");
    QTest::addColumn<QString>("newMinutes");
    QTest::addColumn<double>("sweep");
    QTest::newRow("12:59 rolls to 1:00") << "12"
                                         << "59"
                                         << "1"
                                         << "00" << 0.0;
    QTest::newRow("11:59 rolls to 12:00") << "11"
                                          << "59"
                                          << "12"
                                          << "00" << 0.0;
    // 13 + 1 is 14, which is not exactly 13 and so stays. increasedHour would turn the same hour
    // into 1.
    QTest::newRow("only exactly 13 becomes 1") << "13"
                                               << "59"
                                               << "14"
                                               << "00" << 0.0;
    QTest::newRow("3:04 to 3:05") << "3"
                                  << "04"
                                  << "3"
                                  << "05" << 5.0;
    // 75 + 1 is 76, not 60, so there is no roll-over: the hour stays and the hand is swept for the
    // full 76.
    QTest::newRow("75 to 76, hour kept") << "12"
                                         << "75"
                                         << "12"
                                         << "76" << 76.0;
    // -6 + 1 is -5. The box shows "05" by the two-digit rule, but the sweep keeps the sign.
    QTest::newRow("-6 to 05, swept for -5") << "12"
                                            << "-6"
                                            << "12"
                                            << "05" << -5.0;
    // 59.5 + 1 is 60.5 and steps over 60 without meeting it, so the minutes run on past the hour.
    QTest::newRow("59.5 is not the roll-over") << "4"
                                               << "59.5"
                                               << "4"
                                               << "60.5" << 60.5;
    QTest::newRow("hour of letters carries on as 1") << "abc"
                                                     << "59"
                                                     << "1"
                                                     << "00" << 0.0;
    // The hour is read as a number only at the roll-over: "3x" gives 3, and 3 + 1 is written back
    // as "4".
    QTest::newRow("hour of number and text read leniently") << "3x"
                                                            << "59"
                                                            << "4"
                                                            << "00" << 0.0;
}

void tst_readout::minuteAdvance() {
    QFETCH(QString, hour);
    QFETCH(QString, minutes);
    QFETCH(QString, newHour);
    QFETCH(QString, newMinutes);
    QFETCH(double, sweep);
    const MinuteAdvance next = advancedMinute(hour, minutes);
    QCOMPARE(next.hour, newHour);
    QCOMPARE(next.minutes, newMinutes);
    // QCOMPARE allows doubles a small relative difference, which is nothing at all around zero, so
    // an expected sweep of 0 must be met exactly.
    QCOMPARE(next.sweepMinutes, sweep);
}

void tst_readout::minuteAdvanceOnTwentyFourHourClock_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("newHour");
    QTest::newRow("12:59 to 13:00") << "12"
                                    << "13";
    QTest::newRow("23:59 to 0:00") << "23"
                                   << "0";
    QTest::newRow("0:59 to 1:00") << "0"
                                  << "1";
}

void tst_readout::minuteAdvanceOnTwentyFourHourClock() {
    QFETCH(QString, hour);
    QFETCH(QString, newHour);
    // The minutes are fixed at 59 so that each row rolls over and only the hour rule varies.
    const MinuteAdvance next = advancedMinute(hour, QStringLiteral("59"), true);
    QCOMPARE(next.hour, newHour);
    QCOMPARE(next.minutes, QStringLiteral("00"));
}

// SetTime takes the boxes as they read, whatever the dial then makes of them.
void tst_readout::handsTime_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("minuteValue");
    QTest::newRow("3:30") << "3" << 3.0 << "30" << 30.0;
    QTest::newRow("a fraction of a minute kept") << "1" << 1.0 << "7.3" << 7.3;
    // Unlike the counting functions, this one neither wraps nor limits, so 90 stays 90.
    QTest::newRow("90 minutes not wrapped") << "12" << 12.0 << "90" << 90.0;
    // The number itself is passed on, so the sign survives here although the two-digit text would
    // lose it.
    QTest::newRow("negative minutes kept") << "6" << 6.0 << "-5" << -5.0;
    QTest::newRow("7 and a word") << "2" << 2.0 << "7 apples" << 7.0;
    // An empty box reads as 0, just as letters do.
    QTest::newRow("letters and nothing read as 0") << "abc" << 0.0 << "" << 0.0;
}

void tst_readout::handsTime() {
    QFETCH(QString, hour);
    QFETCH(double, hours);
    QFETCH(QString, minutes);
    QFETCH(double, minuteValue);
    const HandsTime t = handsFor(hour, minutes);
    QCOMPARE(t.hours, hours);
    QCOMPARE(t.minutes, minuteValue);
}

QTEST_GUILESS_MAIN(tst_readout)
#include "tst_readout.moc"
