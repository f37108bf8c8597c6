/*
 * Checks how wrong answers to clock exercises are named, and what the child is then told, with Qt
 * Test. Most tests are pairs: a `_data` slot fills a table of answers, and the slot of the same
 * name runs once per row and hands the row to `checkHands`, `checkReading` or `checkMinutes`. The
 * resulting `Diagnosis` is compared with the expected mistake and direction, or passed with an
 * `Exercise` to `Feedback`, whose English text is compared word for word. The remaining tests
 * sweep through every minute of the dial or every mistake value, so they catch clashes between
 * rules that single rows would miss.
 */
#include "teaching/diagnosis.h"
#include "teaching/feedback.h"

#include <QSet>
#include <QTest>
#include <cmath>

using namespace teaching;
using Kind = teaching::TaskKind;

// Qt Test keeps table cells as typed data looked up through Qt's meta-type system, so these enums
// must be declared before `addColumn` and `QFETCH` use them. The macro specialises a Qt template
// and has to stand at global scope, which is why the names are written out in full.
Q_DECLARE_METATYPE(teaching::Mistake)
Q_DECLARE_METATYPE(teaching::TaskKind)
Q_DECLARE_METATYPE(teaching::Unit)

namespace {

// Gives minutes after twelve on a twelve-hour dial, so 12 counts as hour 0: `at(12, 5)` is 5,
// `at(3, 20)` is 200 and `at(11, 55)` is 715. Only the hour is wrapped; callers keep the minute
// within 0 to 59.
int at(int h, int m) {
    return h % 12 * 60 + m;
}

// Where the short hand of a geared clock stands at h:m, and the long hand at m, in degrees.
double shortAt(int h, int m) {
    // Thirty degrees an hour and half a degree a minute: 8:20 gives 30 * 8.333, about 250. The
    // `60.0` matters, because a whole-number division would drop the minutes and leave the hand on
    // the 8.
    return 30 * (h % 12 + m / 60.0);
}

// Six degrees to a mark, with no wrapping at a full turn: minute 15 is 90 degrees, minute 58 is
// 348.
double longAt(double m) {
    return 6 * m;
}

// Stands for "no starting time" in the table. It has to be negative, because 0 is a real start:
// twelve o'clock.
constexpr int kNoStart = -1;
// Taken from the rules themselves, so the edge rows move along when the tolerance is changed.
// Other rows still hold it in a range: 2.5 degrees off (1:05's place at 1:00) must pass, and 5
// degrees off (1:10's place) must not.
constexpr double kEdge = kShortHandTolerance;

} // namespace

// The diagnosis rules against the answers children really give, set, read and counted; each also
// with the hands swapped. `over`: +1 too far round or too many, -1 not far enough or too few.
class tst_diagnosis : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test finds a table by name: the slot called `X_data` runs before `X`, and `X` then runs
    // once for each row. Renaming one of a pair without the other leaves the test without its
    // data.
    void settingHands_data();
    void settingHands();
    void shortHandOnANumber_data();
    void shortHandOnANumber();
    void reading_data();
    void reading();
    void counting_data();
    void counting();
    void whatTheChildIsTold_data();
    void whatTheChildIsTold();
    void countedInHours_data();
    void countedInHours();
    // The sweeps have no `_data` slot. Each runs once and loops by itself, so the message given to
    // `QVERIFY2` is what tells which time failed.
    void swapsAtEveryTime();
    void aFewMinutesOffIsNeverASwap();
    void codesInTheClassRecord_data();
    void codesInTheClassRecord();
    void everyMistakeHasItsOwnCode();
    void theHourRightIsNeverToldToLookAtIt();
    void namedMistakesHaveTheirOwnLine();
};

