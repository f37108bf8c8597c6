/*
 * Table-driven Qt tests that hold the teaching tasks, the feedback text, the time types and the
 * worksheet generator to the same rules. Tests of wording, mistakes and light hands build one
 * exercise by hand with exercise(), so the expected text or answer can be worked out from the row.
 * Tests of controls and drawn times call makeRound with a Sequence, whose numbers repeat for the
 * same seed. The task under test is looked up by its kind through taskOf, and its answers are
 * compared with the row's columns. A failed QCOMPARE or QVERIFY leaves the test function at once,
 * so later lines can rely on earlier checks.
 */
#include "platform/random.h"
#include "teaching/feedback.h"
#include "teaching/task.h"
#include "teaching/timetypes.h"
#include "worksheet/sheet.h"

#include <QTest>
#include <set>

using namespace teaching;

// QTest::addColumn and QFETCH carry column values through Qt's metatype system, so an enum used as
// a column type has to be known to it. The macro belongs outside any namespace and before the
// first use of the type in a column.
Q_DECLARE_METATYPE(teaching::TaskKind)
Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::Form)
Q_DECLARE_METATYPE(teaching::AnswerControl)
Q_DECLARE_METATYPE(teaching::Mistake)
Q_DECLARE_METATYPE(TimeType)

namespace {

// A fixed stream of numbers in [0, 1): every seed a round of its own.
class Sequence : public platform::Random {
  public:
    // Unsigned arithmetic wraps without error, and the odd multiplier keeps different seeds at
    // different starting states. Seed 0 starts at state 1.
    explicit Sequence(unsigned seed) : state(seed * 2654435761u + 1) {}
    // A reseed from outside is ignored, so the stream depends on the constructor's seed alone and
    // a failing round can be repeated.
    void reseed(double) override {}
    double next() override {
        // A linear congruential step that relies on unsigned wrapping. From seed 0 the state goes
        // from 1 to 1103527590.
        state = state * 1103515245u + 12345u;
        // Dropping the low 8 bits, the weakest of such a generator, leaves 24 bits of a 32-bit
        // state. Divided by 2^24 the largest result is 16777215/16777216, so 1.0 is not reached.
        // State 1103527590 gives 4310654/16777216, about 0.257.
        return (state >> 8) / double(1u << 24);
    }

  private:
    unsigned state;
};

// Minutes past twelve on the 12-hour dial. The remainder turns hour 12 into 0, so at(12, 40) is 40
// and at(3, 5) is 185.
int at(int hour, int minute) {
    return hour % 12 * 60 + minute;
}

// For a how-long exercise, time is the start, minutes the length, and askMinutes chooses between
// asking for the length and asking for the end. The defaults suit the two clock kinds, which need
// just a time.
Exercise exercise(TaskKind kind, int time, int minutes = 0, bool askMinutes = true,
                  Unit unit = Unit::Minutes) {
    // The choices are not filled in here, so the check on choices works on rounds from makeRound
    // instead.
    Exercise e;
    e.kind = kind;
    e.time = time;
    e.minutes = minutes;
    e.askMinutes = askMinutes;
    e.unit = unit;
    return e;
}

} // namespace

// Each kind of task: what it makes for a level, how it asks and answers, which control and form
// its answer takes; and the times a round and a sheet share.
class tst_tasks : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs these slots in the order declared and finds a test's table by adding _data to
    // its name. Renaming a test means renaming its table with it.
    void everyKindHasItsTask();
    void answerControlByLevel_data();
    void answerControlByLevel();
    void questionAndAnswerWords_data();
    void questionAndAnswerWords();
    void mistakesInTheTasksForm_data();
    void mistakesInTheTasksForm();
    void lightHandsAfterAWrongTry_data();
    void lightHandsAfterAWrongTry();
    void roundAndSheetShareTheTimes_data();
    void roundAndSheetShareTheTimes();
    void timeTypes_data();
    void timeTypes();
    void timeTypesOfEachLevel_data();
    void timeTypesOfEachLevel();
};

