/*
 * Builds the translated sentences that explain a wrong answer. Wording comes from two tables, for
 * geared hands and for minutes a little off, or from branches on the mistake that fill in the
 * times, hours and marks of the question. An explanation of geared hands gets its turning
 * instruction from movesTo() and moveWords(), and a count of elapsed time ends in countOn(). An
 * empty string means there is no special lesson here, which the caller has to handle. Nothing is
 * kept between calls: the result follows from the arguments and the program's language.
 */
#include "teaching/lesson.h"

#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/feedback.h"

#include <QCoreApplication>

#include <cmath>

namespace teaching {
namespace {

// Why the hands show another time, by mistake and the way it is off (0: either way). The move
// follows: on geared hands there is only the one, so a lesson never says which hand to move.
struct GearedLesson {
    // Together with `over` this is the search key.
    Mistake mistake;
    // Compared with Diagnosis::over: 1 is ahead or too far, -1 behind or short, and 0 matches
    // whatever the diagnosis holds.
    int over;
    // The untranslated source text, which is also the key tr() looks the translation up by, so it
    // has to stay a plain literal.
    const char* text;
};

// onGearedHands() takes the first row that fits, so a row with `over` 0 placed before a signed row
// of the same mistake would hide it. QT_TRANSLATE_NOOP only marks the text for extraction; the
// translation happens at the lookup. Its context "Lesson" has to match the one Lesson::tr() uses,
// or the sentence stays in the source language.
constexpr GearedLesson kOnGearedHands[] = {
    {Mistake::HandsSwapped, 0,
     QT_TRANSLATE_NOOP("Lesson", "The hands are swapped: the short hand shows the hour, the long "
                                 "hand the minutes.")},
    {Mistake::AcrossTheHour, 0,
     QT_TRANSLATE_NOOP("Lesson", "The long hand has gone past the 12, so a new hour has begun.")},
    {Mistake::TurnedBack, 0,
     QT_TRANSLATE_NOOP("Lesson", "You turned the hands back, to an earlier time. The question "
                                 "asks what time it will be later.")},
    {Mistake::QuartersSwapped, 0,
     QT_TRANSLATE_NOOP("Lesson", "At quarter past the long hand is on the 3, at quarter to on the "
                                 "9, a quarter of an hour before the next o'clock.")},
    {Mistake::HourNotGeared, 0,
     QT_TRANSLATE_NOOP("Lesson", "The short hand moves on as the minutes go by.")},
    {Mistake::LongHandWrongWay, 0,
     QT_TRANSLATE_NOOP("Lesson", "Count the minutes from the 12, the way the clock goes: on to "
                                 "the 1 is 5 minutes, on to the 2 is 10 minutes.")},
    {Mistake::HourOffByOne, 1, QT_TRANSLATE_NOOP("Lesson", "The short hand is one hour ahead.")},
    {Mistake::HourOffByOne, -1, QT_TRANSLATE_NOOP("Lesson", "The short hand is one hour behind.")},
    {Mistake::HourHandOff, 0,
     QT_TRANSLATE_NOOP("Lesson", "The short hand is not quite in its place.")},
    {Mistake::MinutesAsNumber, 0,
     QT_TRANSLATE_NOOP("Lesson", "Count the minutes in fives from the 12: each number is five "
                                 "minutes, each little mark one minute.")},
    {Mistake::OffByFive, 1,
     QT_TRANSLATE_NOOP("Lesson", "The long hand is one number too far: that is five minutes too "
                                 "many.")},
    {Mistake::OffByFive, -1,
     QT_TRANSLATE_NOOP("Lesson", "The long hand is one number short: that is five minutes too "
                                 "few.")},
    {Mistake::OffByOne, 1,
     QT_TRANSLATE_NOOP("Lesson", "Nearly! The long hand is one little mark too far.")},
    {Mistake::OffByOne, -1,
     QT_TRANSLATE_NOOP("Lesson", "Nearly! The long hand is one little mark short.")},
    {Mistake::TooFar, 0,
     QT_TRANSLATE_NOOP("Lesson", "Nearly! The long hand has gone a bit too far.")},
    {Mistake::NotFarEnough, 0,
     QT_TRANSLATE_NOOP("Lesson", "Nearly! The long hand has not gone far enough.")},
};

// The minutes a little off, by mistake, the form of the answer and the way it is off (+1 too far
// or too many, -1 not far enough or too few, 0 either way): why, and on the hands which way to
// turn the long hand.
struct MinuteLesson {
    Mistake mistake;
    // The same slip is worded by how the answer was given: a count, a reading or a setting of the
    // hands. Only the Hands rows tell the child to turn something.
    Form form;
    int over;
    const char* text;
};

// These rows are extracted under the context "Feedback", not "Lesson", and minutesOff() names that
// context when it translates them. The two must change together. OffByFive and OffByOne have a row
// for each way; TooFar and NotFarEnough carry the way in the mistake itself, so one row with 0
// does for each form.
constexpr MinuteLesson kMinuteLessons[] = {
    {Mistake::OffByFive, Form::Count, 1,
     QT_TRANSLATE_NOOP("Feedback", "Follow the long hand through the shading again: that is five "
                                   "minutes too many.")},
    {Mistake::OffByFive, Form::Count, -1,
     QT_TRANSLATE_NOOP("Feedback", "Follow the long hand through the shading again: that is five "
                                   "minutes too few.")},
    {Mistake::OffByFive, Form::Reading, 1,
     QT_TRANSLATE_NOOP("Feedback", "The long hand has not got that far: it is one number before "
                                   "that. Count in fives from the 12 again.")},
    {Mistake::OffByFive, Form::Reading, -1,
     QT_TRANSLATE_NOOP("Feedback", "The long hand has gone further than that: it is one number "
                                   "after that. Count in fives from the 12 again.")},
    {Mistake::OffByFive, Form::Hands, 1,
     QT_TRANSLATE_NOOP("Feedback", "The long hand is one number too far: that is five minutes too "
                                   "many. Turn it back one number.")},
    {Mistake::OffByFive, Form::Hands, -1,
     QT_TRANSLATE_NOOP("Feedback", "The long hand is one number short: that is five minutes too "
                                   "few. Turn it on one more number.")},
    {Mistake::OffByOne, Form::Count, 1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! Follow the long hand through the shading again: that "
                                   "is one minute too many.")},
    {Mistake::OffByOne, Form::Count, -1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! Follow the long hand through the shading again: that "
                                   "is one minute too few.")},
    {Mistake::OffByOne, Form::Reading, 1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has not got that far: it is one little "
                                   "mark before that.")},
    {Mistake::OffByOne, Form::Reading, -1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has gone further than that: it is one "
                                   "little mark after that.")},
    {Mistake::OffByOne, Form::Hands, 1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand is one little mark too far. Turn it back "
                                   "one mark.")},
    {Mistake::OffByOne, Form::Hands, -1,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand is one little mark short. Turn it on one "
                                   "more mark.")},
    {Mistake::TooFar, Form::Count, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! That is a few minutes too many. Follow the long hand "
                                   "and count the little marks in the shading again.")},
    {Mistake::TooFar, Form::Reading, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has not got that far. Count the little "
                                   "marks again.")},
    {Mistake::TooFar, Form::Hands, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has gone a bit too far. Turn the long "
                                   "hand back a little and count the little marks again.")},
    {Mistake::NotFarEnough, Form::Count, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! That is a few minutes too few. Follow the long hand "
                                   "and count the little marks in the shading again.")},
    {Mistake::NotFarEnough, Form::Reading, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has gone further than that. Count the "
                                   "little marks again.")},
    {Mistake::NotFarEnough, Form::Hands, 0,
     QT_TRANSLATE_NOOP("Feedback", "Nearly! The long hand has not gone far enough. Turn it a bit "
                                   "further round and count the little marks again.")},
};