// Answers given by turning the hands. Where several rules could claim the same answer, the row
// settles which one wins, so a change in the order of the rules shows up here.
void tst_diagnosis::settingHands_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("hour");   // degrees
    QTest::addColumn<double>("minute"); // degrees
    QTest::addColumn<int>("from");      // "How long?": where the hands started
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("over");
    // `from` comes last among the parameters so that rows without a start can leave it out, but it
    // is streamed fourth: the values must go in the order in which the columns were added.
    const auto row = [](const char* name, int asked, double hour, double minute, Mistake mistake,
                        int over = 0, int from = kNoStart) {
        QTest::newRow(name) << asked << hour << minute << from << mistake << over;
    };
    // Geared means the short hand creeps on with the minutes: at 3:30 it belongs at 90 + 15 = 105
    // degrees, halfway to the 4.
    row("3:30 geared: right", at(3, 30), 105, 180, Mistake::Right);
    row("9:00: right", at(9, 0), 270, 0, Mistake::Right);
    // Both hands lie at 0 degrees, so the answer reads the same with the hands swapped. It still
    // has to come out as right.
    row("12:00 with both up: right", at(12, 0), 0, 0, Mistake::Right);
    // The exact place at 3:07 is 93.5 degrees, so 92.5 is one degree behind and within the
    // allowance.
    row("3:07 with the hour hand a keyboard step off: right", at(3, 7), 92.5, 42, Mistake::Right);
    row("1:00 with the short hand where it stands at 1:05: right", at(1, 0), shortAt(1, 5), 0,
        Mistake::Right);
    row("8:20 by mouse, the short hand 2 degrees past: right", at(8, 20), shortAt(8, 20) + 2,
        longAt(20), Mistake::Right);
    // This row and the next fix the tolerance as inclusive: a hand exactly `kEdge` away still
    // counts as right, on either side.
    row("8:20, the short hand at the tolerance's edge past: right", at(8, 20),
        shortAt(8, 20) + kEdge, longAt(20), Mistake::Right);
    row("8:20, the short hand at the tolerance's edge behind: right", at(8, 20),
        shortAt(8, 20) - kEdge, longAt(20), Mistake::Right);
    // The place asked for is 0 degrees and the hand stands just under 360. Plain subtraction would
    // find nearly a whole turn between them, so the difference must be taken round the dial.
    row("12:00, the short hand at the edge behind, across twelve: right", at(12, 0), 360 - kEdge, 0,
        Mistake::Right);
    // 122.5 degrees is 20.4 minutes, which rounds to 20. The long hand is judged by the minute it
    // reads, not by its angle.
    row("the long hand a little off its mark is read to the nearest minute: right", at(8, 20),
        shortAt(8, 20), longAt(20) + 2.5, Mistake::Right);

    // The short hand a little off, the long hand right.
    row("8:20, the short hand just past the tolerance", at(8, 20), shortAt(8, 20) + kEdge + 0.5,
        longAt(20), Mistake::HourHandOff, +1);
    // The hand stands at 35 degrees where 30 is asked, 5 too far. It is on no number, so it is
    // merely off and not "not geared".
    row("1:00 with the short hand where it stands at 1:10", at(1, 0), shortAt(1, 10), 0,
        Mistake::HourHandOff, +1);
    // 282.5 degrees against 290. The hand is 7.5 behind, between the 9 and the 10, so again no
    // number claims it.
    row("9:40 with the short hand where it stands at 9:25", at(9, 40), shortAt(9, 25), longAt(40),
        Mistake::HourHandOff, -1);

    // The short hand left on the number.
    row("3:30, short hand on 3: not geared", at(3, 30), 90, 180, Mistake::HourNotGeared, -1);
    // At 3:30 the short hand belongs at 105 degrees, as far from the 3 as from the 4. Resting on
    // either is the same mistake, and only `over` tells them apart: 90 is behind, 120 is ahead.
    row("3:30, short hand on 4: not geared", at(3, 30), 120, 180, Mistake::HourNotGeared, +1);
    row("3:45, short hand on 3: not geared", at(3, 45), 90, 270, Mistake::HourNotGeared, -1);
    // 120 is 7.5 degrees past 112.5, the same distance as in the 9:40 row above. Here the hand
    // lies on a number, and that changes the name of the mistake.
    row("3:45, short hand on 4: not geared", at(3, 45), 120, 270, Mistake::HourNotGeared, +1);
    row("8:20, short hand still on the 8: not geared", at(8, 20), 240, longAt(20),
        Mistake::HourNotGeared, -1);

    // 87.5 degrees is the place for 2:55, and 117.5 is exactly one number further. The hand is
    // geared properly, but to the wrong hour.
    row("2:55 set as 3:55", at(2, 55), 117.5, 330, Mistake::HourOffByOne, +1);
    row("4:10 set as 3:10", at(4, 10), 95, 60, Mistake::HourOffByOne, -1);

    // The 4 minutes asked were set at the number 4, which is 4 * 5 = 20 minutes or 120 degrees.
    row("3:04, long hand on the 4 (20 minutes)", at(3, 4), 92, 120, Mistake::MinutesAsNumber, +1);
    // The reverse: 20 minutes belong at the 4, and the hand went to the fourth little mark, 20 / 5
    // = 4 minutes or 24 degrees.
    row("3:20, long hand on the fourth mark", at(3, 20), 100, 24, Mistake::MinutesAsNumber, -1);
    // 45 / 5 = 9, so the hand stands at minute 9, or 54 degrees.
    row("3:45, long hand on the ninth mark, near the 2", at(3, 45), shortAt(3, 45), longAt(9),
        Mistake::MinutesAsNumber, -1);

    // In this group the short hand agrees with the time shown, not with the time asked. Its small
    // shift follows from the long hand and must not be reported as a mistake of its own.
    row("3:20 set as 3:25: one number too far", at(3, 20), shortAt(3, 25), longAt(25),
        Mistake::OffByFive, +1);
    row("3:20 set as 3:15: one number short", at(3, 20), shortAt(3, 15), longAt(15),
        Mistake::OffByFive, -1);
    row("3:20 set as 3:21: one mark too far", at(3, 20), shortAt(3, 21), longAt(21),
        Mistake::OffByOne, +1);
    row("3:20 set as 3:19: one mark short", at(3, 20), shortAt(3, 19), longAt(19),
        Mistake::OffByOne, -1);
    // Two minutes off is neither one mark nor one number, so the general "too far" applies.
    row("3:20 set as 3:22: too far", at(3, 20), 101, 132, Mistake::TooFar, +1);
    row("3:20 set as 3:17: not far enough", at(3, 20), shortAt(3, 17), longAt(17),
        Mistake::NotFarEnough, -1);
    // The minutes go from 58 to 0, which counts as 2 too many and not 58 too few. The short hand
    // on the 4 is right for the time shown, so it is not blamed either.
    row("3:58 set as 4:00: too far, across the 12", at(3, 58), 120, 0, Mistake::TooFar, +1);
    row("3:02 set as 2:58: not far enough, across the 12", at(3, 2), shortAt(2, 58), longAt(58),
        Mistake::NotFarEnough, -1);

    // "How long?" set on the hands: 2:45 and 30 minutes on.
    row("2:45 plus 30: right", at(3, 15), shortAt(3, 15), longAt(15), Mistake::Right, 0, at(2, 45));
    // The short hand is at 82.5 degrees, its place at 2:45, while 3:15 needs 97.5. Knowing the
    // start is what lets this be named as a new hour missed, not just a hand that is off.
    row("2:45 plus 30, the short hand left where it started", at(3, 15), shortAt(2, 45), longAt(15),
        Mistake::AcrossTheHour, -1, at(2, 45));
    // 67.5 degrees is exactly one number behind 97.5. Without a start that would be an hour off by
    // one; with the o'clock crossed on the way, it is the hour not moved on.
    row("2:45 plus 30, the short hand put back as for 2:15", at(3, 15), shortAt(2, 15), longAt(15),
        Mistake::AcrossTheHour, -1, at(2, 45));
    // A hand resting on the number keeps its own name even when a start is known and the o'clock
    // was crossed.
    row("2:45 plus 30, the short hand on the 3", at(3, 15), 90, longAt(15), Mistake::HourNotGeared,
        -1, at(2, 45));
    // Whole hours leave the long hand where it was, so the short hand still at its start, 90
    // degrees instead of 180, is the only sign.
    row("3:00 plus 3 hours, the short hand left on the 3", at(6, 0), 90, 0, Mistake::AcrossTheHour,
        -1, at(3, 0));
    // The time shown is the start less the length, where it should be the start plus the length:
    // 5:00 - 2 hours = 3:00.
    row("5:00 plus 2 hours, turned back to 3:00", at(7, 0), 90, 0, Mistake::TurnedBack, -1,
        at(5, 0));
    row("6:15 plus 45, turned back to 5:30", at(7, 0), shortAt(5, 30), longAt(30),
        Mistake::TurnedBack, -1, at(6, 15));
    // Going back from twelve passes below 0: 15 minutes before it is 11:45, with the short hand at
    // 352.5 degrees. The start less the length has to be wrapped round the dial.
    row("12:00 plus 15, turned back to 11:45, geared", at(12, 15), shortAt(11, 45), longAt(45),
        Mistake::TurnedBack, -1, at(12, 0));
    // The long hand alone shows the turn back here. The short hand at 0 instead of 352.5 does not
    // hide it.
    row("12:00 plus 15, turned back, the short hand left on the 12", at(12, 15), 0, longAt(45),
        Mistake::TurnedBack, -1, at(12, 0));

    row("3:20 set as 7:45: wrong", at(3, 20), 232.5, 270, Mistake::Wrong);
    // One hand being right is not enough for a name: the short hand is 170 degrees from its place,
    // far beyond one number.
    row("3:20, the long hand right, the short hand on the 9", at(3, 20), 270, longAt(20),
        Mistake::Wrong);

    // The same answers with the hands swapped: the long hand where the short one belongs.
    row("9:00, long hand on 9, short on 12: swapped", at(9, 0), 0, 270, Mistake::HandsSwapped);
    // Put back, the short hand would lie on the 5 at 150 degrees and not at 172.5. The swap is
    // named first, and the missing gearing is not mentioned.
    row("5:45, long hand on 5, short on 9: swapped", at(5, 45), 270, 150, Mistake::HandsSwapped);
    row("11:45, long hand on 11, short on 9: swapped", at(11, 45), 270, 330, Mistake::HandsSwapped);
    row("1:00 at 1:05's place, swapped", at(1, 0), 0, shortAt(1, 5), Mistake::HandsSwapped);
    row("8:20 by mouse, swapped", at(8, 20), longAt(20), shortAt(8, 20) + 2, Mistake::HandsSwapped);
    row("8:20 at the tolerance's edge, swapped", at(8, 20), longAt(20), shortAt(8, 20) + kEdge,
        Mistake::HandsSwapped);
    // The rows from here on add a second, known mistake to the swap. The swap wins in each, and
    // `over` stays 0 because a swap has no direction.
    row("3:30 with the short hand on 3, swapped", at(3, 30), 180, 90, Mistake::HandsSwapped);
    row("3:45 with the short hand on 4, swapped", at(3, 45), 270, 120, Mistake::HandsSwapped);
    row("2:55 set as 3:55, swapped", at(2, 55), 330, 90, Mistake::HandsSwapped);
    row("3:20, swapped", at(3, 20), longAt(20), shortAt(3, 20), Mistake::HandsSwapped);
    row("3:20 set as 3:25, swapped", at(3, 20), longAt(25), shortAt(3, 25), Mistake::HandsSwapped);
    row("3:20 set as 3:21, swapped", at(3, 20), longAt(21), shortAt(3, 21), Mistake::HandsSwapped);
    row("3:58 set as 4:00, swapped", at(3, 58), 0, 120, Mistake::HandsSwapped);
    // A starting time does not keep a swap from being seen. The answer is 4:10, with 60 and 125
    // degrees in each other's place.
    row("3:50 plus 20, swapped", at(4, 10), longAt(10), shortAt(4, 10), Mistake::HandsSwapped, 0,
        at(3, 50));
    // Where the two hands lie within half a number of each other, swapping them shows nothing.
    row("2:45 plus 30, swapped: too close to tell, one mark too far", at(3, 15), 90, shortAt(3, 15),
        Mistake::OffByOne, +1, at(2, 45));
    // Swapped back, these hands would still have the 4 taken for four minutes. As they stand, 92
    // degrees reads as minute 15 and the short hand is on the 4, so no single rule explains them.
    row("3:04 with the long hand on the 4, swapped: two mistakes at once", at(3, 4), 120, 92,
        Mistake::Wrong);
    // The minutes counted from the 12 the wrong way round: the long hand at 60 less the minutes.
    row("9:25 with the long hand on the 7: counted the wrong way round", at(9, 25), shortAt(9, 25),
        longAt(35), Mistake::LongHandWrongWay);
    // 60 - 25 = 35. The short hand was geared to 9:35, which is 5 degrees past its place, but the
    // long hand's mistake is the one reported.
    row("9:25 geared as 9:35: counted the wrong way round", at(9, 25), shortAt(9, 35), longAt(35),
        Mistake::LongHandWrongWay);
    row("4:40 with the long hand on the 4: counted the wrong way round", at(4, 40), shortAt(4, 40),
        longAt(20), Mistake::LongHandWrongWay);
    // Two rules fit, since 60 - 10 and 10 * 5 are both 50. The number taken for minutes wins.
    row("3:10 with the long hand on the 10: the 10 taken for ten minutes", at(3, 10),
        shortAt(3, 10), longAt(50), Mistake::MinutesAsNumber, +1);
    // 60 - 28 = 32 would also fit the wrong way round, but a difference of 4 minutes is judged as
    // a small slip first.
    row("3:28 with the long hand at :32: by the half hour, only a few minutes off", at(3, 28),
        shortAt(3, 28), longAt(32), Mistake::TooFar, +1);
    // 60 - 45 = 15 fits the wrong way round as well; the quarters have a more exact name, which
    // goes first.
    row("3:45 with the long hand on the 3: still quarter past the next hour", at(3, 45),
        shortAt(3, 45), longAt(15), Mistake::QuartersSwapped, +1);
    // The answer is 3:25 and 60 - 25 = 35, as in the 9:25 rows. With a start given, the same hands
    // are expected to be plainly wrong.
    row("2:45 plus 40 with the long hand on the 7: a length, judged as before", at(3, 25),
        shortAt(3, 25), longAt(35), Mistake::Wrong, 0, at(2, 45));
}

