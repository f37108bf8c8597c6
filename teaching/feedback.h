// What Practice says, in words a young child follows: the sentences each task words its question
// and right answer with, and why an answer is wrong, in the form the task gives its answer.
#pragma once

#include "clock/taskkind.h"
#include "teaching/diagnosis.h"
#include "teaching/exercise.h"
#include "teaching/handmove.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace teaching {

class Feedback {
    Q_DECLARE_TR_FUNCTIONS(Feedback)
  public:
    // A time as written in a sentence of the program's language: "3:05", "3:05 Uhr", "3 h 05".
    static QString timeText(int time);
    // A time as the child types or picks it: "3:05" in every language.
    static QString typedTime(int time);
    // A length of time counted in hours: "half an hour", "1 hour", "1½ hours", "2 hours".
    static QString durationText(int minutes);
    // The questions: set the clock to a time (with its words when given), read the clock, and
    // "How long?" asking the length or the end.
    static QString setTheClock(int time, const QString& inWords = QString());
    static QString whatTimeIsIt();
    static QString howLong(const Exercise& e);
    static QString praise();
    // Why the answer is wrong, for the exercise asked, and which hand to move which way.
    static QString explain(const Diagnosis& diagnosis, const Exercise& e);
    // What the explanation tells the child to do with the hands, move by move, as they behave
    // (geared or not): followed literally, it reaches the time asked. None but for the hands.
    static std::vector<HandMove> instruction(const Diagnosis& diagnosis, const Exercise& e);
    // After the second wrong try: the right answer, as the exercise's task words it.
    static QString rightAnswer(const Exercise& e);
    // The right answers: the length it takes, the time the clock shows, the time the light
    // hands show.
    static QString lengthTaken(const Exercise& e);
    static QString clockShows(int time);
    static QString lookAtTheLightHands(int time);
    // The name of a kind of mistake, for the end of a round of the kind given.
    static QString mistakeName(Mistake mistake, TaskKind kind);
    // The end of a round's one line: the mistake made most often, by its name (the earlier of
    // two as frequent), or praise.
    static QString practiseNext(const std::vector<Mistake>& mistakes, TaskKind kind);

  private:
    // Where the short hand stands at a time: "a little past the 8".
    static QString shortHandPlace(int time);
    // What an explanation is about (feedback.cpp), and the explanations of mistakes with the
    // hour and with the minutes.
    struct Case;
    static QString hourMistake(Mistake mistake, const Case& c, const Exercise& e);
    static QString minuteMistake(Mistake mistake, const Case& c);
    // The minutes taken for the number the long hand points at, or that number for the minutes:
    // the one explanation that counts the minutes and little marks out loud.
    static QString minutesAsNumber(const Case& c);
};

} // namespace teaching
