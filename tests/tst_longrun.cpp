#include "clock/dialgeometry.h"
#include "clock/realtimemode.h"
#include "dialfixture.h"
#include "platform/numbers.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <sys/resource.h>

namespace {

long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

bool twoDigits(const QString& text, int max) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && text.size() == 2 && v >= 0 && v <= max;
}

} // namespace

// A day of virtual running with the buttons pressed at random between the seconds.
class tst_longrun : public QObject {
    Q_OBJECT
  private slots:
    void twentyFourHours();
};

void tst_longrun::twentyFourHours() {
    DialFixture f;
    QRandomGenerator rng(20261215);
    const QList<QPushButton*> buttons{f.dial->Ihour,      f.dial->cmdInc2, f.dial->Isecond,
                                      f.dial->RandomTime, f.dial->HShow,   f.dial->SetTime};
    constexpr int kMinutes = 24 * 60;
    int checked = 0, inconsistent = 0;
    long rssHour1 = 0;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        // Right after each minute advance, before any press: the hands show the readout.
        f.world->clock.at(60.0 * minute + 0.001, [&, minute] {
            const QString h = f.dial->Text4->text(), m = f.dial->Text1->text(),
                          s = f.dial->Text2->text();
            const double hv = platform::numberFromText(h), mv = platform::numberFromText(m);
            draw::LineItem minuteHand, hourHand;
            dial::SweepMinuteHand(minuteHand, mv);
            dial::PlaceHourHand(hourHand, hv, mv);
            const bool ok = hv >= 1 && hv <= 12 && h.toInt() == hv && twoDigits(m, 59) &&
                            s == QStringLiteral("00") && minuteHand.X2 == f.dial->Line5.X2 &&
                            minuteHand.Y2 == f.dial->Line5.Y2 && hourHand.X2 == f.dial->Line2.X2 &&
                            hourHand.Y2 == f.dial->Line2.Y2;
            if (!ok) {
                ++inconsistent;
                qWarning("minute %d: %s:%s:%s", minute, qPrintable(h), qPrintable(m),
                         qPrintable(s));
            }
            ++checked;
            if (minute == 60) rssHour1 = peakRssKb();
        });
        // A press or two at random moments inside the minute, never on a second's edge.
        for (int k = rng.bounded(3); k > 0; --k) {
            const double t = 60.0 * (minute - 1) + rng.bounded(60) + 0.1 + rng.bounded(80) / 100.0;
            QPushButton* b = buttons[rng.bounded(buttons.size())];
            f.world->clock.at(t, [b] { b->click(); });
        }
        // The seconds box is checked in passing too.
        f.world->clock.at(60.0 * (minute - 1) + 30.5, [&] {
            if (!twoDigits(f.dial->Text2->text(), 59)) ++inconsistent;
        });
    }
    f.world->clock.at(60.0 * kMinutes + 0.5, [&] { f.dial->cmdStop->click(); });
    f.dial->RealClock->click();

    const long rssHour24 = peakRssKb();
    qInfo("peak RSS: %ld kB after hour 1, %ld kB after hour 24", rssHour1, rssHour24);
    QCOMPARE(checked, kMinutes);
    QCOMPARE(inconsistent, 0);
    QVERIFY(!f.world->clock.pending());
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine (256 MB), so the peak grows there by
    // design; LeakSanitizer checks for real leaks when the test ends.
    QSKIP("peak memory is not comparable under AddressSanitizer");
#endif
    // Flat memory: a generous bound, not a measurement.
    QVERIFY2(rssHour24 - rssHour1 < 64 * 1024, "memory grew by more than 64 MB over the day");
}

QTEST_MAIN(tst_longrun)
#include "tst_longrun.moc"