// The class record's numbers name the tasks, and a number it does not know names none.
void tst_tasks::everyKindHasItsTask() {
    // The count and the loop below together prove that the kinds number the tasks from 0 without a
    // gap.
    QCOMPARE(int(allTasks().size()), kTaskKinds);
    for (int k = 0; k < kTaskKinds; ++k) {
        QVERIFY(hasTask(TaskKind(k)));
        QVERIFY(taskNumbered(k));
        QCOMPARE(int(taskNumbered(k)->kind()), k);
        // Addresses are compared, not contents: both lookups must hand out the same task object.
        QCOMPARE(&taskOf(TaskKind(k)), taskNumbered(k));
    }
    // The other direction: each listed task is the very object its own number leads to, so the
    // list holds no second copy of a kind.
    for (const Task* task : allTasks())
        QCOMPARE(taskNumbered(int(task->kind())), task);
    // The two numbers just outside the range, one below the first and one past the last, must give
    // a null pointer.
    QVERIFY(!taskNumbered(-1));
    QVERIFY(!taskNumbered(kTaskKinds));
    QCOMPARE(taskOf(TaskKind::SetClock).name(), QStringLiteral("Set the clock"));
    QCOMPARE(taskOf(TaskKind::SetClock).paperName(), QStringLiteral("Draw the hands"));
    QCOMPARE(taskOf(TaskKind::ReadClock).paperName(), QStringLiteral("Read the clock"));
    QCOMPARE(taskOf(TaskKind::HowLong).name(), QStringLiteral("How long?"));
    // A worksheet's order, which is also a mixed sheet's turn: read, draw, how long.
    QCOMPARE(paperTasks().size(), size_t(3));
    // Indexing is sound here because the size check above has already left the function if there
    // are not three tasks. The keys are compared as exact text, so a changed key or order fails.
    QCOMPARE(QString::fromLatin1(paperTasks()[0]->paperKey()), QStringLiteral("read"));
    QCOMPARE(QString::fromLatin1(paperTasks()[1]->paperKey()), QStringLiteral("draw"));
    QCOMPARE(QString::fromLatin1(paperTasks()[2]->paperKey()), QStringLiteral("howlong"));
}

// Two exercises are checked because a how-long round switches its question: the first asks for the
// length, the second for the end, which is set with the hands. In the other rows both columns are
// the same.
void tst_tasks::answerControlByLevel_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<AnswerControl>("first");  // the round's first exercise
    QTest::addColumn<AnswerControl>("second"); // and its second
    QTest::newRow("set the clock: always the hands")
        << TaskKind::SetClock << Level::AnyMinute << AnswerControl::Hands << AnswerControl::Hands;
    QTest::newRow("reading at o'clock: four choices")
        << TaskKind::ReadClock << Level::OClock << AnswerControl::Choices << AnswerControl::Choices;
    QTest::newRow("reading from quarter hours on: typed")
        << TaskKind::ReadClock << Level::Quarters << AnswerControl::TypedBox
        << AnswerControl::TypedBox;
    QTest::newRow("how long in hours: a length picked, then the end set")
        << TaskKind::HowLong << Level::OClock << AnswerControl::Choices << AnswerControl::Hands;
    QTest::newRow("how long in minutes: typed, then the end set")
        << TaskKind::HowLong << Level::FiveMinutes << AnswerControl::TypedBox
        << AnswerControl::Hands;
}

void tst_tasks::answerControlByLevel() {
    QFETCH(TaskKind, kind);
    QFETCH(Level, level);
    QFETCH(AnswerControl, first);
    QFETCH(AnswerControl, second);
    // A fixed seed keeps the drawn round the same from run to run.
    Sequence random(3);
    const std::vector<Exercise> round = makeRound(kind, level, random);
    const Task& task = taskOf(kind);
    // The round must hold at least two exercises for these two lookups.
    QCOMPARE(task.controlOf(round[0]), first);
    QCOMPARE(task.controlOf(round[1]), second);
    // Where choices are offered, the right answer must be among them exactly once. That answer is
    // the length for how long and the time for the other kinds. Exercises with another control
    // pass through unchecked.
    for (const Exercise& e : round)
        if (task.controlOf(e) == AnswerControl::Choices)
            QVERIFY(std::count(e.choices.begin(), e.choices.end(),
                               kind == TaskKind::HowLong ? e.minutes : e.time) == 1);
}