// Checks one row and then the same hands turned by whole circles. That second comparison leaves
// the start out on both sides, so it tests the angles alone and says nothing about the row's
// expected mistake.
void tst_diagnosis::settingHands() {
    QFETCH(int, asked);
    QFETCH(double, hour);
    QFETCH(double, minute);
    QFETCH(int, from);
    QFETCH(Mistake, mistake);
    QFETCH(int, over);
    // `checkHands` takes the start as an optional value, so the table's marker has to be turned
    // into `nullopt` here and must not be passed on as a time.
    const Diagnosis d =
        checkHands(asked, {hour, minute}, from == kNoStart ? std::nullopt : std::optional(from));
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.over, over);
    // A whole turn either way is the same place on the dial.
    QCOMPARE(checkHands(asked, {hour - 360, minute + 720}).mistake,
             checkHands(asked, {hour, minute}).mistake);
}

// Geared hands off: the short hand's allowance reaches a number five minutes either side of it,
// but there it says o'clock.
void tst_diagnosis::shortHandOnANumber_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("hour"); // degrees
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("over");
    const auto row = [](const char* name, int asked, double hour, Mistake mistake, int over = 0) {
        QTest::newRow(name) << asked << hour << mistake << over;
    };
    // 90 degrees is only 2.5 past the true 87.5, a distance that is right elsewhere. Lying on the
    // number overrules the allowance, because the hand then shows three o'clock and not nearly
    // three.
    row("2:55, the short hand on the 3", at(2, 55), 90, Mistake::HourNotGeared, +1);
    // The true place is 357.5 degrees, so the 12 at 0 is 2.5 ahead of it once the difference is
    // taken round the dial.
    row("11:55, the short hand on the 12", at(11, 55), 0, Mistake::HourNotGeared, +1);
    row("3:05, the short hand on the 3", at(3, 5), 90, Mistake::HourNotGeared, -1);
    // Twelve is given as 360 here and as 0 above; both must count as lying on the number.
    row("12:05, the short hand on the 12", at(12, 5), 360, Mistake::HourNotGeared, -1);
    row("2:55, the short hand in its place", at(2, 55), shortAt(2, 55), Mistake::Right);
    // Half a degree, one minute of the short hand's travel, is enough to be off the number again.
    // This row and the next keep the band around a number narrower than that.
    row("2:55, the short hand a minute short of the 3", at(2, 55), 89.5, Mistake::Right);
    row("3:05, the short hand a minute past the 3", at(3, 5), 90.5, Mistake::Right);
    row("3:05, the short hand at the edge past its place", at(3, 5), shortAt(3, 5) + kEdge,
        Mistake::Right);
    // At the o'clock the number is the proper place, so the rule about lying on a number must not
    // apply.
    row("3:00, the short hand on the 3", at(3, 0), 90, Mistake::Right);
}

void tst_diagnosis::shortHandOnANumber() {
    QFETCH(int, asked);
    QFETCH(double, hour);
    QFETCH(Mistake, mistake);
    QFETCH(int, over);
    // The long hand is derived from the time asked and is therefore exact, which leaves the short
    // hand as the only thing that can be wrong.
    const Diagnosis d = checkHands(asked, {hour, longAt(TimeOfDay(asked).minute())});
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.over, over);
    // `shortRight` is kept in step with the verdict: a short hand reported as not geared must not
    // also be marked as right.
    QCOMPARE(d.shortRight, mistake == Mistake::Right);
}

