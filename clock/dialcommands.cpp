#include "clock/dialcommands.h"

#include "clock/dialgeometry.h"
#include "clock/frmdial.h"
#include "clock/readout.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <QLineEdit>
#include <cmath>

namespace commands {

void increaseHour(frmDial& d) {
    double h = readout::valueOf(d.Text4) + 1;
    if (h > 12) h = 1;
    readout::write(d.Text4, h);
}

void increaseMinutes(frmDial& d, int n) {
    const double m = readout::valueOf(d.Text1) + n;
    readout::write(d.Text1, m);
    if (m >= 60)
        d.Text1->setText(QStringLiteral("00"));
    else if (m < 10)
        readout::applyTwoDigitRule(d.Text1);
}

void randomTime(frmDial& d) {
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    const double h = std::floor(12 * random.next() + 1);
    readout::write(d.Text4, h);
    const double m = std::floor(60 * random.next() + 0);
    readout::writeTwoDigit(d.Text1, m);
}

void hideShowTime(frmDial& d) {
    // The box's own visibility flag, whether or not its window is on screen.
    const bool v = d.Text1->isHidden();
    d.Text4->setVisible(v);
    d.Text1->setVisible(v);
    d.Text2->setVisible(v);
    d.Label1.Visible = v;
    d.Label5.Visible = v;
    d.refresh();
}

void setTime(frmDial& d) {
    dial::SweepMinuteHand(d.Line5, readout::valueOf(d.Text1));
    dial::PlaceHourHand(d.Line2, readout::valueOf(d.Text4), readout::valueOf(d.Text1));
    d.refresh();
}

} // namespace commands
