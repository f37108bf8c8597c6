/*
 * Draws whole rounds of exercises from seeded number sequences and holds each one to the rules of
 * its level, then compares questions and feedback lines word for word. Times are plain minutes on
 * a twelve-hour dial, so twelve o'clock is 0 and sums may wrap. What must hold for any draw is
 * looped over many seeds; what depends on exact numbers is tested on an exercise filled in by
 * hand. A function ending in _data fills the table for the test it is named after, which then runs
 * once for each row.
 */
#include "fakes.h"
#include "teaching/exercise.h"
#include "teaching/feedback.h"
#include "teaching/task.h"

#include <QTest>
#include <set>

using namespace teaching;
using Kind = teaching::TaskKind;

// The test tables carry their columns by metatype, so the types are declared here, at global scope
// and ahead of the first addColumn that names them.
Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::TaskKind)
Q_DECLARE_METATYPE(teaching::Unit)
Q_DECLARE_METATYPE(std::vector<teaching::Mistake>)

namespace {

// Minutes since twelve, 0 to 719 for a time on the dial. The remainder is taken before the
// multiplication, so twelve counts as hour 0: at(12, 15) is 15 and at(11, 45) is 705.
int at(int h, int m) {
    return h % 12 * 60 + m;
}

// A random source that goes round a long, uneven cycle, as a seeded generator would.
class Sequence : public platform::Random {
  public:
    // The odd factor throws neighbouring seeds far apart, and the 1 keeps seed 0 from starting at
    // state 0. Unsigned overflow simply wraps, so a seed gives the same sequence in each run.
    explicit Sequence(unsigned seed) : state(seed * 2654435761u + 1) {}
    // Ignored on purpose of repeatability: whatever the code under test asks for, the sequence
    // depends on the seed alone.
    void reseed(double) override {}
    double next() override {
        state = state * 1103515245u + 12345u;
        // The low eight bits, which repeat soonest in this kind of generator, are dropped. With a
        // 32-bit state, 24 bits remain, so the result is at least 0 and stays below 1. Seed 0
        // steps to 1103527590 and gives about 0.257.
        return (state >> 8) / double(1u << 24);
    }

  private:
    unsigned state;
};

} // namespace

// The exercises a round is made of, and the arithmetic of times. No widgets.
class tst_exercise : public QObject {
    Q_OBJECT
  private slots:
    void elapsed_data();
    void elapsed();
    void roundsKeepToTheirLevel_data();
    void roundsKeepToTheirLevel();
    void choicesHoldTheAnswerOnce();
    void howLongInTheLevelsUnit_data();
    void howLongInTheLevelsUnit();
    void practiseNext_data();
    void practiseNext();
};

void tst_exercise::elapsed_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("minutes");
    QTest::newRow("inside the hour") << at(3, 15) << at(3, 40) << 25;
    QTest::newRow("across the hour") << at(3, 50) << at(4, 10) << 20;
    // Here the end is the smaller number: 705 to 15. The plain difference is -690, and one turn of
    // 720 minutes brings it to the 30 expected.
    QTest::newRow("across twelve") << at(11, 45) << at(12, 15) << 30;
    // No wrap in this row: 12:40 is 40 and 1:05 is 65, because twelve is already 0.
    QTest::newRow("across twelve to one") << at(12, 40) << at(1, 5) << 25;
    QTest::newRow("over an hour") << at(3, 15) << at(4, 40) << 85;
}

void tst_exercise::elapsed() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, minutes);
    QCOMPARE(minutesBetween(from, to), minutes);
    // The other way round: the time it will be.
    Exercise e;
    // For this kind the answer is the end time, again within one turn of the dial: 705 plus 30 is
    // 735, which has to come back as 15 to equal at(12, 15).
    e.kind = Kind::HowLong;
    e.time = from;
    e.minutes = minutes;
    QCOMPARE(e.answer(), to);
}

void tst_exercise::roundsKeepToTheirLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("o'clock, set") << Level::OClock << Kind::SetClock;
    QTest::newRow("half past, read") << Level::HalfPast << Kind::ReadClock;
    QTest::newRow("quarters, how long") << Level::Quarters << Kind::HowLong;
    QTest::newRow("five minutes, read") << Level::FiveMinutes << Kind::ReadClock;
    QTest::newRow("any minute, how long") << Level::AnyMinute << Kind::HowLong;
}

