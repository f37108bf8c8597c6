/*
 * Checks the clock window frmDial from the outside: its texts and menus, widget places, drawn
 * items and their order, the numerals file it reads, the painted pixels and the behaviour of its
 * number boxes. Each test, and each row of a table-driven one, gets a new fake world and a new
 * window from init. The window is only constructed there; tests that need the numerals read or the
 * window as a user meets it call setUp themselves, after putting any file of their own in the fake
 * folder. Places are in twips around a dial centred on 6000, 4000, and paintedDial turns them into
 * pixels at 15 twips each.
 */
#include "clock/frmdial.h"
#include "clock/readout.h"
#include "draw/twips.h"
#include "fakes.h"
#include "platform/filechannel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

using draw::LabelItem;
using draw::LineItem;

namespace {

// Compares end by end within 0.01 twip, so rounding in computed ends does not matter. The
// direction does: a line with its two ends exchanged is not near.
bool near(const LineItem& l, double x1, double y1, double x2, double y2) {
    return std::fabs(l.X1 - x1) < 0.01 && std::fabs(l.Y1 - y1) < 0.01 &&
           std::fabs(l.X2 - x2) < 0.01 && std::fabs(l.Y2 - y2) < 0.01;
}

// Left and top of the numerals 1 to 12, numeral n at index n - 1, so 3 is at 8192.25, 3870. Both
// fixture files must hold these same places, fractions included; change one and the other two must
// follow.
const std::vector<std::pair<double, double>> kFixturePlaces = {
    {7002, 1809.5}, {7856, 2690}, {8192.25, 3870}, {7804, 5020}, {6952, 5845}, {5812, 6205},
    {4672, 5845},   {3821, 5020}, {3432, 3870},    {3769, 2690}, {4622, 1809}, {5812, 1490}};

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills the table for the slot of
// the same name without the ending, and init and cleanup run around every row, so no row sees what
// another left behind.
class tst_frmdial : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void freshWindow();
    void handsAsTheDialPlacedThem();
    void controls_data();
    void controls();
    void drawnLabels_data();
    void drawnLabels();
    void stackingOrder();
    void numeralPlacesFromEitherFileShape_data();
    void numeralPlacesFromEitherFileShape();
    void badNumbersFile_data();
    void badNumbersFile();
    void readoutValues_data();
    void readoutValues();
    void paintedDial();
    void boxShowsTheStartOfItsText_data();
    void boxShowsTheStartOfItsText();

  private:
    // Declared before the window so that it is also destroyed after it, members going in reverse
    // order.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmDial> dial;
};

void tst_frmdial::init() {
    // The world comes first, so that the fakes are in place while the window is constructed.
    world = std::make_unique<FakeWorld>();
    dial = std::make_unique<frmDial>();
}

void tst_frmdial::cleanup() {
    // The reverse of init: the window goes while its world still stands.
    dial.reset();
    world.reset();
}

