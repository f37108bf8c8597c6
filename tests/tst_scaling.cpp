/*
 * Tests how the dial window turns its layout in twips into pixels, and the painting that rests on
 * it. A test gets a new window from the fixture, brings it to a client size or switches a view on,
 * then reads the mapping back from the window's layout and compares positions, fonts or painted
 * pixels with numbers worked out here. The two tests of visible parts use a mapping of their own
 * and need no window on screen. Two others run the dial inside the main frame, where it can be
 * maximized or go full screen. Resizes have to pass through the event loop before anything is
 * measured.
 */
#include "app/mdiform1.h"
#include "clock/dialface.h"
#include "clock/dialgeometry.h"
#include "dialfixture.h"
#include "draw/canvas.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"

#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <random>

using draw::TwipsLayout;

namespace {

// The design area in twips, 15 to a pixel at 1:1: 11340 / 15 = 756 and 9015 / 15 = 601, the client
// size the tests call 1:1. The expected scales below are worked out from the same two lengths.
const QRectF kWindowArea(0, 0, 11340, 9015);

// Shows the window at a client size and lets the resize reach its layout.
void showAt(QWidget* window, QSize size) {
    // Layout follows from resize and show events, so the events are run before the last check,
    // which catches a window system that granted another size. A failed check returns from this
    // helper only; the test that called it carries on, marked as failed.
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), size);
}

// Thickness in pixels of the green hour hand lying at three o'clock, across it at x = 7000.
int hourHandThickness(frmDial* dial) {
    const draw::TwipsMapping map = TwipsLayout::of(dial)->mapping();
    const QImage img = dial->grab().toImage();
    const QPointF across = map.toPixels(QPointF(7000, 4000));
    int count = 0;
    // The whole column is scanned, not just the rows near the hand, so nothing else of this green
    // may cross it. Edge pixels that antialiasing has blended far towards white are left out,
    // since their red and blue reach 100 or more.
    for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(int(across.x()), y);
        if (c.green() > 160 && c.red() < 100 && c.blue() < 100) ++count;
    }
    return count;
}

} // namespace

class tst_scaling : public QObject {
    Q_OBJECT
  private slots:
    void init() { f = std::make_unique<DialFixture>(); }
    void cleanup() { f.reset(); }
    void fitsAndCentres_data();
    void fitsAndCentres();
    void handTwiceAsThickAtTwiceTheSize();
    void visiblePartsPaintTheSamePicture_data();
    void visiblePartsPaintTheSamePicture();
    void keptPartsFollowEveryChange();
    void dialOnlyHidesAndRestoresExactly();
    void fullScreenAndBack();
    void classroomNumeralsKeepClearOfTheRing();
    void classroomNumeralsReadFromTheBackOfTheRoom();

  private:
    std::unique_ptr<DialFixture> f;
};

// The sizes cover both ways of fitting. 800x600 is limited by its height (600 / 9015 is less than
// 800 / 11340) and 600x1000 by its width; at 756x601 both ratios are 1/15 and no margin is left.
void tst_scaling::fitsAndCentres_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
    QTest::newRow("tall 600x1000") << QSize(600, 1000);
    QTest::newRow("1:1, 756x601") << QSize(756, 601);
}

