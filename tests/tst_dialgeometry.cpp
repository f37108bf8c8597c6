/*
 * Checks the arithmetic that places the hands and the ring of ticks, against known end points and
 * against slower calculations written out here. The hands start at the centre, (6000, 4000) in
 * twips, and Y grows downwards, so twelve o'clock has the smaller Y. The minute hand's sweep has
 * two oracles: literalSweep steps degree by degree and suits moderate values, while
 * largestWholeDegreeAtMost works out the last degree in long double for values whose stepping
 * would not end. No window is needed, so the program runs without a GUI application.
 */
#include "clock/dialgeometry.h"

#include <QTest>
#include <cmath>
#include <vector>

using namespace dial;
using draw::LineItem;

namespace {

// The sweep as literally described: one placement per whole degree while d <= 6m, compared
// exactly (6m is exact in long double's 64-bit mantissa).
struct Literal {
    LineItem hand;
    // One more than the last degree reached, since degree 0 is placed too: 15 minutes end at 90
    // degrees after 91 placements. It stays 0 when the sweep never starts.
    long placements = 0;
};

// The hand begins at twelve, so a negative m leaves it there with no placement. The time taken
// grows with m, and past 2^53 adding one no longer changes d, so this is not to be called with
// huge values.
Literal literalSweep(double m) {
    Literal out;
    out.hand.X1 = 6000;
    out.hand.Y1 = 4000;
    out.hand.X2 = 6000;
    out.hand.Y2 = 1900;
    for (double d = 0; static_cast<long double>(d) <= 6.0L * m; ++d) {
        // The angle starts at 3 pi, which is twelve o'clock, and falls as d grows, which turns the
        // hand clockwise: d = 90 ends at (8100, 4000), a quarter past.
        const Point p = HandPoint(2100, 3 * pi - d * (2 * pi / 360));
        out.hand.X2 = static_cast<float>(p.X);
        out.hand.Y2 = static_cast<float>(p.Y);
        ++out.placements;
    }
    return out;
}

double clockAngle(const LineItem& l) {
    // With the sideways distance first and the upward distance second, atan2 gives 0 at twelve and
    // grows clockwise. Y1 - Y2 is positive for a hand that points up.
    const double deg = std::atan2(l.X2 - l.X1, l.Y1 - l.Y2) * 180 / M_PI;
    // Rounding can put a hand at twelve a hair below zero. Adding a turn only below -0.01 keeps it
    // near 0, where the tests expect it, and not near 360.
    return deg < -0.01 ? deg + 360 : deg;
}

double length(const LineItem& l) {
    return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

// The largest double that is a whole number not above 6m, worked out in long double, where 6m
// is exact: an oracle independent of the fma comparisons.
double largestWholeDegreeAtMost(double m) {
    const long double wanted = std::floor(6.0L * m);
    double d = static_cast<double>(wanted);
    // The conversion rounds to nearest and may land above 6m, and the next double towards zero is
    // then the answer. Near the top of the range 6m does not fit a double at all: the infinity
    // steps down to the largest double.
    if (static_cast<long double>(d) > wanted) d = std::nextafter(d, 0.0);
    return d;
}

// Values across the whole double range: every binary exponent with a few mantissas and the
// neighbours of each power of two, the neighbours of 2^53 degrees, and both signs.
std::vector<double> valuesAcrossTheRange() {
    std::vector<double> out;
    const auto withNeighbours = [&](double v) {
        // The neighbour below the smallest positive double is 0, so zero is among the values; the
        // neighbour above the largest is infinity, which the check drops.
        for (double x : {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)})
            if (std::isfinite(x)) out.push_back(x);
    };
    for (int e = -1074; e <= 1023; ++e) {
        for (double mantissa : {1.0, 1.1, 1.5, 1.7320508075688772, 1.9999999999999998})
            withNeighbours(std::ldexp(mantissa, e));
    }
    // These are degrees, divided by six to give minutes. From 2^53 on, a double no longer holds
    // every whole number, so "the last whole degree" changes its meaning there.
    for (double degrees : {0x1p53, 0x1p53 + 2, 0x1p54, 0x1p52 + 0.5})
        withNeighbours(degrees / 6);
    withNeighbours(1.7976931348623157e308 / 6);
    // Taken before the loop, which appends to the same vector and would otherwise never reach its
    // end.
    const size_t positives = out.size();
    for (size_t i = 0; i < positives; ++i)
        out.push_back(-out[i]);
    return out;
}

} // namespace

