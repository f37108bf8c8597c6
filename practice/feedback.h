// What the practice window says about an answer, in words a young child follows.
#pragma once

#include "practice/exercise.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace practice {

class Feedback {
    Q_DECLARE_TR_FUNCTIONS(Feedback)
  public:
    // "3:05"
    static QString timeText(int time);
    // A length of time counted in hours: "half an hour", "1 hour", "1½ hours", "2 hours".
    static QString durationText(int minutes);
    // The task, for the exercise.
    static QString question(const Exercise& e, const QString& inWords = QString());
    static QString praise();
    // Why the answer is wrong, for the exercise asked.
    static QString explain(Mistake mistake, const Exercise& e);
    // After the second wrong try: the right answer.
    static QString rightAnswer(const Exercise& e);
    // The name of a kind of mistake, for the end of a round.
    static QString mistakeName(Mistake mistake);
    // The end of a round's one line: the mistake made most often, by its name (the earlier of
    // two as frequent), or praise.
    static QString practiseNext(const std::vector<Mistake>& mistakes);
    static QString kindName(Kind kind);
    static QString levelName(Level level);
};

} // namespace practice