// The language is asked for on each call, so a change of language needs no reset here.
QString inWords(int time) {
    return words::timeInWords(platform::programLanguage(), TimeOfDay(time));
}

// The o'clock in words: "four o'clock", "vier Uhr", "quatre heures".
QString oClockInWords(int hour) {
    // Takes the hour alone, with the minutes fixed at 0. For the o'clock still to come, callers
    // pass the hour after the one asked.
    return words::timeInWords(platform::programLanguage(), TimeOfDay::twelveHour(hour), 0, false);
}

} // namespace

// `way` has to be 1 or -1 for the five-minute and one-minute slips: with 0 none of their rows
// match and the result is empty. For TooFar and NotFarEnough it makes no difference.
QString Lesson::minutesOff(Mistake mistake, Form form, int way) {
    for (const MinuteLesson& row : kMinuteLessons)
        if (row.mistake == mistake && row.form == form && (row.over == 0 || row.over == way))
            return QCoreApplication::translate("Feedback", row.text);
    // No row for this mistake and form.
    return QString();
}

// Joins up to three parts: the reason, the turn of the long hand, and a reminder that the short
// hand follows. A mistake with no row, or with a row only for the other way, keeps the general
// "Not quite." and still gets the move.
QString Lesson::onGearedHands(const Diagnosis& d, int asked) {
    QString why = tr("Not quite.");
    for (const GearedLesson& row : kOnGearedHands)
        if (row.mistake == d.mistake && (row.over == 0 || row.over == d.over)) {
            why = tr(row.text);
            break;
        }
    // The moves are worked out from the hands as the child left them to the time asked. Only the
    // first is put into words, since on geared hands one turn of the long hand brings the short
    // one along.
    const std::vector<HandMove> moves = movesTo(asked, d.hands, true);
    // Without a move there is nothing to turn, and front() on an empty vector would be undefined.
    if (moves.empty()) return why;
    return why + QLatin1Char(' ') + moveWords(moves.front(), d.hands) + QLatin1Char(' ') +
           tr("The short hand moves with it.");
}