void tst_frmdial::freshWindow() {
    dial->setUp();
    QCOMPARE(dial->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(dial->Text4->text(), QStringLiteral("12"));
    QCOMPARE(dial->Text1->text(), QStringLiteral("00"));
    QCOMPARE(dial->Text2->text(), QStringLiteral("00"));
    // All three hands point straight up at twelve and differ in length: minute 4000 - 1900 = 2100,
    // hour 1500, second 2200.
    QVERIFY(near(dial->Line5, 6000, 4000, 6000, 1900));
    QVERIFY(near(dial->Line2, 6000, 4000, 6000, 2500));
    QVERIFY(near(dial->Line6, 6000, 4000, 6000, 1800));
    QCOMPARE(dial->Line6.BorderColor, draw::colour::Magenta);
    QCOMPARE(dial->Line6.BorderWidth, 3);
    QCOMPARE(dial->Shape1.Left, 3180.0);
    QCOMPARE(dial->Shape1.Top, 1010.0);
    QCOMPARE(dial->Label14[12].Caption, QStringLiteral("12"));
    QCOMPARE(dial->Label14[12].Width, 375.0);
    QCOMPARE(dial->Line3[15].BorderColor, draw::colour::Black);
    // Mark 15 of 60 is a quarter turn, three o'clock, so it ends level with the centre and 2800 to
    // its right.
    QVERIFY(std::fabs(dial->Line3[15].X2 - 8800) < 0.01);
    // The View menu stands between Help, with the guide after it, and Exit.
    QCOMPARE(dial->actions(),
             (QList<QAction*>{dial->mnuHelp, dial->mnuGuide, dial->mnuView, dial->mnuExit}));
    QCOMPARE(dial->mnuHelp->text(), QStringLiteral("Help"));
    QCOMPARE(dial->mnuView->text(), QStringLiteral("View"));
    QCOMPARE(dial->mnuExit->text(), QStringLiteral("Exit"));
}

// Before its first time is set, the window shows the hands the dial itself starts with: one
// placement, made by the dial, for every window that shows it.
void tst_frmdial::handsAsTheDialPlacedThem() {
    // setUp is left out on purpose: the hands compared are those the constructor leaves. The host
    // is declared before the dial placed on it and so outlives it.
    QWidget host;
    const Dial own(host, {}, QStringLiteral("dial"));
    // Exact equality, unlike near: two results of the same placement agree to the last bit, while
    // a second, slightly different calculation would show up here.
    const auto same = [](const draw::LineItem& a, const draw::LineItem& b) {
        return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 &&
               a.BorderColor == b.BorderColor && a.BorderWidth == b.BorderWidth;
    };
    QVERIFY(same(dial->Line2, own.HourHand));
    QVERIFY(same(dial->Line5, own.MinuteHand));
    QVERIFY(same(dial->Line6, own.SecondHand));
}

// At 15 twips to a pixel each box falls on whole pixels, so rounding plays no part: Ihour at 9240,
// 600, sized 1455 by 735, is 616, 40 and 97 by 49.
void tst_frmdial::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    // The name serves twice, as the row's title and as the object name that controls looks up, so
    // it must match the widget's object name exactly.
    const auto row = [](const char* name, double l, double t, double w, double h,
                        const char* caption, int px) {
        QTest::newRow(name) << QString::fromLatin1(name) << draw::twipsRect(l, t, w, h)
                            << QString::fromLatin1(caption) << px;
    };
    row("Ihour", 9240, 600, 1455, 735, "Increase Hour + 1", 13);
    row("cmdInc2", 9240, 1560, 1455, 735, "Increase Minutes +1", 13);
    row("Isecond", 9240, 2520, 1455, 735, "Increase Minutes +5", 13);
    row("RealClock", 9360, 4200, 1335, 735, "Start Real Clock", 13);
    row("cmdStop", 9360, 5040, 1335, 735, "Stop Real Clock", 13);
    row("SetTime", 480, 1920, 1455, 735, "SetTime", 13);
    row("RandomTime", 480, 3000, 1455, 735, "Random Time", 13);
    row("HShow", 480, 4080, 1455, 735, "Hide/Show Time", 13);
    row("Frame3", 9000, 120, 1935, 3495, "Adjustments", 13);
    row("Frame2", 9120, 3840, 1815, 2295, "Real Time", 13);
    row("Frame1", 240, 1440, 2055, 3735, "Set Time", 13);
    row("Text4", 4440, 480, 735, 600, "12", 32);
    row("Text1", 5520, 480, 735, 600, "00", 32);
    row("Text2", 6600, 480, 735, 660, "00", 32);
}

// Runs without setUp, so place, font and caption must all be there once the window is constructed.
void tst_frmdial::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    auto* w = dial->findChild<QWidget*>(name);
    // Ends the test for an unknown name before the pointer is used.
    QVERIFY(w);
    QCOMPARE(w->geometry(), box);
    QCOMPARE(w->font().pixelSize(), pixelSize);
    QVERIFY(w->font().bold());
    // Where the caption is found depends on the kind of widget. The last branch takes whatever is
    // neither button nor group box for a line edit, so a row may name only these three kinds.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        QCOMPARE(g->title(), caption);
    else
        QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), caption);
}

// The caption alone does not identify a label, since both colons read the same; the box tells them
// apart. Row titles are for the test report only and are not compared with anything.
void tst_frmdial::drawnLabels_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("points");
    QTest::newRow("Label2 hour caption")
        << "Hour" << QRectF(4440, 120, 735, 375) << int(Qt::AlignLeft) << 12.0;
    QTest::newRow("Label3 minutes caption")
        << "Minutes" << QRectF(5400, 120, 1095, 375) << int(Qt::AlignLeft) << 12.0;
    QTest::newRow("Label4 seconds caption")
        << "Seconds" << QRectF(6480, 120, 1095, 255) << int(Qt::AlignHCenter) << 12.0;
    QTest::newRow("Label1 first colon")
        << ":" << QRectF(5160, 480, 255, 495) << int(Qt::AlignHCenter) << 24.0;
    QTest::newRow("Label5 second colon")
        << ":" << QRectF(6240, 480, 375, 615) << int(Qt::AlignHCenter) << 24.0;
    QTest::newRow("Label6 notice") << "You must stop the clock in order to exit."
                                   << QRectF(3840, 7320, 5415, 855) << int(Qt::AlignLeft) << 12.0;
}