// Answers read off the dial, as an hour and a minute. There are no angles and no tolerance here,
// so the order of the rules alone decides between names that fit the same pair of numbers.
void tst_diagnosis::reading_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("over");
    const auto row = [](const char* name, int asked, int hour, int minute, Mistake mistake,
                        int over = 0) {
        QTest::newRow(name) << asked << hour << minute << mistake << over;
    };
    row("right", at(3, 20), 3, 20, Mistake::Right);
    // The time is stored as 5, with hour 0, while the child says 12. The two must be treated as
    // the same hour.
    row("twelve read as 12", at(12, 5), 12, 5, Mistake::Right);
    // At 2:55 the short hand is 2.5 degrees short of the 3, so reading 3 is understandable and
    // gets its own name.
    row("2:55 read as 3:55: the hour rounded up", at(2, 55), 3, 55, Mistake::HourRoundedUp, +1);
    // At 3:35 the short hand is at 107.5 degrees, 12.5 short of the 4. The same slip of one hour
    // then keeps the general name.
    row("3:35 read as 4:35: not near enough the 4 to be rounded up", at(3, 35), 4, 35,
        Mistake::HourOffByOne, +1);
    // The short hand is nearly at the 9, so reading 7 cannot come from rounding up, and the
    // direction is -1.
    row("8:55 read as 7:55: the hour one off", at(8, 55), 7, 55, Mistake::HourOffByOne, -1);
    row("3:30 read as 2:30", at(3, 30), 2, 30, Mistake::HourOffByOne, -1);
    row("12:30 read as 1:30, across twelve", at(12, 30), 1, 30, Mistake::HourOffByOne, +1);
    // The long hand at minute 12 has passed the 2, so hour 2 could come from swapped hands. The
    // minutes are right, however, and that rules a swap out.
    row("3:12 read as 2:12: the hour one off, not swapped", at(3, 12), 2, 12, Mistake::HourOffByOne,
        -1);
    row("3:20 read as 3:04: the hand on 4 read as 4 minutes", at(3, 20), 3, 4,
        Mistake::MinutesAsNumber, -1);
    row("3:04 read as 3:20: four marks read as the 4", at(3, 4), 3, 20, Mistake::MinutesAsNumber,
        +1);
    row("3:20 read as 3:25: one number too far", at(3, 20), 3, 25, Mistake::OffByFive, +1);
    row("3:20 read as 3:15: one number short", at(3, 20), 3, 15, Mistake::OffByFive, -1);
    row("3:20 read as 3:21: one mark too far", at(3, 20), 3, 21, Mistake::OffByOne, +1);
    row("3:20 read as 3:19: one mark short", at(3, 20), 3, 19, Mistake::OffByOne, -1);
    row("3:20 read as 3:23: a few too many", at(3, 20), 3, 23, Mistake::TooFar, +1);
    row("3:20 read as 3:18: a few too few", at(3, 20), 3, 18, Mistake::NotFarEnough, -1);
    // The direction is worked out round the hour: from 58 on to 1 is 3 minutes too many, even
    // though the child kept the hour at 3.
    row("3:58 read as 3:01: too far across the hour mark", at(3, 58), 3, 1, Mistake::TooFar, +1);
    row("far off", at(3, 20), 8, 40, Mistake::Wrong);
    // 75 must not be wrapped round to 15, which would pass for one number short of 20.
    row("minutes beyond 59", at(3, 20), 3, 75, Mistake::Wrong);

    // The long hand read as the hour, the short hand as the minutes.
    row("3:00 read as 12:15: swapped", at(3, 0), 12, 15, Mistake::HandsSwapped);
    // The long hand is on the 6. The short hand, at 11.5 * 5 = 57.5 minutes, has passed the 11,
    // and 11 * 5 = 55.
    row("11:30 read as 6:55: swapped", at(11, 30), 6, 55, Mistake::HandsSwapped);
    row("4:15 read as 3:20: swapped", at(4, 15), 3, 20, Mistake::HandsSwapped);
    // At 1:58 the long hand is between the 11 and the 12, and the short hand lies at minute 9.8,
    // between the 1 and the 2. Each may be read by the number passed or the nearest one, so 11 or
    // 12 and 5 or 10 all have to be recognised.
    row("1:58 read as 11:05, both hands by the number passed: swapped", at(1, 58), 11, 5,
        Mistake::HandsSwapped);
    row("1:58 read as 11:10: swapped", at(1, 58), 11, 10, Mistake::HandsSwapped);
    row("1:58 read as 12:10, both hands to the nearest number: swapped", at(1, 58), 12, 10,
        Mistake::HandsSwapped);
    row("2:55 read as 11:15: swapped", at(2, 55), 11, 15, Mistake::HandsSwapped);
    row("3:20 read as 4:15: swapped", at(3, 20), 4, 15, Mistake::HandsSwapped);
    row("3:30 read as 6:15: swapped", at(3, 30), 6, 15, Mistake::HandsSwapped);
    row("3:40 read as 8:20: swapped", at(3, 40), 8, 20, Mistake::HandsSwapped);
    // The long hand is on the 8 and the short hand lies at minute 18.3, between the 3 and the 4.
    // The row above takes the 4 as 20, this one the 3 as 15.
    row("3:40 read as 8:15: swapped, and a number short", at(3, 40), 8, 15, Mistake::HandsSwapped);
    row("8:20 read as 4:40: swapped", at(8, 20), 4, 40, Mistake::HandsSwapped);
    // The long hand is on the 4, so a swap would explain the hour. As the minutes are correct,
    // only the hour can be at fault.
    row("3:20 read as 4:20: the minutes right, so the hour one off", at(3, 20), 4, 20,
        Mistake::HourOffByOne, +1);

    // Readings misread each in a way of its own.
    row("8:40 read as 8:20: the long hand counted the wrong way round", at(8, 40), 8, 20,
        Mistake::LongHandWrongWay, -1);
    row("8:20 read as 8:40: the long hand counted the wrong way round", at(8, 20), 8, 40,
        Mistake::LongHandWrongWay, +1);
    // 60 - 28 = 32 again fits the wrong way round; the small slip goes first, as it does for hands
    // that are set.
    row("3:28 read as 3:32: by the half hour, only a few minutes off", at(3, 28), 3, 32,
        Mistake::TooFar, +1);
    row("3:45 read as 3:15: quarter to read as quarter past", at(3, 45), 3, 15,
        Mistake::QuartersSwapped, -1);
    // The direction follows the whole time, not the minutes alone: 4:15 is 30 minutes after 3:45,
    // so +1, although 15 is less than 45.
    row("3:45 read as 4:15: quarter to four read as quarter past four", at(3, 45), 4, 15,
        Mistake::QuartersSwapped, +1);
    row("3:15 read as 3:45: quarter past read as quarter to", at(3, 15), 3, 45,
        Mistake::QuartersSwapped, +1);
    // The hour changes along with the quarter: 2:45 is 30 minutes before 3:15, hence -1.
    row("3:15 read as 2:45: quarter past three read as quarter to three", at(3, 15), 2, 45,
        Mistake::QuartersSwapped, -1);
    // 60 - 50 = 10 minutes to three became 10 minutes past three. The hour is the coming one,
    // which sets this apart from counting the wrong way round.
    row("2:50 read as 3:10: ten to three written as ten past", at(2, 50), 3, 10,
        Mistake::ToReadAsPast, +1);
    row("11:35 read as 12:25: twenty-five to twelve written as past", at(11, 35), 12, 25,
        Mistake::ToReadAsPast, +1);
    // The 3 stands at minute 15, and from there to 40 is 25.
    row("3:40 read as 3:25: the minutes counted from the short hand's 3", at(3, 40), 3, 25,
        Mistake::MinutesFromShortHand, -1);
    // The 9 stands at minute 45, and 15 - 45 = -30, which is 30 further on round the dial. The
    // difference has to be wrapped into the hour.
    row("9:15 read as 9:30: counted from the 9 round to the 3", at(9, 15), 9, 30,
        Mistake::MinutesFromShortHand, +1);
    // 20 - 5 = 15 fits counting from the 1, but one number short is the simpler account and wins.
    row("1:20 read as 1:15: counted from the 1, but that is only a number off", at(1, 20), 1, 15,
        Mistake::OffByFive, -1);
    row("8:55 read as 9:55: the hour rounded up", at(8, 55), 9, 55, Mistake::HourRoundedUp, +1);
    // The hour after 11 is 12, which is held as 0, so the step of one hour has to be taken round
    // twelve.
    row("11:50 read as 12:50: rounded up across twelve", at(11, 50), 12, 50, Mistake::HourRoundedUp,
        +1);
}

