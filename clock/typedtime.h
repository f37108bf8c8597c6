// A time as a child types it, read in the program's language: digits in each language's written
// form ("3:15", "1:50 Uhr", "8 h 45", "315") or words ("quarter to eight", "halb vier",
// "quatre heures moins le quart"), in any case, with a slip of one letter in a word.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace words {

// How the hour was said: as the digits say it (digits, or words that read like them: "drei Uhr
// zwanzig", "three fifteen"), after "past" ("Viertel nach drei", "trois heures et quart", "half
// three"), or as the hour that comes next: with "to" ("ten to four", "zehn vor vier", "quatre
// heures moins le quart", the regional "dreiviertel vier") or with "halb" ("halb vier", "fünf vor
// halb vier").
enum class TypedForm { Digits, Past, To, Half };

// Hour 1 to 12 (a 24-hour or midnight hour is read on the 12-hour dial), minute 0 to 59.
struct TypedTime {
    int hour, minute;
    TypedForm form = TypedForm::Digits;
};

// None when the text is not a time, or when a slip leaves it unclear which word was meant.
// Language "en", "de" or "fr" (others read as English); digits read the same in every language.
std::optional<TypedTime> readTypedTime(const QString& language, QStringView text);
// A time typed as a 24-hour clock shows it, in digits ("15:30", "15.30 Uhr", "15 h 30", "1530"):
// hour 0 to 24 as typed, so that "24:00" and "12:30" for half past midnight can be told apart.
std::optional<TypedTime> readTwentyFourHours(const QString& language, QStringView text);

} // namespace words