class tst_dialgeometry : public QObject {
    Q_OBJECT
  private slots:
    void hourHandEndPoints_data();
    void hourHandEndPoints();
    void minuteHandEndPoints_data();
    void minuteHandEndPoints();
    void sweepMatchesLiteralStepping_data();
    void sweepMatchesLiteralStepping();
    void negativeSweepStaysAtTwelve();
    void hugeSweepsFinish_data();
    void hugeSweepsFinish();
    void sweepAcrossTheWholeRange();
    void secondHand();
    void tickRing();
};

void tst_dialgeometry::hourHandEndPoints_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("12:00") << 12.0 << 0.0 << 6000.0 << 2500.0;
    QTest::newRow("0:00 as twelve") << 0.0 << 0.0 << 6000.0 << 2500.0;
    QTest::newRow("3:00") << 3.0 << 0.0 << 7500.0 << 4000.0;
    // 3 * 30 + 30 / 2 is 105 degrees; on a radius of 1500 that is 1448.89 to the right of the
    // centre and 388.23 below it.
    QTest::newRow("3:30 halfway to four") << 3.0 << 30.0 << 7448.89 << 4388.23;
    QTest::newRow("9:45") << 9.0 << 45.0 << 4614.18 << 3425.97;
    QTest::newRow("1 and 7.3 minutes: the fraction counts") << 1.0 << 7.3 << 6831.18 << 2751.34;
    // 180 - 2.5 is 177.5 degrees, so the hand ends slightly to the right of six.
    QTest::newRow("6 and -5 minutes: back short of six") << 6.0 << -5.0 << 6065.43 << 5498.57;
    // Minutes past 60 are not cut off: 360 + 45 degrees points where half past one does.
    QTest::newRow("12 and 90 minutes: half past one") << 12.0 << 90.0 << 7060.66 << 2939.34;
}

void tst_dialgeometry::hourHandEndPoints() {
    QFETCH(double, h);
    QFETCH(double, m);
    QFETCH(double, x);
    QFETCH(double, y);
    LineItem hand;
    PlaceHourHand(hand, h, m);
    QCOMPARE(hand.X1, 6000.0f);
    QCOMPARE(hand.Y1, 4000.0f);
    QVERIFY2(std::fabs(hand.X2 - x) < 0.01 && std::fabs(hand.Y2 - y) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(hand.X2).arg(hand.Y2)));
    QCOMPARE(hand.BorderColor, draw::colour::Green);
    QCOMPARE(hand.BorderWidth, 5);
    QVERIFY(hand.Visible);
}

void tst_dialgeometry::minuteHandEndPoints_data() {
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<long>("placements");
    QTest::newRow("0 minutes: one placement at twelve") << 0.0 << 6000.0 << 1900.0 << 1L;
    QTest::newRow("15 minutes") << 15.0 << 8100.0 << 4000.0 << 91L;
    QTest::newRow("30 minutes") << 30.0 << 6000.0 << 6100.0 << 181L;
    QTest::newRow("45 minutes") << 45.0 << 3900.0 << 4000.0 << 271L;
    QTest::newRow("60 minutes: back at twelve") << 60.0 << 6000.0 << 1900.0 << 361L;
    QTest::newRow("90 minutes: six o'clock") << 90.0 << 6000.0 << 6100.0 << 541L;
}

