#include "fakes.h"
#include "practice/practiceround.h"

#include <QTest>

using namespace practice;
using namespace teaching;
using Outcome = PracticeRound::Outcome;

Q_DECLARE_METATYPE(std::vector<teaching::Mistake>)
Q_DECLARE_METATYPE(std::vector<practice::PracticeRound::Outcome>)

// A round's rules with no window: its start and end, the tries an exercise gives, the stars, and
// what the class record is given of each answer and of the round.
class tst_practiceround : public QObject {
    Q_OBJECT
  private slots:
    void starsByRightFirstTime_data();
    void starsByRightFirstTime();
    void triesOfAnExercise_data();
    void triesOfAnExercise();
    void underWay_data();
    void underWay();
    void answerEntry();
    void secondsPastMidnight();
    void roundEntryAtTheEnd();
    void startIsAfresh();

  private:
    FakeRandom random;

  public:
    tst_practiceround() { random.values = {0.0, 0.5, 0.25}; }
};

void tst_practiceround::starsByRightFirstTime_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("stars");
    QTest::newRow("none right at the first try: no star") << 0 << 0;
    QTest::newRow("two: still none") << 2 << 0;
    QTest::newRow("three: one star") << 3 << 1;
    QTest::newRow("five: one") << 5 << 1;
    QTest::newRow("six: two stars") << 6 << 2;
    QTest::newRow("eight: two") << 8 << 2;
    QTest::newRow("nine: three stars") << 9 << 3;
    QTest::newRow("all ten: three") << 10 << 3;
}

// Every first-time right answer of a round counts, and the round's end gives its stars.
void tst_practiceround::starsByRightFirstTime() {
    QFETCH(int, right);
    QFETCH(int, stars);
    QCOMPARE(PracticeRound::starsFor(right), stars);
    PracticeRound round;
    round.start(TaskKind::SetClock, Level::OClock, random, 0);
    for (int i = 0; i < kRoundLength; ++i) {
        if (i >= right) round.answer({Mistake::Wrong}, QStringLiteral("1:00"), 0);
        round.answer({Mistake::Right}, QStringLiteral("2:00"), 0);
        round.next(0);
    }
    QVERIFY(round.over());
    QCOMPARE(round.rightFirstTime(), right);
    QCOMPARE(round.finish().stars, stars);
}

void tst_practiceround::triesOfAnExercise_data() {
    QTest::addColumn<std::vector<Mistake>>("answers");
    QTest::addColumn<std::vector<Outcome>>("outcomes");
    QTest::addColumn<int>("rightFirstTime");
    QTest::newRow("right at once")
        << std::vector<Mistake>{Mistake::Right} << std::vector<Outcome>{Outcome::Right} << 1;
    QTest::newRow("wrong, then right: not at the first try")
        << std::vector<Mistake>{Mistake::HandsSwapped, Mistake::Right}
        << std::vector<Outcome>{Outcome::TryAgain, Outcome::Right} << 0;
    QTest::newRow("wrong twice: the answer is shown")
        << std::vector<Mistake>{Mistake::HourOffByOne, Mistake::Wrong}
        << std::vector<Outcome>{Outcome::TryAgain, Outcome::AnswerShown} << 0;
}

// Two tries, then the right answer shown; each try goes to the record with its number, and each
// wrong one to the round's mistakes.
void tst_practiceround::triesOfAnExercise() {
    QFETCH(std::vector<Mistake>, answers);
    QFETCH(std::vector<Outcome>, outcomes);
    QFETCH(int, rightFirstTime);
    PracticeRound round;
    round.start(TaskKind::SetClock, Level::OClock, random, 0);
    std::vector<Mistake> wrong;
    for (size_t k = 0; k < answers.size(); ++k) {
        const PracticeRound::Answered a = round.answer({answers[k]}, QStringLiteral("3:00"), 0);
        QCOMPARE(a.outcome, outcomes[k]);
        QCOMPARE(a.entry.tries, int(k) + 1);
        QCOMPARE(a.entry.mistake, QString::fromLatin1(mistakeCode(answers[k])));
        if (answers[k] != Mistake::Right) wrong.push_back(answers[k]);
    }
    QCOMPARE(round.rightFirstTime(), rightFirstTime);
    QCOMPARE(round.mistakes(), wrong);
    QCOMPARE(round.tries(), int(wrong.size()));
    round.next(0);
    QCOMPARE(round.index(), 1);
    QCOMPARE(round.tries(), 0);
}

