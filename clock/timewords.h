// The time as it is said aloud ("quarter past three") and as it is written in a sentence
// ("3:05 Uhr"), by each language's own rules.
#pragma once

#include "clock/timeofday.h"

#include <QString>

namespace words {

// hour 0 to 23, minute 0 to 59; language "en", "de" or "fr" (others get English). The 12-hour
// dial cannot tell noon from midnight, so there the hours 0 and 12 are said alike.
QString timeInWords(const QString& language, int hour, int minute, bool twentyFourHour);
// The time on its own dial, 12- or 24-hour.
QString timeInWords(const QString& language, TimeOfDay time);

// 0 to 60 as counted, feminine in French ("une", "vingt et une"); other numbers in digits.
QString numberInWords(const QString& language, int n);

// The hour as given (1 to 12 for a 12-hour time): "3:05", "3:05 Uhr", "3 h 05".
QString writtenTime(const QString& language, int hour, int minute);
// The written form with a question mark for each digit, as a hint where a time is typed: "?:??",
// "?:?? Uhr", "? h ??".
QString timeHint(const QString& language);

} // namespace words