void tst_diagnosis::reading() {
    QFETCH(int, asked);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(Mistake, mistake);
    QFETCH(int, over);
    const Diagnosis d = checkReading(asked, hour, minute);
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.over, over);
}

// Lengths counted in minutes from a start. `from` matters because several mistakes can only be
// told from where the o'clock falls inside the length.
void tst_diagnosis::counting_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("answered");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("over");
    const auto row = [](const char* name, int from, int minutes, int answered, Mistake mistake,
                        int over = 0) {
        QTest::newRow(name) << from << minutes << answered << mistake << over;
    };
    row("inside the hour", at(3, 15), 25, 25, Mistake::Right);
    row("across the hour", at(3, 50), 20, 20, Mistake::Right);
    row("across twelve", at(11, 45), 30, 30, Mistake::Right);
    row("across twelve to one", at(12, 40), 25, 25, Mistake::Right);
    // 45 - 15 happens to be the true 30. A wrong method with the right result cannot be seen and
    // must not be marked wrong.
    row("2:45 plus 30, the minute numbers taken from each other: right", at(2, 45), 30, 30,
        Mistake::Right);
    // 50 - 10 = 40, where the way across the o'clock is 10 + 10 = 20.
    row("3:50 to 4:10, the minute numbers taken from each other", at(3, 50), 20, 40,
        Mistake::AcrossTheHour, +1);
    // From 2:45 to 3:00 is 15; the 15 minutes after the o'clock are missing.
    row("2:45 plus 30, counted only up to the o'clock", at(2, 45), 30, 15, Mistake::AcrossTheHour,
        -1);
    // 85 - 60 = 25: the minute hand's start and end are right, but the full turn between them was
    // not counted.
    row("3:15 to 4:40, the whole turn left out", at(3, 15), 85, 25, Mistake::AcrossTheHour, -1);
    // 25 / 5 = 5, the numbers passed.
    row("numbers counted, not minutes", at(3, 15), 25, 5, Mistake::MinutesAsNumber, -1);
    row("marks counted as fives", at(3, 15), 4, 20, Mistake::MinutesAsNumber, +1);
    // Five too many gets this name only if the length is itself in fives, as 25 is. The row with
    // 23 below falls back to one number off.
    row("one number too many: the starting mark counted", at(3, 15), 25, 30,
        Mistake::CountedTheStart, +1);
    row("one number too few", at(3, 15), 25, 20, Mistake::OffByFive, -1);
    row("five too many where the count is not in fives", at(3, 15), 23, 28, Mistake::OffByFive, +1);
    row("one off", at(3, 15), 25, 24, Mistake::OffByOne, -1);
    row("a few too few", at(3, 15), 25, 22, Mistake::NotFarEnough, -1);
    row("a few too many", at(3, 15), 25, 28, Mistake::TooFar, +1);
    row("far off", at(3, 15), 25, 60, Mistake::Wrong);
    // 60 minutes make 1 hour, so the 1 is correct in the wrong unit. There is no direction, and
    // `over` stays 0.
    row("an hour answered as 1, in hours not minutes", at(3, 15), 60, 1, Mistake::InHours);
    // The end is 4:01, one minute past the o'clock, so 1 is also the count on one side of it. The
    // unit is checked first.
    row("an hour from a minute past answered as 1: in hours, not only to the o'clock", at(3, 1), 60,
        1, Mistake::InHours);
    // Answering 1 only counts as hours when the length really is that many hours.
    row("half an hour answered as 1: neither in hours nor a miscount", at(3, 15), 30, 1,
        Mistake::Wrong);
    // 3:15 and 2:45 written as 315 and 245 differ by 70.
    row("2:45 to 3:15 answered 70: the times taken from each other as numbers", at(2, 45), 30, 70,
        Mistake::SubtractedAsNumbers, +1);
    row("5:40 to 6:10 answered 70: the times taken from each other as numbers", at(5, 40), 30, 70,
        Mistake::SubtractedAsNumbers, +1);
    // 115 - 1245 would be negative, so the end is taken as 13:15: 1315 - 1245 = 70.
    row("12:45 to 1:15 answered 70: as numbers across twelve", at(12, 45), 30, 70,
        Mistake::SubtractedAsNumbers, +1);
    // 440 - 315 = 125 against the true 85.
    row("3:15 to 4:40 answered 125: as numbers over more than an hour", at(3, 15), 85, 125,
        Mistake::SubtractedAsNumbers, +1);
}

void tst_diagnosis::counting() {
    QFETCH(int, from);
    QFETCH(int, minutes);
    QFETCH(int, answered);
    QFETCH(Mistake, mistake);
    QFETCH(int, over);
    // The length comes before the start here, while the table has them the other way round. Both
    // are plain integers, so the compiler would not notice a swap.
    const Diagnosis d = checkMinutes(minutes, from, answered);
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.over, over);
    // Asked the other way round, the right end set on the hands is right.
    const int to = (from + minutes) % 720;
    // The start is passed as well, so the rules for a missed hour and for turning back must stay
    // silent on a correct end. 11:45 and 30 minutes gives 735 % 720 = 15, which also covers
    // passing twelve.
    QCOMPARE(checkHands(to, handsOf(to), from).mistake, Mistake::Right);
}

