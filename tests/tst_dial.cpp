#include "clock/dial.h"
#include "draw/canvas.h"
#include "draw/colours.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"
#include "fakes.h"

#include <QPainter>
#include <QPicture>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// A channel of 200 against 196 passes, against 195 fails.
constexpr int kShade = 4; // of 255, in any colour channel
}

// The one dial, painted onto any painter: a printed page gets the picture the screen shows.
class tst_dial : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void paintsRimAndHands_data();
    void paintsRimAndHands();
    void pagePictureIsTheScreens_data();
    void pagePictureIsTheScreens();
    void eachFaceOfASheetAsIfAlone_data();
    void eachFaceOfASheetAsIfAlone();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<QWidget> host;
    // Borrowed from owned: valid from init until cleanup.
    Dial* dial = nullptr;
    std::unique_ptr<Dial> owned;
};

void tst_dial::init() {
    world = std::make_unique<FakeWorld>();
    host = std::make_unique<QWidget>();
    owned = std::make_unique<Dial>(*host, Dial::Parts{.answers = true}, QStringLiteral("dial"));
    dial = owned.get();
    dial->build();
    dial->setUp();
    face::styleHourHand(dial->HourHand, true);
    face::styleMinuteHand(dial->MinuteHand, true);
    dial->showTime(TimeOfDay(3 * 60)); // minute hand up, hour hand right
}

// The reverse of init: the dial was built on host, so it goes before host does, and the fake world
// outlasts both.
void tst_dial::cleanup() {
    owned.reset();
    host.reset();
    world.reset();
}

void tst_dial::paintsRimAndHands_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("a small picture on a sheet") << 200;
    QTest::newRow("a large one") << 700;
}

void tst_dial::paintsRimAndHands() {
    QFETCH(int, side);
    QImage page(side + 40, side + 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    const QRectF target(20, 20, side, side);
    dial->paint(p, target);
    p.end();
    const draw::TwipsMapping map(dial->area(), target.size());
    const auto at = [&](double x, double y) {
        const QPointF px = map.toPixels(QPointF(x, y)) + target.topLeft();
        return page.pixelColor(px.toPoint());
    };
    const auto dark = [](const QColor& c) { return c.lightness() < 128; };
    // The rim's top and left; along both hands; white between them and outside the rim.
    const double rimRadius = dial->Rim.Width / 2;
    const double cx = dial->Rim.Left + rimRadius, cy = dial->Rim.Top + dial->Rim.Height / 2;
    const auto drawn = [](const QColor& c) { return c.lightness() < 230; };
    QVERIFY(drawn(at(cx, cy - rimRadius)));
    QVERIFY(drawn(at(cx - rimRadius, cy)));
    QVERIFY(dark(at(dial::CenterX, dial::CenterY - dial::MinuteLength * 0.6)));
    QCOMPARE(at(dial::CenterX + dial::HourLength * 0.6, dial::CenterY),
             draw::toQColor(face::kClearHourColour));
    QCOMPARE(at(dial::CenterX - 1200, dial::CenterY + 1200), QColor(Qt::white));
    // The numerals stand in the target's dial too, not at the painter's origin.
    const QRect twelve = map.toPixelRect(dial->Numeral[12].Left, dial->Numeral[12].Top,
                                         dial->Numeral[12].Width, dial->Numeral[12].Height)
                             .translated(target.topLeft().toPoint());
    bool inked = false;
    for (int y = twelve.top(); y <= twelve.bottom(); ++y)
        for (int x = twelve.left(); x <= twelve.right(); ++x)
            inked = inked || dark(page.pixelColor(x, y));
    QVERIFY(inked);
    // Nothing outside the target.
    QCOMPARE(page.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(page.pixelColor(side + 35, side + 35), QColor(Qt::white));
}

void tst_dial::pagePictureIsTheScreens_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("square") << QSize(300, 300);
    QTest::newRow("wide, the dial centred") << QSize(640, 400);
}

void tst_dial::pagePictureIsTheScreens() {
    QFETCH(QSize, size);
    dial->Sweep.StartAngle = 0;
    dial->Sweep.SpanAngle = 90;
    dial->Sweep.Visible = true;
    auto* layout = new draw::TwipsLayout(host.get(), dial->area());
    layout->addFill(&dial->canvas());
    host->resize(size);
    host->show();
    const QImage screen = dial->canvas().grab().toImage();
    QImage page(screen.size(), screen.format());
    page.fill(Qt::black);
    QPainter p(&page);
    dial->paint(p, QRectF(QPointF(), QSizeF(screen.size())));
    p.end();
    // The screen clips its paint to the exposed region, which rounds the rim's antialiased edge
    // a shade differently; nothing else may differ.
    int worst = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor a = page.pixelColor(x, y), b = screen.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    QVERIFY2(worst <= kShade, qPrintable(QString::number(worst)));
}

namespace {

// A face painted as a sheet paints it: into a recording (not the screen's raster), played back.
QImage paperPicture(const Dial& dial, QSize size) {
    QPicture recorded;
    QPainter p(&recorded);
    dial.paint(p, QRectF(QPointF(), QSizeF(size)));
    p.end();
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter onPage(&page);
    onPage.drawPicture(0, 0, recorded);
    return page;
}

void setFace(Dial& dial, int time, bool help) {
    dial.showTime(TimeOfDay(time));
    dial.HourSweep.Visible = help;
    dial.HourSweep.StartAngle = TimeOfDay(time).hourNumberAngle();
    dial.HourSweep.SpanAngle = 30;
}

} // namespace

void tst_dial::eachFaceOfASheetAsIfAlone_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("helpBefore");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("help");
    QTest::newRow("the hands moved") << 3 * 60 << false << 8 * 60 + 41 << false;
    QTest::newRow("to twelve, the hands over each other") << 9 * 60 + 15 << false << 0 << false;
    QTest::newRow("from twelve") << 0 << false << 6 * 60 + 30 << false;
    QTest::newRow("the hour's sector shaded after a face without") << 60 << false << 4 * 60 << true;
    QTest::newRow("and not after a face with it") << 4 * 60 << true << 60 << false;
}

// A sheet paints a hundred faces with one dial, keeping what it worked out on the faces before:
// each face is painted as a dial painting only that face would paint it.
void tst_dial::eachFaceOfASheetAsIfAlone() {
    QFETCH(int, before);
    QFETCH(bool, helpBefore);
    QFETCH(int, time);
    QFETCH(bool, help);
    const QSize size(240, 240);
    setFace(*dial, before, helpBefore);
    paperPicture(*dial, size);
    setFace(*dial, time, help);
    const QImage onSheet = paperPicture(*dial, size);

    QWidget otherHost;
    Dial alone(otherHost, Dial::Parts{.answers = true}, QStringLiteral("alone"));
    alone.build();
    alone.setUp();
    face::styleHourHand(alone.HourHand, true);
    face::styleMinuteHand(alone.MinuteHand, true);
    setFace(alone, time, help);
    QCOMPARE(onSheet, paperPicture(alone, size));
}

QTEST_MAIN(tst_dial)
#include "tst_dial.moc"