// The expected texts follow from the times: 2:45 is 165, and 30 minutes on is 195, or 3:15. 11:50
// is 710, and 25 minutes on is 735, which wraps past 720 to 15, or 12:15.
void tst_tasks::questionAndAnswerWords_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("askMinutes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("right"); // after the second wrong try
    QTest::addColumn<QString>("key");   // on the worksheet's answer key, at quarter hours
    QTest::newRow("set the clock")
        << TaskKind::SetClock << at(3, 5) << 0 << true << "Set the clock to 3:05."
        << "It is 3:05. Look at the light hands."
        << "3:05";
    QTest::newRow("read the clock: the dark hands are the right ones")
        << TaskKind::ReadClock << at(12, 40) << 0 << true << "What time does the clock show?"
        << "The clock shows 12:40."
        << "12:40";
    QTest::newRow("how long, asking the minutes")
        << TaskKind::HowLong << at(2, 45) << 30 << true << "How many minutes from 2:45 to 3:15?"
        << "It is 30 minutes."
        << "2:45 to 3:15: 30 min";
    // The answer key has the same form whichever way how long is asked: start, end and length. The
    // question and the right answer do change with askMinutes.
    QTest::newRow("how long, asking the end: the light hands show it")
        << TaskKind::HowLong << at(11, 50) << 25 << false
        << "It is 11:50. What time will it be in 25 minutes? Set the clock."
        << "It is 12:15. Look at the light hands."
        << "11:50 to 12:15: 25 min";
}

void tst_tasks::questionAndAnswerWords() {
    QFETCH(TaskKind, kind);
    QFETCH(int, time);
    QFETCH(int, minutes);
    QFETCH(bool, askMinutes);
    QFETCH(QString, question);
    QFETCH(QString, right);
    QFETCH(QString, key);
    const Exercise e = exercise(kind, time, minutes, askMinutes);
    const Task& task = taskOf(kind);
    QCOMPARE(task.question(e, false), question);
    QCOMPARE(task.rightAnswer(e), right);
    // Feedback must give the task's own words, so the two ways to the text cannot drift apart.
    QCOMPARE(Feedback::rightAnswer(e), right);
    QCOMPARE(task.keyText(time, minutes, Level::Quarters, QStringLiteral("en")), key);
}

// Form tells which columns count: a row of form Hands uses the two angles, the others use value.
// The columns a row does not use hold 0.
void tst_tasks::mistakesInTheTasksForm_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("askMinutes");
    QTest::addColumn<Form>("form");
    QTest::addColumn<double>("hourHand"); // hands: where the child put them
    QTest::addColumn<double>("minuteHand");
    QTest::addColumn<int>("value"); // a reading (minutes past twelve) or a count
    QTest::addColumn<Mistake>("mistake");
    // 3:00 has the hour hand at 90 degrees and the minute hand at 0; the row gives them the other
    // way round.
    QTest::newRow("setting 3:00 with the hands swapped")
        << TaskKind::SetClock << at(3, 0) << 0 << true << Form::Hands << 0.0 << 90.0 << 0
        << Mistake::HandsSwapped;
    // At 3:45 the hour hand stands at 112.5 degrees, nearer the 4 than the 3, which is how 225
    // comes to be read as 285.
    QTest::newRow("reading 3:45 as 4:45: the hour rounded up")
        << TaskKind::ReadClock << at(3, 45) << 0 << true << Form::Reading << 0.0 << 0.0 << at(4, 45)
        << Mistake::HourRoundedUp;
    QTest::newRow("counting an hour as 1") << TaskKind::HowLong << at(3, 15) << 60 << true
                                           << Form::Count << 0.0 << 0.0 << 1 << Mistake::InHours;
    // The right end is 5:00 plus 120 minutes, 7:00. Hands at 90 and 0 show 3:00, the same two
    // hours counted backwards.
    QTest::newRow("the end of how long set back from the start")
        << TaskKind::HowLong << at(5, 0) << 120 << false << Form::Hands << 90.0 << 0.0 << 0
        << Mistake::TurnedBack;
}

