/*
 * Checks how a press picks out a clock hand and how turning that hand changes the time, with plain
 * coordinates and no window. In the grab test the hands are placed by the dial functions, and the
 * press goes through a TwipsMapping to pixels and back before drag::handAt judges it. The turning
 * test goes from a written time to a TimeOfDay, through drag's turn functions, and back to text.
 * The last two tests go the other way, reading a time from placed hands and an angle from a point.
 */
#include "clock/dialgeometry.h"
#include "clock/handdrag.h"
#include "draw/twips.h"

#include <QTest>
#include <cmath>

using drag::Hand;

// addColumn and QFETCH carry a Hand through Qt's meta-type system, which this declares it to. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(drag::Hand)

namespace {

struct Hands {
    draw::LineItem hour, minute;
};

// The hands as SetTime places them for h:m.
Hands handsAt(int h, int m) {
    Hands out;
    dial::SweepMinuteHand(out.minute, m);
    // The hour hand takes the minutes too, since it creeps between the hours: at 3:30 it is half
    // way to four.
    dial::PlaceHourHand(out.hour, h, m);
    return out;
}

// Minutes since the face's first hour: 3:55 gives 235. turn() reduces the hour beforehand, so
// 12:59 on the 12-hour face comes in as 0 and 59.
int timeOf(int h, int m) {
    return h * 60 + m;
}

// The minutes are padded to two digits and the hour is not, as in 4:07; the expected texts are
// written the same way.
QString text(TimeOfDay time) {
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

// Taking hold of a hand and turning it, over twips; no widget.
class tst_handdrag : public QObject {
    Q_OBJECT
  private slots:
    void grab_data();
    void grab();
    void turn_data();
    void turn();
    void handsShowTheirTime_data();
    void handsShowTheirTime();
    void angles_data();
    void angles();
};

void tst_handdrag::grab_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("time");
    QTest::addColumn<double>("angle");  // where along the dial the press is, degrees
    QTest::addColumn<double>("radius"); // twips from the centre
    QTest::addColumn<double>("aside");  // screen pixels to the side of that point
    QTest::addColumn<Hand>("hand");
    // 3:00: minute hand up (0 degrees), hour hand right (90 degrees).
    QTest::newRow("1:1, on the minute hand")
        << 1.0 << "3:00" << 0.0 << 1500.0 << 0.0 << Hand::Minute;
    // At 1:1 a pixel is 15 twips (11340 / 756), so 23 px is 345 twips and 26 px is 390: one row on
    // each side of a 24 px reach, 360 twips.
    QTest::newRow("1:1, 23 px beside it") << 1.0 << "3:00" << 0.0 << 1500.0 << 23.0 << Hand::Minute;
    QTest::newRow("1:1, 26 px beside it") << 1.0 << "3:00" << 0.0 << 1500.0 << 26.0 << Hand::None;
    QTest::newRow("1:1, just past its tip")
        << 1.0 << "3:00" << 0.0 << 2300.0 << 0.0 << Hand::Minute;
    QTest::newRow("1:1, on the hour hand") << 1.0 << "3:00" << 90.0 << 1000.0 << 10.0 << Hand::Hour;
    QTest::newRow("1:1, beyond the hour hand's reach")
        << 1.0 << "3:00" << 90.0 << 2000.0 << 0.0 << Hand::None;
    // Small: 24 px is more than 300 twips.
    QTest::newRow("half size, 23 px beside")
        << 0.5 << "3:00" << 0.0 << 1500.0 << 23.0 << Hand::Minute;
    // At half size a pixel is 30 twips, so both rows lie far beyond 300 twips (690 and 780) and
    // the limit in pixels decides.
    QTest::newRow("half size, 26 px beside")
        << 0.5 << "3:00" << 0.0 << 1500.0 << 26.0 << Hand::None;
    // Large: 300 twips is more than 24 px.
    QTest::newRow("4K zoom, 70 px beside")
        << 4.0 << "3:00" << 0.0 << 1500.0 << 70.0 << Hand::Minute;
    // At zoom 4 a pixel is 3.75 twips: 70 px is 262.5 twips and 90 px is 337.5, on either side of
    // 300.
    QTest::newRow("4K zoom, 90 px beside") << 4.0 << "3:00" << 0.0 << 1500.0 << 90.0 << Hand::None;
    // By the centre both are within reach: the direction of the press decides.
    QTest::newRow("by the centre, towards the hour hand")
        << 1.0 << "3:00" << 80.0 << 150.0 << 0.0 << Hand::Hour;
    // At 150 twips out and 10 degrees round, the press is about 26 twips from the minute hand and
    // 148 from the hour hand, both inside the reach of 360.
    QTest::newRow("by the centre, towards the minute hand")
        << 1.0 << "3:00" << 10.0 << 150.0 << 0.0 << Hand::Minute;
    QTest::newRow("hands together, beyond the hour hand")
        << 1.0 << "12:00" << 0.0 << 1600.0 << 0.0 << Hand::Minute;
    // With both hands on one line the press is equally near to them; the hour hand wins along its
    // own length and the minute hand beyond it.
    QTest::newRow("hands together, along the hour hand")
        << 1.0 << "12:00" << 0.0 << 1400.0 << 0.0 << Hand::Hour;
}

void tst_handdrag::grab() {
    QFETCH(double, zoom);
    QFETCH(QString, time);
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(double, aside);
    QFETCH(Hand, hand);
    const Hands h = handsAt(time.section(':', 0, 0).toInt(), time.section(':', 1).toInt());
    const draw::TwipsMapping map(QRectF(0, 0, 11340, 9015), QSizeF(756 * zoom, 601 * zoom));
    // Angles run clockwise from twelve and y grows downwards, so x adds the sine and y subtracts
    // the cosine: 90 degrees lies to the right of the centre.
    const double a = angle * M_PI / 180;
    // The press, in screen pixels, then back into twips as the window maps it.
    const QPointF along(dial::CenterX + radius * std::sin(a), dial::CenterY - radius * std::cos(a));
    const QPointF side(std::cos(a), std::sin(a));
    // The offset is added after the mapping, so it stays a distance on the screen at every zoom.
    const QPointF pixels = map.toPixels(along) + side * aside;
    const QPointF twips = map.toTwips(pixels);
    QCOMPARE(
        drag::handAt({twips.x(), twips.y()}, h.hour, h.minute, drag::grabTolerance(map.scale())),
        hand);
}

void tst_handdrag::turn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("snap");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<QString>("to");
    QTest::newRow("minute hand to a quarter past")
        << "3:00" << Hand::Minute << 90.0 << 1 << false << "3:15";
    // A minute is 6 degrees on the minute hand: 93.4 / 6 is 15.57, which gives 16 by single
    // minutes and 15 by fives.
    QTest::newRow("snaps to the nearest minute")
        << "3:00" << Hand::Minute << 93.4 << 1 << false << "3:16";
    QTest::newRow("snaps to five minutes")
        << "3:00" << Hand::Minute << 93.4 << 5 << false << "3:15";
    // From minute 55 to minute 1 is 36 degrees forwards across twelve, the shorter way, so the
    // hour goes up.
    QTest::newRow("past twelve clockwise carries")
        << "3:55" << Hand::Minute << 6.0 << 1 << false << "4:01";
    QTest::newRow("back past twelve returns")
        << "4:02" << Hand::Minute << 354.0 << 1 << false << "3:59";
    QTest::newRow("12 follows 11") << "11:58" << Hand::Minute << 6.0 << 1 << false << "12:01";
    QTest::newRow("1 follows 12") << "12:59" << Hand::Minute << 6.0 << 1 << false << "1:01";
    QTest::newRow("12 back to 11") << "12:00" << Hand::Minute << 354.0 << 1 << false << "11:59";
    QTest::newRow("1 back to 12") << "1:00" << Hand::Minute << 354.0 << 1 << false << "12:59";
    QTest::newRow("24-hour: midnight follows 23")
        << "23:58" << Hand::Minute << 12.0 << 1 << true << "0:02";
    QTest::newRow("24-hour: noon follows 11")
        << "11:59" << Hand::Minute << 6.0 << 1 << true << "12:01";
    QTest::newRow("24-hour: back before midnight")
        << "0:00" << Hand::Minute << 354.0 << 1 << true << "23:59";
    // A minute is half a degree on the hour hand: 105 degrees is 210 minutes, 3:30.
    QTest::newRow("hour hand half way to four")
        << "3:00" << Hand::Hour << 105.0 << 1 << false << "3:30";
    QTest::newRow("hour hand, whole minutes")
        << "3:00" << Hand::Hour << 100.2 << 1 << false << "3:20";
    QTest::newRow("hour hand, five minutes")
        << "3:00" << Hand::Hour << 101.6 << 5 << false << "3:25";
    // From 90 to 330 degrees is 240 forwards but 120 back, four hours before 3:00.
    QTest::newRow("hour hand the short way back")
        << "3:00" << Hand::Hour << 330.0 << 1 << false << "11:00";
    // At 11:30 the hour hand stands at 345 degrees, so 15 is 30 degrees further on, one hour, and
    // noon is crossed.
    QTest::newRow("24-hour: hour hand past noon")
        << "11:30" << Hand::Hour << 15.0 << 1 << true << "12:30";
    QTest::newRow("24-hour: hour hand back past midnight")
        << "0:30" << Hand::Hour << 345.0 << 1 << true << "23:30";
}

