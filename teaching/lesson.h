// The lessons of the named mistakes that need more than a sentence of Feedback's: on geared hands,
// why the time is wrong and the one move of the long hand that reaches it (a table of mistakes
// and ways); the readings each named for how the child misread them; and "How long?" counted on
// to the o'clock and from it.
#pragma once

#include "teaching/diagnosis.h"
#include "teaching/handmove.h"

#include <QCoreApplication>
#include <QString>

namespace teaching {

class Lesson {
    Q_DECLARE_TR_FUNCTIONS(Lesson)
  public:
    // The minutes one number, one mark or a few off, in the form of the answer, the way given:
    // why, and on free hands which way to turn the long hand.
    static QString minutesOff(Mistake mistake, Form form, int way);
    // Set on geared hands: why, then how to turn the long hand, the short one going with it.
    static QString onGearedHands(const Diagnosis& d, int asked);
    // Set on free hands, where the time's words are the lesson: quarter past and quarter to
    // swapped, half past set an hour late. `place`: where the short hand belongs, in words.
    // Empty for the other mistakes.
    static QString onFreeHands(const Diagnosis& d, int asked, const QString& place);
    // A move's words, from the hands as they stand.
    static QString moveWords(const HandMove& move, dial::Hands from);
    // A reading named by a mistake of its own; empty for the others.
    static QString reading(const Diagnosis& d, int asked);
    // "How long?" counted in minutes, named by a mistake of its own; empty for the others.
    static QString counting(const Diagnosis& d, int from, int minutes);
    // The count to the o'clock and on from it: "From 2:45 to 3:00 is 15 minutes, and on to 3:15
    // is 15 more: 30 minutes."
    static QString countOn(int from, int minutes);
    // The times a language names by the next hour, the trap its children meet: German "halb
    // vier" is 3:30, French "quatre heures moins le quart" is 3:45.
    static bool namedByNextHour(const QString& language, int time);
    // Free hands: the short hand to move as well as the long one.
    static QString shortHandToo(const QString& place);

  private:
    // Where the long hand stops: "the 2", "3 little marks past the 4".
    static QString markOf(int minute);
    // Words that name the next hour, said with the hour passed: "12:30 is halb eins".
    static QString nextHourNamed(const Diagnosis& d, int asked);
};

} // namespace teaching
