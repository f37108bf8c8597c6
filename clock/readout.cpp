#include "clock/readout.h"

#include "platform/numbers.h"

#include <QLineEdit>

namespace readout {

double valueOf(const QLineEdit* box) {
    return platform::numberFromText(box->text());
}

void write(QLineEdit* box, double value) {
    box->setText(platform::numberToText(value));
}

void applyTwoDigitRule(QLineEdit* box) {
    box->setText(QStringLiteral("0") + box->text().right(1));
}

void writeTwoDigit(QLineEdit* box, double value) {
    write(box, value);
    if (value < 10) applyTwoDigitRule(box);
}

} // namespace readout