// `place` is put in as it comes, after "should be", so it must already be a phrase in the
// program's language.
QString Lesson::onFreeHands(const Diagnosis& d, int asked, const QString& place) {
    const TimeOfDay t(asked);
    // A quarter to and half past are explained by the hour to come: for 3:45, `next` is 4.
    const int minute = t.minute(), next = TimeOfDay::twelveHour(t.hour() + 1);
    // The quarter asked decides the wording, not the one the child set. At 3:45 the sentence names
    // four o'clock and the 9; the branch after it takes any other minute as quarter past, so this
    // mistake must come only with a quarter.
    if (d.mistake == Mistake::QuartersSwapped && minute == 45)
        return tr("It is %1, a quarter of an hour before %2: %3. The long hand goes on the 9, "
                  "and the short hand should be %4.")
            .arg(inWords(asked), oClockInWords(next), Feedback::timeText(asked), place);
    if (d.mistake == Mistake::QuartersSwapped)
        return tr("It is %1, a quarter of an hour after %2: %3. The long hand goes on the 3, and "
                  "the short hand should be %4.")
            .arg(inWords(asked), oClockInWords(t.hour()), Feedback::timeText(asked), place);
    // Half past is where the next hour's name comes in: "halb vier" is 3:30.
    if (d.mistake == Mistake::HourOffByOne && minute == 30 && d.over > 0)
        return tr("It is %1: the short hand has only gone halfway to the %2. At %3 it should be "
                  "%4. Move it back one number.")
            .arg(inWords(asked), QString::number(next), Feedback::timeText(asked), place);
    // The count is given for the minutes asked: for 20 minutes the long hand goes to the 4.
    if (d.mistake == Mistake::LongHandWrongWay) {
        // tr() fills %n from its last argument and picks the plural form by it; %1 is left for
        // arg().
        const QString why = tr("Count the minutes the way the clock goes: from the 12 on to the 1, "
                               "the 2, the 3. For %n minute(s) the long hand goes to %1.",
                               nullptr, minute)
                                .arg(markOf(minute));
        // The short hand is mentioned only when it is wrong as well, so a child who placed it
        // rightly is not told to move it.
        return d.shortRight ? why : why + QLatin1Char(' ') + shortHandToo(place);
    }
    // Also reached by an hour that is one off at another minute than 30, or one too few at half
    // past.
    return QString();
}

// Names a minute by the last number passed and the little marks after it: 22 is 22 / 5 = 4 and 22
// % 5 = 2, so 2 little marks past the 4.
QString Lesson::markOf(int minute) {
    // Minutes 0 to 4 divide to 0, but the face has a 12 there: minute 3 is 3 little marks past the
    // 12.
    const int number = minute / 5 == 0 ? 12 : minute / 5;
    //: Where the long hand is to stop, after "to" in a sentence that turns it.
    if (minute % 5 == 0) return tr("the %1").arg(number);
    // Here %n is the number of marks, 1 to 4, so the plural follows the marks and not the minute.
    return tr("%n little mark(s) past the %1", nullptr, minute % 5).arg(number);
}