void tst_exercise::roundsKeepToTheirLevel() {
    QFETCH(Level, level);
    QFETCH(Kind, kind);
    // Rounds are random, so a rule is tried on 300 of them. The seed is the loop number, which
    // makes a failure come back on the next run.
    for (unsigned seed = 0; seed < 300; ++seed) {
        Sequence random(seed);
        const std::vector<Exercise> round = makeRound(kind, level, random);
        QCOMPARE(int(round.size()), kRoundLength);
        std::set<int> seen;
        for (const Exercise& e : round) {
            QVERIFY2(ofLevel(e.time, level), qPrintable(QString::number(e.time)));
            // insert() reports false when the time is already in the set, so a repeat fails the
            // test even if the two exercises differ in their minutes.
            QVERIFY2(seen.insert(e.time).second, "a time came twice in a round");
            QCOMPARE(e.kind, kind);
            if (kind == Kind::HowLong) {
                // A length of zero would leave nothing to count. The length must also be a whole
                // number of the level's steps, and the next line asks the same of the end time,
                // which the child may have to set.
                QVERIFY(e.minutes > 0 && e.minutes % stepOf(level) == 0);
                QVERIFY(ofLevel(e.answer(), level));
            }
        }
    }
}

void tst_exercise::choicesHoldTheAnswerOnce() {
    for (unsigned seed = 0; seed < 200; ++seed) {
        Sequence random(seed);
        for (const Exercise& e : makeRound(Kind::ReadClock, Level::HalfPast, random)) {
            // The set drops duplicates, so a size of four proves four different choices. The count
            // below then proves that the right time is one of them.
            const std::set<int> distinct(e.choices.begin(), e.choices.end());
            QCOMPARE(int(distinct.size()), 4);
            QCOMPARE(int(std::count(e.choices.begin(), e.choices.end(), e.time)), 1);
        }
    }
}

void tst_exercise::howLongInTheLevelsUnit_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<Unit>("unit");
    // The largest length a drawn round may hold. The columns after it describe one exercise built
    // by hand, so from and minutes have no bearing on the draw.
    QTest::addColumn<int>("longest"); // minutes
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("howLong");    // asked how long
    QTest::addColumn<QString>("setIt");      // asked to set the time it will be
    QTest::addColumn<QString>("rightAfter"); // told after a second wrong try
    QTest::newRow("o'clock: three hours, never 180 minutes")
        << Level::OClock << Unit::Hours << 180 << at(3, 0) << 180
        << "How many hours from 3:00 to 6:00?"
        << "It is 3:00. What time will it be in 3 hours? Set the clock."
        << "It takes 3 hours.";
    QTest::newRow("o'clock: one hour")
        << Level::OClock << Unit::Hours << 180 << at(11, 0) << 60
        << "How many hours from 11:00 to 12:00?"
        << "It is 11:00. What time will it be in one hour? Set the clock."
        << "It takes 1 hour.";
    QTest::newRow("half past: half an hour, across twelve")
        << Level::HalfPast << Unit::HalfHours << 90 << at(12, 30) << 30
        << "How long is it from 12:30 to 1:00?"
        << "It is 12:30. What time will it be in half an hour? Set the clock."
        << "It takes half an hour.";
    QTest::newRow("half past: an hour and a half")
        << Level::HalfPast << Unit::HalfHours << 90 << at(3, 0) << 90
        << "How long is it from 3:00 to 4:30?"
        << "It is 3:00. What time will it be in an hour and a half? Set the clock."
        << "It takes 1½ hours.";
    QTest::newRow("quarter hours: minutes, an hour at most")
        << Level::Quarters << Unit::Minutes << 60 << at(3, 15) << 45
        << "How many minutes from 3:15 to 4:00?"
        << "It is 3:15. What time will it be in 45 minutes? Set the clock."
        << "It is 45 minutes.";
    QTest::newRow("five minutes: minutes as before")
        << Level::FiveMinutes << Unit::Minutes << 60 << at(3, 50) << 20
        << "How many minutes from 3:50 to 4:10?"
        << "It is 3:50. What time will it be in 20 minutes? Set the clock."
        << "It is 20 minutes.";
    // The same 60 minutes are worded in two ways: the question and the feedback count minutes, as
    // the unit says, while the sentence that names the length in advance says one hour.
    QTest::newRow("any minute: asked in minutes, a whole hour said as an hour")
        << Level::AnyMinute << Unit::Minutes << 60 << at(12, 40) << 60
        << "How many minutes from 12:40 to 1:40?"
        << "It is 12:40. What time will it be in one hour? Set the clock."
        << "It is 60 minutes.";
    QTest::newRow("any minute: one minute, not \"1 minutes\"")
        << Level::AnyMinute << Unit::Minutes << 60 << at(3, 59) << 1
        << "How many minutes from 3:59 to 4:00?"
        << "It is 3:59. What time will it be in one minute? Set the clock."
        << "It is 1 minute.";
}