// The design area fills the client area one way and stands centred the other; every control
// stays inside; the dial and the fonts follow the one scale.
void tst_scaling::fitsAndCentres() {
    QFETCH(QSize, client);
    frmDial* dial = f->dial.get();
    TwipsLayout* layout = TwipsLayout::of(dial);
    const int before = layout->relayouts();
    showAt(dial, client);
    QVERIFY(layout->relayouts() - before <= 2); // the show and the resize, at most

    const draw::TwipsMapping& map = layout->mapping();
    const QRectF area = map.toPixels(kWindowArea);
    // The smaller ratio wins, or the area would run over the other edge. For 1920x1080 that is
    // 1080 / 9015 = 0.1198: the area is then 1358.5 px wide, leaves 280.7 px at the left and at
    // the right, and touches top and bottom.
    const double s = std::min(client.width() / 11340.0, client.height() / 9015.0);
    QVERIFY(std::fabs(map.scale() - s) < 1e-12);
    QVERIFY(std::fabs(area.left() - (client.width() - area.right())) < 1e-6);
    QVERIFY(std::fabs(area.top() - (client.height() - area.bottom())) < 1e-6);
    QVERIFY(std::fabs(area.left()) < 1e-6 || std::fabs(area.top()) < 1e-6);

    // Only direct children are asked, because geometry() is given in the parent's coordinates and
    // a nested control's would not compare with the client area.
    for (QWidget* w : dial->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(QRect(QPoint(0, 0), client).contains(w->geometry()), qPrintable(w->objectName()));

    const QPointF centre = map.toPixels(QPointF(6000, 4000));
    QVERIFY(std::fabs(centre.x() - (area.left() + 6000 * s)) < 1e-6);
    const QPointF rim = map.toPixels(QPointF(6000, 4000 - 2800));
    QVERIFY(std::fabs((centre.y() - rim.y()) - 2800 * s) < 1e-6);

    // 24 points is 32 px at 1:1.
    QCOMPARE(dial->Text4->font().pixelSize(), std::max(1, int(std::lround(32 * s * 15))));
    QCOMPARE(dial->Ihour->geometry(), map.toPixelRect(9240, 600, 1455, 735));

    // One more resize, one more relayout.
    const int counted = layout->relayouts();
    dial->resize(client + QSize(10, 10));
    QCoreApplication::processEvents();
    QCOMPARE(layout->relayouts(), counted + 1);
}

// At three o'clock the hand lies flat, so a vertical cut measures its thickness. 1512x1202 is
// twice 756x601, which takes the scale from 1/15 to 2/15: a hand of 5 px must then measure 9 to
// 11, the spare pixel being for edges that fall differently on the grid.
void tst_scaling::handTwiceAsThickAtTwiceTheSize() {
    frmDial* dial = f->dial.get();
    dial::PlaceHourHand(dial->Line2, 3, 0);
    showAt(dial, QSize(756, 601));
    const int once = hourHandThickness(dial);
    showAt(dial, QSize(1512, 1202));
    const int twice = hourHandThickness(dial);
    QVERIFY2(once >= 4 && once <= 6, qPrintable(QString::number(once)));
    QVERIFY2(std::abs(twice - 2 * once) <= 1, qPrintable(QString("%1 %2").arg(once).arg(twice)));
}

void tst_scaling::visiblePartsPaintTheSamePicture_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("minutes");
    QTest::newRow("small, 400x318") << QSize(400, 318) << 3.0 << 15.0;
    QTest::newRow("1:1, hands on spokes") << QSize(756, 601) << 3.0 << 15.0;
    QTest::newRow("1:1, 9:45") << QSize(756, 601) << 9.0 << 45.0;
    QTest::newRow("twice, 3:30") << QSize(1512, 1202) << 3.0 << 30.0;
    QTest::newRow("4K, 12:00") << QSize(3840, 2160) << 12.0 << 0.0;
}

// Painting only what can be seen gives the picture that painting every item whole gives, to
// within the rounding of antialiased edges (a few 255ths, where a shorter stroke's round end
// lies under the edge of the line that hides the rest).
void tst_scaling::visiblePartsPaintTheSamePicture() {
    QFETCH(QSize, client);
    QFETCH(double, hours);
    QFETCH(double, minutes);
    frmDial* dial = f->dial.get();
    dial::SweepMinuteHand(dial->Line5, minutes);
    dial::PlaceHourHand(dial->Line2, hours, minutes);
    const draw::TwipsMapping map(kWindowArea, client);
    // The image starts uninitialised, so the pictures can only agree if paintList lays the
    // background over the whole region it is handed. Two calls of this differ in onlyVisible
    // alone.
    const auto paint = [&](bool onlyVisible) {
        QImage img(client, QImage::Format_RGB32);
        QPainter p(&img);
        draw::paintList(p, dial->displayList(), map, draw::colour::White, img.rect(), onlyVisible);
        return img;
    };
    const QImage whole = paint(false);
    // A repaint of scattered slivers over the whole picture, as second steps make, must leave it
    // as it was: the parts of lines are worked out only for the lines a repaint reaches.
    const auto repaintSlivers = [&] {
        QImage img = whole.copy();
        QRegion slivers;
        // A chessboard of 37 px squares: the rows start at x = 0 and x = 37 in turn and step by
        // 74, so half the squares are painted again. At 3840x2160 that is 3068 of 104 x 59 = 6136.
        for (int y = 0; y < client.height(); y += 37)
            for (int x = (y / 37) % 2 * 37; x < client.width(); x += 74)
                slivers += QRect(x, y, 37, 37);
        QPainter p(&img);
        p.setClipRegion(slivers);
        draw::paintList(p, dial->displayList(), map, draw::colour::White, slivers);
        return img;
    };
    // Clipped to thousands of slivers, Qt blends some antialiased edges a few 255ths apart.
    const std::pair<QImage, int> pictures[] = {{paint(true), 6}, {repaintSlivers(), 8}};
    for (const auto& [culled, tolerance] : pictures) {
        int differing = 0, worst = 0;
        for (int y = 0; y < client.height(); ++y)
            for (int x = 0; x < client.width(); ++x) {
                const QRgb a = culled.pixel(x, y), b = whole.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                if (d > 0) ++differing;
                worst = std::max(worst, d);
            }
        QVERIFY2(worst <= tolerance,
                 qPrintable(QString("%1 pixels differ, by up to %2").arg(differing).arg(worst)));
    }
}

