/*
 * Counts the clock on through the texts of its boxes: a text is read as a number, added to,
 * wrapped and written back as text. Nothing is kept between calls, so the caller must store each
 * result before the next step. Only advancedMinute carries minutes into the hour.
 */
#include "clock/readout.h"

#include "platform/numbers.h"

namespace readout {

double valueOf(const QString& text) {
    return platform::numberFromText(text);
}

QString textOf(double value) {
    return platform::numberToText(value);
}

QString twoDigit(const QString& text) {
    // Suits one-digit text: "7" becomes "07", but "12" would become "02", so callers test for a
    // value below 10 first.
    return QStringLiteral("0") + text.right(1);
}

QString twoDigitText(double value) {
    const QString text = textOf(value);
    return value < 10 ? twoDigit(text) : text;
}

QString increasedHour(const QString& hour, bool twentyFourHour) {
    double h = valueOf(hour) + 1;
    if (twentyFourHour && h > 23) h = 0;
    if (!twentyFourHour && h > 12) h = 1;
    return textOf(h);
}

QString increasedMinutes(const QString& minutes, int n) {
    const double m = valueOf(minutes) + n;
    // 58 and 5 make 63, which gives "00", not "03".
    return m >= 60 ? QStringLiteral("00") : twoDigitText(m);
}

QString countedSecond(const QString& seconds) {
    const double v = valueOf(seconds) + 1;
    if (v == 0 || v >= 60) return QStringLiteral("00");
    return twoDigitText(v);
}

MinuteAdvance advancedMinute(const QString& hour, const QString& minutes, bool twentyFourHour) {
    using platform::strictNumber;
    MinuteAdvance out{hour, {}, valueOf(minutes) + 1};
    out.minutes = textOf(out.sweepMinutes);
    // From 59 the count is 60: the hand sweeps to 0 and the hour moves on.
    if (strictNumber(out.minutes) == 60.0) {
        out.sweepMinutes = 0;
        out.minutes = QStringLiteral("00");
        // An hour box that is not wholly a number is read as Increase Hour reads it, so the
        // clock carries on: "abc" becomes 1, "3x" becomes 4.
        const double h = strictNumber(hour).value_or(valueOf(hour));
        out.hour = textOf(h + 1);
        if (twentyFourHour && strictNumber(out.hour) == 24.0) out.hour = QStringLiteral("0");
        if (!twentyFourHour && strictNumber(out.hour) == 13.0) out.hour = QStringLiteral("1");
    }
    // The "00" of a roll-over comes through this unchanged.
    if (const auto now = strictNumber(out.minutes); now && *now < 10)
        out.minutes = twoDigit(out.minutes);
    return out;
}

HandsTime handsFor(const QString& hour, const QString& minutes) {
    return {valueOf(hour), valueOf(minutes)};
}

} // namespace readout
