#include "clock/dialcommands.h"
#include "dialfixture.h"

#include <QPushButton>
#include <QTest>

class tst_dialcommands : public QObject {
    Q_OBJECT
  private slots:
    void init() { f = std::make_unique<DialFixture>(); }
    void cleanup() { f.reset(); }
    void increaseHour_data();
    void increaseHour();
    void increaseMinutes_data();
    void increaseMinutes();
    void randomTimeRanges_data();
    void randomTimeRanges();
    void randomTimeWithRealGenerator();
    void hideShowTime();
    void setTime_data();
    void setTime();
    void hostileTexts_data();
    void hostileTexts();

  private:
    std::unique_ptr<DialFixture> f;
};

void tst_dialcommands::increaseHour_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("12 wraps to 1") << "12"
                                   << "1";
    QTest::newRow("11 becomes 12") << "11"
                                   << "12";
    QTest::newRow("0 becomes 1") << "0"
                                 << "1";
    QTest::newRow("letters count as 0") << "abc"
                                        << "1";
    QTest::newRow("11.5 passes 12") << "11.5"
                                    << "1";
    QTest::newRow("minus 3 becomes minus 2") << "-3"
                                             << "-2";
    QTest::newRow("no leading zero") << "05"
                                     << "6";
}

void tst_dialcommands::increaseHour() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    f->readout(before, "30", "15");
    f->dial->Ihour->click();
    QCOMPARE(f->time(), after + ":30:15");
}

void tst_dialcommands::increaseMinutes_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("after");
    QTest::newRow("59 +1 shows 00") << "59" << 1 << "00";
    QTest::newRow("57 +5 shows 00, no wrap to 02") << "57" << 5 << "00";
    QTest::newRow("55 +5 shows 00") << "55" << 5 << "00";
    QTest::newRow("04 +5 shows 09") << "04" << 5 << "09";
    QTest::newRow("5 +1 shows 06") << "5" << 1 << "06";
    QTest::newRow("9 +1 shows 10") << "9" << 1 << "10";
    QTest::newRow("00 +1 shows 01") << "00" << 1 << "01";
    QTest::newRow("fraction below 10 keeps its last character") << "4.5" << 5 << "05";
    QTest::newRow("negative below 10") << "-8" << 5 << "03";
    QTest::newRow("letters count as 0") << "abc" << 1 << "01";
}

void tst_dialcommands::increaseMinutes() {
    QFETCH(QString, before);
    QFETCH(int, step);
    QFETCH(QString, after);
    f->readout("7", before, "42");
    (step == 1 ? f->dial->cmdInc2 : f->dial->Isecond)->click();
    // Minutes never carry into the hour.
    QCOMPARE(f->time(), "7:" + after + ":42");
}

void tst_dialcommands::randomTimeRanges_data() {
    QTest::addColumn<double>("r");
    QTest::newRow("lowest draw") << 0.0;
    QTest::newRow("just under one") << 0.9999999999999999;
    QTest::newRow("a tenth gives single-digit minutes") << 0.1;
    QTest::newRow("middle") << 0.5;
}

void tst_dialcommands::randomTimeRanges() {
    QFETCH(double, r);
    f->world->random.values = {r};
    f->readout("12", "00", "33");
    const platform::LineItem minute = f->dial->Line5, hour = f->dial->Line2;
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
    QCOMPARE(hours.size(), 12);
    QVERIFY(minutes.size() > 50);
}

void tst_dialcommands::hideShowTime() {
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

void tst_dialcommands::setTime_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("minuteAngle");
    QTest::addColumn<double>("hourAngle");
    QTest::newRow("3:30 halfway between three and four") << "3"
                                                         << "30" << 180.0 << 105.0;
    QTest::newRow("12:00 both at twelve") << "12"
                                          << "00" << 0.0 << 0.0;
    QTest::newRow("90 minutes ends at six") << "12"
                                            << "90" << 180.0 << 45.0;
    QTest::newRow("7.3 minutes stops at 43 degrees") << "1"
                                                     << "7.3" << 43.0 << 33.65;
    QTest::newRow("negative minutes stay at twelve") << "6"
                                                     << "-5" << 0.0 << 177.5;
    QTest::newRow("seven and a word") << "2"
                                      << "7 apples" << 42.0 << 63.5;
}

void tst_dialcommands::setTime() {
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(double, minuteAngle);
    QFETCH(double, hourAngle);
    f->readout(hours, minutes, "17");
    const platform::LineItem second = f->dial->Line6;
    f->dial->SetTime->click();
    QVERIFY2(sameAngle(angleOf(f->dial->Line5), minuteAngle),
             qPrintable(QString::number(angleOf(f->dial->Line5))));
    QVERIFY2(sameAngle(angleOf(f->dial->Line2), hourAngle),
             qPrintable(QString::number(angleOf(f->dial->Line2))));
    QCOMPARE(f->time(), hours + ":" + minutes + ":17");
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
        f->readout(text, text, text);
        b->click();
        QVERIFY(onTheDial(f->dial->Line5, 2101));
        QVERIFY(onTheDial(f->dial->Line2, 2101));
    }
}

QTEST_MAIN(tst_dialcommands)
#include "tst_dialcommands.moc"
