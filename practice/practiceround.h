// A round of Practice as a plain value: its ten exercises of one kind and level, the one being
// answered, its tries, the answers right at the first try and the mistakes made, and what the
// class record keeps of each answer and of the round. No widget: the window shows what it holds.
// Times are seconds since midnight on the program's clock.
#pragma once

#include "clock/level.h"
#include "clock/taskkind.h"
#include "platform/resultsstore.h"
#include "teaching/diagnosis.h"
#include "teaching/exercise.h"

#include <vector>

namespace platform {
class Random;
}

namespace practice {

class PracticeRound {
  public:
    // Where an answer leaves its exercise.
    enum class Outcome {
        Right,       // on to Next
        TryAgain,    // wrong, with a try left
        AnswerShown, // wrong at the last try: the right answer is shown, on to Next
    };
    // The tries an exercise gives before its right answer is shown.
    static constexpr int kTries = 2;

    // A round's start: fresh exercises of `kind` at `level`, drawn through `random`, the first of
    // them shown at `now`.
    void start(teaching::TaskKind kind, teaching::Level level, platform::Random& random,
               double now);
    // On to the next exercise, shown at `now`; past the last, the round is over.
    void next(double now);
    // The exercise's time starts again: the child answering it came to it only at `now`.
    void restartTime(double now);

    // Counts an answer checked as `diagnosis`. `given` is the answer as the child saw it; the
    // entry names no child: the record knows whose results it keeps.
    struct Answered {
        Outcome outcome;
        platform::AnswerEntry entry;
    };
    Answered answer(const teaching::Diagnosis& diagnosis, const QString& given, double now);

    // A round's end, once it is over: its stars, and what the class record keeps of it (no
    // child named).
    platform::RoundEntry finish() const;
    // 0 to 3 stars, by the answers right at the first try.
    static int starsFor(int rightFirstTime);

    const std::vector<teaching::Exercise>& exercises() const { return items; }
    // The exercise being answered; only while the round is not over.
    const teaching::Exercise& exercise() const { return items[size_t(at)]; }
    int index() const { return at; } // 0 to 9; 10 when the round is over
    bool over() const { return at >= int(items.size()); }
    // Something answered in a round that is not over yet: the child's work.
    bool underWay() const { return !over() && (at > 0 || wrongTries > 0 || settled); }
    int tries() const { return wrongTries; }
    int rightFirstTime() const { return firstTry; }
    const std::vector<teaching::Mistake>& mistakes() const { return wrong; }
    // What the round was made for.
    teaching::TaskKind kind() const { return madeFor; }
    teaching::Level level() const { return madeAt; }

  private:
    void show(double now);

    std::vector<teaching::Exercise> items;
    int at = 0;
    int wrongTries = 0;
    bool settled = false; // the exercise is answered right, or its answer shown
    int firstTry = 0;
    std::vector<teaching::Mistake> wrong;
    teaching::TaskKind madeFor = teaching::TaskKind::SetClock;
    teaching::Level madeAt = teaching::Level::OClock;
    double shownAt = 0;
};

} // namespace practice