void tst_frmdial::drawnLabels() {
    QFETCH(QString, caption);
    QFETCH(QRectF, box);
    QFETCH(int, alignment);
    QFETCH(double, points);
    const LabelItem* items[] = {&dial->Label1, &dial->Label2, &dial->Label3,
                                &dial->Label4, &dial->Label5, &dial->Label6};
    // Stays null when no label has both the caption and the box, which fails the row just below
    // the loop.
    const LabelItem* found = nullptr;
    for (const LabelItem* l : items)
        if (l->Caption == caption && QRectF(l->Left, l->Top, l->Width, l->Height) == box) found = l;
    QVERIFY(found);
    QCOMPARE(int(found->Alignment), alignment);
    QCOMPARE(found->Font.points, points);
    QVERIFY(found->Font.bold);
    QCOMPARE(found->BackColor, draw::colour::White);
}

void tst_frmdial::stackingOrder() {
    const auto& list = dial->displayList();
    // Addresses from the lowest item to the topmost. Fully built, it holds 1 + 60 + 60 + 12 + 11 =
    // 144 of them.
    std::vector<const void*> expected{&dial->Line3[0]};
    for (int k = 1; k <= 60; ++k)
        expected.push_back(&dial->Line3[k]);
    for (int k = 1; k <= 60; ++k)
        expected.push_back(&dial->Line4[k]);
    for (int n = 1; n <= 12; ++n)
        expected.push_back(&dial->Label14[n]);
    for (const void* item :
         {(const void*)&dial->Label2, (const void*)&dial->Label3, (const void*)&dial->Shape1,
          (const void*)&dial->Label1, (const void*)&dial->Line4[0], (const void*)&dial->Line5,
          (const void*)&dial->Line2, (const void*)&dial->Label4, (const void*)&dial->Label5,
          (const void*)&dial->Line6, (const void*)&dial->Label6})
        expected.push_back(item);
    // The optional parts of the face stack among them: minute numbers beneath the ring, the
    // 13 to 24 ring above the numerals, the words on top. Hidden, they change nothing.
    const auto at = [&](const void* item) { return list.indexOf(item); };
    // The 144 plus 60 minute numbers, 12 further hours and the words make 217. An item added to
    // the window's list must be counted here too, even if it starts hidden.
    QCOMPARE(list.items().size(), expected.size() + 60 + 12 + 1);
    // Comparing neighbours is enough to prove the whole order. Gaps are allowed, since the
    // optional items stand between some of them; on failure the message gives the index of the
    // upper item.
    for (size_t i = 1; i < expected.size(); ++i)
        QVERIFY2(at(expected[i - 1]) < at(expected[i]), qPrintable(QString::number(i)));
    QCOMPARE(at(&dial->MinuteNumber[60]), at(&dial->Line3[0]) - 1);
    // Together with the next check this leaves exactly twelve places between the numeral 12 and
    // Label2, just enough for the DayHour items.
    QCOMPARE(at(&dial->DayHour[1]), at(&dial->Label14[12]) + 1);
    QCOMPARE(at(&dial->DayHour[12]), at(&dial->Label2) - 1);
    QCOMPARE(at(&dial->Words), int(list.items().size()) - 1);
    for (int m = 1; m <= 60; ++m)
        QVERIFY(!dial->MinuteNumber[m].Visible);
    for (int n = 1; n <= 12; ++n)
        QVERIFY(!dial->DayHour[n].Visible);
    QVERIFY(!dial->Words.Visible);

    // The canvas lies beneath every widget; each frame beneath the buttons over it.
    const QList<QWidget*> kids = dial->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt keeps a widget's children in stacking order, lowest first, so the index is the height.
    // Only direct children are listed: a button moved inside its frame would give -1 and fail the
    // checks below.
    const auto z = [&](const char* name) {
        return kids.indexOf(dial->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    QCOMPARE(z("canvas"), 0);
    // Every frame is held beneath all four buttons, not just beneath those standing over it.
    for (const char* frame : {"Frame1", "Frame2", "Frame3"})
        for (const char* button : {"Ihour", "RealClock", "SetTime", "HShow"})
            QVERIFY(z(frame) < z(button));
}

void tst_frmdial::numeralPlacesFromEitherFileShape_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("a left,top pair per line, extra fields ignored") << "cNumbers_pairs.dat";
    QTest::newRow("one number per line, no final line break") << "cNumbers_single.dat";
}

void tst_frmdial::numeralPlacesFromEitherFileShape() {
    QFETCH(QString, fixture);
    // Copied under the name the window reads, and before setUp, which is when the file is read.
    world->dir.copyFixture(fixture, QStringLiteral("cNumbers.dat"));
    dial->setUp();
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(dial->Label14[n].Left, kFixturePlaces[n - 1].first);
        QCOMPARE(dial->Label14[n].Top, kFixturePlaces[n - 1].second);
        QCOMPARE(dial->Label14[n].Caption, QString::number(n));
    }
    // Reading must leave the shared file channel closed.
    QVERIFY(!platform::fileChannel().isOpen());
}

