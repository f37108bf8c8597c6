// The time-setting commands of the clock window's buttons.
#pragma once

class DialView;

namespace commands {

void increaseHour(DialView& dial);
// n = 1 or 5; minutes that reach 60 show "00" and do not carry into the hour.
void increaseMinutes(DialView& dial, int n);
void randomTime(DialView& dial);
void hideShowTime(DialView& dial);
void setTime(DialView& dial);
// Sets the readout to the computer's time of day and places the hands there.
void timeNow(DialView& dial);

} // namespace commands
