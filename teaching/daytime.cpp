/*
 * Sets two kinds of question about a time of the whole day: reading it from a face with a picture,
 * or naming its part of the day. e.askPart, set in fill, decides which one, and question, dialFor,
 * choiceText, check and rightAnswer all follow it. It also decides what the numbers in e.choices
 * mean: DayPart values or minutes past midnight. fill reads e.time, so the time must be set before
 * it runs.
 */
#include "teaching/daytime.h"

#include "teaching/daypart.h"
#include "teaching/paper.h"
#include "teaching/wholeday.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace teaching {
namespace {

// The time to say the part of the day for: as English children learn it with a.m. and p.m.,
// as German and French children with the 24-hour clock.
QString givenTime(const QString& language, int time) {
    return language == QLatin1String("en") ? twelveHourText(language, time)
                                           : twentyFourText(language, time);
}

// With four parts first is 0, so all are offered. German has six: Midday, at place 2, gives first
// 1 and so LateMorning to Evening; Night, at place 5, is held to first 2. The clamp needs a
// language with at least four parts.
std::array<int, 4> partChoices(DayPart right, const QString& language) {
    const std::vector<DayPart> parts = dayPartsOf(language);
    const auto n = int(parts.size());
    const int at = int(std::find(parts.begin(), parts.end(), right) - parts.begin());
    // Four parts running through the right one, in the day's order.
    const int first = std::clamp(at - 1, 0, n - 4);
    std::array<int, 4> out{};
    for (int k = 0; k < 4; ++k)
        out[k] = int(parts[(first + k) % n]);
    return out;
}

} // namespace

QString DayTime::name() const {
    return QCoreApplication::translate("teaching", "Times of day");
}

std::vector<int> DayTime::itemsOf(Level level) const {
    return dayTimesOf(level);
}

void DayTime::fill(Exercise& e, Level, int index, platform::Random& random) const {
    e.offersChoices = true;
    // Odd items ask for the part of the day, except at noon and midnight, which always ask for the
    // time.
    e.askPart = index % 2 == 1 && e.time % (kDay / 2) != 0;
    if (e.askPart) {
        e.choices = partChoices(dayPartOf(e.time, spokenLanguage()), spokenLanguage());
        return;
    }
    // At 1170 the options are 1170, 450, 1230 and 1110. Adding kDay before taking the hour off
    // keeps an early time from going negative: 30 gives 1410, which is 23:30.
    std::vector<int> options{e.time, otherHalf(e.time), (e.time + 60) % kDay,
                             (e.time + kDay - 60) % kDay};
    for (int& slot : e.choices)
        slot = pickFrom(options, random);
}

QString DayTime::question(const Exercise& e, bool) const {
    if (e.askPart)
        return sentence(QCoreApplication::translate("teaching", "It is %1. When is that?")
                            .arg(givenTime(spokenLanguage(), e.time)));
    return QCoreApplication::translate("teaching",
                                       "Look at the clock and the picture. What time is it?");
}

// The picture would show the very part being asked for, so it is left out then.
DialSetUp DayTime::dialFor(const Exercise& e) const {
    return DialSetUp{.hands = handsOf(e.time), .dayPicture = !e.askPart};
}

QString DayTime::choiceText(const Exercise& e, int choice) const {
    const int value = e.choices[choice];
    return e.askPart ? dayPartText(DayPart(value)) : twelveHourText(spokenLanguage(), value);
}

Diagnosis DayTime::check(const Exercise& e, const Given& given) const {
    const int picked = given.minutes;
    if (e.askPart) {
        const int right = int(dayPartOf(e.time, spokenLanguage()));
        if (picked == right) return {};
        return {Mistake::WrongPartOfDay, picked > right ? 1 : -1};
    }
    if (picked == e.time) return {};
    // Tested before the minutes, because the other half of the day shares them and would otherwise
    // count as HourOffByOne. The second value is 1 when the pick is the later of the two times.
    if (picked == otherHalf(e.time))
        return {e.time % (kDay / 2) == 0 ? Mistake::NoonAsMidnight : Mistake::AmPmSwapped,
                beforeNoon(e.time) ? 1 : -1};
    if (picked % 60 == e.time % 60) return {Mistake::HourOffByOne, 0};
    return {Mistake::Wrong, 0};
}

QString DayTime::rightAnswer(const Exercise& e) const {
    const QString language = spokenLanguage();
    if (e.askPart)
        return QCoreApplication::translate("teaching", "%1 is %2.")
            .arg(givenTime(language, e.time), dayPartText(dayPartOf(e.time, language)));
    return sentence(
        QCoreApplication::translate("teaching", "It is %1.").arg(twelveHourText(language, e.time)));
}

QString DayTime::instruction(Level) const {
    return QCoreApplication::translate(
        "teaching", "Look at the picture and write the time with a.m. or p.m. under each clock.");
}

QString DayTime::keyText(int time, int, Level, const QString& language) const {
    return twelveHourText(language, time);
}

void DayTime::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time, int) const {
    paintFaceAndDay(p, paper, cell, time);
}

} // namespace teaching
