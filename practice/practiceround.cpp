/*
 * Steps through a round's exercises and turns each checked answer into an entry for the record.
 * start draws the exercises, answer judges tries at the current one, and next moves on; show
 * clears what belongs to a single exercise, while the first-try count and the mistakes run through
 * the whole round until finish makes stars of the count.
 */
#include "practice/practiceround.h"

#include <QDateTime>

using teaching::Mistake;

namespace practice {

namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

} // namespace

void PracticeRound::start(teaching::TaskKind kind, teaching::Level level, platform::Random& random,
                          double now) {
    madeFor = kind;
    madeAt = level;
    items = teaching::makeRound(kind, level, random);
    at = 0;
    firstTry = 0;
    wrong.clear();
    show(now);
}

void PracticeRound::next(double now) {
    if (over()) return;
    ++at;
    show(now);
}

void PracticeRound::show(double now) {
    wrongTries = 0;
    settled = false;
    shownAt = now;
}

void PracticeRound::restartTime(double now) {
    shownAt = now;
}

PracticeRound::Answered PracticeRound::answer(const teaching::Diagnosis& diagnosis,
                                              const QString& given, double now) {
    // Needs a round that is not over, as exercise() indexes without a check.
    const teaching::Exercise& e = exercise();
    platform::AnswerEntry entry;
    entry.when = QDateTime::currentDateTimeUtc();
    entry.kind = int(e.kind);
    entry.level = int(madeAt);
    entry.asked = e.time;
    entry.answered = given;
    entry.mistake = QString::fromLatin1(teaching::mistakeCode(diagnosis.mistake));
    entry.tries = wrongTries + 1;
    double taken = now - shownAt;
    // Shown at 86390 and answered at 20 gives -86370, and a day added makes it 30 seconds.
    if (taken < 0) taken += kDaySeconds; // past midnight
    entry.seconds = taken;

    if (diagnosis.mistake == Mistake::Right) {
        // Right at a later try settles the exercise but adds nothing towards the stars.
        if (wrongTries == 0) ++firstTry;
        settled = true;
        return {Outcome::Right, entry};
    }
    ++wrongTries;
    wrong.push_back(diagnosis.mistake);
    // With two tries, the first wrong answer gives TryAgain and the second AnswerShown.
    settled = wrongTries >= kTries;
    return {settled ? Outcome::AnswerShown : Outcome::TryAgain, entry};
}

platform::RoundEntry PracticeRound::finish() const {
    platform::RoundEntry round;
    round.when = QDateTime::currentDateTimeUtc();
    round.kind = int(madeFor);
    round.level = int(madeAt);
    round.stars = starsFor(firstTry);
    return round;
}

int PracticeRound::starsFor(int rightFirstTime) {
    // So 8 right at the first try earn two stars, and 2 earn none.
    return rightFirstTime >= 9 ? 3 : rightFirstTime >= 6 ? 2 : rightFirstTime >= 3 ? 1 : 0;
}

} // namespace practice
