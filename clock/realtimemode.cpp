#include "clock/realtimemode.h"

#include "clock/dialgeometry.h"
#include "clock/frmdial.h"
#include "clock/readout.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/programexit.h"

#include <QLineEdit>

namespace realtime {

namespace {
constexpr double kSecondsPerDay = 86400;
} // namespace

bool RunningClock::mustEnd() const {
    return d.closePending() || platform::programEnding();
}

double RunningClock::remaining(double t0) const {
    double elapsed = platform::clock().secondsSinceMidnight() - t0;
    // The count restarts at midnight; a reading below the start means the day turned.
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return DelayTime - elapsed;
}

void RunningClock::Delay() {
    const double t0 = platform::clock().secondsSinceMidnight();
    while (!mustEnd()) {
        const double left = remaining(t0);
        if (left <= 0) return;
        platform::clock().handleEvents(left);
    }
}

void RunningClock::start() {
    StopRequested = 0;
    // A run pushed in the same batch of events as this one had already begun handling them.
    if (!runs.empty() && runs.back().step == Run::Step::Events)
        runs.back().step = Run::Step::NewCycle;
    runs.push_back({});
    if (runs.size() > 1) return;
    while (!runs.empty()) {
        if (mustEnd()) {
            runs.clear();
            return;
        }
        stepTopRun();
    }
}

// One step of the innermost run. Handling events may push a newer run; the loop in start()
// then carries on with that one, and this one resumes where its step left it.
void RunningClock::stepTopRun() {
    Run& run = runs.back();
    switch (run.step) {
    case Run::Step::Events:
        run.step = Run::Step::NewCycle;
        platform::clock().handleEvents(0);
        return;
    case Run::Step::NewCycle:
        d.Text2->setText(QStringLiteral("00"));
        DelayTime = 1;
        run.s = 0;
        run.step = Run::Step::Check;
        return;
    case Run::Step::Check:
        if (StopRequested == 1) {
            runs.pop_back();
            return;
        }
        dial::PlaceSecondHand(d.Line6, run.s);
        d.refresh();
        run.waitStart = platform::clock().secondsSinceMidnight();
        run.step = Run::Step::Wait;
        return;
    case Run::Step::Wait:
        if (const double left = remaining(run.waitStart); left > 0) {
            platform::clock().handleEvents(left);
            return;
        }
        run.step = Run::Step::Count;
        return;
    case Run::Step::Count:
        countSecond();
        if (++run.s <= 59) {
            run.step = Run::Step::Check;
            return;
        }
        advanceMinute();
        run.step = Run::Step::Events;
        return;
    }
}

void RunningClock::countSecond() {
    double v = readout::valueOf(d.Text2) + 1;
    readout::write(d.Text2, v);
    if (v == 0 || v >= 60) {
        v = 0;
        d.Text2->setText(QStringLiteral("00"));
    }
    if (v < 10) readout::applyTwoDigitRule(d.Text2);
}

// The minute roll-over at the end of each cycle.
void RunningClock::advanceMinute() {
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

} // namespace realtime
