/*
 * Chooses the short lesson for a wrong answer about times of the whole day or time facts, and
 * names the mistake. dayLesson branches on the kind of exercise first and on the mistake second;
 * an empty result leaves the explaining to other lessons. DayTime and TimeFacts have a text for
 * every mistake but Right, while the two 24-hour kinds leave some out. dayMistakeName also helps
 * to decide, for ToTwentyFour, which mistakes are explained here.
 */
#include "teaching/daylessons.h"

#include "teaching/daypart.h"
#include "teaching/timefacts.h"
#include "teaching/wholeday.h"

#include <QCoreApplication>

namespace teaching {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("teaching", text);
}

QString hourText(int hour) {
    return QString::number(hour);
}

// The sum for TenNotTwelve and HourAsOnDial suits hours from 13 on: 1170 minutes is hour 19 and
// gives 7 + 12 = 19, with 19:30 to write in English. An hour below 12 would make the first number
// negative, so the diagnosis must keep these two for times after noon.
QString twentyFourLesson(Mistake mistake, int time) {
    const QString language = spokenLanguage();
    const QString right = twentyFourText(language, time);
    const int hour = time / 60;
    switch (mistake) {
    case Mistake::TenNotTwelve:
    case Mistake::HourAsOnDial:
        return tr("After noon, the 24-hour clock counts on past 12: add 12 to the hour, "
                  "%1 + 12 = %2. Write %3.")
            .arg(hourText(hour - 12), hourText(hour), right);
    case Mistake::MidnightAsTwelve:
        return tr("Just after midnight a new day begins, and the 24-hour clock starts again at "
                  "00. Write %1.")
            .arg(right);
    case Mistake::MidnightAsTwentyFour:
        return tr("At midnight a new day begins: the 24-hour clock shows 00:00, not 24:00. "
                  "Write %1.")
            .arg(right);
    case Mistake::NoonAsMidnight:
        return tr("Just after noon it is daytime, not night: the hours after noon start at 12. "
                  "Write %1.")
            .arg(right);
    case Mistake::AmPmSwapped:
        return tr("In the morning the hour stays as the clock shows it. Add 12 only after noon. "
                  "Write %1.")
            .arg(right);
    // Takes Wrong and HourOffByOne, and also named mistakes that have no case above.
    default:
        return tr("Look at the short hand for the hour, and at the picture: before noon or "
                  "after? After noon, add 12 to the hour.");
    }
}

QString dayTimeLesson(const Diagnosis& d, const Exercise& e) {
    const QString language = spokenLanguage();
    switch (d.mistake) {
    case Mistake::AmPmSwapped:
        return tr("Look at the picture: is it before noon or after? a.m. is from midnight to "
                  "noon, p.m. from noon to midnight.");
    case Mistake::NoonAsMidnight: // "before noon or after" says nothing at twelve itself
        // The remainder tells the two twelves apart: 0 is midnight, 720 is noon. Any time other
        // than midnight gets the noon text, so the mistake must be given at twelve only, as
        // DayTime::check does.
        return e.time % (24 * 60) == 0
                   ? tr("Look at the picture: it is night. Twelve o'clock in the night is "
                        "midnight.")
                   : tr("Look at the picture: it is the middle of the day. Twelve o'clock in the "
                        "day is noon.");
    // The choice between 12-hour and 24-hour time has to match givenTime in DayTime's code, which
    // words the question.
    case Mistake::WrongPartOfDay:
        // The time as the question gave it.
        return sentence(tr("Not quite: %1 is %2.")
                            .arg(language == QLatin1String("en") ? twelveHourText(language, e.time)
                                                                 : twentyFourText(language, e.time),
                                 dayPartText(dayPartOf(e.time, language))));
    case Mistake::HourOffByOne:
        return tr("Look at the short hand: the last number it has passed is the hour.");
    default:
        return tr("Look at the clock for the time, and at the picture for the part of the day.");
    }
}

QString factLesson(const Diagnosis& d) {
    switch (d.mistake) {
    case Mistake::HundredNotSixty:
        return tr("Time is not counted in hundreds: an hour has 60 minutes, and a minute has 60 "
                  "seconds. Half an hour is 30 minutes, a quarter of an hour 15.");
    case Mistake::HalfDayNotDay:
        return tr("The short hand goes round the clock twice in a day: 12 hours until noon and "
                  "12 more until midnight. 12 + 12 = 24.");
    case Mistake::OtherFact:
        return tr("That number goes with another question. Read it again: minutes, hours, days "
                  "or seconds?");
    default:
        // An over of 0 counts as too few.
        return d.over > 0 ? tr("Not quite: that is too many.") : tr("Not quite: that is too few.");
    }
}

} // namespace

QString dayLesson(const Diagnosis& d, const Exercise& e) {
    if (d.mistake == Mistake::Right) return {};
    switch (e.kind) {
    case TaskKind::DayTime:
        return dayTimeLesson(d, e);
    case TaskKind::TimeFacts:
        return factLesson(d);
    // Wrong and HourOffByOne have no name in dayMistakeName, so they are let through one by one;
    // any other nameless mistake returns empty. Giving a mistake a name there therefore also sends
    // it to twentyFourLesson.
    case TaskKind::ToTwentyFour:
        // With the hour right, the minutes are explained as any reading's.
        if (d.mistake != Mistake::Wrong && dayMistakeName(d.mistake).isEmpty() &&
            d.mistake != Mistake::HourOffByOne)
            return {};
        return twentyFourLesson(d.mistake, e.time);
    case TaskKind::FromTwentyFour:
        if (d.mistake != Mistake::TenNotTwelve) return {};
        // One arg call fills both places of %2: hour 19 gives 19 − 12 = 7 and a short hand at 7.
        return tr("Take 12 away from the hour, not 10: %1 − 12 = %2. The short hand goes to the "
                  "%2.")
            .arg(hourText(e.time / 60), hourText(e.time / 60 - 12));
    default:
        return {};
    }
}

QString dayMistakeName(Mistake mistake) {
    switch (mistake) {
    case Mistake::AmPmSwapped:
        return tr("a.m. and p.m.");
    case Mistake::WrongPartOfDay:
        return tr("the parts of the day");
    case Mistake::TenNotTwelve:
        return tr("adding and taking away 12, not 10");
    case Mistake::HourAsOnDial:
        return tr("the hours after noon");
    case Mistake::MidnightAsTwelve:
        return tr("the hours after midnight");
    case Mistake::MidnightAsTwentyFour:
        return tr("midnight on the 24-hour clock");
    case Mistake::NoonAsMidnight:
        return tr("noon and midnight");
    case Mistake::HundredNotSixty:
        return tr("60 minutes in an hour");
    case Mistake::HalfDayNotDay:
        return tr("24 hours in a day");
    case Mistake::OtherFact:
        return tr("the time facts");
    default:
        return {};
    }
}

} // namespace teaching
