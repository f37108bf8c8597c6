// The parts of the day as the schools of each language name them, and times of the whole day
// written with them, in the 12-hour and the 24-hour way. Times in minutes past midnight (0 to
// 1439); languages "en", "de" or "fr".
//
// English and French name four parts: the morning from 5:00, the afternoon from noon, the
// evening from 18:00, the night from 22:00. German names six: "morgens" from 5:00,
// "vormittags" from 9:00, "mittags" from noon, "nachmittags" from 14:00, "abends" from 18:00,
// "nachts" from 22:00. Noon (12:00) and midnight (0:00) are named where a time is written.
#pragma once

#include <QString>
#include <vector>

namespace teaching {

inline constexpr int kDay = 24 * 60;
inline constexpr int kNoon = 12 * 60;

enum class DayPart { Night = 0, Morning, LateMorning, Midday, Afternoon, Evening };

// The parts a language names, from the morning on.
std::vector<DayPart> dayPartsOf(const QString& language);
DayPart dayPartOf(int time, const QString& language);
// The part as it ends "It is ...": "in the morning", "nachmittags", "le soir".
QString dayPartText(DayPart part);

// Before noon: a.m. in English.
inline bool beforeNoon(int time) {
    return time % kDay < kNoon;
}
// The same time in the other half of the day.
inline int otherHalf(int time) {
    return (time + kNoon) % kDay;
}

// "7:30 p.m.", "12 noon", "12 midnight"; "7:30 Uhr abends", "12 Uhr mittags", "Mitternacht";
// "7 h 30 du soir", "midi", "minuit 30".
QString twelveHourText(const QString& language, int time);
// A sentence with a time in it, its one full stop kept where "a.m." or "p.m." ends it.
QString sentence(QString text);
// "19:30", "00:30"; "19:30 Uhr"; "19 h 30", "0 h 30".
QString twentyFourText(const QString& language, int time);

} // namespace teaching
