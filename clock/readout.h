// The digital readout: three boxes that are the only store of the displayed time.
#pragma once

class QLineEdit;

namespace readout {

// Box value by the lenient reading.
double valueOf(const QLineEdit* box);
// The box receives the value's text.
void write(QLineEdit* box, double value);
// "0" followed by the last character of the box's text.
void applyTwoDigitRule(QLineEdit* box);
// Writes the value, then applies the two-digit rule when it is below 10.
void writeTwoDigit(QLineEdit* box, double value);

} // namespace readout
