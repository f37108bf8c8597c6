/*
 * Checks how a class's answers are turned into what a teacher reads: a sureness per kind and
 * level, mistakes in words and in ranked order, right answers over time, and the fields of a CSV
 * export. Most tests come in pairs, where the _data method fills a table and its partner runs once
 * per row. The helpers flags() and answer() build the input from short patterns and minute
 * offsets, so a row can be checked by hand. The last test goes further and passes a recorded
 * answer through a fake store to the exported line.
 */
#include "clock/level.h"
#include "fakes.h"
#include "teacher/classexport.h"
#include "teacher/progress.h"

#include <QTest>
#include <climits>

using platform::AnswerEntry;
using teacher::Sureness;

// Lets the enum travel through QVariant, which addColumn and QFETCH need for the "expected"
// column.
Q_DECLARE_METATYPE(teacher::Sureness)

namespace {

// Must stay a Monday, because the weekly tallies are expected to start on this very date. Nine in
// the morning leaves room on both sides, so a clock change during the fifty days used below cannot
// move an answer to another date.
const QDateTime kMonday(QDate(2026, 9, 7), QTime(9, 0), Qt::LocalTime);

// "RRW": right, right, wrong, oldest first.
std::vector<bool> flags(const QString& pattern) {
    std::vector<bool> out;
    // Anything other than a capital R counts as wrong, so a typing slip in a pattern lowers the
    // score without an error.
    for (const QChar c : pattern)
        out.push_back(c == QLatin1Char('R'));
    return out;
}

// Makes an answer for the fixed child "c", minutesLater after kMonday and stored in UTC. The code
// "right" marks a right answer; other texts are mistake codes.
AnswerEntry answer(const QString& mistake, int minutesLater = 0, int kind = 0, int level = 0) {
    AnswerEntry a;
    a.child = QStringLiteral("c");
    a.when = kMonday.addSecs(60LL * minutesLater).toUTC();
    a.kind = kind;
    a.level = level;
    a.mistake = mistake;
    return a;
}

} // namespace

class tst_progress : public QObject {
    Q_OBJECT
  private slots:
    void sureness_data();
    void sureness();
    void gridKeepsKindsAndLevelsApart();
    void gridsFromTheStoresCounts();
    void laterKindsShownOnceAnswered();
    void mistakeInWords_data();
    void mistakeInWords();
    void mistakesRanked_data();
    void mistakesRanked();
    void rightOverTime_data();
    void rightOverTime();
    void csvField_data();
    void csvField();
    void levelOfAnyNumber_data();
    void levelOfAnyNumber();
    void csvOfAnyNumbers();
};

// The rows pin both edges of the rule: at least eight answers are needed, and at least eight right
// among the last ten. Seven of seven fails the first, seven of ten the second.
void tst_progress::sureness_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<Sureness>("expected");
    QTest::newRow("nothing answered") << "" << Sureness::NotTried;
    QTest::newRow("one right answer is not yet secure") << "R" << Sureness::Learning;
    QTest::newRow("seven right of seven: too few to be sure") << "RRRRRRR" << Sureness::Learning;
    QTest::newRow("eight right of eight") << "RRRRRRRR" << Sureness::Secure;
    QTest::newRow("eight right of the last ten") << "RRWRRRRWRR" << Sureness::Secure;
    QTest::newRow("seven right of the last ten") << "RRWRRWRWRR" << Sureness::Learning;
    // Fifteen answers, of which the last ten are RRRRRRRRWW: eight right, so Secure, though only
    // eight of all fifteen were right.
    QTest::newRow("old mistakes no longer count") << "WWWWWRRRRRRRRWW" << Sureness::Secure;
    // The reverse case: ten of thirteen are right overall, but the last ten are RRRRRRRWWW, which
    // is seven.
    QTest::newRow("a good start, then trouble") << "RRRRRRRRRRWWW" << Sureness::Learning;
    QTest::newRow("all wrong is still tried") << "WWWWWWWWWWWW" << Sureness::Learning;
}

void tst_progress::sureness() {
    QFETCH(QString, answers);
    QFETCH(Sureness, expected);
    QCOMPARE(teacher::surenessOf(flags(answers)), expected);
}

