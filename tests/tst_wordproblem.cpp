/*
 * Qt tests for problems about a start, a length and an end: how a draw number becomes a problem,
 * how its line splits at the o'clocks, how it reads in English, German and French, and how an
 * answer is traced to a mistake. Most expected values are written out by hand in data rows, with
 * times and jumps built as minutes on a twelve-hour face. Qt Test runs a _data function first,
 * then its partner once per row, and the QFETCH names and types there must match the columns. The
 * installed language is shared between tests, so it goes back to English after each.
 */
#include "platform/translations.h"
#include "teaching/lengthdiagnosis.h"
#include "teaching/numberlinepainter.h"
#include "teaching/wordproblem.h"
#include "worksheet/sheet.h"

#include <QTest>
#include <set>

using namespace teaching;

// QTest::addColumn and QFETCH carry values through QVariant, which needs these types registered.
// The macro specialises a Qt template, so it has to stand at global scope, outside the namespace
// below, and before the first use.
Q_DECLARE_METATYPE(teaching::Level)
Q_DECLARE_METATYPE(teaching::Mistake)
Q_DECLARE_METATYPE(teaching::Problem)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<teaching::Jump>)

namespace {

// Minutes past twelve on a twelve-hour face. The remainder is taken first, so hour 12 counts as 0:
// 12:50 is 50, 1:00 is 60 and 11:50 is 710. Morning and afternoon give the same number.
int at(int hour, int minute) {
    return hour % 12 * 60 + minute;
}

// The end is not passed, as it follows from the start and the length: 8:40 (520) and 35 minutes
// end at 9:15 (555). A test that fetches a column called problem hides this helper inside its own
// body.
Problem problem(Story story, int start, int minutes, Unknown unknown) {
    return Problem{story, start, minutes, unknown};
}

// The length is worked out from the two times, so a row can't contradict itself. 720 is the
// minutes of twelve hours: from 11:50 to 12:00 the plain difference is 0 - 710 = -710, which wraps
// to 10.
Jump jump(int from, int to) {
    return {from, to, wrapped(to - from, 720)};
}

} // namespace

// Word problems on a number line: what each level asks, the line's marks and jumps, the stories
// in each language, and the mistakes children make with their lesson.
class tst_wordproblem : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void itemsOfEachLevel_data();
    void itemsOfEachLevel();
    void numberLine_data();
    void numberLine();
    void everyJumpHasRoomOnPaper();
    void words_data();
    void words();
    void mistakesAndTheirLesson_data();
    void mistakesAndTheirLesson();
    void jumpsWrittenOnTheLine_data();
    void jumpsWrittenOnTheLine();
    void theTaskAsksAndChecks();
    void sheetsFromTheirNumber();
    void stableCodes_data();
    void stableCodes();
};

// Qt Test calls this after each test function and after each data row. A failed QCOMPARE leaves
// its test at once, so a reset at the end of words() would be skipped and German or French would
// leak into the tests that expect English lessons and questions.
void tst_wordproblem::cleanup() {
    platform::installTranslations({QStringLiteral("en")});
}

void tst_wordproblem::itemsOfEachLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("unknowns");  // how many of end, length, start are asked
    QTest::addColumn<int>("startStep"); // the start's minutes are multiples of it
    QTest::addColumn<bool>("fives");    // every length a multiple of five
    QTest::addColumn<int>("across");    // 1 every line passes an o'clock, 0 none, -1 some
    QTest::addColumn<int>("longest");
    // A start on the o'clock with at most 50 minutes ends by ten to the next, so no line of this
    // level can pass an o'clock.
    QTest::newRow("o'clock: the end, within the hour")
        << Level::OClock << 1 << 60 << true << 0 << 50;
    QTest::newRow("half past: the end or the length, some across the hour")
        << Level::HalfPast << 2 << 30 << true << -1 << 55;
    QTest::newRow("quarter hours: the start too") << Level::Quarters << 3 << 15 << true << -1 << 55;
    // From here on every line has to pass an o'clock, even the shortest of 10 minutes, so the
    // start and the length can't be drawn independently of each other.
    QTest::newRow("five minutes: always across the hour, up to an hour and a half")
        << Level::FiveMinutes << 3 << 5 << true << 1 << 90;
    QTest::newRow("any minute: lengths to the minute")
        << Level::AnyMinute << 3 << 1 << false << 1 << 90;
}

