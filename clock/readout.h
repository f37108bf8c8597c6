// The digital readout's rules over the texts of its three boxes, which are the only store of the
// displayed time. Plain functions: the handlers read the boxes, call these, write the boxes.
#pragma once

#include <QString>

namespace readout {

// A box's value by the lenient reading (Number from text).
double valueOf(const QString& text);
// The text a box receives when a value is written to it.
QString textOf(double value);
// "0" followed by the last character of the text.
QString twoDigit(const QString& text);
// The value's text, with the two-digit rule when the value is below 10 (minutes, seconds).
QString twoDigitText(double value);

// Increase Hour: + 1, wrapping past 12 to 1; on the 24-hour clock past 23 to 0.
QString increasedHour(const QString& hour, bool twentyFourHour = false);
// Increase Minutes by n: "00" at 60 or more, no carry into the hour.
QString increasedMinutes(const QString& minutes, int n);
// One count of the running clock's seconds box: "00" at 0 or 60 and above.
QString countedSecond(const QString& seconds);

// The running clock's minute advance: the new hour and minutes texts, and the minutes the
// minute hand sweeps for (the advanced number, not the box as finally written).
struct MinuteAdvance {
    QString hour, minutes;
    double sweepMinutes;
};
// On the 24-hour clock the hour wraps from 23 to 0 instead of from 12 to 1.
MinuteAdvance advancedMinute(const QString& hour, const QString& minutes,
                             bool twentyFourHour = false);

// The time the hands show for the readout: hours and minutes values as SetTime reads them.
struct HandsTime {
    double hours, minutes;
};
HandsTime handsFor(const QString& hour, const QString& minutes);

} // namespace readout
