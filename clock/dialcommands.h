// The time-setting commands of the clock window's buttons.
#pragma once

class frmDial;

namespace commands {

void increaseHour(frmDial& dial);
// n = 1 or 5; minutes that reach 60 show "00" and do not carry into the hour.
void increaseMinutes(frmDial& dial, int n);
void randomTime(frmDial& dial);
void hideShowTime(frmDial& dial);
void setTime(frmDial& dial);

} // namespace commands