// Rules that hold for each problem are checked inside the loop. What the level must offer as a
// whole is gathered in the sets and compared after it, so the 2000 draws have to be enough to meet
// each unknown, each story and the longest length.
void tst_wordproblem::itemsOfEachLevel() {
    QFETCH(Level, level);
    QFETCH(int, unknowns);
    QFETCH(int, startStep);
    QFETCH(bool, fives);
    QFETCH(int, across);
    QFETCH(int, longest);
    std::set<Unknown> asked;
    std::set<Story> stories;
    std::set<bool> crossing;
    bool notFive = false;
    int most = 0;
    for (std::uint32_t draw = 0; draw < 2000; ++draw) {
        const Problem p = problemOf(level, draw);
        QCOMPARE(problemOf(level, draw), p); // the same number, the same problem
        asked.insert(p.unknown);
        stories.insert(p.story);
        crossing.insert(p.line().acrossTheHour());
        QCOMPARE(p.start % startStep, 0);
        QVERIFY(p.minutes >= 10);
        // Remembers whether a length off the fives has turned up. With fives set, one such length
        // fails the row; without it, at least one must appear, or the level would be no finer than
        // five minutes.
        notFive = notFive || p.minutes % 5 != 0;
        most = std::max(most, p.minutes);
    }
    QCOMPARE(int(asked.size()), unknowns);
    QCOMPARE(int(stories.size()), kStories);
    QCOMPARE(notFive, !fives);
    // An exact match checks two things: no length goes over the limit, and the limit itself is
    // really drawn.
    QCOMPARE(most, longest);
    // The set holds the different answers seen. {true} means each line crossed, {false} that none
    // did, and two entries that the level mixes both kinds.
    if (across >= 0)
        QCOMPARE(crossing, std::set<bool>{across == 1});
    else
        QCOMPARE(crossing.size(), size_t(2));
}

void tst_wordproblem::numberLine_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("back");
    QTest::addColumn<std::vector<int>>("marks");
    QTest::addColumn<std::vector<Jump>>("jumps"); // in the order they are counted
    // 8:40 is 520 and 35 minutes on is 555, or 9:15. The o'clock at 540 cuts the line into 20 and
    // 15 minutes.
    QTest::newRow("8:40 on 35 minutes: to 9:00, then on to 9:15")
        << at(8, 40) << 35 << false << std::vector<int>{at(8, 40), at(9, 0), at(9, 15)}
        << std::vector<Jump>{jump(at(8, 40), at(9, 0)), jump(at(9, 0), at(9, 15))};
    QTest::newRow("2:45 to 3:15: 15 to the hour, 15 on")
        << at(2, 45) << 30 << false << std::vector<int>{at(2, 45), at(3, 0), at(3, 15)}
        << std::vector<Jump>{{at(2, 45), at(3, 0), 15}, {at(3, 0), at(3, 15), 15}};
    QTest::newRow("within the hour: one jump")
        << at(8, 10) << 20 << false << std::vector<int>{at(8, 10), at(8, 30)}
        << std::vector<Jump>{jump(at(8, 10), at(8, 30))};
    // Counting back changes only the order of the jumps. The marks still run from the earlier time
    // to the later, and each jump still has its earlier time in from, so the first jump made is
    // the one from 9:00 to 9:15.
    QTest::newRow("counted back from 9:15: back to 9:00 first, then to 8:45")
        << at(8, 45) << 30 << true << std::vector<int>{at(8, 45), at(9, 0), at(9, 15)}
        << std::vector<Jump>{jump(at(9, 0), at(9, 15)), jump(at(8, 45), at(9, 0))};
    // The line is cut at each o'clock it passes, so 90 minutes come out as 20 + 60 + 10 and not as
    // 20 + 70.
    QTest::newRow("8:40 on 90 minutes: to 9:00, a whole hour, then 10 more")
        << at(8, 40) << 90 << false << std::vector<int>{at(8, 40), at(9, 0), at(10, 0), at(10, 10)}
        << std::vector<Jump>{jump(at(8, 40), at(9, 0)), jump(at(9, 0), at(10, 0)),
                             jump(at(10, 0), at(10, 10))};
    // 520 + 20 is exactly 540. The end is itself the o'clock, so there is no third mark, no jump
    // of 0 minutes, and the line does not count as crossing the hour.
    QTest::newRow("ending on the o'clock: no jump of nothing")
        << at(8, 40) << 20 << false << std::vector<int>{at(8, 40), at(9, 0)}
        << std::vector<Jump>{jump(at(8, 40), at(9, 0))};
    QTest::newRow("past twelve: 12:50 to 1:00, then on to 1:10")
        << at(12, 50) << 20 << false << std::vector<int>{at(12, 50), at(1, 0), at(1, 10)}
        << std::vector<Jump>{jump(at(12, 50), at(1, 0)), jump(at(1, 0), at(1, 10))};
}

