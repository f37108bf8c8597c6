#include "clock/handdrag.h"
#include "platform/random.h"
#include "platform/translations.h"
#include "teaching/feedback.h"
#include "teaching/lesson.h"
#include "teaching/readtheclock.h"
#include "teaching/task.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <set>

using namespace teaching;

Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::Mistake)
Q_DECLARE_METATYPE(teaching::TaskKind)

namespace {

int at(int h, int m) {
    return h % 12 * 60 + m;
}

double wrap(double degrees) {
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

// A fixed stream of numbers in [0, 1): every seed a round of its own.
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

// A move carried out as a child's finger does it: the hand dragged a minute's mark at a time,
// the way it is told, as far as it is told. Geared, each step goes through the dial's own
// gearing (clock/handdrag.h), so that passing the 12 carries the short hand into the next hour.
dial::Hands carryOut(const HandMove& move, dial::Hands hands, bool geared) {
    const bool longHand = move.hand == MovedHand::Long;
    const double step = longHand ? 6 : 0.5;
    const double travel =
        wrap(move.way * (move.to - (longHand ? hands.minute : hands.hour))) + 360.0 * move.turns;
    const int steps = static_cast<int>(std::lround(travel / step));
    if (!geared) {
        double& angle = longHand ? hands.minute : hands.hour;
        for (int i = 0; i < steps; ++i)
            angle = wrap(angle + move.way * step);
        angle = move.to;
        return hands;
    }
    TimeOfDay time = TimeOfDay::fromHands(hands);
    double angle = longHand ? hands.minute : hands.hour;
    // Taken hold of and let go where it is, a geared hand still brings the other to its place.
    if (steps == 0) time = drag::turnMinuteHand(time, hands.minute, 1);
    for (int i = 0; i < steps; ++i) {
        angle = wrap(angle + move.way * step);
        time = longHand ? drag::turnMinuteHand(time, angle, 1) : drag::turnHourHand(time, angle, 1);
    }
    return dial::handsAt(time);
}

// The mistakes children make setting a clock, as the hands they leave: each from the time asked
// and, for "How long?", the time the hands started at.
struct SetMistake {
    const char* name;
    std::function<dial::Hands(int asked, int from)> hands;
};

dial::Hands placed(int time) {
    return handsOf(time);
}

const std::vector<SetMistake>& setMistakes() {
    static const std::vector<SetMistake> table{
        {"the hour one on", [](int a, int) { return placed(a + 60); }},
        {"the hour one back", [](int a, int) { return placed(a + 660); }},
        {"one number too far", [](int a, int) { return placed(a + 5); }},
        {"one number short", [](int a, int) { return placed(a + 715); }},
        {"one mark too far", [](int a, int) { return placed(a + 1); }},
        {"one mark short", [](int a, int) { return placed(a + 719); }},
        {"a few minutes too far", [](int a, int) { return placed(a + 3); }},
        {"a few minutes short", [](int a, int) { return placed(a + 717); }},
        // 3:10 set as 2:50: the short hand on the 3, the long hand the short way to the 10.
        {"the long hand the short way round",
         [](int a, int) {
             return dial::Hands{30.0 * (a / 60 % 12), 6.0 * wrapped(-a, 60)};
         }},
        // 9:25 set with the long hand on the 7: the minutes counted back from the 12.
        {"the long hand counted the wrong way round",
         [](int a, int) {
             return dial::Hands{placed(a).hour, 6.0 * wrapped(-a, 60)};
         }},
        {"the long hand on the number of the minutes",
         [](int a, int) {
             const int m = a % 60;
             return dial::Hands{placed(a).hour, 6.0 * (m % 5 == 0 ? m / 5 : 5 * m)};
         }},
        {"the hands swapped",
         [](int a, int) {
             const dial::Hands right = placed(a);
             return dial::Hands{right.minute, 30 * std::round(right.hour / 30)};
         }},
        {"the short hand on the hour's number",
         [](int a, int) {
             return dial::Hands{30.0 * (a / 60 % 12), placed(a).minute};
         }},
        {"the short hand on the next number",
         [](int a, int) {
             return dial::Hands{30.0 * (a / 60 % 12 + 1), placed(a).minute};
         }},
        {"the short hand a little past its place",
         [](int a, int) {
             return dial::Hands{placed(a).hour + 6, placed(a).minute};
         }},
        {"quarter past and quarter to swapped",
         [](int a, int) { return placed(a / 60 * 60 + wrapped(a % 60 + 30, 60)); }},
        // "Quatre heures moins le quart", 3:45, set as 4:15.
        {"quarter to set as quarter past the next hour", [](int a, int) { return placed(a + 30); }},
        {"neither hand right", [](int a, int) { return placed(a + 250); }},
        {"the short hand left where it started",
         [](int a, int from) {
             return dial::Hands{placed(from).hour, placed(a).minute};
         }},
        {"turned back from the start",
         [](int a, int from) { return placed(wrapped(2 * from - a, TimeOfDay::kHalfDay)); }},
    };
    return table;
}

// Every mistake of the table at every time of the level, set and "How long?" set, in the hand
// mode given: what is wrong with the moves told, carried out, and what the child is told.
QStringList followEvery(Level level, bool geared, std::set<Mistake>& met) {
    QStringList failed;
    for (int asked : timesOf(level)) {
        for (const int length : {0, stepOf(level), 2 * stepOf(level)}) {
            if (length > longestLengthOf(level)) continue;
            Exercise e;
            e.kind = length == 0 ? TaskKind::SetClock : TaskKind::HowLong;
            e.time = wrapped(asked - length, TimeOfDay::kHalfDay);
            e.minutes = length;
            e.askMinutes = false;
            e.unit = unitOf(level);
            for (const SetMistake& mistake : setMistakes()) {
                dial::Hands hands = mistake.hands(asked, e.time);
                // Geared, the hands always show a time as a clock does.
                if (geared) hands = handsOf(TimeOfDay::fromHands(hands).minutes());
                const Diagnosis d = taskOf(e.kind).check(e, Given::ofHands(hands, geared));
                if (d.mistake == Mistake::Right) continue;
                met.insert(d.mistake);
                const QString told = Feedback::explain(d, e);
                const QString what =
                    QStringLiteral("%1 at %2 (%3): %4")
                        .arg(mistake.name, TimeOfDay(asked).text(), mistakeCode(d.mistake), told);
                const std::vector<HandMove> moves = Feedback::instruction(d, e);
                if (moves.empty() || (geared && moves.size() != 1)) {
                    failed << "no move told: " + what;
                    continue;
                }
                dial::Hands after = hands;
                for (const HandMove& move : moves)
                    after = carryOut(move, after, geared);
                if (checkHands(asked, after).mistake != Mistake::Right)
                    failed << "followed, it does not reach the time: " + what;
                for (const HandMove& move : moves) {
                    const bool named =
                        geared ? told.contains(Lesson::moveWords(move, hands))
                               : told.contains(move.hand == MovedHand::Long ? "long hand"
                                                                            : "short hand");
                    if (!named) failed << "the move is not told: " + what;
                }
            }
        }
    }
    return failed;
}

} // namespace

// What Practice tells a child who got it wrong, held to what a child can do with it: every
// instruction about the hands, carried out as told with the hands as they behave, reaches the
// time asked; the words name the move; the choices are the mistakes children make; and each
// language's trap is told in its own words.
class tst_advice : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { platform::installTranslations({QStringLiteral("en")}); }
    void followedItReachesTheTime_data();
    void followedItReachesTheTime();
    void everyRuleOnTheHandsIsFollowed();
    void gearedAdvice_data();
    void gearedAdvice();
    void choicesAreMistakesOfTheLevel_data();
    void choicesAreMistakesOfTheLevel();
    void choicesStayDistinctAndRepeatable();
    void eachLanguagesTrap_data();
    void eachLanguagesTrap();
    void trapWordsOnTheSecondLine_data();
    void trapWordsOnTheSecondLine();
};