void tst_handdrag::turn() {
    QFETCH(QString, from);
    QFETCH(Hand, hand);
    QFETCH(double, angle);
    QFETCH(int, snap);
    QFETCH(bool, h24);
    QFETCH(QString, to);
    const TimeOfDay start(
        timeOf(from.section(':', 0, 0).toInt() % (h24 ? 24 : 12), from.section(':', 1).toInt()),
        h24);
    const TimeOfDay end = hand == Hand::Minute ? drag::turnMinuteHand(start, angle, snap)
                                               : drag::turnHourHand(start, angle, snap);
    QCOMPARE(text(end), to);
}

void tst_handdrag::handsShowTheirTime_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("m");
    QTest::addColumn<QString>("shown");
    QTest::newRow("twelve") << 12.0 << 0.0 << "12:00";
    QTest::newRow("3:59, hour hand nearly at four") << 3.0 << 59.0 << "3:59";
    QTest::newRow("11:59, about to pass twelve") << 11.0 << 59.0 << "11:59";
    QTest::newRow("7.3 minutes show the seventh") << 4.0 << 7.3 << "4:07";
    // The minute hand goes round one and a half times and ends at 30; the hour hand moves on by
    // the same 90 minutes, from two to 3:30.
    QTest::newRow("90 minutes, geared: half past the next hour") << 2.0 << 90.0 << "3:30";
    QTest::newRow("hour box 15 on the 12-hour face") << 15.0 << 10.0 << "3:10";
}