void tst_tasks::mistakesInTheTasksForm() {
    QFETCH(TaskKind, kind);
    QFETCH(int, time);
    QFETCH(int, minutes);
    QFETCH(bool, askMinutes);
    QFETCH(Form, form);
    QFETCH(double, hourHand);
    QFETCH(double, minuteHand);
    QFETCH(int, value);
    QFETCH(Mistake, mistake);
    const Exercise e = exercise(kind, time, minutes, askMinutes);
    const Task& task = taskOf(kind);
    // The form is checked first, since the answer built below has to be of the form the task
    // expects.
    QCOMPARE(task.formOf(e), form);
    const Given given =
        form == Form::Hands ? Given::ofHands({hourHand, minuteHand}) : Given::picked(form, value);
    QCOMPARE(task.check(e, given).mistake, mistake);
}

// The exercise behind these rows is 3:45 with a length of 30, and the child's answer is 4:45. That
// is wrong in each row: the right end would be 4:15 and the right count 30.
void tst_tasks::lightHandsAfterAWrongTry_data() {
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<bool>("askMinutes");
    QTest::addColumn<int>("shownWrong");  // the light hands at the child's answer; -1 none
    QTest::addColumn<bool>("rightShown"); // after the second try, at the right answer
    QTest::newRow("set the clock: the child's own hands are there to see")
        << TaskKind::SetClock << true << -1 << true;
    QTest::newRow("read the clock: the reading shown, the dark hands are the right ones")
        << TaskKind::ReadClock << true << at(4, 45) << false;
    QTest::newRow("how long, counted: nothing on the dial to show")
        << TaskKind::HowLong << true << -1 << false;
    QTest::newRow("how long, the end set: the right end shown")
        << TaskKind::HowLong << false << -1 << true;
}

void tst_tasks::lightHandsAfterAWrongTry() {
    QFETCH(TaskKind, kind);
    QFETCH(bool, askMinutes);
    QFETCH(int, shownWrong);
    QFETCH(bool, rightShown);
    const Exercise e = exercise(kind, at(3, 45), 30, askMinutes);
    const Task& task = taskOf(kind);
    const Form form = task.formOf(e);
    // The same number, 285, serves as a time for the hands and the reading but as a plain count
    // for how long, which is why that row expects nothing on the dial.
    const Given given =
        form == Form::Hands ? Given::ofHands(handsOf(at(4, 45))) : Given::picked(form, at(4, 45));
    // -1 can stand for "none" because times on the dial run from 0 to 719.
    QCOMPARE(task.shownWrong(e, given).value_or(-1), shownWrong);
    QCOMPARE(task.rightShownOnDial(e), rightShown);
}

void tst_tasks::roundAndSheetShareTheTimes_data() {
    QTest::addColumn<Level>("level");
    QTest::newRow("o'clock") << Level::OClock;
    QTest::newRow("half past") << Level::HalfPast;
    QTest::newRow("quarter hours") << Level::Quarters;
}

// Over many rounds and many sheets, each draws every time of timesOf(level) and no other.
void tst_tasks::roundAndSheetShareTheTimes() {
    // Comparing sets fails both ways, on a time that is missing and on one that does not belong.
    // Finding them all rests on enough draws, so fewer seeds or a changed stream could leave a
    // time undrawn.
    QFETCH(Level, level);
    const std::vector<int> times = timesOf(level);
    const std::set<int> expected(times.begin(), times.end());
    std::set<int> inRounds, onSheets;
    for (unsigned seed = 0; seed < 200; ++seed) {
        Sequence random(seed);
        for (const Exercise& e : makeRound(TaskKind::ReadClock, level, random))
            inRounds.insert(e.time);
        // The sheet gets just the seed number, not the Sequence, so the two draws are independent.
        worksheet::Settings s;
        s.tasks = {TaskKind::ReadClock, TaskKind::SetClock, TaskKind::HowLong}; // mixed
        s.level = level;
        s.faces = 12;
        s.seed = seed;
        const worksheet::Sheet sheet = worksheet::makeSheet(s);
        // The first page alone is gathered, and its items come from the three mixed tasks, so the
        // times are checked for the kinds together.
        for (const worksheet::Item& item : sheet.pages.front())
            onSheets.insert(item.time);
    }
    QCOMPARE(inRounds, expected);
    QCOMPARE(onSheets, expected);
}