void tst_dialgeometry::minuteHandEndPoints() {
    QFETCH(double, m);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(long, placements);
    LineItem hand;
    SweepMinuteHand(hand, m);
    QVERIFY2(std::fabs(hand.X2 - x) < 0.05 && std::fabs(hand.Y2 - y) < 0.05,
             qPrintable(QStringLiteral("%1, %2").arg(hand.X2).arg(hand.Y2)));
    // This checks the oracle itself, as the comparisons further down rely on its count.
    QCOMPARE(literalSweep(m).placements, placements);
    QCOMPARE(hand.BorderColor, draw::colour::Red);
}

void tst_dialgeometry::sweepMatchesLiteralStepping_data() {
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("degrees");
    QTest::newRow("whole minutes") << 17.0 << 102.0;
    QTest::newRow("7.5 minutes: 45 degrees") << 7.5 << 45.0;
    QTest::newRow("7.3 minutes: 43 degrees") << 7.3 << 43.0;
    QTest::newRow("one turn") << 60.0 << 0.0;
    // The double nearest to a third is slightly below it, so 6m is just under 2. Multiplied in
    // plain double it would round to 2, one degree too far.
    QTest::newRow("a third of a minute falls just short of 2 degrees") << 1.0 / 3 << 1.0;
    QTest::newRow("just under a degree") << 0.1666 << 0.0;
    QTest::newRow("0.1 inexact in binary") << 0.1 << 0.0;
    QTest::newRow("59.99") << 59.99 << 359.0;
    // 6 * 1234.567 is 7407.402; the last degree is 7407, which is 207 after twenty full turns.
    QTest::newRow("several turns and a fraction") << 1234.567 << 207.0;
    QTest::newRow("many turns drift with the short pi") << 100000.0 << 0.0;
    QTest::newRow("tiny positive") << 1e-300 << 0.0;
    // Negative zero is not below zero, so it gets its one placement at twelve, unlike a truly
    // negative time.
    QTest::newRow("negative zero") << -0.0 << 0.0;
}

// Computing the last placement directly ends the hand exactly where the stepping ends.
void tst_dialgeometry::sweepMatchesLiteralStepping() {
    QFETCH(double, m);
    QFETCH(double, degrees);
    LineItem direct;
    SweepMinuteHand(direct, m);
    const Literal literal = literalSweep(m);
    QCOMPARE(direct.X2, literal.hand.X2);
    QCOMPARE(direct.Y2, literal.hand.Y2);
    // No row is below zero, so there is a degree to dereference. Counting from degree 0, the last
    // one is the number of placements less one.
    QCOMPARE(*lastSweepDegree(m), static_cast<double>(literal.placements - 1));
    // clockAngle measures with M_PI, and the sweep's own pi drifts away from it over many turns,
    // so the angle is checked only for smaller values. The exact comparisons above still cover
    // 100000.
    if (m < 1000) QVERIFY(std::fabs(clockAngle(direct) - degrees) < 0.01);
}

void tst_dialgeometry::negativeSweepStaysAtTwelve() {
    LineItem hand;
    // A wrong end point and a hidden line to begin with: the checks below then show that the sweep
    // sets these itself, even when it has no degree to place.
    hand.X2 = 1;
    hand.Visible = false;
    SweepMinuteHand(hand, -5);
    QCOMPARE(hand.X1, 6000.0f);
    QCOMPARE(hand.Y1, 4000.0f);
    QCOMPARE(hand.X2, 6000.0f);
    QCOMPARE(hand.Y2, 1900.0f);
    QCOMPARE(hand.BorderColor, draw::colour::Red);
    QCOMPARE(hand.BorderWidth, 5);
    QVERIFY(hand.Visible);
    // No degree from 0 upwards is at most -30, so there is no last one, which is not the same as a
    // last degree of 0.
    QVERIFY(!lastSweepDegree(-5).has_value());
    QCOMPARE(literalSweep(-5).placements, 0L);
}

void tst_dialgeometry::hugeSweepsFinish_data() {
    QTest::addColumn<double>("m");
    QTest::newRow("1e9") << 1e9;
    QTest::newRow("1e15") << 1e15;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("largest double") << 1.7976931348623157e308;
    QTest::newRow("1e100") << 1e100;
    QTest::newRow("3e300") << 3e300;
    QTest::newRow("1234567890123456789") << 1234567890123456789.0;
    QTest::newRow("2251800264045234.5") << 2251800264045234.5;
}

