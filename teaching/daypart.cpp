/*
 * Finds the part of the day a time belongs to and writes times in 12-hour and 24-hour form for
 * English, German and French. boundsOf holds the table from which both the list of parts and the
 * lookup are taken, so the two cannot name different parts. The functions that take a time reduce
 * it to one day with a remainder, which wraps 1440 to 0 but leaves a negative time negative, so
 * callers pass times from 0 up. A language other than de and fr is treated as English.
 */
#include "teaching/daypart.h"

#include "clock/timewords.h"

#include <QCoreApplication>

namespace teaching {
namespace {

struct Bound {
    int from; // minutes past midnight
    DayPart part;
};

// Each table must rise by from and end with the part that runs on over midnight, since dayPartOf
// relies on both. The tables are static, so the reference stays valid after the call.
const std::vector<Bound>& boundsOf(const QString& language) {
    static const std::vector<Bound> four{{5 * 60, DayPart::Morning},
                                         {12 * 60, DayPart::Afternoon},
                                         {18 * 60, DayPart::Evening},
                                         {22 * 60, DayPart::Night}};
    static const std::vector<Bound> six{{5 * 60, DayPart::Morning},  {9 * 60, DayPart::LateMorning},
                                        {12 * 60, DayPart::Midday},  {14 * 60, DayPart::Afternoon},
                                        {18 * 60, DayPart::Evening}, {22 * 60, DayPart::Night}};
    return language == QLatin1String("de") ? six : four;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The French 12-hour time: midi and minuit by name, then "du matin", "de l'après-midi",
// "du soir" as French children say them (the small hours too are "du matin").
QString frenchTwelveHour(int hour, int minute) {
    // Both twelves are handled first because hour % 12 below would make them 0.
    if (hour == 0 || hour == 12) {
        // As children say it: "midi et demie", "minuit vingt", never "midi 30".
        const QString name = hour == 0 ? QStringLiteral("minuit") : QStringLiteral("midi");
        if (minute == 0) return name;
        if (minute == 15) return name + QStringLiteral(" et quart");
        if (minute == 30) return name + QStringLiteral(" et demie");
        return name + QLatin1Char(' ') + words::numberInWords(QStringLiteral("fr"), minute);
    }
    const QString time = words::writtenTime(QStringLiteral("fr"), hour % 12, minute);
    if (hour < 12) return time + QStringLiteral(" du matin");
    return time + (hour < 18 ? QStringLiteral(" de l'après-midi") : QStringLiteral(" du soir"));
}

} // namespace

std::vector<DayPart> dayPartsOf(const QString& language) {
    std::vector<DayPart> parts;
    for (const Bound& b : boundsOf(language))
        parts.push_back(b.part);
    return parts;
}

DayPart dayPartOf(int time, const QString& language) {
    const std::vector<Bound>& bounds = boundsOf(language);
    const int t = time % kDay;
    DayPart part = bounds.back().part; // the night runs on past midnight
    // There is no early exit: the last bound reached wins. In German 780 passes 300, 540 and 720
    // and gives Midday; 180 passes none and keeps Night.
    for (const Bound& b : bounds)
        if (t >= b.from) part = b.part;
    return part;
}

QString dayPartText(DayPart part) {
    switch (part) {
    case DayPart::Night:
        return QCoreApplication::translate("teaching", "at night");
    case DayPart::Morning:
        return QCoreApplication::translate("teaching", "in the morning");
    case DayPart::LateMorning:
        return QCoreApplication::translate("teaching", "late in the morning");
    case DayPart::Midday:
        return QCoreApplication::translate("teaching", "around noon");
    case DayPart::Afternoon:
        return QCoreApplication::translate("teaching", "in the afternoon");
    case DayPart::Evening:
        return QCoreApplication::translate("teaching", "in the evening");
    }
    return {};
}

QString twelveHourText(const QString& language, int time) {
    const int t = time % kDay, hour = t / 60, minute = t % 60;
    // Hours 0 and 12 are both shown as 12, and 13 as 1.
    const int onDial = hour % 12 == 0 ? 12 : hour % 12;
    if (language == QLatin1String("fr")) return frenchTwelveHour(hour, minute);
    if (language == QLatin1String("de")) {
        if (t == 0) return QStringLiteral("Mitternacht");
        // Indexed by the value of DayPart, so the order must be that of the enum: 1170 gives
        // Evening, value 5, and so "abends".
        static const char* const said[] = {"nachts",  "morgens",     "vormittags",
                                           "mittags", "nachmittags", "abends"};
        return words::writtenTime(language, onDial, minute) + QLatin1Char(' ') +
               QLatin1String(said[int(dayPartOf(t, language))]);
    }
    if (t == 0) return QStringLiteral("12 midnight");
    if (t == kNoon) return QStringLiteral("12 noon");
    return words::writtenTime(language, onDial, minute) +
           (beforeNoon(t) ? QStringLiteral(" a.m.") : QStringLiteral(" p.m."));
}

QString sentence(QString text) {
    // "It is %1." filled with 7:30 p.m. would end in two full stops and loses one here; texts
    // without such a pair pass unchanged.
    return text.replace(QStringLiteral(" a.m.."), QStringLiteral(" a.m."))
        .replace(QStringLiteral(" p.m.."), QStringLiteral(" p.m."));
}

QString twentyFourText(const QString& language, int time) {
    const int t = time % kDay, hour = t / 60, minute = t % 60;
    // The no-break space keeps number and unit on one line. French pads only the minutes: 545
    // becomes 9 h 05, but 09:05 Uhr in German.
    if (language == QLatin1String("de"))
        return QStringLiteral("%1:%2\u00a0Uhr").arg(twoDigits(hour), twoDigits(minute));
    if (language == QLatin1String("fr"))
        return minute == 0 ? QStringLiteral("%1\u00a0h").arg(hour)
                           : QStringLiteral("%1\u00a0h\u00a0%2").arg(hour).arg(twoDigits(minute));
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute);
}

} // namespace teaching
