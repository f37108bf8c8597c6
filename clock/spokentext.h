// A sentence made ready for a speech engine, which reads digits as digits: "Es ist 8:30 Uhr."
// would come out "acht Uhr dreißig Uhr", "Il est 10 h 15." "dix ache quinze".
#pragma once

#include <QString>

namespace words {

// The times the sentence writes (as `writtenTime` writes them, or "3:05") said as on the 12-hour
// dial ("halb neun", "dix heures et quart"), and every other number up to 60 in words, so that
// nothing is left to be read out as digits.
QString spokenText(const QString& language, const QString& text);

} // namespace words