// Values whose stepping would never end still place the hand at once, on its circle.
void tst_dialgeometry::hugeSweepsFinish() {
    QFETCH(double, m);
    LineItem hand;
    SweepMinuteHand(hand, m);
    QVERIFY(std::isfinite(hand.X2) && std::isfinite(hand.Y2));
    QVERIFY(std::fabs(length(hand) - 2100) < 0.5);
    const double d = *lastSweepDegree(m);
    QVERIFY(d >= 0);
    // Up to here 6m is at most 6e15, below 2^53, and these rows are whole numbers, so the product
    // is exact and can be compared as it is.
    if (m <= 1e15) {
        QCOMPARE(d, 6 * m);
    }
}

// Every finite value gives the largest whole degree not above 6m (the largest such double
// past 2^53) at once, and a hand on its circle; a negative value none.
void tst_dialgeometry::sweepAcrossTheWholeRange() {
    for (double m : valuesAcrossTheRange()) {
        const auto d = lastSweepDegree(m);
        // Negative zero is in the list too and is not caught here: it counts as zero and must give
        // a degree.
        if (m < 0) {
            QVERIFY2(!d, qPrintable(QString::number(m, 'g', 17)));
            continue;
        }
        QVERIFY2(d && *d == largestWholeDegreeAtMost(m), qPrintable(QString::number(m, 'g', 17)));
        LineItem hand;
        SweepMinuteHand(hand, m);
        QVERIFY2(std::isfinite(hand.X2) && std::isfinite(hand.Y2) &&
                     std::fabs(length(hand) - 2100) < 0.5,
                 qPrintable(QString::number(m, 'g', 17)));
    }
}

void tst_dialgeometry::secondHand() {
    LineItem hand;
    hand.BorderColor = draw::colour::Magenta;
    hand.BorderWidth = 3;
    // One item is used for all four seconds, so the colour and width set above must survive every
    // placement. The other two hands set their own look; this one keeps what it was given.
    for (int s : {0, 15, 30, 59}) {
        PlaceSecondHand(hand, s);
        QVERIFY(std::fabs(length(hand) - 2400) < 0.05);
        QVERIFY(std::fabs(clockAngle(hand) - 6 * s) < 0.01);
    }
    QCOMPARE(hand.BorderColor, draw::colour::Magenta);
    QCOMPARE(hand.BorderWidth, 3);
}

void tst_dialgeometry::tickRing() {
    TickRing black, white;
    BuildTickRing(black, white);
    // The ring has 61 pairs, from 0 to 60, so the last index is 60 and not 59.
    for (int k = 0; k <= 60; ++k) {
        QCOMPARE(black[k].BorderColor, draw::colour::Black);
        QCOMPARE(black[k].BorderWidth, 3);
        QCOMPARE(white[k].BorderColor, draw::colour::White);
        QCOMPARE(white[k].BorderWidth, 5);
        QVERIFY(std::fabs(length(black[k]) - 2800) < 0.05);
        QVERIFY(std::fabs(length(white[k]) - 2600) < 0.05);
        // Pair 60 would be at 360 degrees, but clockAngle gives about 0 there, so the expected
        // angle is wrapped as well.
        QVERIFY(std::fabs(clockAngle(black[k]) - std::fmod(6.0 * k, 360)) < 0.01);
    }
    // Pair 60 falls on pair 0.
    QVERIFY(std::fabs(black[60].X2 - black[0].X2) < 0.01);
    QVERIFY(std::fabs(black[60].Y2 - black[0].Y2) < 0.01);
    QVERIFY(std::fabs(white[60].X2 - white[0].X2) < 0.01);
    QVERIFY(std::fabs(white[60].Y2 - white[0].Y2) < 0.01);
}

QTEST_GUILESS_MAIN(tst_dialgeometry)
#include "tst_dialgeometry.moc"
