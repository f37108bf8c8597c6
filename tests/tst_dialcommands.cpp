/*
 * Clicks the dial's command buttons and checks what each does to the three readout boxes and to
 * the hands. Qt Test runs init and cleanup round every data row, so each row gets its own
 * DialFixture and sees nothing of the row before. A test fills the boxes through the fixture,
 * clicks, then compares the joined time or the ends of the hands. Random draws and the passing of
 * time come from the fixture's world, which the tests script or move on by hand.
 */
#include "clock/dialcommands.h"
#include "dialfixture.h"

#include <QPushButton>
#include <QTest>

class tst_dialcommands : public QObject {
    Q_OBJECT
  private slots:
    void init() { f = std::make_unique<DialFixture>(); }
    void cleanup() { f.reset(); }
    void readoutButtons_data();
    void readoutButtons();
    void randomTimeRanges_data();
    void randomTimeRanges();
    void randomTimeWithRealGenerator();
    void hideShowTime();
    void setTime();
    void hostileTexts_data();
    void hostileTexts();

  private:
    std::unique_ptr<DialFixture> f;
};

// Each button is wired to its readout rule (tst_readout holds the rules' cases) and changes
// only its own box: minutes never carry into the hour.
void tst_dialcommands::readoutButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const auto row = [](const char* name, const char* button, const char* before,
                        const char* after) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(before)
                            << QString::fromLatin1(after);
    };
    row("Increase Hour + 1: 12 wraps to 1", "Ihour", "12:30:15", "1:30:15");
    row("Increase Minutes +1: 04 to 05", "cmdInc2", "7:04:42", "7:05:42");
    // 57 + 5 is 62, yet the box shows 00 and not 02, and hour 7 does not move on to 8.
    row("Increase Minutes +5: 57 shows 00, the hour kept", "Isecond", "7:57:42", "7:00:42");
}

void tst_dialcommands::readoutButtons() {
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QStringList boxes = before.split(':');
    f->readout(boxes[0], boxes[1], boxes[2]);
    auto* b = f->dial->findChild<QPushButton*>(button);
    // The button is looked up by object name, so a wrong name in a row gives null; stopping here
    // keeps the click below from using it.
    QVERIFY(b);
    b->click();
    QCOMPARE(f->time(), after);
}

void tst_dialcommands::randomTimeRanges_data() {
    QTest::addColumn<double>("r");
    QTest::newRow("lowest draw") << 0.0;
    // The largest double below 1. Here 12 * r + 1 still truncates to 12 and 60 * r to 59, so the
    // top draw stays on the clock.
    QTest::newRow("just under one") << 0.9999999999999999;
    // 60 * 0.1 is 6, which must show as 06; the hour is int(2.2), so 2.
    QTest::newRow("a tenth gives single-digit minutes") << 0.1;
    QTest::newRow("middle") << 0.5;
}

void tst_dialcommands::randomTimeRanges() {
    QFETCH(double, r);
    f->world->random.values = {r};
    f->readout("12", "00", "33");
    // Copies taken before the click: comparing with them afterwards shows that the button changes
    // the digits and leaves the hands where they were.
    const draw::LineItem minute = f->dial->Line5, hour = f->dial->Line2;
    f->dial->RandomTime->click();
    QCOMPARE(f->world->random.reseeds, 1);
    const int h = f->dial->Text4->text().toInt();
    QCOMPARE(h, int(12 * r + 1));
    QCOMPARE(f->dial->Text1->text(), QString::asprintf("%02d", int(60 * r)));
    QCOMPARE(f->dial->Text2->text(), QStringLiteral("33"));
    QCOMPARE(f->dial->Line5.X2, minute.X2);
    QCOMPARE(f->dial->Line2.X2, hour.X2);
}

void tst_dialcommands::randomTimeWithRealGenerator() {
    platform::Seam<platform::Random>::install(nullptr);
    QSet<int> hours, minutes;
    // With an even draw, the chance that one of twelve hours stays out of 2000 presses is
    // negligible, so the count of hours below can be exact.
    for (int i = 0; i < 2000; ++i) {
        f->world->clock.now += 0.37; // a new seed each press
        f->dial->RandomTime->click();
        bool ok = false;
        const int h = f->dial->Text4->text().toInt(&ok);
        QVERIFY(ok && h >= 1 && h <= 12);
        const QString m = f->dial->Text1->text();
        QCOMPARE(m.size(), 2);
        QVERIFY(m.toInt() >= 0 && m.toInt() <= 59);
        hours << h;
        minutes << m.toInt();
    }
    // Only 1 to 12 got past the check in the loop, so twelve different values means each hour came
    // up. The minutes are given some slack: more than 50 of the 60.
    QCOMPARE(hours.size(), 12);
    QVERIFY(minutes.size() > 50);
}

void tst_dialcommands::hideShowTime() {
    // isVisible is true for a box only while its window is shown as well, so the later checks need
    // this; isHidden would work without it.
    f->dial->show();
    f->dial->HShow->click();
    for (QLineEdit* box : {f->dial->Text4, f->dial->Text1, f->dial->Text2})
        QVERIFY(box->isHidden());
    QVERIFY(!f->dial->Label1.Visible);
    QVERIFY(!f->dial->Label5.Visible);
    QVERIFY(f->dial->Label2.Visible && f->dial->Label3.Visible && f->dial->Label4.Visible);
    // Hidden, the readout still changes; shown again, it reveals the change.
    f->dial->Ihour->click();
    f->dial->Isecond->click();
    f->dial->HShow->click();
    for (QLineEdit* box : {f->dial->Text4, f->dial->Text1, f->dial->Text2})
        QVERIFY(box->isVisible());
    QVERIFY(f->dial->Label1.Visible && f->dial->Label5.Visible);
    QCOMPARE(f->time(), QStringLiteral("1:05:00"));
}

// SetTime places both hands from the readout (tst_readout and tst_dialgeometry hold the rules'
// cases) and leaves the readout and the second hand as they were.
void tst_dialcommands::setTime() {
    f->readout("3", "30", "17");
    const draw::LineItem second = f->dial->Line6;
    f->dial->SetTime->click();
    // 30 minutes at 6 degrees each is 180.
    QVERIFY2(sameAngle(angleOf(f->dial->Line5), 180.0),
             qPrintable(QString::number(angleOf(f->dial->Line5))));
    // Three hours at 30 degrees is 90, and half an hour adds 15.
    QVERIFY2(sameAngle(angleOf(f->dial->Line2), 105.0),
             qPrintable(QString::number(angleOf(f->dial->Line2))));
    QCOMPARE(f->time(), QStringLiteral("3:30:17"));
    QCOMPARE(f->dial->Line6.Y2, second.Y2);
}

void tst_dialcommands::hostileTexts_data() {
    addHostileTextRows();
}

// Every command reads the boxes without crashing or stalling, and the hands stay on the dial,
// inside the window.
void tst_dialcommands::hostileTexts() {
    QFETCH(QString, text);
    for (QPushButton* b : {f->dial->Ihour, f->dial->cmdInc2, f->dial->Isecond, f->dial->SetTime,
                           f->dial->RandomTime, f->dial->HShow}) {
        // Filled again for each button, because the command before may have rewritten the boxes.
        f->readout(text, text, text);
        b->click();
        // The minute hand is 2100 twips long, so 2101 leaves one twip for rounding.
        QVERIFY(onTheDial(f->dial->Line5, 2101));
        QVERIFY(onTheDial(f->dial->Line2, 2101));
    }
}

QTEST_MAIN(tst_dialcommands)
#include "tst_dialcommands.moc"
