/*
 * Turns exercises, mistakes and a round's list of mistakes into short translated sentences. The
 * methods are static and keep no state, so the same input gives the same text in a given language.
 * Clock times are written by timeText(), lengths in hours by durationText(), and the time an
 * exercise leads to comes from its answer(). The sentences are translated whole, with numbered
 * places for the values, so a translation can reorder them.
 */
#include "practice/feedback.h"

#include <algorithm>

namespace practice {

QString Feedback::timeText(int time) {
    // The minutes are padded to two digits; without that, five past three would read 3:5.
    return QStringLiteral("%1:%2").arg(hourOf(time)).arg(minuteOf(time), 2, 10, QLatin1Char('0'));
}

// Expects a positive multiple of 30, because whatever is left over after the hours counts as a
// half: 30 gives no hours and a half, 90 gives 1½, 120 gives 2.
QString Feedback::durationText(int minutes) {
    const int hours = minutes / 60;
    const bool half = minutes % 60 != 0;
    if (hours == 0) return tr("half an hour");
    if (hours == 1) return half ? tr("1½ hours") : tr("1 hour");
    return (half ? tr("%1½ hours") : tr("%1 hours")).arg(hours);
}

QString Feedback::question(const Exercise& e, const QString& inWords) {
    switch (e.kind) {
    case Kind::SetClock:
        // Both texts go in with a single arg() call, so a percent sign in the words could not be
        // taken for a place to fill.
        if (!inWords.isEmpty())
            return tr("Set the clock to %1 (%2).").arg(timeText(e.time), inWords);
        return tr("Set the clock to %1.").arg(timeText(e.time));
    case Kind::ReadClock:
        return tr("What time does the clock show?");
    case Kind::HowLong:
        // Here the child is given both times and asked for the length between them; below, the
        // start and the length are given and the end is asked.
        if (e.askMinutes) {
            if (e.unit == Unit::Hours)
                return tr("How many hours from %1 to %2?")
                    .arg(timeText(e.time), timeText(e.answer()));
            // No unit is named here, since the answer may be a mixed one such as 1½ hours.
            if (e.unit == Unit::HalfHours)
                return tr("How long is it from %1 to %2?")
                    .arg(timeText(e.time), timeText(e.answer()));
            return tr("How many minutes from %1 to %2?").arg(timeText(e.time), timeText(e.answer()));
        }
        // Past this test the length is a multiple of 30 and the unit is not minutes, which the
        // cases below rely on; 45 minutes stops here.
        if (e.unit == Unit::Minutes || e.minutes % 30 != 0)
            return tr("It is %1. What time will it be in %2 minutes? Set the clock.")
                .arg(timeText(e.time))
                .arg(e.minutes);
        // Whole sentences: the length's words change with the words around them.
        if (e.minutes == 30)
            return tr("It is %1. What time will it be in half an hour? Set the clock.")
                .arg(timeText(e.time));
        if (e.minutes == 60)
            return tr("It is %1. What time will it be in one hour? Set the clock.")
                .arg(timeText(e.time));
        if (e.minutes == 90)
            return tr("It is %1. What time will it be in an hour and a half? Set the clock.")
                .arg(timeText(e.time));
        if (e.minutes % 60 == 0)
            return tr("It is %1. What time will it be in %2 hours? Set the clock.")
                .arg(timeText(e.time))
                .arg(e.minutes / 60);
        // Left for odd half hours beyond 90 minutes: 150 is asked as 150 minutes.
        return tr("It is %1. What time will it be in %2 minutes? Set the clock.")
            .arg(timeText(e.time))
            .arg(e.minutes);
    }
    return {};
}

QString Feedback::praise() {
    return tr("Well done! That is right.");
}

// Speaks of the right time, not of what the child gave, which is not passed in. For a length of
// time that is the end time, even when the minutes were asked.
QString Feedback::explain(Mistake mistake, const Exercise& e) {
    const int time = e.answer();
    const int hour = hourOf(time), minute = minuteOf(time);
    switch (mistake) {
    case Mistake::Right:
        return praise();
    case Mistake::HandsSwapped:
        return tr("The hands are swapped. The long hand shows the minutes, the short hand shows "
                  "the hour.");
    // The next number wraps at twelve: hour 3 gives 3 and 4, hour 12 gives 12 % 12 + 1, so 12 and
    // 1.
    case Mistake::HourNotGeared:
        return tr("The short hand moves on a little as the minutes go by. At %1 it stands "
                  "between %2 and %3, not on the number.")
            .arg(timeText(time))
            .arg(hour)
            .arg(hour % 12 + 1);
    case Mistake::HourOffByOne:
        return tr("The short hand is one hour off. At %1 the hour is %2: the last number the "
                  "short hand has passed.")
            .arg(timeText(time))
            .arg(hour);
    case Mistake::MinutesAsNumber:
        if (e.kind == Kind::HowLong)
            return tr("Count the minutes in fives: from one number to the next is five minutes.");
        // Minute 20 lies on a number, so the child hears that the 4 means 20 minutes; minute 17
        // lies between numbers and gets the little marks below.
        if (minute % 5 == 0)
            return tr("The long hand points at %1. Count in fives: the %1 means %2 minutes.")
                .arg(minute / 5)
                .arg(minute);
        return tr("Each number on the clock is five minutes. For %1 minutes, count %1 little "
                  "marks from the 12.")
            .arg(minute);
    case Mistake::AcrossTheHour:
        return tr("Count on to the o'clock first, and then on past it.");
    case Mistake::Close:
        return tr("Nearly! Count the little marks again: it is a few minutes off.");
    // Leaves the switch for the general advice after it, as no particular slip was recognised.
    case Mistake::Wrong:
        break;
    }
    return tr("Not quite. Look at the short hand for the hour, then at the long hand for the "
              "minutes.");
}

QString Feedback::rightAnswer(const Exercise& e) {
    if (e.kind == Kind::HowLong && e.askMinutes) {
        // A length asked in hours or half hours is answered in the same words: 90 minutes becomes
        // 1½ hours, not a count of minutes.
        if (e.unit != Unit::Minutes) return tr("It takes %1.").arg(durationText(e.minutes));
        return tr("It is %1 minutes.").arg(e.minutes);
    }
    // Reading, the dark hands are the right ones; the light ones are what the child read.
    if (e.kind == Kind::ReadClock) return tr("The clock shows %1.").arg(timeText(e.time));
    return tr("It is %1. Look at the light hands.").arg(timeText(e.answer()));
}

// The names are fragments without a capital or full stop, because practiseNext() sets them inside
// its own sentence. Right has no name and gives an empty string.
QString Feedback::mistakeName(Mistake mistake) {
    switch (mistake) {
    case Mistake::HandsSwapped: return tr("hands swapped");
    case Mistake::HourNotGeared: return tr("the short hand between the numbers");
    case Mistake::HourOffByOne: return tr("the hour one off");
    case Mistake::MinutesAsNumber: return tr("counting minutes in fives");
    case Mistake::AcrossTheHour: return tr("counting on past the hour");
    case Mistake::Close: return tr("a few minutes off");
    case Mistake::Wrong: return tr("other times");
    case Mistake::Right: break;
    }
    return {};
}

QString Feedback::practiseNext(const std::vector<Mistake>& mistakes) {
    if (mistakes.empty()) return tr("No mistakes at all!");
    // A mistake without a name of its own says nothing a child can practise.
    Mistake most = Mistake::Wrong;
    // Stays 0 when no named mistake turns up, which is how the end of the method tells that case
    // apart.
    long times = 0;
    for (Mistake m : mistakes) {
        if (m == Mistake::Wrong || m == Mistake::Right) continue;
        // Counts through the whole list again for each entry, which is cheap for one round's few
        // mistakes.
        const long n = std::count(mistakes.begin(), mistakes.end(), m);
        // Strictly greater, so a tie keeps the mistake met first: swapped, close, close, swapped
        // counts two of each and names the swapped hands.
        if (n > times) {
            most = m;
            times = n;
        }
    }
    // Reached with a list that holds nothing but unnamed mistakes; an empty list has already
    // returned above.
    if (times == 0) return tr("Good try! Let's play one more round.");
    return tr("To practise: %1.").arg(mistakeName(most));
}

// Without a default case, a compiler that warns of unhandled enumerators points here when a kind
// is added; until it has a name, its text is empty.
QString Feedback::kindName(Kind kind) {
    switch (kind) {
    case Kind::SetClock: return tr("Set the clock");
    case Kind::ReadClock: return tr("Read the clock");
    case Kind::HowLong: return tr("How long?");
    }
    return {};
}

QString Feedback::levelName(Level level) {
    switch (level) {
    case Level::OClock: return tr("O'clock");
    case Level::HalfPast: return tr("Half past");
    case Level::Quarters: return tr("Quarter hours");
    case Level::FiveMinutes: return tr("Five minutes");
    case Level::AnyMinute: return tr("Any minute");
    }
    return {};
}

} // namespace practice