// The grid is indexed by kind, then level. Eight right answers at kind 1, level 3 make that cell
// Secure, while its neighbours [1][2] and [2][3] must stay NotTried.
void tst_progress::gridKeepsKindsAndLevelsApart() {
    std::vector<AnswerEntry> answers;
    for (int i = 0; i < 8; ++i)
        answers.push_back(answer(QStringLiteral("right"), i, 1, 3));
    answers.push_back(answer(QStringLiteral("handsSwapped"), 9, 0, 0));
    // Kind and level come from stored records and are used as indexes, so values outside the table
    // have to be left out, not written past its end.
    answers.push_back(answer(QStringLiteral("right"), 10, 9, 0)); // a kind this table does not know
    answers.push_back(answer(QStringLiteral("right"), 11, 0, 5)); // nor this level
    const teacher::Grid grid = teacher::gridOf(answers);
    QCOMPARE(grid[1][3], Sureness::Secure);
    QCOMPARE(grid[0][0], Sureness::Learning);
    QCOMPARE(grid[1][2], Sureness::NotTried);
    QCOMPARE(grid[2][3], Sureness::NotTried);
}

// The same rule, fed with counts in place of single answers. Each tally reads child, kind, level,
// answered, right: mia's 10 and 8 give Secure, her 10 and 7 give Learning. Her tally for kind 9
// has no cell and is dropped.
void tst_progress::gridsFromTheStoresCounts() {
    const std::vector<platform::RecentTally> tallies{
        {"mia", 1, 3, 10, 8}, {"mia", 0, 0, 10, 7}, {"mia", 9, 0, 10, 10}, {"leo", 2, 4, 3, 3}};
    const std::map<QString, teacher::Grid> grids = teacher::gridsOf(tallies);
    QCOMPARE(grids.size(), size_t(2));
    QCOMPARE(grids.at("mia")[1][3], Sureness::Secure);
    QCOMPARE(grids.at("mia")[0][0], Sureness::Learning);
    QCOMPARE(grids.at("mia")[2][4], Sureness::NotTried);
    QCOMPARE(grids.at("leo")[2][4], Sureness::Learning); // three of three: too few
}

// The first three kinds always; a later one only once someone in the class answered at it.
void tst_progress::laterKindsShownOnceAnswered() {
    // An empty class still gets the first three kinds, so the teacher's table is not blank.
    QCOMPARE(teacher::kindsShown(std::map<QString, teacher::Grid>{}), (std::vector<int>{0, 1, 2}));
    const std::vector<platform::RecentTally> early{{"mia", 1, 3, 10, 8}, {"leo", 2, 4, 3, 3}};
    QCOMPARE(teacher::kindsShown(teacher::gridsOf(early)), (std::vector<int>{0, 1, 2}));
    // One wrong answer is enough to show a kind: leo's single answer at kind 8 has none right.
    // Kind 3 stays out although 4 and 8 are in, so the list may have gaps.
    const std::vector<platform::RecentTally> later{
        {"mia", 1, 3, 10, 8}, {"leo", 8, 0, 1, 0}, {"ava", 4, 4, 2, 2}};
    QCOMPARE(teacher::kindsShown(teacher::gridsOf(later)), (std::vector<int>{0, 1, 2, 4, 8}));
}

// The same mistake may arrive in camel case, with hyphens or with underscores, and must give the
// same words. A code with no words comes back unchanged, so the teacher still sees something.
void tst_progress::mistakeInWords_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("words");
    QTest::newRow("as the enum is named") << "handsSwapped"
                                          << "swaps the hands";
    QTest::newRow("with hyphens") << "hands-swapped"
                                  << "swaps the hands";
    QTest::newRow("with underscores") << "minutes_as_number"
                                      << "reads the minutes as the number";
    QTest::newRow("a word problem's jump to the o'clock")
        << "jump-to-hour"
        << "miscounts the jump to the o'clock on the number line";
    QTest::newRow("comparing: the later end taken for the longer")
        << "ends-later"
        << "takes what ends later for what takes longer";
    QTest::newRow("unknown: shown as it is") << "clock-upside-down"
                                             << "clock-upside-down";
}