void tst_wordproblem::numberLine() {
    QFETCH(int, start);
    QFETCH(int, minutes);
    QFETCH(bool, back);
    QFETCH(std::vector<int>, marks);
    QFETCH(std::vector<Jump>, jumps);
    const NumberLine line(start, minutes, back);
    QCOMPARE(line.marks(), marks);
    QCOMPARE(line.jumps(), jumps);
    // The two ends are always marks, so a third mark can only be an o'clock strictly between them.
    QCOMPARE(line.acrossTheHour(), marks.size() > 2);
    int total = 0;
    for (const Jump& j : line.jumps())
        total += j.minutes;
    // Whatever the cuts and the direction, the jumps must add up to the whole length, with nothing
    // lost or counted twice at an o'clock.
    QCOMPARE(total, minutes);
}

// A jump of five minutes beside one of an hour still has a fifth of the line for its number.
void tst_wordproblem::everyJumpHasRoomOnPaper() {
    // The marks are 8:55, 9:00 and 10:00. Drawn to scale the first jump would take 5/65 of the
    // line, about 0.08, so it has to be widened to a fifth. The upper limit of 0.25 keeps the hour
    // clearly the longer jump, and 1e-9 allows for rounding.
    const std::vector<double> places = NumberLinePainter::placesOf(NumberLine(at(8, 55), 65));
    QCOMPARE(places.size(), size_t(3));
    QCOMPARE(places.front(), 0.0);
    QCOMPARE(places.back(), 1.0);
    QVERIFY(places[1] >= 0.2 - 1e-9);
    QVERIFY(places[1] < 0.25);
}

// Three problems, each asking for a different unknown, in three languages. The answer key shows
// the plain length when the line stays within the hour (8:10 to 8:30, 20 min) and the sum of the
// jumps when it crosses (2:45 to 3:15, 15 + 15 min).
void tst_wordproblem::words_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("key");
    const Problem school = problem(Story::School, at(8, 10), 20, Unknown::Start);
    const Problem film = problem(Story::Film, at(2, 45), 30, Unknown::Length);
    const Problem bus = problem(Story::Bus, at(11, 50), 25, Unknown::End);
    QTest::newRow("en: school starts at 8:30, when must you leave?")
        << "en" << school
        << "School starts at 8:30. The walk takes 20 minutes. When must you leave?"
        << "8:10 (20 min)";
    QTest::newRow("de: the start asked")
        << "de" << school
        << "Die Schule beginnt um 8:30\u00a0Uhr. Der Schulweg dauert "
           "20 Minuten. Wann musst du losgehen?"
        << "8:10\u00a0Uhr (20 min)";
    QTest::newRow("fr: the start asked")
        << "fr" << school
        << QStringLiteral(
               "L'école commence à 8\u00a0h\u00a030. Le trajet dure 20 minutes. À quelle heure "
               "dois-tu partir\u00a0?")
        << "8\u00a0h\u00a010 (20 min)";
    QTest::newRow("en: the length across the hour")
        << "en" << film << "The film starts at 2:45 and ends at 3:15. How many minutes is the film?"
        << "30 min (15 + 15 min)";
    QTest::newRow("de: the length across the hour")
        << "de" << film
        << "Der Film beginnt um 2:45\u00a0Uhr und ist um 3:15\u00a0Uhr zu Ende. Wie viele Minuten "
           "dauert "
           "der Film?"
        << "30 min (15 + 15 min)";
    QTest::newRow("fr: the length across the hour")
        << "fr" << film
        << QStringLiteral("Le film commence à 2\u00a0h\u00a045 et se termine à 3\u00a0h\u00a015. "
                          "Combien de minutes "
                          "dure le film\u00a0?")
        << "30 min (15 + 15 min)";
    // 11:50 is 710 and 25 minutes on is 735, which is past 720 and comes round to 15. It must be
    // printed as 12:15, not 0:15.
    QTest::newRow("en: the end past twelve")
        << "en" << bus
        << "The bus leaves at 11:50. The ride to town takes 25 minutes. When does the bus get to "
           "town?"
        << "12:15 (10 + 15 min)";
    QTest::newRow("de: the end past twelve") << "de" << bus
                                             << "Der Bus fährt um 11:50\u00a0Uhr ab. Die Fahrt in "
                                                "die Stadt dauert 25 Minuten. Wann kommt "
                                                "der Bus in der Stadt an?"
                                             << "12:15\u00a0Uhr (10 + 15 min)";
    QTest::newRow("fr: the end past twelve")
        << "fr" << bus
        << QStringLiteral(
               "Le bus part à 11\u00a0h\u00a050. Le trajet jusqu'en ville dure 25 minutes. À "
               "quelle heure le bus arrive-t-il en ville\u00a0?")
        << "12\u00a0h\u00a015 (10 + 15 min)";
}