void tst_advice::followedItReachesTheTime_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("geared");
    for (int l = 0; l < kLevels; ++l) {
        const Level level = Level(l);
        const QByteArray name = levelName(level).toUtf8();
        QTest::newRow(name + ", hands as Practice gears them") << level << handsGearedAt(level);
        QTest::newRow(name + ", the teacher's other choice") << level << !handsGearedAt(level);
    }
}

void tst_advice::followedItReachesTheTime() {
    QFETCH(Level, level);
    QFETCH(bool, geared);
    std::set<Mistake> met;
    const QStringList failed = followEvery(level, geared, met);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.mid(0, 5).join('\n')));
}

// Each rule that names a mistake on the hands is met by the table, in both hand modes.
void tst_advice::everyRuleOnTheHandsIsFollowed() {
    for (const bool geared : {false, true}) {
        std::set<Mistake> met;
        for (int l = 0; l < kLevels; ++l)
            followEvery(Level(l), geared, met);
        std::vector<Mistake> rules{
            Mistake::HandsSwapped,     Mistake::AcrossTheHour, Mistake::HourOffByOne,
            Mistake::MinutesAsNumber,  Mistake::OffByFive,     Mistake::OffByOne,
            Mistake::TooFar,           Mistake::NotFarEnough,  Mistake::TurnedBack,
            Mistake::LongHandWrongWay, Mistake::Wrong};
        // Free hands only: geared, the short hand is never off the place the long hand gives it.
        if (!geared) {
            rules.push_back(Mistake::HourNotGeared);
            rules.push_back(Mistake::HourHandOff);
        }
        for (Mistake m : rules)
            QVERIFY2(met.count(m), mistakeCode(m));
    }
}

