// What the practice window says about an answer, in words a young child follows.
#pragma once

#include "practice/diagnosis.h"
#include "practice/exercise.h"

#include <QCoreApplication>
#include <QString>

namespace practice {

class Feedback {
    Q_DECLARE_TR_FUNCTIONS(Feedback)
  public:
    // A time as written in a sentence of the program's language: "3:05", "3:05 Uhr", "3 h 05".
    static QString timeText(int time);
    // A time as the child types or picks it: "3:05" in every language.
    static QString typedTime(int time);
    // The task, for the exercise.
    static QString question(const Exercise& e, const QString& inWords = QString());
    static QString praise();
    // Why the answer is wrong, for the exercise asked, and which hand to move which way.
    static QString explain(const Diagnosis& diagnosis, const Exercise& e);
    // After the second wrong try: the right answer.
    static QString rightAnswer(const Exercise& e);
    // The name of a kind of mistake, for the end of a round.
    static QString mistakeName(Mistake mistake);
    static QString kindName(Kind kind);
    static QString levelName(Level level);

  private:
    // Where the short hand stands at a time: "a little past the 8".
    static QString shortHandPlace(int time);
};

} // namespace practice
