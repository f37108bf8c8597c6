#include "clock/realtimemode.h"

#include "clock/dialgeometry.h"
#include "clock/dialview.h"
#include "clock/readout.h"
#include "platform/clock.h"
#include "platform/programexit.h"

namespace realtime {

namespace {
constexpr double kSecondsPerDay = 86400;
} // namespace

bool RunningClock::mustEnd() const {
    return v.closePending() || platform::programEnding();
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
        v.setSeconds(QStringLiteral("00"));
        DelayTime = 1;
        run.s = 0;
        run.step = Run::Step::Check;
        return;
    case Run::Step::Check:
        if (StopRequested == 1) {
            runs.pop_back();
            return;
        }
        {
            const draw::LineItem before = v.secondHand();
            dial::PlaceSecondHand(v.secondHand(), run.s);
            v.handMoved(before, v.secondHand());
        }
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
        v.setSeconds(readout::countedSecond(v.seconds()));
        if (++run.s <= 59) {
            run.step = Run::Step::Check;
            return;
        }
        advanceMinute();
        run.step = Run::Step::Events;
        return;
    }
}

// The minute roll-over at the end of each cycle; no event is handled during it.
void RunningClock::advanceMinute() {
    const readout::MinuteAdvance next =
        readout::advancedMinute(v.hours(), v.minutes(), v.twentyFourHour());
    v.setMinutes(next.minutes);
    v.setHours(next.hour);
    const draw::LineItem minuteBefore = v.minuteHand(), hourBefore = v.hourHand();
    dial::SweepMinuteHand(v.minuteHand(), next.sweepMinutes);
    const readout::HandsTime t = readout::handsFor(v.hours(), v.minutes());
    dial::PlaceHourHand(v.hourHand(), t.hours, t.minutes);
    v.handMoved(minuteBefore, v.minuteHand());
    v.handMoved(hourBefore, v.hourHand());
}

} // namespace realtime