void tst_practiceround::underWay_data() {
    QTest::addColumn<int>("exercisesDone");            // answered right and passed
    QTest::addColumn<std::vector<Mistake>>("answers"); // given to the one after them
    QTest::addColumn<bool>("underWay");
    QTest::newRow("just started: nothing to lose") << 0 << std::vector<Mistake>{} << false;
    QTest::newRow("one wrong try") << 0 << std::vector<Mistake>{Mistake::Wrong} << true;
    QTest::newRow("the first answered right") << 0 << std::vector<Mistake>{Mistake::Right} << true;
    QTest::newRow("on the second exercise") << 1 << std::vector<Mistake>{} << true;
    QTest::newRow("over: the child's work is done")
        << kRoundLength << std::vector<Mistake>{} << false;
}

// Something answered in a round that is not over is the child's work.
void tst_practiceround::underWay() {
    QFETCH(int, exercisesDone);
    QFETCH(std::vector<Mistake>, answers);
    QFETCH(bool, underWay);
    PracticeRound round;
    round.start(TaskKind::ReadClock, Level::HalfPast, random, 0);
    for (int i = 0; i < exercisesDone; ++i) {
        round.answer({Mistake::Right}, QStringLiteral("3:00"), 0);
        round.next(0);
    }
    for (Mistake m : answers)
        round.answer({m}, QStringLiteral("3:00"), 0);
    QCOMPARE(round.underWay(), underWay);
}

// What the record keeps of an answer: the round's kind and level, the time asked, the answer as
// the child saw it, and the seconds since the exercise was shown.
void tst_practiceround::answerEntry() {
    PracticeRound round;
    round.start(TaskKind::ReadClock, Level::Quarters, random, 100);
    round.answer({Mistake::Right}, QStringLiteral("a"), 101);
    round.next(130);
    const Exercise asked = round.exercise();
    const PracticeRound::Answered a =
        round.answer({Mistake::OffByFive}, QStringLiteral("3:20"), 137.5);
    QVERIFY(a.entry.child.isEmpty()); // the record knows whose round it is
    QCOMPARE(a.entry.kind, int(TaskKind::ReadClock));
    QCOMPARE(a.entry.level, int(Level::Quarters));
    QCOMPARE(a.entry.asked, asked.time);
    QCOMPARE(a.entry.answered, QStringLiteral("3:20"));
    QCOMPARE(a.entry.seconds, 7.5);
    round.restartTime(140); // the child came to it later
    QCOMPARE(round.answer({Mistake::Right}, QStringLiteral("3:25"), 146).entry.seconds, 6.0);
}

void tst_practiceround::secondsPastMidnight() {
    PracticeRound round;
    round.start(TaskKind::SetClock, Level::OClock, random, 24 * 60 * 60 - 10);
    QCOMPARE(round.answer({Mistake::Right}, QStringLiteral("1:00"), 5).entry.seconds, 15.0);
}

// A round's end: what the record keeps of it.
void tst_practiceround::roundEntryAtTheEnd() {
    PracticeRound round;
    round.start(TaskKind::HowLong, Level::FiveMinutes, random, 0);
    for (int i = 0; i < kRoundLength; ++i) {
        QVERIFY(!round.over());
        round.answer({Mistake::Right}, QStringLiteral("5"), 0);
        round.next(0);
    }
    QVERIFY(round.over());
    const platform::RoundEntry end = round.finish();
    QVERIFY(end.child.isEmpty());
    QCOMPARE(end.kind, int(TaskKind::HowLong));
    QCOMPARE(end.level, int(Level::FiveMinutes));
    QCOMPARE(end.stars, 3);
}

// A round's start: ten exercises of its kind and level, nothing of the round before.
void tst_practiceround::startIsAfresh() {
    PracticeRound round;
    round.start(TaskKind::SetClock, Level::OClock, random, 0);
    round.answer({Mistake::HandsSwapped}, QStringLiteral("6:00"), 0);
    round.answer({Mistake::Right}, QStringLiteral("12:00"), 0);
    round.next(0);
    round.start(TaskKind::ReadClock, Level::HalfPast, random, 0);
    QCOMPARE(round.exercises().size(), size_t(kRoundLength));
    QCOMPARE(round.index(), 0);
    QCOMPARE(round.tries(), 0);
    QCOMPARE(round.rightFirstTime(), 0);
    QVERIFY(round.mistakes().empty());
    QVERIFY(!round.underWay());
    QCOMPARE(round.kind(), TaskKind::ReadClock);
    QCOMPARE(round.level(), Level::HalfPast);
    for (const Exercise& e : round.exercises())
        QCOMPARE(e.kind, TaskKind::ReadClock);
}

QTEST_GUILESS_MAIN(tst_practiceround)
#include "tst_practiceround.moc"