// The language goes in by two ways: installed for the translated sentences, and passed to each
// call. Both have to name the same one, and the installing has to come first.
void tst_wordproblem::words() {
    QFETCH(QString, language);
    QFETCH(Problem, problem);
    QFETCH(QString, story);
    QFETCH(QString, key);
    platform::installTranslations({language});
    QCOMPARE(WordProblem::story(problem, language), story);
    QCOMPARE(WordProblem::keyFor(problem, language), key);
}

void tst_wordproblem::mistakesAndTheirLesson_data() {
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<int>("answered"); // a time, or the minutes when the length is asked
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("jump"); // the jump of the line named, in counting order; -1 none
    QTest::addColumn<QString>("lesson");
    const Problem film = problem(Story::Film, at(2, 45), 30, Unknown::Length);
    const Problem walk = problem(Story::School, at(8, 40), 35, Unknown::End);
    const Problem longWalk = problem(Story::Bus, at(8, 40), 35, Unknown::Length);
    const Problem football = problem(Story::Football, at(8, 40), 90, Unknown::End);
    const Problem school = problem(Story::School, at(8, 10), 20, Unknown::Start);
    const Problem back = problem(Story::Lunch, at(8, 45), 30, Unknown::Start);
    const Problem lunch = problem(Story::Lunch, at(3, 50), 25, Unknown::End);
    QTest::newRow("right") << walk << at(9, 15) << Mistake::Right << -1 << "";
    // Read as plain numbers, 315 - 245 = 70. That slip belongs to no single jump, so the jump
    // stays -1.
    QTest::newRow("2:45 to 3:15 answered 70: the times taken away as numbers")
        << film << 70 << Mistake::TimesAsNumbers << -1
        << "An hour has 60 minutes, not 100. Jump from 2:45 to 3:00 first, then on to 3:15.";
    // 40 for the first jump and a correct 15 for the second make 55. The child read the minutes
    // past eight instead of the minutes left to nine.
    QTest::newRow("8:40 to 9:15 answered 55: 8:40 to 9:00 counted as 40")
        << longWalk << 55 << Mistake::JumpToHour << 0
        << "Count the first jump again: from 8:40 to 9:00 is 20 minutes. Then jump on to 9:15.";
    QTest::newRow("8:40 on 35 answered 8:55: only the jump on counted, from 8:40")
        << walk << at(8, 55) << Mistake::JumpToHour << 0
        << "Count the first jump again: from 8:40 to 9:00 is 20 minutes. Then jump on to 9:15.";
    QTest::newRow("8:40 on 35 answered 9:00: the jump on left out")
        << walk << at(9, 0) << Mistake::JumpOn << 1
        << "The jump to the o'clock is right. Count the next jump again: from 9:00 to 9:15 is 15 "
           "minutes.";
    // The right jumps are 20, 60 and 10. An answer of 9:10 is 30 minutes on, 20 + 10, so the one
    // missing is the whole hour, at index 1.
    QTest::newRow("8:40 on 90 answered 9:10: the whole hour left out")
        << football << at(9, 10) << Mistake::JumpOn << 1
        << "The jump to the o'clock is right. Count the next jump again: from 9:00 to 10:00 is 60 "
           "minutes.";
    // The jumps back are 15 and 15. Taking the 45 of 8:45 for the first gives 45 + 15 = 60
    // minutes, and 9:15 less 60 is 8:15.
    QTest::newRow("back from 9:15 by 30 answered 8:15: the jump back to 9:00 counted as 45")
        << back << at(8, 15) << Mistake::JumpToHour << 0
        << "Count the first jump again: from 9:15 to 9:00 is 15 minutes. Then jump on to 8:45.";
    // The start was asked, and 8:30 + 20 is 8:50: the right length, counted the wrong way. The
    // lunch row below is the mirror of it, 3:50 - 25 = 3:25.
    QTest::newRow("school at 8:30, a walk of 20 minutes, answered 8:50: added")
        << school << at(8, 50) << Mistake::AddedNotSubtracted << -1
        << "You know when it ends, so count back: go back 20 minutes from 8:30.";
    QTest::newRow("lunch from 3:50 for 25 minutes, answered 3:25: taken away")
        << lunch << at(3, 25) << Mistake::SubtractedNotAdded << -1
        << "You know when it starts, so count on: go on 25 minutes from 3:50.";
    QTest::newRow("within the hour, a few minutes out: no jump to blame")
        << school << at(8, 15) << Mistake::Wrong << -1
        << "Count along the number line from 8:30 to 8:10.";
    QTest::newRow("far out across the hour: jump it again")
        << walk << at(4, 0) << Mistake::Wrong << -1
        << "Jump on the number line: from 8:40 to the o'clock, 9:00, then on to 9:15.";
}

