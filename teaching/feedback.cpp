/*
 * Words what the child reads: questions, praise, explanations of a wrong answer and the closing
 * line of a round. An explanation starts in explain, which asks the day lesson first, then gathers
 * facts about the answer into a Case and tries the lessons for the answer's form. What they leave
 * untold goes to a switch on the mistake, and at last to a general "Not quite". An empty string
 * means "nothing to say here" all along that path, so the order of the tests decides which text
 * wins. Nothing is kept between calls.
 */
#include "teaching/feedback.h"

#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/daylessons.h"
#include "teaching/lesson.h"
#include "teaching/task.h"

#include <algorithm>

namespace teaching {

// The language is asked for at each call, and the wording is left to writtenTime. Texts that name
// a time go through here, so that a question and its explanation write it alike.
QString Feedback::timeText(int time) {
    const TimeOfDay t(time);
    return words::writtenTime(platform::programLanguage(), t.hour(), t.minute());
}

// Has no language in it, unlike timeText, so it suits what is typed rather than what is read in a
// sentence.
QString Feedback::typedTime(int time) {
    return TimeOfDay(time).text();
}

// Expects a positive multiple of 30. 30 gives no whole hour and has words of its own; 60 gives "1
// hour", 90 gives 1 hour with a remainder, so "1½ hours".
QString Feedback::durationText(int minutes) {
    const int hours = minutes / 60;
    // The remainder is only tested, not measured: whatever is left over is said as a half.
    const bool half = minutes % 60 != 0;
    if (hours == 0) return tr("half an hour");
    // The whole hours alone are passed as %n, so they choose the plural form of the translation,
    // with or without the half.
    return half ? tr("%n½ hour(s)", nullptr, hours) : tr("%n hour(s)", nullptr, hours);
}

// The words are an extra in brackets; left out, they must take their brackets with them, hence two
// whole sentences instead of one with a gap.
QString Feedback::setTheClock(int time, const QString& inWords) {
    if (!inWords.isEmpty()) return tr("Set the clock to %1 (%2).").arg(timeText(time), inWords);
    return tr("Set the clock to %1.").arg(timeText(time));
}

QString Feedback::whatTimeIsIt() {
    return tr("What time does the clock show?");
}

QString Feedback::howLong(const Exercise& e) {
    // Asked for the length, the child is told the start and the end, which is e.answer().
    // Otherwise the start and the length are told, and the end is what to set on the clock.
    if (e.askMinutes) {
        if (e.unit == Unit::Hours)
            return tr("How many hours from %1 to %2?").arg(timeText(e.time), timeText(e.answer()));
        // A half hour may be part of the answer here, so the question does not ask for a number of
        // hours.
        if (e.unit == Unit::HalfHours)
            return tr("How long is it from %1 to %2?").arg(timeText(e.time), timeText(e.answer()));
        return tr("How many minutes from %1 to %2?").arg(timeText(e.time), timeText(e.answer()));
    }
    // Sixty minutes are said as an hour, in every unit.
    if ((e.unit == Unit::Minutes && e.minutes != 60) || e.minutes % 30 != 0)
        return tr("It is %1. What time will it be in %n minute(s)? Set the clock.", nullptr,
                  e.minutes)
            .arg(timeText(e.time));
    // Whole sentences: the length's words change with the words around them.
    if (e.minutes == 30)
        return tr("It is %1. What time will it be in half an hour? Set the clock.")
            .arg(timeText(e.time));
    // Minutes as a unit has returned above for all lengths but 60, so 90 gets these words only
    // when the unit is hours or half hours.
    if (e.minutes == 90)
        return tr("It is %1. What time will it be in an hour and a half? Set the clock.")
            .arg(timeText(e.time));
    // Whole hours: 120 passes 2 as %n. tr puts %n in first, and arg then fills %1 with the time.
    if (e.minutes % 60 == 0)
        return tr("It is %1. What time will it be in %n hour(s)? Set the clock.", nullptr,
                  e.minutes / 60)
            .arg(timeText(e.time));
    // What is left are half hours beyond 90 minutes, such as 150, which have no sentence of their
    // own and are said in minutes.
    return tr("It is %1. What time will it be in %n minute(s)? Set the clock.", nullptr, e.minutes)
        .arg(timeText(e.time));
}

QString Feedback::praise() {
    return tr("Well done! That is right.");
}

// Gives a phrase, not a sentence, for the callers to set into theirs. The short hand creeps on
// with the minutes, so the minute chooses the words: 8:10 is "a little past the 8", 8:35 "about
// halfway between the 8 and the 9", 8:40 "nearly at the 9".
QString Feedback::shortHandPlace(int time) {
    const TimeOfDay t(time);
    // The number after the hour has to be brought back onto the dial, as 12 is followed by 1.
    const int hour = t.hour(), next = TimeOfDay::twelveHour(hour + 1), minute = t.minute();
    //: Where the short hand stands, after "it should be" or "it is".
    if (minute == 0) return tr("on the %1").arg(hour);
    if (minute <= 22) return tr("a little past the %1").arg(hour);
    // Exactly 30 must be tested before the wider range below, which would call it "about halfway".
    // That range then serves 23 to 29 and 31 to 37.
    if (minute == 30) return tr("halfway between the %1 and the %2").arg(hour).arg(next);
    if (minute <= 37) return tr("about halfway between the %1 and the %2").arg(hour).arg(next);
    return tr("nearly at the %1").arg(next);
}

namespace {

// Joins whole sentences, each translated by itself, so neither may depend on the grammar of the
// other.
QString then(const QString& first, const QString& second) {
    return first + QLatin1Char(' ') + second;
}

// At these times the long hand points straight at the 12, 3, 6 or 9.
bool quarterOrHour(TimeOfDay t) {
    const TimeType type = t.type();
    return type == TimeType::OClock || type == TimeType::QuarterPast ||
           type == TimeType::HalfPast || type == TimeType::QuarterTo;
}

} // namespace

// What an explanation is about: the answer's form and time, and which way the child was off.
struct Feedback::Case {
    Form form;
    // All of these describe the right answer, not what the child gave; hour and minute are taken
    // from time.
    int time, hour, minute;
    // Only the direction is kept, not by how much. An error with no direction (0) counts as not
    // over.
    bool over;
    QString place;        // where the short hand belongs
    // A whole sentence that begins with "Then", so it must follow another one, never open an
    // explanation.
    QString longHandNext; // what to do with the long hand once the short one is right
};

// Each text names the hand to look at or move, and which way: a child can act on it.
QString Feedback::explain(const Diagnosis& d, const Exercise& e) {
    // Comes before everything else, so a mistake with a day lesson never reaches the texts for the
    // ordinary dial.
    if (const QString own = dayLesson(d, e); !own.isEmpty()) return own;
    // For a "How long?" exercise this is the end of the length, even when the child was asked for
    // the length itself.
    const int time = e.answer();
    const TimeOfDay t(time);
    const int minute = t.minute();
    const Form form = taskOf(e.kind).formOf(e);
    // The values must stand in the order of the fields of Case.
    const Case c{form, time, t.hour(), minute, d.over > 0, shortHandPlace(time),
                 // On the hour and the quarters the long hand has a number of its own to go to;
                 // between them the child counts.
                 quarterOrHour(t)
                     ? tr("Then put the long hand on the %1.").arg(t.minuteNumber())
                     : tr("Then count the minutes with the long hand, in fives from the 12.")};
    // Counted in hours, the lengths are picked, not counted mark by mark: whatever the miscount,
    // the short hand's steps through the darker shading tell how many hours.
    if (form == Form::Count && e.unit != Unit::Minutes && d.mistake != Mistake::Right) {
        // Both hours are named from the dial: 2 hours from 3:00 reads "from the 3 to the 5", and
        // the numbers moved on are the answer.
        if (e.unit == Unit::Hours)
            return tr("Look at the short hand: it moves on one number each hour. In the darker "
                      "shading it goes from the %1 to the %2. Count how many numbers it moves "
                      "on.")
                .arg(TimeOfDay(e.time).hour())
                .arg(c.hour);
        // With half hours the short hand may stop between two numbers, so counting numbers alone
        // would not do.
        if (e.minutes >= 60)
            return tr("Look at the short hand: it moves on one number each hour, and half as far "
                      "in half an hour. See how far it goes in the darker shading.");
        // Below an hour HowLong's dial has no shading for the short hand, so the text turns to the
        // long hand, whose half turn is easy to see.
        return tr("The long hand goes all the way round in an hour, and halfway round in half an "
                  "hour. See how far it goes in the shading.");
    }
    // Below this line the answer is known to be wrong, so the lessons are not asked about a right
    // one.
    if (d.mistake == Mistake::Right) return praise();
    // Geared, one hand cannot be moved alone: the lesson turns the long hand the whole way.
    if (form == Form::Hands && d.geared) return Lesson::onGearedHands(d, time);
    // With free hands the lesson is given the short hand's place to name. When it has no text, the
    // switch below takes over.
    if (form == Form::Hands)
        if (const QString named = Lesson::onFreeHands(d, time, c.place); !named.isEmpty())
            return named;
    if (form == Form::Reading)
        if (const QString named = Lesson::reading(d, time); !named.isEmpty()) return named;
    // Counting is explained from the start and the length, where the other lessons need only the
    // time of the answer.
    if (form == Form::Count)
        if (const QString named = Lesson::counting(d, e.time, e.minutes); !named.isEmpty())
            return named;
    // Reached when no lesson has spoken for this mistake. A case must return its text; one that
    // breaks goes on to the general texts after the switch.
    switch (d.mistake) {
    case Mistake::Right:
        return praise();
    case Mistake::HandsSwapped:
    case Mistake::AcrossTheHour:
    case Mistake::HourNotGeared:
    case Mistake::HourOffByOne:
    case Mistake::HourHandOff:
        return hourMistake(d.mistake, c, e);
    case Mistake::MinutesAsNumber:
    case Mistake::OffByFive:
    case Mistake::OffByOne:
    case Mistake::TooFar:
    case Mistake::NotFarEnough:
        // The long hand turned alone leaves the short hand where it was: if that is not its
        // place either, the child is told to move it too.
        if (form == Form::Hands && !d.shortRight)
            return then(minuteMistake(d.mistake, c), Lesson::shortHandToo(c.place));
        return minuteMistake(d.mistake, c);
    // The child's number may be right as hours, so the unit is explained first, and the count in
    // minutes follows.
    case Mistake::InHours:
        return then(tr("You counted in hours, but the question asks for minutes. One hour is 60 "
                       "minutes: the long hand goes all the way round once."),
                    Lesson::countOn(e.time, e.minutes));
    // The direction comes first, then both places, the short hand's before the long hand's.
    case Mistake::TurnedBack:
        return then(tr("You turned the hands back, to an earlier time. The question asks what time "
                       "it will be later: turn them the other way, the way the clock goes."),
                    then(tr("The short hand should be %1.").arg(c.place), c.longHandNext));
    default: // told above, by the hands and readings below, or by the tasks' own lessons
        break;
    }
    // The general texts keep what the child has right. Reading and counting are tested before the
    // hands, because the sentences further down speak of moving a hand, which those forms do not
    // ask for.
    if (c.form == Form::Reading && d.shortRight)
        return tr("Not quite. The hour is right. Now count the minutes with the long hand, in "
                  "fives from the 12.");
    // Only counts in minutes come this far: the other units have returned before the switch.
    if (c.form == Form::Count)
        return tr("Not quite. Follow the long hand through the shading: count the numbers in "
                  "fives, then the little marks.");
    if (c.form == Form::Reading)
        return tr("Not quite. Look at the short hand first: the last number it has passed is the "
                  "hour. Then count the minutes with the long hand, in fives from the 12.");
    // One hand right: the child keeps it, and moves the other.
    if (d.shortRight) return then(tr("Not quite. The short hand is right."), c.longHandNext);
    if (d.longRight)
        return tr("Not quite. The long hand is right. The short hand should be %1.").arg(c.place);
    // Neither hand is right. The short hand comes first because longHandNext opens with "Then".
    return then(tr("Not quite. Start with the short hand: it should be %1.").arg(c.place),
                c.longHandNext);
}

// The short hand in the wrong place, or the hands swapped.
QString Feedback::hourMistake(Mistake mistake, const Case& c, const Exercise& e) {
    // c.over chooses between these two: a short hand too far on is moved back, otherwise further.
    const QString further = tr("Move it a bit further round.");
    const QString back = tr("Move it back a little.");
    switch (mistake) {
    case Mistake::HandsSwapped:
        // In a reading the clock itself is right and only the child's view of it is swapped, so
        // the text says where the hand "is" and moves nothing.
        if (c.form == Form::Reading)
            return tr("The hands are the other way round: the short hand shows the hour, the long "
                      "hand the minutes. The short hand is %1.")
                .arg(c.place);
        return then(tr("The hands are swapped: the short hand shows the hour, the long hand the "
                       "minutes. The short hand should be %1.")
                        .arg(c.place),
                    c.longHandNext);
    case Mistake::AcrossTheHour:
        // A crossed hour leaves the short hand behind, so it is always moved on. Setting 20
        // minutes after 2:50 gives 3:10: the minute is 10, the long hand is past the 12, and the
        // short hand should be "a little past the 3". At 3:00 the long hand is on the 12, not past
        // it.
        if (c.form == Form::Hands)
            return then((c.minute == 0 ? tr("The long hand has come round to the 12, so a new hour "
                                            "has begun. The short hand should be %1.")
                                       : tr("The long hand has gone past the 12, so a new hour has "
                                            "begun. The short hand should be %1."))
                            .arg(c.place),
                        tr("Move it further round."));
        // From 60 minutes on there is at least one whole turn to count, which stopping at the
        // first 12 would not show.
        if (e.minutes >= 60)
            return then(tr("The long hand goes all the way round once in 60 minutes. Count each "
                           "whole turn, then on to the end of the shading."),
                        Lesson::countOn(e.time, e.minutes));
        // Shorter lengths are split at the 12: 20 minutes from 2:50 are 10 up to it and 10 past
        // it.
        return then(tr("Follow the long hand: count the minutes up to the 12 first, then on past "
                       "it to the end of the shading."),
                    Lesson::countOn(e.time, e.minutes));
    case Mistake::HourNotGeared:
        // The number the child chose is worked out from the direction. At 8:40 with the hand
        // behind, it should be "nearly at the 9", not on the 8, and goes further. At 8:10 with the
        // hand ahead, it should be "a little past the 8", not on the 9, and goes back.
        return then(tr("The short hand moves on as the minutes go by. At %1 it should be %2, not "
                       "on the %3.")
                        .arg(timeText(c.time), c.place)
                        .arg(c.over ? TimeOfDay::twelveHour(c.hour + 1) : c.hour),
                    c.over ? back : further);
    case Mistake::HourOffByOne:
        // On the hour the short hand stands on its number and has not passed it, so the rule of
        // the last number passed is kept for the other times. One arg fills both %1.
        if (c.form == Form::Reading && c.minute == 0)
            return tr("Look at the short hand: it is on the %1, so the hour is %1.").arg(c.hour);
        // For 8:40 this says the hand is nearly at the 9 and that the last number passed is 8, the
        // usual trap late in the hour.
        if (c.form == Form::Reading)
            return tr("Look at the short hand: it is %1. The hour is the last number it has "
                      "passed: %2.")
                .arg(c.place)
                .arg(c.hour);
        // A whole hour out means a whole number on the dial, so the move is named exactly instead
        // of "a bit".
        if (c.over)
            return then(tr("The short hand is one hour ahead. At %1 it should be %2.")
                            .arg(timeText(c.time), c.place),
                        tr("Move it back one number."));
        return then(tr("The short hand is one hour behind. At %1 it should be %2.")
                        .arg(timeText(c.time), c.place),
                    tr("Move it on one number."));
    case Mistake::HourHandOff:
        return then(tr("The long hand is right. The short hand should be %1.").arg(c.place),
                    c.over ? back : further);
    // explain passes only the mistakes handled above; for another one the text is empty.
    default:
        return QString();
    }
}

// The same confusion runs both ways, and c.over tells which: too many minutes when little marks
// were taken for numbers, too few when numbers were taken for minutes.
QString Feedback::minutesAsNumber(const Case& c) {
    if (c.form == Form::Count)
        return c.over ? tr("The long hand moves one minute for each little mark. Count the "
                           "little marks in the shading, not the numbers.")
                      : tr("The long hand moves five minutes from one number to the next. Count "
                           "the shading in fives.");
    // At 2 minutes, read too high, the hand is 2 little marks past the 12, "not on the 2". At 20
    // minutes, read too low, it points at 20 / 5, the 4, and the 4 means 20 minutes.
    if (c.form == Form::Reading)
        return c.over ? tr("The long hand is %n little mark(s) past the 12, not on the %1. "
                           "Each little mark is one minute: that is %n minute(s).",
                           nullptr, c.minute)
                            .arg(c.minute)
                      : tr("The long hand points at the %1. Count in fives from the 12: the %1 "
                           "means %n minute(s).",
                           nullptr, c.minute)
                            .arg(c.minute / 5);
    // From here on the child has set the hands. For 4 minutes the hand was put on the 4, which is
    // 20 minutes; a number always lies further round than as many little marks, so the way is
    // back.
    if (c.minute % 5 != 0)
        return tr("Each little mark is one minute: for %n minute(s) the long hand goes %n "
                  "little mark(s) past the 12, not to the %1. Turn it back.",
                  nullptr, c.minute)
            .arg(c.minute);
    // A multiple of five has a number of its own: 10 minutes is at 10 / 5, the 2. A hand on the 10
    // is over and goes back to it; one that fell short goes on.
    return (c.over ? tr("Count in fives from the 12: %n minute(s) is at the %1. Turn the long "
                        "hand back to the %1.",
                        nullptr, c.minute)
                   : tr("Count in fives from the 12: %n minute(s) is at the %1. Turn the long "
                        "hand further round, to the %1.",
                        nullptr, c.minute))
        .arg(c.minute / 5);
}

// The long hand in the wrong place, or the minutes misread or miscounted.
QString Feedback::minuteMistake(Mistake mistake, const Case& c) {
    if (mistake == Mistake::MinutesAsNumber) return minutesAsNumber(c);
    // The lesson takes the direction as a sign, so over becomes 1 and everything else -1.
    return Lesson::minutesOff(mistake, c.form, c.over ? 1 : -1);
}

// The counterpart of explain for the same diagnosis, as moves instead of words. The two must
// agree, so a change to the directions in one needs a look at the other.
std::vector<HandMove> Feedback::instruction(const Diagnosis& d, const Exercise& e) {
    if (d.mistake == Mistake::Right || taskOf(e.kind).formOf(e) != Form::Hands) return {};
    // The diagnosis's direction goes along as the way for the long hand. movesTo heeds it with
    // free hands only; geared hands take the shorter way in time, with the long hand moving alone.
    return movesTo(e.answer(), d.hands, d.geared, d.over);
}

// The task picks the sentence, often one of those below: HowLong answers with lengthTaken or
// lookAtTheLightHands.
QString Feedback::rightAnswer(const Exercise& e) {
    return taskOf(e.kind).rightAnswer(e);
}

QString Feedback::lengthTaken(const Exercise& e) {
    // The same words as on the choices HowLong offers for these units, so the child can find the
    // answer among them.
    if (e.unit != Unit::Minutes) return tr("It takes %1.").arg(durationText(e.minutes));
    return tr("It is %n minute(s).", nullptr, e.minutes);
}

QString Feedback::clockShows(int time) {
    return tr("The clock shows %1.").arg(timeText(time));
}

QString Feedback::lookAtTheLightHands(int time) {
    return tr("It is %1. Look at the light hands.").arg(timeText(time));
}

// Gives the skill to practise, not the error, as a phrase without capital or full stop:
// practiseNext sets it after "To practise:".
QString Feedback::mistakeName(Mistake mistake, TaskKind kind) {
    switch (mistake) {
    case Mistake::HandsSwapped:
        return tr("which hand is which");
    case Mistake::AcrossTheHour:
        return tr("counting on past the hour");
    case Mistake::HourNotGeared:
        return tr("the short hand between the numbers");
    case Mistake::HourOffByOne:
        // Setting, the child put the short hand by the number next to the right one.
        if (kind == TaskKind::SetClock) return tr("putting the short hand by the right number");
        return tr("reading the hour");
    case Mistake::HourHandOff:
        return tr("where the short hand goes");
    case Mistake::MinutesAsNumber:
        return tr("counting minutes in fives");
    case Mistake::OffByFive:
        return tr("counting in fives from the 12");
    case Mistake::OffByOne:
        return tr("counting the little marks");
    // Too far and not far enough come from the same loose counting, so they share one name.
    case Mistake::TooFar:
    case Mistake::NotFarEnough:
        return tr("counting every little mark");
    case Mistake::InHours:
        return tr("answering in minutes");
    case Mistake::HoursMiscounted:
        return tr("counting the hours");
    case Mistake::TurnedBack:
        return tr("turning the hands the way the clock goes");
    case Mistake::JumpToHour:
        return tr("the jump to the o'clock");
    case Mistake::JumpOn:
        return tr("the jump on from the o'clock");
    case Mistake::TimesAsNumbers:
        return tr("counting 60 minutes to the hour");
    case Mistake::AddedNotSubtracted:
        return tr("counting back from the end");
    case Mistake::SubtractedNotAdded:
        return tr("counting on from the start");
    case Mistake::EndsLater:
        return tr("how long it takes, not when it ends");
    case Mistake::OrderReversed:
        return tr("putting the shortest first");
    case Mistake::LongHandWrongWay:
        return tr("counting the minutes the way the clock goes");
    case Mistake::QuartersSwapped:
        return tr("quarter past and quarter to");
    case Mistake::ToReadAsPast:
        return tr("the minutes to the hour");
    case Mistake::MinutesFromShortHand:
        return tr("counting the minutes from the 12");
    case Mistake::HourRoundedUp:
        return tr("the hour just before o'clock");
    case Mistake::SubtractedAsNumbers:
        return tr("counting on to the o'clock and past it");
    case Mistake::CountedTheStart:
        return tr("where to start counting");
    case Mistake::PassedHourNamed:
        return tr("the next hour with “to”");
    case Mistake::PastReadAsTo:
        return tr("the minutes past the hour");
    case Mistake::Wrong:
        return tr("other times");
    // A right answer has nothing to practise and leaves with the empty text at the end.
    case Mistake::Right:
        break;
    // Mistakes not listed here are looked up among those of the whole-day lessons.
    default:
        return dayMistakeName(mistake);
    }
    return {};
}

QString Feedback::practiseNext(const std::vector<Mistake>& mistakes, TaskKind kind) {
    // Only an empty list earns this. A list holding nothing but unnamed mistakes gets the "Good
    // try!" below.
    if (mistakes.empty()) return tr("No mistakes at all!");
    // A mistake without a name of its own says nothing a child can practise.
    Mistake most = Mistake::Wrong;
    // Still 0 after the loop when no mistake in the list could be named.
    long times = 0;
    for (Mistake m : mistakes) {
        if (m == Mistake::Wrong || m == Mistake::Right) continue;
        const long n = std::count(mistakes.begin(), mistakes.end(), m);
        // Strictly more, so that the earlier of two equally frequent mistakes stays: for OffByOne,
        // TooFar, TooFar, OffByOne both count 2 and OffByOne is kept.
        if (n > times) {
            most = m;
            times = n;
        }
    }
    if (times == 0) return tr("Good try! Let's play one more round.");
    // The kind of task is passed on because the name of an hour off by one differs between setting
    // and reading.
    return tr("To practise: %1.").arg(mistakeName(most, kind));
}

} // namespace teaching
