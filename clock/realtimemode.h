// The running clock: a loop inside the start button's handler, one second step per Delay.
#pragma once

class frmDial;

namespace realtime {

// The stop flag, 0 or 1: set by Stop, cleared when a run begins, polled before every step.
extern int StopRequested;
// Length of one Delay wait in seconds; set to 1 at the start of every minute cycle.
extern double DelayTime;

// Runs until stopped, the window asks to close, or the program is ending.
void StartRealClock(frmDial& dial);
void StopRealClock();
// Waits DelayTime seconds by the clock, handling window events meanwhile. Ends early when the
// window asks to close or the program is ending; a wait across midnight ends on time.
void Delay(frmDial& dial);

} // namespace realtime