QString Lesson::moveWords(const HandMove& m, dial::Hands from) {
    if (m.hand == MovedHand::Short) return shortHandToo(QString());
    // The hands are angles in degrees, 6 to the minute. Rounding can give 60 just short of a full
    // circle, as 359 / 6 does, and the wrap brings that back to 0.
    const int start = wrapped(int(std::lround(from.minute / 6)), 60);
    const int end = wrapped(int(std::lround(m.to / 6)), 60);
    // The distance in the direction of the turn, beyond any whole turns. From 50 to 10 it is 20
    // going on, where -40 wraps to 20, and 40 going back. This needs `way` to be 1 or -1.
    const int rest = wrapped(m.way * (end - start), 60);
    const QString mark = markOf(end);
    const bool on = m.way > 0;
    // Whole turns are said first, since the mark where the hand stops does not tell how often it
    // goes round.
    if (m.turns > 0) {
        // The hand ends on the mark it started from, so the sentence says "again" and has no
        // second leg.
        if (rest == 0)
            return on ? tr("Turn the long hand on, the way the clock goes, all the way round %n "
                           "time(s), to %1 again.",
                           nullptr, m.turns)
                            .arg(mark)
                      : tr("Turn the long hand back all the way round %n time(s), to %1 again.",
                           nullptr, m.turns)
                            .arg(mark);
        return on ? tr("Turn the long hand on, the way the clock goes, all the way round %n "
                       "time(s) and then on to %1.",
                       nullptr, m.turns)
                        .arg(mark)
                  : tr("Turn the long hand back all the way round %n time(s) and then back to %1.",
                       nullptr, m.turns)
                        .arg(mark);
    }
    // Passing the 12 is where the short hand goes on to the next hour, or back to the last.
    const bool pastTwelve = start != 0 && (on ? start + rest > 60 : start - rest < 0);
    // Stopping on the 12 is not passing it: from 50 on to 0 gives 50 + 10 = 60, not more than 60,
    // while from 50 to 10 gives 70. A hand that starts on the 12 is left out, as going back from 0
    // would otherwise always count as passing.
    if (on)
        return pastTwelve ? tr("Turn the long hand on, the way the clock goes, past the 12 to %1.")
                                .arg(mark)
                          : tr("Turn the long hand on, the way the clock goes, to %1.").arg(mark);
    return pastTwelve ? tr("Turn the long hand back, past the 12, to %1.").arg(mark)
                      : tr("Turn the long hand back to %1.").arg(mark);
}

// The language is compared whole, so only the bare codes "de" and "fr" match; any other gives
// false.
bool Lesson::namedByNextHour(const QString& language, int time) {
    const int minute = TimeOfDay(time).minute();
    // Quarter past is not covered for German, nor half past for French: each language has one
    // minute here.
    return (language == QLatin1String("de") && minute == 30) ||
           (language == QLatin1String("fr") && minute == 45);
}

// Shared by the free hands' lesson and the wording of a single move, so both say it alike.
QString Lesson::shortHandToo(const QString& place) {
    return tr("Then move the short hand too: it should be %1.").arg(place);
}

// Each case explains the time really shown and not the child's answer, which reaches the text only
// through the diagnosis.
QString Lesson::reading(const Diagnosis& d, int asked) {
    const TimeOfDay t(asked);
    // `next` is the hour the words look forward to, while `hour` is the one the digits show; most
    // of these lessons turn on the difference.
    const int hour = t.hour(), next = TimeOfDay::twelveHour(hour + 1), minute = t.minute();
    const QString written = Feedback::timeText(asked);
    switch (d.mistake) {
    case Mistake::LongHandWrongWay:
        return tr("Count the minutes the way the clock goes: from the 12 on to the 1, the 2, the "
                  "3. The long hand shows %n minute(s).",
                  nullptr, minute);
    case Mistake::QuartersSwapped:
        // As on free hands, 45 is told from the next hour and anything else as quarter past.
        if (minute == 45)
            return tr("The long hand is on the 9: it is %1, a quarter of an hour before %2. So it "
                      "is %3.")
                .arg(inWords(asked), oClockInWords(next), written);
        return tr("The long hand is on the 3: it is %1, a quarter of an hour after %2. So it is "
                  "%3.")
            .arg(inWords(asked), oClockInWords(hour), written);
    // The minutes are counted backwards from the hour to come: at 3:40, %n is 60 - 40 = 20, before
    // four o'clock.
    case Mistake::ToReadAsPast:
        return tr("It is %1: %n minute(s) before %2. The short hand has not got to the %3 yet, so "
                  "it is %4.",
                  nullptr, 60 - minute)
            .arg(inWords(asked), oClockInWords(next), QString::number(next), written);
    // The sentence says the long hand has not reached the 6, so it holds only for minutes under
    // 30.
    case Mistake::PastReadAsTo:
        return tr("It is %1: %n minute(s) after %2. Count the minutes from the 12, the way the "
                  "clock goes: the long hand has not got to the 6 yet, so it is %3.",
                  nullptr, minute)
            .arg(inWords(asked), oClockInWords(hour), written);
    case Mistake::PassedHourNamed:
        return nextHourNamed(d, asked);
    // Gives the count to the long hand but not the whole time, as the mistake is in the minutes.
    case Mistake::MinutesFromShortHand:
        return tr("Count the minutes from the 12, not from the short hand: in fives from the 12 to "
                  "the long hand, that is %n minute(s).",
                  nullptr, minute);
    // The arguments go in one by one, each filling the lowest number left: %1 the hour to come, %2
    // the hour that still holds, %3 the time in digits.
    case Mistake::HourRoundedUp:
        return tr("The short hand is nearly at the %1, but it has not got there yet: the hour is "
                  "still %2. It is %3.")
            .arg(next)
            .arg(hour)
            .arg(written);
    // Only half past read an hour too late has words of its own: at 3:30 the short hand is between
    // the 3 and the 4, and the hour is still 3.
    case Mistake::HourOffByOne:
        // Half past is where the next hour's name comes in: "halb vier" is 3:30.
        if (minute == 30 && d.over > 0)
            return tr("The short hand is halfway between the %1 and the %2: it is %3. The hour is "
                      "still %1, so it is %4.")
                .arg(QString::number(hour), QString::number(next), inWords(asked), written);
        // An hour too early, or another minute than 30, leaves the wording to the caller.
        return QString();
    default:
        return QString();
    }
}

