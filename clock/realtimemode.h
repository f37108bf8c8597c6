// The running clock of one clock window: one second step per Delay, one minute cycle per pass.
#pragma once

#include <vector>

class DialView;

namespace realtime {

class RunningClock {
  public:
    explicit RunningClock(DialView& view) : v(view) {}

    // The stop flag, 0 or 1: set by Stop, cleared when a run begins, polled before every step.
    int StopRequested = 0;
    // Length of one Delay wait in seconds; set to 1 at the start of every minute cycle.
    double DelayTime = 1;

    // Start Real Clock. Runs until stopped, the window asks to close, or the program is ending.
    // Pressed during a run (inside a wait), it begins a new run above the current one and
    // returns at once: the loop already on the stack takes it up, so no pattern of clicks
    // deepens the call stack.
    void start();
    // Stop Real Clock: one Stop ends every run, innermost first.
    void stop() { StopRequested = 1; }
    bool running() const { return !runs.empty(); }
    // Waits DelayTime seconds by the clock, handling window events meanwhile. Ends early when
    // the window asks to close or the program is ending; a wait across midnight ends on time.
    void Delay();

  private:
    // Where a run stands: each is what a suspended level of nested runs would hold.
    struct Run {
        enum class Step { Events, NewCycle, Check, Wait, Count } step = Step::Events;
        int s = 0;
        double waitStart = 0;
    };

    void stepTopRun();
    bool mustEnd() const;
    // Seconds of the wait begun at t0 still to go; zero or less once it is over.
    double remaining(double t0) const;
    void advanceMinute();

    DialView& v;
    std::vector<Run> runs;
};

} // namespace realtime
