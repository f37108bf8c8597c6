/*
 * Reads a typed time by pattern, with a mark first and then bare digits, and gives none when
 * neither fits.
 */
#include "practice/exercise.h"

#include "clock/timeofday.h"

#include <QRegularExpression>

namespace practice {

std::optional<Reading> parseTime(QStringView text) {
    static const QRegularExpression withMark(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[:.h ]\s*(\d{1,2})\s*$)"));
    // The last two digits are the minutes: "320" splits into 3 and 20, "1520" into 15 and 20.
    static const QRegularExpression digits(QStringLiteral(R"(^\s*(\d{1,2})(\d{2})\s*$)"));
    QRegularExpressionMatch match = withMark.match(text.toString());
    if (!match.hasMatch()) match = digits.match(text.toString());
    if (!match.hasMatch()) return std::nullopt;
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    // The patterns let through numbers up to 99.
    if (hour > 23 || minute > 59) return std::nullopt;
    return Reading{TimeOfDay::twelveHour(hour), minute};
}

} // namespace practice
