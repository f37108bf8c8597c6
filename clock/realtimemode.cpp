#include "clock/realtimemode.h"

#include "clock/dialgeometry.h"
#include "clock/frmdial.h"
#include "clock/readout.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/programexit.h"

#include <QLineEdit>

namespace realtime {

int StopRequested = 0;
double DelayTime = 1;

namespace {

constexpr double kSecondsPerDay = 86400;

bool mustEnd(const frmDial& d) {
    return d.closePending() || platform::programEnding();
}

// The minute roll-over at the end of each cycle.
void advanceMinute(frmDial& d) {
    using platform::strictNumber;
    double m = readout::valueOf(d.Text1) + 1;
    readout::write(d.Text1, m);
    if (strictNumber(d.Text1->text()) == 60.0) {
        m = 0;
        d.Text1->setText(QStringLiteral("00"));
        // An hour box that is not wholly a number is read as Increase Hour reads it, so the
        // clock carries on: "abc" becomes 1, "3x" becomes 4.
        const QString hourText = d.Text4->text();
        const double h = strictNumber(hourText).value_or(platform::numberFromText(hourText));
        readout::write(d.Text4, h + 1);
        if (strictNumber(d.Text4->text()) == 13.0) d.Text4->setText(QStringLiteral("1"));
    }
    if (const auto now = strictNumber(d.Text1->text()); now && *now < 10)
        readout::applyTwoDigitRule(d.Text1);
    dial::SweepMinuteHand(d.Line5, m);
    dial::PlaceHourHand(d.Line2, readout::valueOf(d.Text4), readout::valueOf(d.Text1));
    d.refresh();
}

} // namespace

void Delay(frmDial& d) {
    platform::Clock& clock = platform::clock();
    const double t0 = clock.secondsSinceMidnight();
    while (!mustEnd(d)) {
        double elapsed = clock.secondsSinceMidnight() - t0;
        // The count restarts at midnight; a reading below the start means the day turned.
        if (elapsed < 0) elapsed += kSecondsPerDay;
        if (elapsed >= DelayTime) return;
        clock.handleEvents(DelayTime - elapsed);
    }
}

void StartRealClock(frmDial& d) {
    StopRequested = 0;
    for (;;) {
        platform::clock().handleEvents(0);
        if (mustEnd(d)) return;
        d.Text2->setText(QStringLiteral("00"));
        DelayTime = 1;
        for (int s = 0; s <= 59; ++s) {
            if (StopRequested == 1) return;
            dial::PlaceSecondHand(d.Line6, s);
            d.refresh();
            Delay(d);
            if (mustEnd(d)) return;
            double v = readout::valueOf(d.Text2) + 1;
            readout::write(d.Text2, v);
            if (v == 0 || v >= 60) {
                v = 0;
                d.Text2->setText(QStringLiteral("00"));
            }
            if (v < 10) readout::applyTwoDigitRule(d.Text2);
        }
        advanceMinute(d);
    }
}

void StopRealClock() {
    StopRequested = 1;
}

} // namespace realtime