// Each mistake named from the answer alone, and a lesson that names the times to count between,
// ending at the answer.
void tst_wordproblem::mistakesAndTheirLesson() {
    QFETCH(Problem, problem);
    QFETCH(int, answered);
    QFETCH(Mistake, mistake);
    QFETCH(int, jump);
    QFETCH(QString, lesson);
    const Diagnosis d = checkProblem(problem, answered);
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.jump, jump);
    // A right answer has no lesson to compare. For the others the mistake and the jump are
    // compared first, because the lesson is worded from both.
    if (mistake == Mistake::Right) return;
    QCOMPARE(WordProblem::lessonFor(problem, d), lesson);
}

// Each row is for 8:40 and 35 minutes, where the jumps should read 20 and 15. Two rows share the
// answer 9:25: with 20 and 25 written the second jump is to blame, but with 20 and 15 only the
// final counting is, so the written jumps decide.
void tst_wordproblem::jumpsWrittenOnTheLine_data() {
    QTest::addColumn<std::vector<int>>("jumps");
    QTest::addColumn<int>("answered");
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<int>("jump");
    QTest::newRow("both jumps and the answer right")
        << std::vector<int>{20, 15} << at(9, 15) << Mistake::Right << -1;
    QTest::newRow("8:40 to 9:00 written as 40")
        << std::vector<int>{40, 15} << at(9, 35) << Mistake::JumpToHour << 0;
    QTest::newRow("9:00 to 9:15 written as 25")
        << std::vector<int>{20, 25} << at(9, 25) << Mistake::JumpOn << 1;
    // A blank jump is passed as a shorter list, so the check has to cope with fewer numbers than
    // the line has jumps.
    QTest::newRow("the jump on left blank")
        << std::vector<int>{20} << at(9, 0) << Mistake::JumpOn << 1;
    QTest::newRow("the jumps right, the answer counted wrong")
        << std::vector<int>{20, 15} << at(9, 25) << Mistake::Wrong << -1;
}

void tst_wordproblem::jumpsWrittenOnTheLine() {
    QFETCH(std::vector<int>, jumps);
    QFETCH(int, answered);
    QFETCH(Mistake, mistake);
    QFETCH(int, jump);
    const Diagnosis d =
        checkJumps(problem(Story::School, at(8, 40), 35, Unknown::End), jumps, answered);
    QCOMPARE(d.mistake, mistake);
    QCOMPARE(d.jump, jump);
}