// The rows sit on the borders between types: 25 and 35 on either side of the half, 29 just off a
// five-minute mark. 0, 15, 30 and 45 are multiples of five too, yet have types of their own.
void tst_tasks::timeTypes_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<TimeType>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("on the hour") << 0 << TimeType::OClock << "O'clock";
    QTest::newRow("half past") << 30 << TimeType::HalfPast << "Half past";
    QTest::newRow("quarter past") << 15 << TimeType::QuarterPast << "Quarter past";
    QTest::newRow("quarter to") << 45 << TimeType::QuarterTo << "Quarter to";
    QTest::newRow("five past") << 5 << TimeType::FivePast << "Five-minute times past the hour";
    QTest::newRow("twenty-five past: still past")
        << 25 << TimeType::FivePast << "Five-minute times past the hour";
    QTest::newRow("twenty-five to") << 35 << TimeType::FiveTo << "Five-minute times to the hour";
    QTest::newRow("five to") << 55 << TimeType::FiveTo << "Five-minute times to the hour";
    QTest::newRow("one past") << 1 << TimeType::AnyMinute << "Any minute";
    QTest::newRow("a minute before the half") << 29 << TimeType::AnyMinute << "Any minute";
}

void tst_tasks::timeTypes() {
    QFETCH(int, minute);
    QFETCH(TimeType, type);
    QFETCH(QString, name);
    // The type must depend on the minute alone. For minute 45 and hour 7 the values are 465 on the
    // 12-hour dial and 1185 on the 24-hour one, and both are quarter to.
    for (int hour : {0, 7, 11}) {
        QCOMPARE(TimeOfDay(hour * 60 + minute).type(), type);
        QCOMPARE(TimeOfDay((hour + 12) * 60 + minute, true).type(), type);
    }
    QCOMPARE(timeTypeName(type), name);
}

// The order within a list matters twice: the vectors are compared element by element, and the last
// type must be one that its level brings in.
void tst_tasks::timeTypesOfEachLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<std::vector<TimeType>>("types");
    QTest::newRow("o'clock") << Level::OClock << std::vector<TimeType>{TimeType::OClock};
    QTest::newRow("half past") << Level::HalfPast
                               << std::vector<TimeType>{TimeType::OClock, TimeType::HalfPast};
    QTest::newRow("quarter hours")
        << Level::Quarters
        << std::vector<TimeType>{TimeType::OClock, TimeType::HalfPast, TimeType::QuarterPast,
                                 TimeType::QuarterTo};
    QTest::newRow("five minutes") << Level::FiveMinutes
                                  << std::vector<TimeType>{
                                         TimeType::OClock,      TimeType::HalfPast,
                                         TimeType::QuarterPast, TimeType::QuarterTo,
                                         TimeType::FivePast,    TimeType::FiveTo};
    QTest::newRow("any minute: every type")
        << Level::AnyMinute
        << std::vector<TimeType>{TimeType::OClock,    TimeType::HalfPast, TimeType::QuarterPast,
                                 TimeType::QuarterTo, TimeType::FivePast, TimeType::FiveTo,
                                 TimeType::AnyMinute};
}

void tst_tasks::timeTypesOfEachLevel() {
    QFETCH(Level, level);
    QFETCH(std::vector<TimeType>, types);
    QCOMPARE(timeTypesOf(level), types);
    // This leans on the Level values rising from easy to hard. A level may hold types of easier
    // levels, none of a harder one.
    for (TimeType type : types)
        QVERIFY(levelOf(type) <= level);
    // The last type belongs to this level itself: quarter to ends the list for quarter hours, and
    // its own level is quarter hours.
    QCOMPARE(levelOf(types.back()), level);
}

// Makes a main() with a core application and no GUI, so the tests run without a display. The moc
// include has to follow the class, since Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(tst_tasks)
#include "tst_tasks.moc"