// The parts kept between paints must be those worked out afresh after any change: hands that
// step, lines that grow, thicken, recolour or hide, labels that show, a new size.
void tst_scaling::keptPartsFollowEveryChange() {
    frmDial* dial = f->dial.get();
    // Pointers into the dial let one random pick change a line or a flag in place: 3 + 2 x 61 =
    // 125 lines here, and 3 + 24 + 60 = 87 flags below. They hold only while the dial's items stay
    // where they are in memory.
    std::vector<draw::LineItem*> lines{&dial->Line2, &dial->Line5, &dial->Line6};
    for (int k = 0; k <= 60; ++k)
        lines.insert(lines.end(), {&dial->Line3[k], &dial->Line4[k]});
    std::vector<bool*> shown{&dial->Shape1.Visible, &dial->Label1.Visible, &dial->Words.Visible};
    for (int n = 1; n <= 12; ++n)
        shown.insert(shown.end(), {&dial->Label14[n].Visible, &dial->DayHour[n].Visible});
    for (int m = 1; m <= 60; ++m)
        shown.push_back(&dial->MinuteNumber[m].Visible);
    const QSize sizes[] = {{756, 601}, {1920, 1080}, {400, 318}, {3840, 2160}};
    const uint32_t colours[] = {draw::colour::White, draw::colour::Black, draw::colour::Red};

    // The fixed seed gives the same run of changes each time, so the step named in a failure can
    // be reached again. The plain remainder picks alike on every platform, which the standard
    // distributions do not promise.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    draw::TwipsMapping map(kWindowArea, sizes[0]);
    // Lives across all the steps, since the test is whether it notices what changed since its
    // previous call; the fresh result beside it has no memory. Built anew inside the loop, it
    // would have nothing old to get wrong.
    draw::VisibleParts kept;
    for (int step = 0; step < 800; ++step) {
        draw::LineItem& line = *lines[pick(int(lines.size()))];
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            dial::PlaceSecondHand(dial->Line6, pick(60));
            break;
        case 3: {
            const int h = pick(12), m = pick(60);
            dial::SweepMinuteHand(dial->Line5, m);
            dial::PlaceHourHand(dial->Line2, h, m);
            break;
        }
        case 4: {
            // The factor runs from 0.3 to 1.2, so the line's end moves in or out along its own
            // direction: from X1 = 6000 and X2 = 7000 a factor of 0.8 gives 6800.
            const float along = 0.3f + 0.1f * pick(10);
            line.X2 = line.X1 + (line.X2 - line.X1) * along;
            line.Y2 = line.Y1 + (line.Y2 - line.Y1) * along;
            break;
        }
        case 5:
            line.BorderWidth = 1 + pick(12);
            break;
        case 6:
            line.BorderColor = colours[pick(3)];
            break;
        case 7:
            line.Visible = !line.Visible;
            break;
        case 8: {
            bool& visible = *shown[pick(int(shown.size()))];
            visible = !visible;
            break;
        }
        default:
            map = draw::TwipsMapping(kWindowArea, sizes[pick(4)]);
        }
        const auto& incremental = kept.of(dial->displayList(), map, draw::colour::White);
        const auto fresh = draw::visibleSpans(dial->displayList(), map, draw::colour::White);
        QCOMPARE(incremental.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i)
            QVERIFY2(incremental[i] == fresh[i],
                     qPrintable(QString("step %1, item %2").arg(step).arg(i)));
    }
}

void tst_scaling::dialOnlyHidesAndRestoresExactly() {
    frmDial* dial = f->dial.get();
    showAt(dial, QSize(1200, 900));
    dial->HShow->click(); // the readout hidden before, and after
    const auto shown = [&] {
        QStringList out;
        for (QWidget* w : dial->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) out << w->objectName();
        for (const auto* l : {&dial->Label1, &dial->Label2, &dial->Label3, &dial->Label4,
                              &dial->Label5, &dial->Label6})
            out << QString::number(l->Visible);
        return out;
    };
    const QStringList before = shown();
    const QRect ihour = dial->Ihour->geometry();

    dial->mnuDialOnly->trigger();
    QVERIFY(dial->isDialOnly());
    QStringList visible;
    for (QWidget* w : dial->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) visible << w->objectName();
    QCOMPARE(visible, QStringList{"canvas"});
    // The dial alone fills the height, centred.
    const draw::TwipsMapping& map = TwipsLayout::of(dial)->mapping();
    const QPointF centre = map.toPixels(QPointF(6000, 4000));
    QVERIFY(std::fabs(centre.x() - 600) < 1 && std::fabs(centre.y() - 450) < 1);
    // The limit tells this view from the usual one. With the whole design area at 1200x900 the
    // scale is 900 / 9015 = 0.0998 and the dial's 5600 twips come to 559 px; more than 850 px
    // needs a scale of about 0.152.
    QVERIFY(map.toPixels(QRectF(3200, 1200, 5600, 5600)).height() > 850);

    dial->mnuDialOnly->trigger();
    QVERIFY(!dial->isDialOnly());
    QCOMPARE(shown(), before);
    QCOMPARE(dial->Ihour->geometry(), ihour);
}

