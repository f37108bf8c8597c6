// The time as it is said aloud ("quarter past three"), by each language's own rules.
#pragma once

#include <QString>

namespace words {

// hour 0 to 23, minute 0 to 59; language "en", "de" or "fr" (others get English). Noon and
// midnight get their own names only on the 24-hour dial, where the hour tells them apart.
QString timeInWords(const QString& language, int hour, int minute, bool twentyFourHour);

} // namespace words