void tst_handdrag::handsShowTheirTime() {
    QFETCH(double, h);
    QFETCH(double, m);
    QFETCH(QString, shown);
    Hands hands;
    // Placed directly and not through handsAt, whose int parameters would cut 7.3 minutes to 7.
    dial::SweepMinuteHand(hands.minute, m);
    dial::PlaceHourHand(hands.hour, h, m);
    QCOMPARE(text(drag::timeShown(hands.hour, hands.minute)), shown);
}

void tst_handdrag::angles_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("angle");
    QTest::newRow("up") << 6000.0 << 1000.0 << 0.0;
    QTest::newRow("right") << 9000.0 << 4000.0 << 90.0;
    QTest::newRow("down") << 6000.0 << 7000.0 << 180.0;
    QTest::newRow("left") << 3000.0 << 4000.0 << 270.0;
    QTest::newRow("the centre itself") << 6000.0 << 4000.0 << 0.0;
    // So far up that the turn left of twelve rounds to 360: it is twelve, not past it.
    QTest::newRow("a hair left of twelve") << 6000.0 - 1e-12 << -1e20 << 0.0;
}

void tst_handdrag::angles() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, angle);
    const double a = drag::angleAt({x, y});
    // The range is checked on its own because 360 means the same direction as 0, yet callers must
    // never get it. QCOMPARE on doubles is relative, so an expected 0 has to be met exactly.
    QVERIFY(a >= 0 && a < 360);
    QCOMPARE(a, angle);
}

QTEST_GUILESS_MAIN(tst_handdrag)
#include "tst_handdrag.moc"