// The reason is a part of the message, not the whole. Fields are counted from 1 through the entire
// file, not per line.
void tst_frmdial::badNumbersFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("reason");
    // The content is empty here as in the next row; present is what separates no file from an
    // empty one.
    QTest::newRow("missing") << QByteArray() << false << "the file was not found";
    QTest::newRow("empty") << QByteArray() << true << "the file is empty";
    // Twelve numerals need 24 fields, a left and a top each, so one short leaves the last numeral
    // without its top.
    QTest::newRow("23 fields")
        << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23\r\n") << true
        << "ends after 23 fields";
    // 100 and 200 are fields 1 and 2, 300 is field 3, so the word on the second line is field 4.
    QTest::newRow("a word where a number is read")
        << QByteArray("100,200\r\n300,abc\r\n") << true << "field 4 (\"abc\") is not a number";
    // A field must be a number as a whole. The readout is more lenient: readoutValues expects 7
    // from "7 apples".
    QTest::newRow("a number followed by text")
        << QByteArray("100,200x\r\n") << true << "field 2 (\"200x\") is not a number";
}

void tst_frmdial::badNumbersFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, reason);
    // The fake folder starts with a usable numerals file, as freshWindow relies on, so the missing
    // case has to remove it.
    if (present)
        world->dir.write(QStringLiteral("cNumbers.dat"), content);
    else
        world->dir.remove(QStringLiteral("cNumbers.dat"));
    try {
        dial->setUp();
        QFAIL("set-up accepted a bad file");
    } catch (const platform::Failure& f) {
        QVERIFY2(f.message().startsWith(QStringLiteral("cNumbers.dat: ")), qPrintable(f.message()));
        QVERIFY2(f.message().contains(reason), qPrintable(f.message()));
    }
    // A failure half-way through the file must close the channel just as a good reading does.
    QVERIFY(!platform::fileChannel().isOpen());
}

// The number at the start counts and what follows is ignored; text without one is 0, not an error.
void tst_frmdial::readoutValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("seven and a word") << "7 apples" << 7.0;
    QTest::newRow("two digits") << "05" << 5.0;
}

void tst_frmdial::readoutValues() {
    QFETCH(QString, text);
    QFETCH(double, value);
    dial->Text1->setText(text);
    QCOMPARE(readout::valueOf(dial->Text1->text()), value);
}