// Each level counts the time that passes in what its children know: hours, then half hours,
// then minutes; counted in hours, the child picks the length instead of typing it.
void tst_exercise::howLongInTheLevelsUnit() {
    QFETCH(Level, level);
    QFETCH(Unit, unit);
    QFETCH(int, longest);
    QFETCH(int, from);
    QFETCH(int, minutes);
    QFETCH(QString, howLong);
    QFETCH(QString, setIt);
    QFETCH(QString, rightAfter);
    QCOMPARE(unitOf(level), unit);
    for (unsigned seed = 0; seed < 100; ++seed) {
        Sequence random(seed);
        for (const Exercise& e : makeRound(Kind::HowLong, level, random)) {
            QCOMPARE(e.unit, unit);
            QVERIFY2(e.minutes <= longest, qPrintable(QString::number(e.minutes)));
            // Choices belong to an exercise that asks for the length in hours or half hours. When
            // the end time is asked, or the unit is minutes, there must be none, and the checks
            // below are skipped.
            QCOMPARE(e.offersChoices, e.askMinutes && unit != Unit::Minutes);
            if (!e.offersChoices) continue;
            // Four lengths in steps of the level, the right one among them.
            for (int k = 0; k < 4; ++k)
                QCOMPARE(e.choices[k], (k + 1) * stepOf(level));
            // The list is fixed by the step and not built round the answer: a step of 30 gives 30,
            // 60, 90 and 120. An answer longer than four steps would be missing from it.
            QVERIFY(std::count(e.choices.begin(), e.choices.end(), e.minutes) == 1);
        }
    }
    // Filled in by hand so that the sentences are known in advance. askMinutes keeps its default
    // for the first question, which asks for the length.
    Exercise e;
    e.kind = Kind::HowLong;
    e.time = from;
    e.minutes = minutes;
    e.unit = unit;
    QCOMPARE(taskOf(e.kind).question(e, false), howLong);
    QCOMPARE(Feedback::rightAnswer(e), rightAfter);
    // Turns the same exercise round: the length is now told and the end time is asked.
    e.askMinutes = false;
    QCOMPARE(taskOf(e.kind).question(e, false), setIt);
}

void tst_exercise::practiseNext_data() {
    QTest::addColumn<std::vector<Mistake>>("mistakes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("no mistakes: praise")
        << std::vector<Mistake>{} << Kind::ReadClock << "No mistakes at all!";
    // HandsSwapped stands twice among four mistakes and wins, though HourOffByOne came first.
    QTest::newRow("the one made most often")
        << std::vector<Mistake>{Mistake::HourOffByOne, Mistake::HandsSwapped, Mistake::TooFar,
                                Mistake::HandsSwapped}
        << Kind::SetClock << "To practise: which hand is which.";
    // Two against two, so the order decides. NotFarEnough opens the list and its line is expected.
    QTest::newRow("as often: the one made first")
        << std::vector<Mistake>{Mistake::NotFarEnough, Mistake::HourNotGeared,
                                Mistake::HourNotGeared, Mistake::NotFarEnough}
        << Kind::SetClock << "To practise: counting every little mark.";
    // Wrong leads by two to one but has no advice of its own, so the single MinutesAsNumber is
    // named.
    QTest::newRow("a mistake without a name never wins")
        << std::vector<Mistake>{Mistake::Wrong, Mistake::Wrong, Mistake::MinutesAsNumber}
        << Kind::ReadClock << "To practise: counting minutes in fives.";
    QTest::newRow("only mistakes without a name: no \"other times\"")
        << std::vector<Mistake>{Mistake::Wrong, Mistake::Wrong} << Kind::ReadClock
        << "Good try! Let's play one more round.";
    QTest::newRow("the hour one off, read") << std::vector<Mistake>{Mistake::HourOffByOne}
                                            << Kind::ReadClock << "To practise: reading the hour.";
    QTest::newRow("the hour one off, set: nothing was read")
        << std::vector<Mistake>{Mistake::HourOffByOne} << Kind::SetClock
        << "To practise: putting the short hand by the right number.";
}

// The end of a round says one thing to practise, in the child's words.
void tst_exercise::practiseNext() {
    QFETCH(std::vector<Mistake>, mistakes);
    QFETCH(Kind, kind);
    QFETCH(QString, line);
    QCOMPARE(Feedback::practiseNext(mistakes, kind), line);
}

// This main starts no GUI application, so the tests run without a display. A test that needs a
// widget cannot live in this program.
QTEST_GUILESS_MAIN(tst_exercise)
#include "tst_exercise.moc"