void tst_advice::gearedAdvice_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("told");
    QTest::newRow("3:10 set as 2:50: on past the 12, not back to the 2")
        << at(3, 10) << at(2, 50)
        << "Count the minutes in fives from the 12: each number is five minutes, each little "
           "mark one minute. Turn the long hand on, the way the clock goes, past the 12 to the 2. "
           "The short hand moves with it.";
    QTest::newRow("4:10 set as 3:10: a whole turn on")
        << at(4, 10) << at(3, 10)
        << "The short hand is one hour behind. Turn the long hand on, the way the clock goes, all "
           "the way round once, to the 2 again. The short hand moves with it.";
    QTest::newRow("3:20 set as 3:25: back one number")
        << at(3, 20) << at(3, 25)
        << "The long hand is one number too far: that is five minutes too many. Turn the long "
           "hand back to the 4. The short hand moves with it.";
    QTest::newRow("3:02 set as 2:58: on past the 12 to a little mark")
        << at(3, 2) << at(2, 58)
        << "Nearly! The long hand has not gone far enough. Turn the long hand on, the way the "
           "clock goes, past the 12 to 2 little marks past the 12. The short hand moves with it.";
    QTest::newRow("9:25 set as 9:35: counted the wrong way round, back two numbers")
        << at(9, 25) << at(9, 35)
        << "Count the minutes from the 12, the way the clock goes: on to the 1 is 5 minutes, on "
           "to the 2 is 10 minutes. Turn the long hand back to the 5. The short hand moves with "
           "it.";
    QTest::newRow("2:55 set as 3:55: a whole turn back")
        << at(2, 55) << at(3, 55)
        << "The short hand is one hour ahead. Turn the long hand back all the way round once, to "
           "the 11 again. The short hand moves with it.";
}