void tst_scaling::fullScreenAndBack() {
    MDIForm1 frame;
    frame.setUp();
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.mnuStart->trigger();
    auto* dial = frame.openWindow<frmDial>();
    QTest::keyClick(&frame, Qt::Key_F11);
    QVERIFY(frame.fullScreen());
    QVERIFY(frame.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&frame, Qt::Key_Escape);
    QVERIFY(!frame.fullScreen());
    QVERIFY(!dial->mnuFullScreen->isChecked());
    QVERIFY(!(frame.windowState() & Qt::WindowFullScreen));
}

// Twice the size, the numerals' boxes (painted white over what lies beneath) stay inside the
// white spokes, clear of the 13 to 24 ring, and hold their digits.
void tst_scaling::classroomNumeralsKeepClearOfTheRing() {
    frmDial* dial = f->dial.get();
    dial->mnu24Hour->trigger();
    dial->mnuClassroomFace->trigger();
    const auto box = [](const draw::LabelItem& l) {
        return QRectF(l.Left, l.Top, l.Width, l.Height);
    };
    for (int n = 1; n <= 12; ++n) {
        const draw::LabelItem& numeral = dial->Label14[n];
        QCOMPARE(numeral.Font.points, 24.0);
        const QRectF b = box(numeral);
        // All four corners are measured, as the one farthest from the centre changes around the
        // dial: the lower right for a numeral at four, the upper left for one at ten.
        for (QPointF corner : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
            const double r = std::hypot(corner.x() - dial::CenterX, corner.y() - dial::CenterY);
            QVERIFY2(r < dial::TickCoverLength, qPrintable(QString("%1: %2").arg(n).arg(r)));
        }
        for (int k = 1; k <= 12; ++k)
            QVERIFY2(!b.intersects(box(dial->DayHour[k])),
                     qPrintable(QString("%1, %2").arg(n).arg(k)));
        const QFontMetrics metrics(draw::makeFont(numeral.Font));
        const QRect pixels = draw::twipsRect(b.left(), b.top(), b.width(), b.height());
        QVERIFY(metrics.horizontalAdvance(numeral.Caption) <= pixels.width());
        QVERIFY(metrics.ascent() <= pixels.height());
    }
}

// Maximized on a 1920 x 1080 screen, the classroom face's digits stand at least 3.5 % of the
// window's height tall: read from the painted picture.
void tst_scaling::classroomNumeralsReadFromTheBackOfTheRoom() {
    MDIForm1 frame;
    frame.setUp();
    frame.resize(1920, 1080);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.mnuStart->trigger();
    auto* dial = frame.openWindow<frmDial>();
    QVERIFY(dial);
    QVERIFY(dial->parentWidget()->isMaximized());
    dial->Text4->setText(QStringLiteral("3")); // the hands away from twelve
    dial->Text1->setText(QStringLiteral("22"));
    dial->SetTime->click();
    QCoreApplication::processEvents();
    QVERIFY2(dial->height() > 1000, qPrintable(QString::number(dial->height())));

    // Rows of the twelve's box with dark pixels.
    const auto digitsHeight = [dial] {
        // If no dark pixel is found, top stays at the image's height and bottom at -1, so the
        // result is negative and the check of the classroom height fails instead of passing on an
        // empty box. The limit of 96 leaves out the paler blended edges of the digits.
        const QImage img = dial->dialWidget()->grab().toImage();
        const draw::LabelItem& twelve = dial->Label14[12];
        const QRect box = TwipsLayout::of(dial)->mapping().toPixelRect(twelve.Left, twelve.Top,
                                                                       twelve.Width, twelve.Height);
        int top = img.height(), bottom = -1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(img.pixel(x, y)) < 96) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int plain = digitsHeight();
    dial->mnuClassroomFace->trigger();
    QCoreApplication::processEvents();
    const int classroom = digitsHeight();
    // For a dial 1000 px high the digits need 35 px. The second check ties the two faces together:
    // 18 px on the plain face asks for 34 to 38 here, because both heights are counted in whole
    // pixels.
    QVERIFY2(classroom >= 0.035 * dial->height(),
             qPrintable(QString("%1 px of %2").arg(classroom).arg(dial->height())));
    QVERIFY2(std::abs(classroom - 2 * plain) <= 2,
             qPrintable(QString("%1 px, plain %2").arg(classroom).arg(plain)));
}

QTEST_MAIN(tst_scaling)
#include "tst_scaling.moc"