void tst_frmdial::paintedDial() {
    dial->setUp();
    dial->show();
    const QImage img = dial->grab().toImage();
    // Twips to a pixel of the picture, cut down to a whole number: 8700, 4005 is pixel 580, 267.
    const auto at = [&](double xTwips, double yTwips) {
        return img.pixelColor(int(xTwips / 15), int(yTwips / 15));
    };
    // Two pixels right of the centre line at twelve: above the hour hand's tip only the red
    // minute hand shows; below it the green hour hand lies over the minute hand.
    const QColor minute = img.pixelColor(402, int(2200 / 15));
    // The centre line is at pixel 6000 / 15 = 400. Row 3200 / 15 = 213 lies below the hour hand's
    // tip at 2500 / 15 = 166, while row 146 above lies between that and the minute hand's tip at
    // 126. Both tests use limits rather than exact colours, so a pixel blended at a hand's edge
    // still passes.
    const QColor hour = img.pixelColor(402, int(3200 / 15));
    QVERIFY2(minute.red() > 200 && minute.green() < 170 && minute.blue() < 170,
             qPrintable(minute.name()));
    QVERIFY2(hour.green() > hour.red() + 40 && hour.green() > hour.blue() + 40,
             qPrintable(hour.name()));
    // The magenta second hand lies on top, along the centre line.
    const QColor second = img.pixelColor(400, int(3000 / 15));
    QVERIFY2(second.red() > 200 && second.blue() > 200 && second.green() < 90,
             qPrintable(second.name()));
    // A tick mark at three o'clock is black at the rim, white inside it.
    QCOMPARE(at(8700, 4005), QColor(Qt::black));
    QCOMPARE(at(8585, 4005), QColor(Qt::white)); // past the numeral "3"

    // Hands apart: hour at three, second hand at half past; each shows in its own colour.
    dial::PlaceHourHand(dial->Line2, 3, 0);
    dial::PlaceSecondHand(dial->Line6, 30);
    dial->refresh();
    const QImage apart = dial->grab().toImage();
    // Exact colours now, each taken on a hand's middle line where no other hand lies. The hour
    // hand reaches from 6000 to 7500, so 7000 is on it; the minute hand still stands at twelve,
    // and the second hand points down, past 5800.
    QCOMPARE(apart.pixelColor(int(7000 / 15), int(4000 / 15)), QColor(Qt::green));
    QCOMPARE(apart.pixelColor(int(6000 / 15), int(2200 / 15)), QColor(Qt::red));
    QCOMPARE(apart.pixelColor(int(6000 / 15), int(5800 / 15)), QColor(Qt::magenta));
}

// Each text must be wider than its box, 735 twips or 49 pixels, or there would be nothing to
// scroll; the test checks this itself.
void tst_frmdial::boxShowsTheStartOfItsText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("hours, centred: a half hour") << "Text4"
                                                 << "10.5";
    QTest::newRow("minutes, centred") << "Text1"
                                      << "1234.5";
    QTest::newRow("seconds, left-aligned") << "Text2"
                                           << "1234.5";
}

// A number wider than its box reads from its start while the box does not have the focus; typing
// in it still goes where the cursor is.
void tst_frmdial::boxShowsTheStartOfItsText() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    dial->setUp();
    dial->resize(756, 601);
    dial->show();
    // Without an active window no widget has the keyboard focus, and the focus checks below could
    // not hold.
    QApplication::setActiveWindow(dial.get());
    QVERIFY(QTest::qWaitForWindowActive(dial.get()));
    auto* edit = dial->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // Two signs are needed: the cursor is before the first character, and it is drawn in the left
    // quarter of the box, so the text really is scrolled to its start.
    const auto showsItsStart = [edit] {
        return edit->cursorPosition() == 0 &&
               edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() <
                   edit->width() / 4;
    };
    // The focus is put elsewhere first, since the rule holds only for a box without it.
    dial->SetTime->setFocus();
    edit->setText(text);
    QVERIFY2(edit->fontMetrics().horizontalAdvance(text) > edit->contentsRect().width(),
             "the text is wider than its box");
    QVERIFY(showsItsStart());
    // QLineEdit moves the cursor to the end on each setText but signals a change only when the
    // text differs, so a box that went back to its start on that signal alone would fail here.
    edit->setText(text); // written again, unchanged
    QVERIFY(showsItsStart());

    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(edit->text(), text + "7");
    // The cursor stands behind the typed digit: with "10.5" now "10.57", at position 5.
    QCOMPARE(edit->cursorPosition(), text.size() + 1);
    QTest::keyClick(edit, Qt::Key_Tab); // the focus leaves
    QVERIFY(!edit->hasFocus());
    QVERIFY(showsItsStart());
    // Given back other than by a click or Tab (the window active again), typing goes on where
    // it stopped.
    edit->setFocus(Qt::ActiveWindowFocusReason);
    // The box showed its start meanwhile, yet the cursor must be back behind the 7: "10.57"
    // becomes "10.578", not "810.57".
    QTest::keyClicks(edit, QStringLiteral("8"));
    QCOMPARE(edit->text(), text + "78");
}

// Supplies main with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file; without it the program would not link.
QTEST_MAIN(tst_frmdial)
#include "tst_frmdial.moc"
