#include "clock/timewords.h"

#include <array>

namespace words {
namespace {

// Words are the program's own in each language, not translations of the English phrase: the
// languages count past and to the hour differently.

QString english(int hour, int minute, bool h24) {
    static const std::array<const char*, 30> n{
        "",           "one",          "two",          "three",        "four",
        "five",       "six",          "seven",        "eight",        "nine",
        "ten",        "eleven",       "twelve",       "thirteen",     "fourteen",
        "quarter",    "sixteen",      "seventeen",    "eighteen",     "nineteen",
        "twenty",     "twenty-one",   "twenty-two",   "twenty-three", "twenty-four",
        "twenty-five", "twenty-six",  "twenty-seven", "twenty-eight", "twenty-nine"};
    const auto hourName = [&](int h) -> QString {
        const int twelve = h % 12 == 0 ? 12 : h % 12;
        return QString::fromLatin1(n[twelve]);
    };
    // Noon and midnight name the hour itself; "five past twelve" either way.
    if (minute == 0) {
        if (h24 && hour % 24 == 0) return QStringLiteral("midnight");
        if (h24 && hour % 24 == 12) return QStringLiteral("noon");
        return hourName(hour) + QStringLiteral(" o'clock");
    }
    if (minute == 30) return QStringLiteral("half past ") + hourName(hour);
    const bool past = minute < 30;
    const int count = past ? minute : 60 - minute;
    QString amount = QString::fromLatin1(n[count]);
    if (count % 5 != 0)
        amount += count == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes");
    return amount + (past ? QStringLiteral(" past ") : QStringLiteral(" to ")) +
           hourName(past ? hour : hour + 1);
}

QString german(int hour, int minute, bool h24) {
    static const std::array<const char*, 21> n{
        "",       "eins",     "zwei",     "drei",     "vier",     "fünf",     "sechs",
        "sieben", "acht",     "neun",     "zehn",     "elf",      "zwölf",    "dreizehn",
        "vierzehn", "Viertel", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig"};
    const auto hourName = [&](int h) {
        const int twelve = h % 12 == 0 ? 12 : h % 12;
        return QString::fromUtf8(n[twelve]);
    };
    if (minute == 0) {
        if (h24 && hour % 24 == 0) return QStringLiteral("Mitternacht");
        if (h24 && hour % 24 == 12) return QStringLiteral("Mittag");
        const int twelve = hour % 12 == 0 ? 12 : hour % 12;
        return (twelve == 1 ? QStringLiteral("ein") : hourName(hour)) + QStringLiteral(" Uhr");
    }
    const auto amount = [&](int count) {
        if (count % 5 == 0) return QString::fromUtf8(n[count]);
        if (count == 1) return QStringLiteral("eine Minute");
        return QString::fromUtf8(n[count]) + QStringLiteral(" Minuten");
    };
    // Minutes are counted from the nearest of the hour and the half hour, the half hour
    // belonging to the next hour: 3:25 is "fünf vor halb vier".
    const QString next = hourName(hour + 1);
    if (minute <= 20) return amount(minute) + QStringLiteral(" nach ") + hourName(hour);
    if (minute < 30) return amount(30 - minute) + QStringLiteral(" vor halb ") + next;
    if (minute == 30) return QStringLiteral("halb ") + next;
    if (minute < 40) return amount(minute - 30) + QStringLiteral(" nach halb ") + next;
    return amount(60 - minute) + QStringLiteral(" vor ") + next;
}

QString french(int hour, int minute, bool h24) {
    // Feminine forms: "une heure", "trois heures une".
    static const std::array<const char*, 35> n{
        "",          "une",           "deux",         "trois",       "quatre",
        "cinq",      "six",           "sept",         "huit",        "neuf",
        "dix",       "onze",          "douze",        "treize",      "quatorze",
        "quinze",    "seize",         "dix-sept",     "dix-huit",    "dix-neuf",
        "vingt",     "vingt et une",  "vingt-deux",   "vingt-trois", "vingt-quatre",
        "vingt-cinq", "vingt-six",    "vingt-sept",   "vingt-huit",  "vingt-neuf",
        "trente",    "trente et une", "trente-deux",  "trente-trois", "trente-quatre"};
    // Returns the hour's name and whether it is one of the masculine "midi" and "minuit".
    const auto hourName = [&](int h, bool& noonOrMidnight) -> QString {
        noonOrMidnight = h24 && h % 12 == 0;
        if (noonOrMidnight) return h % 24 == 0 ? QStringLiteral("minuit") : QStringLiteral("midi");
        const int twelve = h % 12 == 0 ? 12 : h % 12;
        return QString::fromUtf8(n[twelve]) +
               (twelve == 1 ? QStringLiteral(" heure") : QStringLiteral(" heures"));
    };
    bool named = false;
    if (minute <= 34) {
        const QString h = hourName(hour, named);
        if (minute == 0) return h;
        if (minute == 15) return h + QStringLiteral(" et quart");
        if (minute == 30) return h + (named ? QStringLiteral(" et demi") : QStringLiteral(" et demie"));
        return h + ' ' + QString::fromUtf8(n[minute]);
    }
    const QString h = hourName(hour + 1, named);
    if (minute == 45) return h + QStringLiteral(" moins le quart");
    return h + QStringLiteral(" moins ") + QString::fromUtf8(n[60 - minute]);
}

} // namespace

QString timeInWords(const QString& language, int hour, int minute, bool twentyFourHour) {
    if (language == QLatin1String("de")) return german(hour, minute, twentyFourHour);
    if (language == QLatin1String("fr")) return french(hour, minute, twentyFourHour);
    return english(hour, minute, twentyFourHour);
}

} // namespace words