// A round's item: a time typed for the start or end, minutes for the length, checked by the
// line's rules.
void tst_wordproblem::theTaskAsksAndChecks() {
    const Task& task = taskOf(TaskKind::WordProblem);
    QCOMPARE(task.name(), QStringLiteral("Word problems"));
    QCOMPARE(QString::fromLatin1(task.paperKey()), QStringLiteral("problems"));
    std::set<Form> forms;
    for (std::uint32_t draw = 0; draw < 40; ++draw) {
        Exercise e;
        e.kind = TaskKind::WordProblem;
        // At this level each line passes an o'clock, which the wrong answer tried below relies on:
        // within the hour the first jump would be the whole length and leave 0.
        e.level = Level::FiveMinutes;
        e.draw = draw;
        const Problem p = WordProblem::problemOf(e);
        QCOMPARE(task.question(e, false), WordProblem::story(p, QStringLiteral("en")));
        const Form form = task.formOf(e);
        forms.insert(form);
        QCOMPARE(form, p.asksTime() ? Form::Reading : Form::Count);
        const Given right = Given::picked(form, p.answer());
        QCOMPARE(task.check(e, right).mistake, Mistake::Right);
        // Leaves out the jump to the o'clock. For 8:40 to 9:15 that is 35 - 20 = 15, which must be
        // put down to the first jump.
        if (p.unknown == Unknown::Length)
            QCOMPARE(
                task.check(e, Given::ofCount(p.minutes - p.line().jumps().front().minutes)).mistake,
                Mistake::JumpToHour);
    }
    // Both forms must have come up in the 40 draws, or one side of the loop's checks would not
    // have run at all.
    QCOMPARE(forms.size(), size_t(2));
}

// The sheet number makes the same problems again; another number, other problems; and the
// problems of a page are not all one.
void tst_wordproblem::sheetsFromTheirNumber() {
    worksheet::Settings s;
    s.tasks = {TaskKind::WordProblem};
    s.level = Level::FiveMinutes;
    s.faces = 12;
    s.seed = 42;
    const auto problems = [&](std::uint32_t seed) {
        s.seed = seed;
        std::vector<Problem> out;
        // The sheet is kept in a variable because the loop below walks a page inside it. An item
        // holds a draw number, from which the problem is made again at the same level.
        const worksheet::Sheet sheet = worksheet::makeSheet(s);
        for (const worksheet::Item& item : sheet.pages.front())
            out.push_back(problemOf(s.level, item.draw));
        return out;
    };
    const std::vector<Problem> page = problems(42);
    QCOMPARE(problems(42), page);
    QVERIFY(problems(43) != page);
    std::set<std::pair<int, int>> differ;
    for (const Problem& p : page)
        differ.insert({p.start, p.minutes});
    // Only start and length are compared, so two stories with the same times count as one. Of 12
    // problems at least 7 must differ.
    QVERIFY(differ.size() > page.size() / 2);
}

// One row for each mistake with a cause of its own. Mistake::Right and Mistake::Wrong are not
// pinned here.
void tst_wordproblem::stableCodes_data() {
    QTest::addColumn<Mistake>("mistake");
    QTest::addColumn<QString>("code");
    QTest::newRow("the jump to the o'clock") << Mistake::JumpToHour << "jump-to-hour";
    QTest::newRow("the jump on") << Mistake::JumpOn << "jump-on";
    QTest::newRow("times as numbers") << Mistake::TimesAsNumbers << "times-as-numbers";
    QTest::newRow("added, not taken away") << Mistake::AddedNotSubtracted << "added-not-subtracted";
    QTest::newRow("taken away, not added") << Mistake::SubtractedNotAdded << "subtracted-not-added";
}

// The class record keeps these: never translated, never changed.
void tst_wordproblem::stableCodes() {
    QFETCH(Mistake, mistake);
    QFETCH(QString, code);
    QCOMPARE(QString::fromLatin1(mistakeCode(mistake)), code);
}

// Makes a main with a QCoreApplication, so no display is needed. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_wordproblem)
#include "tst_wordproblem.moc"