// Geared, turning the long hand back drags the short hand back too: the one move told is the
// long hand's, the way the time has to go.
void tst_advice::gearedAdvice() {
    QFETCH(int, asked);
    QFETCH(int, shown);
    QFETCH(QString, told);
    Exercise e;
    e.kind = TaskKind::SetClock;
    e.time = asked;
    const Diagnosis d = taskOf(e.kind).check(e, Given::ofHands(handsOf(shown), true));
    QCOMPARE(Feedback::explain(d, e), told);
}

void tst_advice::choicesAreMistakesOfTheLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("time");
    QTest::addColumn<QList<int>>("wrong");
    const auto row = [](const char* name, Level level, int time, QList<int> wrong) {
        QTest::newRow(name) << level << time << wrong;
    };
    row("3:00: the hour one out either way, the hands swapped read as 12:15", Level::OClock,
        at(3, 0), {at(4, 0), at(2, 0), at(12, 15)});
    row("6:00: the hands swapped read as 12:30, the hour one out", Level::HalfPast, at(6, 0),
        {at(12, 30), at(7, 0), at(5, 0)});
    row("6:30: swapped shows nothing; the hour one out, the 6 read as minutes", Level::HalfPast,
        at(6, 30), {at(7, 30), at(5, 30), at(6, 6)});
    row("9:30: the hour one out, then the hands swapped read as 6:45", Level::HalfPast, at(9, 30),
        {at(10, 30), at(8, 30), at(6, 45)});
    row("12:30 across twelve: 1:30 and 11:30, then swapped as 6:00", Level::HalfPast, at(12, 30),
        {at(6, 0), at(1, 30), at(11, 30)});
}

// Each wrong choice is a mistake a child makes reading that clock, and the right time is there
// once.
void tst_advice::choicesAreMistakesOfTheLevel() {
    QFETCH(Level, level);
    QFETCH(int, time);
    QFETCH(QList<int>, wrong);
    Sequence random(7);
    const std::array<int, 4> choices = ReadTheClock::choicesFor(time, level, random);
    std::set<int> got(choices.begin(), choices.end());
    std::set<int> want(wrong.begin(), wrong.end());
    want.insert(time);
    QCOMPARE(got, want);
}

// At every time of the levels with choices: four distinct times, the right one among them, the
// same for the same seed; and where the hands lie together a time of the level fills in.
void tst_advice::choicesStayDistinctAndRepeatable() {
    for (const Level level : {Level::OClock, Level::HalfPast}) {
        for (int time : timesOf(level)) {
            for (unsigned seed : {1u, 2u, 3u}) {
                Sequence a(seed), b(seed);
                const std::array<int, 4> first = ReadTheClock::choicesFor(time, level, a);
                QCOMPARE(ReadTheClock::choicesFor(time, level, b), first);
                const std::set<int> distinct(first.begin(), first.end());
                QCOMPARE(int(distinct.size()), 4);
                QVERIFY(distinct.count(time));
                for (int c : first)
                    QVERIFY(c >= 0 && c < TimeOfDay::kHalfDay);
            }
        }
    }
    Sequence random(5);
    const std::array<int, 4> noon = ReadTheClock::choicesFor(at(12, 0), Level::OClock, random);
    for (int c : noon)
        QVERIFY(ofLevel(c, Level::OClock));
}