void tst_progress::mistakeInWords() {
    QFETCH(QString, code);
    QFETCH(QString, words);
    QCOMPARE(teacher::Names::mistake(code), words);
}

void tst_progress::mistakesRanked_data() {
    QTest::addColumn<QStringList>("answers"); // oldest first
    QTest::addColumn<QStringList>("ranked");
    QTest::newRow("all right: no mistakes") << QStringList{"right", "right"} << QStringList{};
    // handsSwapped is made three times and offByFive twice, so the count decides although
    // offByFive came first.
    QTest::newRow("the most frequent first")
        << QStringList{"offByFive",    "handsSwapped", "right",
                       "handsSwapped", "offByFive",    "handsSwapped"}
        << QStringList{"handsSwapped", "offByFive"};
    QTest::newRow("a tie: the one made most recently first")
        << QStringList{"handsSwapped", "offByOne", "offByOne", "handsSwapped"}
        << QStringList{"handsSwapped", "offByOne"};
    // Each code occurs twice and their last uses are at minutes 5, 4 and 3. Neither alphabetical
    // order nor order of first appearance would give this result.
    QTest::newRow("a tie: the most recent first, though last in the alphabet")
        << QStringList{"turned-back",   "hands-swapped", "off-by-five",
                       "hands-swapped", "off-by-five",   "turned-back"}
        << QStringList{"turned-back", "off-by-five", "hands-swapped"};
    QTest::newRow("a tie at the same time: alphabetical")
        << QStringList{"tooFar", "inHours"} << QStringList{"inHours", "tooFar"};
    // Here "wrong" is a code like any other and is counted once; "right" is the one left out.
    QTest::newRow("an unknown code is counted too")
        << QStringList{"somethingNew", "right", "somethingNew", "wrong"}
        << QStringList{"somethingNew", "wrong"};
}

void tst_progress::mistakesRanked() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, ranked);
    std::vector<AnswerEntry> entries;
    // The row's name switches the timing: rows with "same time" in the name put all answers at
    // minute 0, others one minute apart. Renaming that row would quietly change what it tests.
    const bool sameTime = QByteArray(QTest::currentDataTag()).contains("same time");
    for (int i = 0; i < answers.size(); ++i)
        entries.push_back(answer(answers[i], sameTime ? 0 : i));
    QStringList got;
    for (const teacher::MistakeCount& m : teacher::rankMistakes(entries))
        got << m.code;
    QCOMPARE(got, ranked);
}

void tst_progress::rightOverTime_data() {
    QTest::addColumn<QList<int>>("days");   // day of each answer, counted from a Monday
    QTest::addColumn<QList<int>>("rights"); // 1 when right
    QTest::addColumn<int>("step");          // days between tallies
    QTest::addColumn<QList<int>>("right");  // right answers per tally
    QTest::addColumn<QList<int>>("answered");
    // Day 1 has no answers but still gets a tally of 0 of 0, which keeps the steps even.
    QTest::newRow("per day, with an empty day between")
        << QList<int>{0, 0, 2} << QList<int>{1, 0, 1} << 1 << QList<int>{1, 0, 1}
        << QList<int>{2, 0, 1};
    // Days 2 and 6 fall in the first week, day 7 opens the second, and day 50 lies in the eighth
    // (days 49 to 55). The five weeks between are filled with zeros.
    QTest::newRow("per week once they span six weeks, weeks from Monday")
        << QList<int>{2, 6, 7, 50} << QList<int>{1, 1, 0, 1} << 7
        << QList<int>{2, 0, 0, 0, 0, 0, 0, 1} << QList<int>{2, 1, 0, 0, 0, 0, 0, 1};
}