// Whole texts, as the child sees them. Rewording anything in `Feedback`, even a comma, means
// changing the row here too.
void tst_diagnosis::whatTheChildIsTold_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("minutes"); // "How long?": negative when the end is set
    // Both answer columns are doubles since angles need fractions. Whole numbers must still be
    // written as `3.0` or `0.0`, because Qt Test insists that each value has its column's exact
    // type.
    QTest::addColumn<double>("a");    // the short hand, the hour read, or the minutes counted
    QTest::addColumn<double>("b");    // the long hand, or the minutes read
    QTest::addColumn<QString>("told");
    QTest::newRow("1:00, the short hand a little too far")
        << Kind::SetClock << at(1, 0) << 0 << shortAt(1, 10) << 0.0
        << "The long hand is right. The short hand should be on the 1. Move it back a little.";
    QTest::newRow("8:20, the short hand still on the 8")
        << Kind::SetClock << at(8, 20) << 0 << 240.0 << longAt(20)
        << "The short hand moves on as the minutes go by. At 8:20 it should be a little past the "
           "8, not on the 8. Move it a bit further round.";
    QTest::newRow("3:45, the short hand on the 4")
        << Kind::SetClock << at(3, 45) << 0 << 120.0 << longAt(45)
        << "The short hand moves on as the minutes go by. At 3:45 it should be nearly at the 4, "
           "not on the 4. Move it back a little.";
    QTest::newRow("3:45, the long hand on the ninth mark, near the 2")
        << Kind::SetClock << at(3, 45) << 0 << shortAt(3, 45) << longAt(9)
        << "Count in fives from the 12: 45 minutes is at the 9. Turn the long hand further round, "
           "to the 9.";
    QTest::newRow("9:25, the long hand on the 7: which way to count")
        << Kind::SetClock << at(9, 25) << 0 << shortAt(9, 25) << longAt(35)
        << "Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For "
           "25 minutes the long hand goes to the 5.";
    // Both hands are wrong: 300 degrees is on the 10, where 9:25 needs 282.5. The long hand's
    // mistake leads the text and the short hand's place follows.
    QTest::newRow("9:25, the long hand on the 7 and the short hand on the 10")
        << Kind::SetClock << at(9, 25) << 0 << 300.0 << longAt(35)
        << "Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. For "
           "25 minutes the long hand goes to the 5. Then move the short hand too: it should be "
           "about halfway between the 9 and the 10.";
    QTest::newRow("3:04, the long hand on the 4")
        << Kind::SetClock << at(3, 4) << 0 << shortAt(3, 4) << longAt(20)
        << "Each little mark is one minute: for 4 minutes the long hand goes 4 little marks past "
           "the 12, not to the 4. Turn it back.";
    // Compare this with the same three minutes too many in a reading further down. Here the hand
    // must go back; there the hand is where it belongs and the child has to count again.
    QTest::newRow("3:20 set as 3:23")
        << Kind::SetClock << at(3, 20) << 0 << shortAt(3, 23) << longAt(23)
        << "Nearly! The long hand has gone a bit too far. Turn the long hand back a little and "
           "count the little marks again.";
    QTest::newRow("3:20 set as 3:17")
        << Kind::SetClock << at(3, 20) << 0 << shortAt(3, 17) << longAt(17)
        << "Nearly! The long hand has not gone far enough. Turn it a bit further round and count "
           "the little marks again.";
    QTest::newRow("3:20 set as 3:15")
        << Kind::SetClock << at(3, 20) << 0 << shortAt(3, 15) << longAt(15)
        << "The long hand is one number short: that is five minutes too few. Turn it on one more "
           "number.";
    QTest::newRow("2:55 set as 3:55")
        << Kind::SetClock << at(2, 55) << 0 << shortAt(3, 55) << longAt(55)
        << "The short hand is one hour ahead. At 2:55 it should be nearly at the 3. Move it back "
           "one number.";
    QTest::newRow("5:45 set swapped")
        << Kind::SetClock << at(5, 45) << 0 << 270.0 << 150.0
        << "The hands are swapped: the short hand shows the hour, the long hand the minutes. The "
           "short hand should be nearly at the 6. Then put the long hand on the 9.";
    QTest::newRow("5:20 set swapped")
        << Kind::SetClock << at(5, 20) << 0 << 120.0 << 160.0
        << "The hands are swapped: the short hand shows the hour, the long hand the minutes. The "
           "short hand should be a little past the 5. Then count the minutes with the long hand, "
           "in "
           "fives from the 12.";
    // Minute 10 and two o'clock are both at 60 degrees, so the hands cover each other and swapping
    // would change nothing. The text can then say which hand is right.
    QTest::newRow("2:00, the short hand right, the long hand on the 2")
        << Kind::SetClock << at(2, 0) << 0 << shortAt(2, 0) << longAt(10)
        << "Not quite. The short hand is right. Then put the long hand on the 12.";
    QTest::newRow("8:00, the long hand right, the short hand left on the 12")
        << Kind::SetClock << at(8, 0) << 0 << 0.0 << 0.0
        << "Not quite. The long hand is right. The short hand should be on the 8.";
    QTest::newRow("8:00, neither hand right")
        << Kind::SetClock << at(8, 0) << 0 << shortAt(11, 0) << longAt(20)
        << "Not quite. Start with the short hand: it should be on the 8. Then put the long hand "
           "on the 12.";
    // The length is -120, so the end is asked for: 5:00 and 120 minutes is 7:00, the hour named in
    // the text.
    QTest::newRow("5:00 plus 2 hours set, turned back to 3:00")
        << Kind::HowLong << at(5, 0) << -120 << shortAt(3, 0) << longAt(0)
        << "You turned the hands back, to an earlier time. The question asks what time it will be "
           "later: turn them the other way, the way the clock goes. The short hand should be on "
           "the 7. Then put the long hand on the 12.";
    QTest::newRow("2:45 plus 30 set, the short hand left where it started")
        << Kind::HowLong << at(2, 45) << -30 << shortAt(2, 45) << longAt(15)
        << "The long hand has gone past the 12, so a new hour has begun. The short hand should "
           "be a little past the 3. Move it further round.";
    // `over` is +1, as when the hand is set too far, but the wording turns round: too many minutes
    // read means the hand has not reached them.
    QTest::newRow("3:20 read as 3:23")
        << Kind::ReadClock << at(3, 20) << 0 << 3.0 << 23.0
        << "Nearly! The long hand has not got that far. Count the little marks again.";
    QTest::newRow("3:45 read as 3:09")
        << Kind::ReadClock << at(3, 45) << 0 << 3.0 << 9.0
        << "The long hand points at the 9. Count in fives from the 12: the 9 means 45 minutes.";
    QTest::newRow("6:00 set swapped")
        << Kind::SetClock << at(6, 0) << 0 << 0.0 << 180.0
        << "The hands are swapped: the short hand shows the hour, the long hand the minutes. The "
           "short hand should be on the 6. Then put the long hand on the 12.";
    QTest::newRow("2:00 read as 3:00")
        << Kind::ReadClock << at(2, 0) << 0 << 3.0 << 0.0
        << "Look at the short hand: it is on the 2, so the hour is 2.";
    QTest::newRow("2:55 read as 3:55")
        << Kind::ReadClock << at(2, 55) << 0 << 3.0 << 55.0
        << "The short hand is nearly at the 3, but it has not got there yet: the hour is still 2. "
           "It is 2:55.";
    QTest::newRow("11:30 read as 6:55")
        << Kind::ReadClock << at(11, 30) << 0 << 6.0 << 55.0
        << "The hands are the other way round: the short hand shows the hour, the long hand the "
           "minutes. The short hand is halfway between the 11 and the 12.";
    // For a count only `a` is used, and `b` is just filler. The text splits 60 minutes at the
    // o'clock: 45 up to 4:00 and 15 after it.
    QTest::newRow("an hour answered as 1")
        << Kind::HowLong << at(3, 15) << 60 << 1.0 << 0.0
        << "You counted in hours, but the question asks for minutes. One hour is 60 minutes: the "
           "long hand goes all the way round once. From 3:15 to 4:00 is 45 minutes, and on to "
           "4:15 is 15 more: 60 minutes.";
    QTest::newRow("8:40 read as 8:20")
        << Kind::ReadClock << at(8, 40) << 0 << 8.0 << 20.0
        << "Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the 3. The "
           "long hand shows 40 minutes.";
    QTest::newRow("2:50 read as 3:10")
        << Kind::ReadClock << at(2, 50) << 0 << 3.0 << 10.0
        << "It is ten to three: 10 minutes before three o'clock. The short hand has not got to the "
           "3 yet, so it is 2:50.";
    QTest::newRow("3:15 read as 3:45")
        << Kind::ReadClock << at(3, 15) << 0 << 3.0 << 45.0
        << "The long hand is on the 3: it is quarter past three, a quarter of an hour after three "
           "o'clock. So it is 3:15.";
    QTest::newRow("3:40 read as 3:25")
        << Kind::ReadClock << at(3, 40) << 0 << 3.0 << 25.0
        << "Count the minutes from the 12, not from the short hand: in fives from the 12 to the "
           "long hand, that is 40 minutes.";
    QTest::newRow("3:20 read as 3:50: the hour right, the minutes far off")
        << Kind::ReadClock << at(3, 20) << 0 << 3.0 << 50.0
        << "Not quite. The hour is right. Now count the minutes with the long hand, in fives from "
           "the 12.";
    QTest::newRow("2:45 to 3:15 answered 70")
        << Kind::HowLong << at(2, 45) << 30 << 70.0 << 0.0
        << "An hour has 60 minutes, not 100, so the times cannot be taken away like numbers. "
           "Count on to the o'clock, then on from it. From 2:45 to 3:00 is 15 minutes, and on to "
           "3:15 is 15 more: 30 minutes.";
    // The way from 3:15 to 3:40 passes no o'clock, so the explanation is a single stretch and not
    // two parts added up.
    QTest::newRow("3:15 plus 25 answered 30, the starting mark counted")
        << Kind::HowLong << at(3, 15) << 25 << 30.0 << 0.0
        << "The mark the long hand starts on is not counted: the first five is when it gets to "
           "the next number. From 3:15 to 3:40 is 25 minutes.";
    QTest::newRow("2:45 plus 30 counted as 15")
        << Kind::HowLong << at(2, 45) << 30 << 15.0 << 0.0
        << "Follow the long hand: count the minutes up to the 12 first, then on past it to the "
           "end of the shading. From 2:45 to 3:00 is 15 minutes, and on to 3:15 is 15 more: 30 "
           "minutes.";
}