void tst_advice::eachLanguagesTrap_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("answered"); // a time read, or set on free hands
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("told");
    QTest::newRow("German: halb vier read as 4:30")
        << "de" << TaskKind::ReadClock << at(3, 30) << at(4, 30) << Mistake::HourOffByOne
        << QString();
    QTest::newRow("French: quatre heures moins le quart read as 4:15")
        << "fr" << TaskKind::ReadClock << at(3, 45) << at(4, 15) << Mistake::QuartersSwapped
        << QString();
    QTest::newRow("German: halb vier set as 4:30")
        << "de" << TaskKind::SetClock << at(3, 30) << at(4, 30) << Mistake::HourOffByOne
        << QString();
    QTest::newRow("French: quatre heures moins le quart set as 4:15")
        << "fr" << TaskKind::SetClock << at(3, 45) << at(4, 15) << Mistake::QuartersSwapped
        << QString();
    QTest::newRow("English: quarter to four set as 4:15")
        << "en" << TaskKind::SetClock << at(3, 45) << at(4, 15) << Mistake::QuartersSwapped
        << "It is quarter to four, a quarter of an hour before four o'clock: 3:45. The long hand "
           "goes on the 9, and the short hand should be nearly at the 4.";
    QTest::newRow("English: half past three read as 4:30")
        << "en" << TaskKind::ReadClock << at(3, 30) << at(4, 30) << Mistake::HourOffByOne
        << "The short hand is halfway between the 3 and the 4: it is half past three. The hour "
           "is still 3, so it is 3:30.";
    QTest::newRow("English: quarter to four read as 4:15")
        << "en" << TaskKind::ReadClock << at(3, 45) << at(4, 15) << Mistake::QuartersSwapped
        << "The long hand is on the 9: it is quarter to four, a quarter of an hour before four "
           "o'clock. So it is 3:45.";
}

// The trap each language sets its children, told in that language's words.
void tst_advice::eachLanguagesTrap() {
    QFETCH(QString, language);
    QFETCH(TaskKind, kind);
    QFETCH(int, time);
    QFETCH(int, answered);
    QFETCH(Mistake, mistake);
    QFETCH(QString, told);
    platform::installTranslations({language});
    Exercise e;
    e.kind = kind;
    e.time = time;
    // Set on free hands, as at the levels where these times come first.
    const Diagnosis d =
        taskOf(kind).check(e, kind == TaskKind::SetClock ? Given::ofHands(handsOf(answered))
                                                         : Given::picked(Form::Reading, answered));
    QCOMPARE(d.mistake, mistake);
    const QString said = Feedback::explain(d, e);
    if (!told.isEmpty()) QCOMPARE(said, told);
    if (language == "de") {
        QVERIFY2(said.contains("halb vier"), qPrintable(said));
        QVERIFY2(said.contains(Feedback::timeText(at(3, 30))), qPrintable(said));
    }
    if (language == "fr") {
        QVERIFY2(said.contains("quatre heures moins le quart"), qPrintable(said));
        QVERIFY2(said.contains(Feedback::timeText(at(3, 45))), qPrintable(said));
    }
}

void tst_advice::trapWordsOnTheSecondLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("question");
    QTest::newRow("German half past")
        << "de" << at(3, 30) << "Stelle die Uhr auf 3:30 Uhr.\nhalb vier";
    QTest::newRow("German o'clock: one line") << "de" << at(3, 0) << "Stelle die Uhr auf 3 Uhr.";
    QTest::newRow("French quarter to")
        << "fr" << at(3, 45)
        << QString::fromUtf8("Règle l'horloge sur 3 h 45.\nquatre heures moins le quart");
    QTest::newRow("French half past: one line") << "fr" << at(3, 30) << QString();
    QTest::newRow("English half past: one line") << "en" << at(3, 30) << "Set the clock to 3:30.";
}

// Where a language names the time by the next hour, setting the clock offers the words on the
// question's second line, the Time in Words option or not.
void tst_advice::trapWordsOnTheSecondLine() {
    QFETCH(QString, language);
    QFETCH(int, time);
    QFETCH(QString, question);
    platform::installTranslations({language});
    Exercise e;
    e.kind = TaskKind::SetClock;
    e.time = time;
    const QString asked = taskOf(e.kind).question(e, false).replace(QChar(0xa0), ' ');
    if (question.isEmpty())
        QVERIFY(!asked.contains('\n'));
    else
        QCOMPARE(asked, question);
}

QTEST_GUILESS_MAIN(tst_advice)
#include "tst_advice.moc"