void tst_progress::rightOverTime() {
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, rights);
    QFETCH(int, step);
    QFETCH(QList<int>, right);
    QFETCH(QList<int>, answered);
    std::vector<AnswerEntry> entries;
    for (int i = 0; i < days.size(); ++i)
        entries.push_back(answer(rights[i] ? QStringLiteral("right") : QStringLiteral("offByOne"),
                                 days[i] * 24 * 60));
    const std::vector<teacher::Tally> tallies = teacher::rightOverTime(entries);
    QList<int> gotRight, gotAnswered;
    for (const teacher::Tally& t : tallies) {
        gotRight << t.right;
        gotAnswered << t.answered;
    }
    QCOMPARE(gotRight, right);
    QCOMPARE(gotAnswered, answered);
    // In the weekly row the first answer is on a Wednesday, yet the tally must start on the Monday
    // before. The comparisons above return on failure, so front() is not reached with an empty
    // list.
    QCOMPARE(tallies.front().from, kMonday.date());
    if (tallies.size() > 1) QCOMPARE(tallies[0].from.daysTo(tallies[1].from), step);
}

// Two separate steps are tested: an apostrophe in front of text a spreadsheet would take for a
// formula, and quotes around text with a comma, a quote or a line break.
void tst_progress::csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Mia"
                           << "Mia";
    QTest::newRow("a comma is quoted") << "Lee, Sam"
                                       << "\"Lee, Sam\"";
    QTest::newRow("quotes are doubled") << "Sam \"the fox\""
                                        << "\"Sam \"\"the fox\"\"\"";
    QTest::newRow("a line break is quoted") << "a\nb"
                                            << "\"a\nb\"";
    QTest::newRow("a formula stays text") << "=cmd|' /C calc'!A0"
                                          << "'=cmd|' /C calc'!A0";
    QTest::newRow("plus, minus and at too") << "+1"
                                            << "'+1";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(1)"
                        << "'@SUM(1)";
    QTest::newRow("a tab first: a spreadsheet drops it and reads a formula") << "\t=1+1"
                                                                             << "'\t=1+1";
    // The order matters: the apostrophe must end up inside the quotes, where it is part of the
    // field's content. A tab needs the apostrophe but no quotes, a carriage return needs both.
    QTest::newRow("a carriage return first: guarded, then quoted") << "\r=1+1"
                                                                   << "\"'\r=1+1\"";
    QTest::newRow("a formula with a comma: guarded, then quoted") << "=1,2"
                                                                  << "\"'=1,2\"";
    QTest::newRow("an equals sign inside is harmless") << "a=b"
                                                       << "a=b";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_progress::csvField() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(teacher::ClassExport::field(text), field);
}

void tst_progress::levelOfAnyNumber_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("a level the program has")
        << 4 << teaching::levelName(teaching::Level::AnyMinute);
    QTest::newRow("one past the last, counted from 1") << teaching::kLevels << "Level 6";
    // Levels are stored from 0 and shown from 1. Adding 1 to INT_MAX overflows an int, so the sum
    // has to be made in a wider type to give 2147483648.
    QTest::newRow("the highest number a column holds") << INT_MAX << "Level 2147483648";
    QTest::newRow("the lowest") << INT_MIN << "Level -2147483647";
}

void tst_progress::levelOfAnyNumber() {
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(teacher::Names::level(level), name);
}

// Numbers no answer of Practice's holds, from an older or a damaged record: written as they are.
void tst_progress::csvOfAnyNumbers() {
    FakeResultsStore store;
    QString child;
    QVERIFY(store.addChild(QStringLiteral("Mia"), 1, &child).ok());
    AnswerEntry a = answer(QStringLiteral("right"), 0, INT_MAX, INT_MAX);
    // The store hands out its own id for the child, so the helper's "c" is replaced before the
    // answer is recorded.
    a.child = child;
    a.asked = INT_MIN;
    QVERIFY(store.recordAnswer(a).ok());
    const QStringList lines = teacher::ClassExport::lines(store);
    QCOMPARE(lines.size(), 2);
    // A plain split is enough because no field of this line contains a comma. value() gives an
    // empty text for a missing field, so a short line fails the comparison and does not crash.
    const QStringList fields = lines[1].split(QLatin1Char(','));
    // The kind is written as stored, while the level gains 1, so the same INT_MAX gives two
    // different numbers.
    QCOMPARE(fields.value(3), "Exercise 2147483647");
    QCOMPARE(fields.value(4), "Level 2147483648");
    QCOMPARE(fields.value(5), "'-2147483648"); // a minus sign first: guarded as a formula
}

// No widgets are used here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_progress)
#include "tst_progress.moc"