// Said the way the child said it: the words for the time asked, and the word that makes them
// name the hour to come.
QString Lesson::nextHourNamed(const Diagnosis& d, int asked) {
    // The digits carry the hour passed and the words the hour to come, so setting them side by
    // side shows the rule.
    const QString written = Feedback::timeText(asked);
    // Any other form than Half is explained with "to", so a new form that can lead here needs a
    // branch of its own.
    if (d.said == words::TypedForm::Half)
        //: Only German words give this: "halb vier" is 3:30. %1 the time in digits, %2 in words.
        return tr("%1 is %2: with “halb”, say the hour that comes next.")
            .arg(written, inWords(asked));
    //: %1 the time in digits, %2 in words, said with the word for "to" (German "vor", French
    //: "moins").
    return tr("%1 is %2: with “to”, say the hour that comes next.").arg(written, inWords(asked));
}

// Splits the length at the first o'clock only: 2:45 and 90 minutes give 15 to 3:00 and 75 more,
// even though 4:00 is passed as well.
QString Lesson::countOn(int from, int minutes) {
    const TimeOfDay start(from);
    // From 1 to 60, never 0: a start on the o'clock has a full hour to go, so 3:00 and 40 minutes
    // stay in one step.
    const int toTheHour = 60 - start.minute();
    const QString end = Feedback::timeText(start.plus(minutes).minutes());
    // A length that ends right on the o'clock belongs here too; split, it would have a second leg
    // of 0 minutes.
    if (minutes <= toTheHour)
        return tr("From %1 to %2 is %n minute(s).", nullptr, minutes)
            .arg(Feedback::timeText(from), end);
    // The sentence has one %n, used for the first leg. The total needs a plural of its own, so it
    // is translated separately and put in as %5.
    const int oClock = start.plus(toTheHour).minutes();
    // From x:59 the first leg is one minute: the sentence counts it, the sum at its end apart.
    return tr("From %1 to %2 is %n minute(s), and on to %3 is %4 more: %5.", nullptr, toTheHour)
        .arg(Feedback::timeText(from), Feedback::timeText(oClock), end,
             QString::number(minutes - toTheHour),
             QCoreApplication::translate("teaching", "%n minute(s)", nullptr, minutes));
}

// `from` and `minutes` are the right start and length, so the worked count shows the right answer
// whatever the child gave.
QString Lesson::counting(const Diagnosis& d, int from, int minutes) {
    switch (d.mistake) {
    // From 2:45 to 3:15, taking away as numbers gives 315 - 245 = 70; counting on gives 15 + 15 =
    // 30.
    case Mistake::SubtractedAsNumbers:
        return tr("An hour has 60 minutes, not 100, so the times cannot be taken away like "
                  "numbers. Count on to the o'clock, then on from it.") +
               QLatin1Char(' ') + countOn(from, minutes);
    // From 2:10 to 2:20 the long hand goes from the 2 to the 4. Counting the 2 as well makes three
    // fives, 15, where two fives, 10, have passed.
    case Mistake::CountedTheStart:
        return tr("The mark the long hand starts on is not counted: the first five is when it gets "
                  "to the next number.") +
               QLatin1Char(' ') + countOn(from, minutes);
    default:
        return QString();
    }
}

} // namespace teaching