// Each text says which hand, where it really is or belongs, and which way to go.
void tst_diagnosis::whatTheChildIsTold() {
    QFETCH(Kind, kind);
    QFETCH(int, time);
    QFETCH(int, minutes);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, told);
    Exercise e;
    e.kind = kind;
    e.time = time;
    // The sign in the table only says what is asked; the exercise itself holds the length as a
    // positive number.
    e.minutes = std::abs(minutes);
    e.askMinutes = minutes > 0;
    Diagnosis d;
    // Each kind goes to the check the app's answer would need. The casts lose nothing, since the
    // readings and counts in the table are whole numbers, while angles are passed on uncast.
    if (kind == Kind::ReadClock)
        d = checkReading(time, int(a), int(b));
    else if (kind == Kind::HowLong && e.askMinutes)
        d = checkMinutes(e.minutes, time, int(a));
    else
        d = checkHands(e.answer(), {a, b},
                       kind == Kind::HowLong ? std::optional(time) : std::nullopt);
    QCOMPARE(Feedback::explain(d, e), told);
}

void tst_diagnosis::countedInHours_data() {
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("picked"); // in minutes, as the choices are
    QTest::addColumn<QString>("told");
    // Shared only by rows that go from 4:00 to 7:00, as the text names both numbers.
    const QString byHours = "Look at the short hand: it moves on one number each hour. In the "
                            "darker shading it goes from the 4 to the 7. Count how many numbers "
                            "it moves on.";
    // Counting 4, 5, 6, 7 gives four numbers, so 240 minutes, where the hand moves on three: 180.
    QTest::newRow("4:00 to 7:00, the numbers counted from the 4: one too many")
        << Unit::Hours << at(4, 0) << 180 << 240 << byHours;
    QTest::newRow("4:00 to 7:00, one hour too few")
        << Unit::Hours << at(4, 0) << 180 << 120 << byHours;
    QTest::newRow("3:00 plus an hour and a half, one hour picked")
        << Unit::HalfHours << at(3, 0) << 90 << 60
        << "Look at the short hand: it moves on one number each hour, and half as far in half an "
           "hour. See how far it goes in the darker shading.";
    // The length is a single half hour, and here the text turns to the long hand, which goes
    // exactly halfway round.
    QTest::newRow("3:30 plus half an hour, one hour picked")
        << Unit::HalfHours << at(3, 30) << 30 << 60
        << "The long hand goes all the way round in an hour, and halfway round in half an hour. "
           "See how far it goes in the shading.";
}

// Lengths picked in hours are about the short hand's steps, not about counting marks in fives.
void tst_diagnosis::countedInHours() {
    QFETCH(Unit, unit);
    QFETCH(int, from);
    QFETCH(int, minutes);
    QFETCH(int, picked);
    QFETCH(QString, told);
    Exercise e;
    e.kind = Kind::HowLong;
    e.time = from;
    e.minutes = minutes;
    e.unit = unit;
    // The fourth argument gives the size of one choice in minutes. Without it, as in `counting`,
    // the same numbers are judged as minutes: 60 for 90 would then be looked at as a count of
    // marks.
    const Diagnosis d = checkMinutes(minutes, from, picked, minutesOf(unit));
    QCOMPARE(Feedback::explain(d, e), told);
    // Kept and summed up as a miscount of hours, never as minutes counted past the 12.
    QCOMPARE(d.mistake, Mistake::HoursMiscounted);
    // No row picks the right length, so there are just two directions to expect.
    QCOMPARE(d.over, picked > minutes ? 1 : -1);
    QCOMPARE(Feedback::practiseNext({d.mistake}, Kind::HowLong),
             QString("To practise: counting the hours."));
}

// At every minute of the day where the hands lie apart, swapping them is recognised, set or read.
void tst_diagnosis::swapsAtEveryTime() {
    for (int t = 0; t < 720; ++t) {
        const int h = t / 60, m = t % 60;
        // An hour is 5 marks of the dial. Expressing the short hand in minutes lets it be compared
        // with the long hand directly: 3:20 gives 16.67.
        const double shortPlace = 5 * (h + m / 60.0); // in minutes of the dial
        // `std::remainder` gives the shorter way round, between -30 and 30. At 12:58 the hands are
        // at 4.83 and 58, which is 6.83 apart and not 53.17.
        const double apart = std::fabs(std::remainder(shortPlace - m, 60));
        const QByteArray when = QByteArray::number(h) + ':' + QByteArray::number(m);
        // 2.5 minutes of the dial is 15 degrees, half the space between two numbers. At 3:15 the
        // hands are 1.25 apart, so that time is left out.
        if (apart > 2.5) {
            // The long hand is put on the whole mark nearest to the short hand's place, as a child
            // would set it: for 3:20, mark 17 or 102 degrees.
            const Diagnosis set = checkHands(t, {longAt(m), std::round(shortPlace) * 6});
            QVERIFY2(set.mistake == Mistake::HandsSwapped, when);
        }
        // The long hand read by the number it has passed, the short hand by the minute.
        if (m / 5 != h) {
            // Rounding can reach 60, which must be read as 0: at 11:54 the short hand lies at
            // 59.5. When the long hand has not reached the 1, `m / 5` gives the hour as 0, not as
            // 12.
            const int read = int(std::lround(shortPlace)) % 60;
            // If the minutes come out right by chance, there is no swap to see. At 10:55 the short
            // hand lies at 54.58, which rounds to 55, and the answer 11:55 is just an hour too
            // many.
            if (read != m)
                QVERIFY2(checkReading(t, m / 5, read).mistake == Mistake::HandsSwapped, when);
        }
    }
}

