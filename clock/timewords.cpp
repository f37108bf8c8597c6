#include "clock/timewords.h"

#include <algorithm>
#include <array>

namespace words {
namespace {

// Words are the program's own in each language, not translations of the English phrase: the
// languages count past and to the hour differently.

constexpr auto twelveHour = TimeOfDay::twelveHour;

// 0 to 60.
QString englishNumber(int n) {
    static const std::array<const char*, 20> units{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const std::array<const char*, 7> tens{"",      "",      "twenty", "thirty",
                                                 "forty", "fifty", "sixty"};
    if (n < 20) return QString::fromLatin1(units[n]);
    const QString ten = QString::fromLatin1(tens[n / 10]);
    return n % 10 == 0 ? ten : ten + '-' + QString::fromLatin1(units[n % 10]);
}

// The same on both dials: minutes past the hour up to the half, then to the next hour, with
// "minutes" unless they are a multiple of five ("twenty-five to four", "twenty-four minutes to
// four"). Only the 24-hour dial can say "noon" and "midnight".
QString english(int hour, int minute, bool h24) {
    const auto hourName = [](int h) { return englishNumber(twelveHour(h)); };
    if (minute == 0) {
        if (h24 && hour == 0) return QStringLiteral("midnight");
        if (h24 && hour == 12) return QStringLiteral("noon");
        return hourName(hour) + QStringLiteral(" o'clock");
    }
    if (minute == 30) return QStringLiteral("half past ") + hourName(hour);
    const bool past = minute < 30;
    const int count = past ? minute : 60 - minute;
    QString amount = count == 15 ? QStringLiteral("quarter") : englishNumber(count);
    if (count % 5 != 0)
        amount += count == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes");
    return amount + (past ? QStringLiteral(" past ") : QStringLiteral(" to ")) +
           hourName(past ? hour : hour + 1);
}

// 0 to 60 as counted: "eins", "einundzwanzig".
QString germanNumber(int n) {
    static const std::array<const char*, 20> units{
        "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
        "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
        "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const std::array<const char*, 7> tens{"",        "",        "zwanzig", "dreißig",
                                                 "vierzig", "fünfzig", "sechzig"};
    if (n < 20) return QString::fromUtf8(units[n]);
    const QString ten = QString::fromUtf8(tens[n / 10]);
    const int unit = n % 10;
    if (unit == 0) return ten;
    return (unit == 1 ? QStringLiteral("ein") : QString::fromUtf8(units[unit])) +
           QStringLiteral("und") + ten;
}

// On the 12-hour dial as children learn it: five-minute steps from the hour and from the half
// hour, which belongs to the next hour ("Viertel nach drei", "fünf vor halb vier", "halb vier",
// "fünf nach halb vier", "Viertel vor vier", not the regional "dreiviertel vier"); other minutes
// as the digits read ("drei Uhr einundzwanzig"). The 24-hour dial reads like a timetable
// ("dreizehn Uhr fünfzehn"), 0:00 as "null Uhr" rather than "Mitternacht", so that "null Uhr
// fünf" follows on.
QString german(int hour, int minute, bool h24) {
    const int h = h24 ? hour : twelveHour(hour);
    // "ein Uhr", but "fünf nach eins".
    const QString oClock =
        (h == 1 ? QStringLiteral("ein") : germanNumber(h)) + QStringLiteral(" Uhr");
    if (minute == 0) return oClock;
    if (h24 || minute % 5 != 0) return oClock + ' ' + germanNumber(minute);
    const QString next = germanNumber(h % 12 + 1);
    const auto step = [](int m) { return m == 15 ? QStringLiteral("Viertel") : germanNumber(m); };
    if (minute <= 20) return step(minute) + QStringLiteral(" nach ") + germanNumber(h);
    if (minute == 25) return QStringLiteral("fünf vor halb ") + next;
    if (minute == 30) return QStringLiteral("halb ") + next;
    if (minute == 35) return QStringLiteral("fünf nach halb ") + next;
    return step(60 - minute) + QStringLiteral(" vor ") + next;
}

// 0 to 60, feminine as "heure" and "minute" are: "une", "vingt et une".
QString frenchNumber(int n) {
    static const std::array<const char*, 17> units{
        "zéro", "une", "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
        "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};
    static const std::array<const char*, 7> tens{"",         "dix",       "vingt",   "trente",
                                                 "quarante", "cinquante", "soixante"};
    if (n <= 16) return QString::fromUtf8(units[n]);
    const QString ten = QString::fromUtf8(tens[n / 10]);
    const int unit = n % 10;
    if (unit == 0) return ten;
    if (unit == 1) return ten + QStringLiteral(" et une");
    return ten + '-' + QString::fromUtf8(units[unit]);
}

// On the 12-hour dial, forwards up to the half hour ("trois heures vingt-cinq", "et quart", "et
// demie"), then the five-minute steps back from the next hour ("quatre heures moins vingt-cinq",
// "moins le quart"); other minutes after the half go on forwards ("trois heures trente-six").
// Its twelve is "midi", which takes "et demi". The 24-hour dial reads like a timetable, always
// forwards ("treize heures quarante-cinq"), its 0 and 12 being "minuit" and "midi".
QString french(int hour, int minute, bool h24) {
    const auto hourName = [h24](int h) {
        h = h24 ? h % 24 : twelveHour(h);
        if (h == 0) return QStringLiteral("minuit");
        if (h == 12) return QStringLiteral("midi");
        return frenchNumber(h) + (h == 1 ? QStringLiteral(" heure") : QStringLiteral(" heures"));
    };
    const QString now = hourName(hour);
    if (minute == 0) return now;
    if (h24) return now + ' ' + frenchNumber(minute);
    if (minute == 15) return now + QStringLiteral(" et quart");
    if (minute == 30)
        return now +
               (twelveHour(hour) == 12 ? QStringLiteral(" et demi") : QStringLiteral(" et demie"));
    if (minute < 30 || minute % 5 != 0) return now + ' ' + frenchNumber(minute);
    return hourName(hour + 1) + (minute == 45
                                     ? QStringLiteral(" moins le quart")
                                     : QStringLiteral(" moins ") + frenchNumber(60 - minute));
}

} // namespace

QString timeInWords(const QString& language, int hour, int minute, bool twentyFourHour) {
    hour = (hour % 24 + 24) % 24;
    minute = std::clamp(minute, 0, 59);
    if (language == QLatin1String("de")) return german(hour, minute, twentyFourHour);
    if (language == QLatin1String("fr")) return french(hour, minute, twentyFourHour);
    return english(hour, minute, twentyFourHour);
}

QString timeInWords(const QString& language, TimeOfDay time) {
    return timeInWords(language, time.minutes() / 60, time.minute(), time.twentyFourHour());
}

QString numberInWords(const QString& language, int n) {
    if (n < 0 || n > 60) return QString::number(n);
    if (language == QLatin1String("de")) return germanNumber(n);
    if (language == QLatin1String("fr")) return frenchNumber(n);
    return englishNumber(n);
}

QString writtenTime(const QString& language, int hour, int minute) {
    const QString minutes = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    // No-break spaces: a sentence that wraps keeps the time on one line.
    if (language == QLatin1String("de"))
        return minute == 0 ? QStringLiteral("%1\u00a0Uhr").arg(hour)
                           : QStringLiteral("%1:%2\u00a0Uhr").arg(hour).arg(minutes);
    if (language == QLatin1String("fr"))
        return minute == 0 ? QStringLiteral("%1\u00a0h").arg(hour)
                           : QStringLiteral("%1\u00a0h\u00a0%2").arg(hour).arg(minutes);
    return QStringLiteral("%1:%2").arg(hour).arg(minutes);
}

QString timeHint(const QString& language) {
    QString hint = writtenTime(language, 1, 23);
    for (QChar& c : hint)
        if (c.isDigit()) c = QLatin1Char('?');
    return hint;
}

} // namespace words
