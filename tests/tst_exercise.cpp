#include "fakes.h"
#include "practice/exercise.h"

#include <QTest>
#include <set>

using namespace practice;

Q_DECLARE_METATYPE(practice::Level)
Q_DECLARE_METATYPE(practice::Kind)

namespace {

int at(int h, int m) {
    return h % 12 * 60 + m;
}

// A random source that goes round a long, uneven cycle, as a seeded generator would.
class Sequence : public platform::Random {
  public:
    explicit Sequence(unsigned seed) : state(seed * 2654435761u + 1) {}
    void reseed(double) override {}
    double next() override {
        state = state * 1103515245u + 12345u;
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
    void parsing_data();
    void parsing();
};

void tst_exercise::elapsed_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("minutes");
    QTest::newRow("inside the hour") << at(3, 15) << at(3, 40) << 25;
    QTest::newRow("across the hour") << at(3, 50) << at(4, 10) << 20;
    QTest::newRow("across twelve") << at(11, 45) << at(12, 15) << 30;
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
    for (unsigned seed = 0; seed < 300; ++seed) {
        Sequence random(seed);
        const std::vector<Exercise> round = makeRound(kind, level, random);
        QCOMPARE(int(round.size()), kRoundLength);
        std::set<int> seen;
        for (const Exercise& e : round) {
            QVERIFY2(ofLevel(e.time, level), qPrintable(QString::number(e.time)));
            QVERIFY2(seen.insert(e.time).second, "a time came twice in a round");
            QCOMPARE(e.kind, kind);
            if (kind == Kind::HowLong) {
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
            const std::set<int> distinct(e.choices.begin(), e.choices.end());
            QCOMPARE(int(distinct.size()), 4);
            QCOMPARE(int(std::count(e.choices.begin(), e.choices.end(), e.time)), 1);
        }
    }
}

void tst_exercise::parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hour"); // -1: not a time
    QTest::addColumn<int>("minute");
    QTest::newRow("colon") << "3:20" << 3 << 20;
    QTest::newRow("full stop and spaces") << " 3 . 05 " << 3 << 5;
    QTest::newRow("digits only") << "1145" << 11 << 45;
    QTest::newRow("afternoon") << "15:30" << 3 << 30;
    QTest::newRow("midnight") << "0:10" << 12 << 10;
    QTest::newRow("minutes beyond 59") << "3:75" << -1 << 0;
    QTest::newRow("words") << "three" << -1 << 0;
    QTest::newRow("empty") << "" << -1 << 0;
}

void tst_exercise::parsing() {
    QFETCH(QString, text);
    QFETCH(int, hour);
    QFETCH(int, minute);
    const auto r = parseTime(text);
    QCOMPARE(r.has_value(), hour >= 0);
    if (r) {
        QCOMPARE(r->hour, hour);
        QCOMPARE(r->minute, minute);
    }
}

QTEST_GUILESS_MAIN(tst_exercise)
#include "tst_exercise.moc"