// A geared clock set or read a few minutes off is about the long hand, whichever way it is off.
void tst_diagnosis::aFewMinutesOffIsNeverASwap() {
    // Every time is shown up to five minutes early and late. Which of the small mistakes is named
    // is left open; only a swap and the catch-all are ruled out.
    for (int t = 0; t < 720; ++t) {
        for (int k = -5; k <= 5; ++k) {
            // With no shift the answer is right and has no direction, so the checks below would
            // not hold.
            if (k == 0) continue;
            // The 720 is added first because `%` keeps a minus sign in C++: 12:02 less 5 is -3,
            // which has to become 717, or 11:57.
            const int shown = (t + k + 720) % 720;
            const QByteArray what =
                QByteArray::number(t) + " shown as " + QByteArray::number(shown);
            const Hands hands = handsOf(shown);
            const Diagnosis set = checkHands(t, hands);
            QVERIFY2(set.mistake != Mistake::HandsSwapped && set.mistake != Mistake::Wrong, what);
            QVERIFY2(set.over == (k > 0 ? 1 : -1), what);
            // A reading is compared only while the hour stays the same. 2:58 shown as 3:03 would
            // change the hour read as well, and that is no longer a slip of the minutes alone.
            if (shown / 60 == t / 60) {
                const Diagnosis read =
                    checkReading(t, TimeOfDay(shown).hour(), TimeOfDay(shown).minute());
                QVERIFY2(read.mistake != Mistake::HandsSwapped && read.mistake != Mistake::Wrong,
                         what);
                QVERIFY2(read.over == (k > 0 ? 1 : -1), what);
            }
        }
    }
}

// The codes are kept in results files: a renamed code would split one mistake in two.
void tst_diagnosis::codesInTheClassRecord_data() {
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("code");
    // The codes are written out as text and not derived, so that renaming an enum value or its
    // code makes a row fail.
    QTest::newRow("right") << Mistake::Right << "right";
    QTest::newRow("hands swapped") << Mistake::HandsSwapped << "hands-swapped";
    QTest::newRow("not counted past the hour") << Mistake::AcrossTheHour << "across-the-hour";
    QTest::newRow("short hand on the number") << Mistake::HourNotGeared << "hour-not-geared";
    QTest::newRow("hour one off") << Mistake::HourOffByOne << "hour-off-by-one";
    QTest::newRow("short hand a little off") << Mistake::HourHandOff << "hour-hand-off";
    QTest::newRow("the number read as minutes") << Mistake::MinutesAsNumber << "minutes-as-number";
    QTest::newRow("one number off") << Mistake::OffByFive << "off-by-five";
    QTest::newRow("one mark off") << Mistake::OffByOne << "off-by-one";
    QTest::newRow("a few minutes too far") << Mistake::TooFar << "too-far";
    QTest::newRow("a few minutes short") << Mistake::NotFarEnough << "not-far-enough";
    QTest::newRow("hours for minutes") << Mistake::InHours << "in-hours";
    QTest::newRow("hours miscounted") << Mistake::HoursMiscounted << "hours-miscounted";
    QTest::newRow("turned back") << Mistake::TurnedBack << "turned-back";
    QTest::newRow("long hand read the wrong way round")
        << Mistake::LongHandWrongWay << "long-hand-wrong-way";
    QTest::newRow("quarter past and to swapped") << Mistake::QuartersSwapped << "quarters-swapped";
    QTest::newRow("ten to read as ten past") << Mistake::ToReadAsPast << "to-read-as-past";
    QTest::newRow("minutes from the short hand")
        << Mistake::MinutesFromShortHand << "minutes-from-short-hand";
    QTest::newRow("hour rounded up") << Mistake::HourRoundedUp << "hour-rounded-up";
    QTest::newRow("times subtracted as numbers")
        << Mistake::SubtractedAsNumbers << "subtracted-as-numbers";
    QTest::newRow("starting mark counted") << Mistake::CountedTheStart << "counted-the-start";
    QTest::newRow("anything else") << Mistake::Wrong << "wrong";
}

void tst_diagnosis::codesInTheClassRecord() {
    QFETCH(Mistake, mistake);
    QFETCH(QString, code);
    QCOMPARE(QString::fromLatin1(mistakeCode(mistake)), code);
}

void tst_diagnosis::everyMistakeHasItsOwnCode() {
    QSet<QString> seen;
    // Relies on `Right` being the first value, `Wrong` the last and the numbers in between having
    // no gaps. A new mistake belongs before `Wrong`, or this loop and the one in
    // `namedMistakesHaveTheirOwnLine` will not reach it.
    for (int m = int(Mistake::Right); m <= int(Mistake::Wrong); ++m) {
        const QString code = QString::fromLatin1(mistakeCode(Mistake(m)));
        QVERIFY2(!seen.contains(code), qPrintable(code));
        seen.insert(code);
    }
}

// A child whose hour was right is told about the minutes, whatever they read.
void tst_diagnosis::theHourRightIsNeverToldToLookAtIt() {
    // Goes through all 720 times with all 60 minute readings. The hour is always the true one, so
    // whatever is wrong lies in the minutes.
    for (int t = 0; t < 720; ++t) {
        Exercise e;
        e.kind = Kind::ReadClock;
        e.time = t;
        for (int m = 0; m < 60; ++m) {
            const Diagnosis d = checkReading(t, TimeOfDay(t).hour(), m);
            if (d.mistake == Mistake::Right) continue;
            const QString told = Feedback::explain(d, e);
            // Looks for the opening words of the hint about the hour. The row "2:00 read as 3:00"
            // holds the same words, so if the hint is reworded, both places must change together.
            QVERIFY2(
                !told.contains("Look at the short hand"),
                qPrintable(TimeOfDay(t).text() + " read with " + QString::number(m) + ": " + told));
        }
    }
}

// Each named mistake of readings and counts has its own "to practise" line.
void tst_diagnosis::namedMistakesHaveTheirOwnLine() {
    const std::vector<Mistake> named{
        Mistake::LongHandWrongWay,     Mistake::QuartersSwapped, Mistake::ToReadAsPast,
        Mistake::MinutesFromShortHand, Mistake::HourRoundedUp,   Mistake::SubtractedAsNumbers,
        Mistake::CountedTheStart,      Mistake::PassedHourNamed, Mistake::PastReadAsTo};
    for (Mistake m : named) {
        // The name and the line depend on the kind of exercise, so each mistake is asked for under
        // a kind where it can occur: these two come from counting a length, the others from
        // reading.
        const Kind kind = m == Mistake::SubtractedAsNumbers || m == Mistake::CountedTheStart
                              ? Kind::HowLong
                              : Kind::ReadClock;
        const QString line = Feedback::practiseNext({m}, kind);
        QVERIFY2(line.startsWith("To practise: "), qPrintable(line));
        // The name is compared with that of every other mistake under the same kind, so a mistake
        // that fell back to a shared name would be found. The message gives the code of the named
        // mistake, not of the one it clashed with.
        for (int other = int(Mistake::Right); other <= int(Mistake::Wrong); ++other)
            if (Mistake(other) != m)
                QVERIFY2(Feedback::mistakeName(Mistake(other), kind) !=
                             Feedback::mistakeName(m, kind),
                         mistakeCode(m));
    }
}

// Builds a `main` with only a core application, so the tests run without a display. The class is
// declared in this source file, so the output of moc must be included at the end.
QTEST_GUILESS_MAIN(tst_diagnosis)
#include "tst_diagnosis.moc"
