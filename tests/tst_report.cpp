/*
 * Checks the report for parents at three depths: the assessment worked out from recorded answers,
 * the program run as a separate process, and the report menus of the teacher's window. Answers are
 * built from short "kind level right wrong" texts and either go straight to the assessment or are
 * stored in a results file that the report is made from. The finished PDFs are read back with the
 * pdftotext and pdfinfo tools, so the page checks compare what a reader would see. Each test row
 * has its own temporary folder, which holds the class data, the configuration and the PDF. A
 * results file has to be written in that folder before the program is started on it.
 */
#include "fakes.h"
#include "platform/programdir.h"
#include "platform/translations.h"
#include "scriptrun.h"
#include "teacher/assessment.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/parentreport.h"
#include "teacher/reportmenu.h"
#include "teacher/reportwords.h"
#include "teacher/sqlstore.h"
#include "teacher/teachercode.h"
#include "teaching/timetypes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using platform::AnswerEntry;
using teacher::Step;

namespace {

// The text of a PDF's page (every page with 0), its blanks and line breaks made one space.
QString textOf(const QString& pdf, int page = 0) {
    // The first and last page are both set to the same number to pick out one page; with 0 neither
    // option is given, and pdftotext reads the whole file. The "-" sends the text to standard
    // output. Since simplified() also turns no-break spaces into plain ones, expected French texts
    // are written here with ordinary spaces.
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << "-").out.simplified();
}

// Gives -1 when pdfinfo fails or names no page count, so a broken or absent PDF can't match an
// expected number of pages.
int pagesOf(const QString& pdf) {
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info.out);
    return info.status == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Answers at one kind and level: `right` right ones, then `wrong` wrong ones, a minute apart, each
// at its first try, at every time type the level teaches (the secure rule counts each type on its
// own): for each type, times of it new at the level where they can be, the level's newest type
// last, so that the latest answers are at the times the level brings. With `oneType`, only at that
// newest type.
void add(std::vector<AnswerEntry>& to, int kind, int level, int right, int wrong,
         const QString& mistake = QStringLiteral("hourOffByOne"), bool oneType = false) {
    // One base time in minutes after midnight for each type, so 9 * 60 + 45 is 9:45. The lookup
    // below uses at(), which throws for a type that is not listed, so a new type taught at a level
    // needs an entry here.
    static const std::map<TimeType, int> kOfType{
        {TimeType::OClock, 3 * 60},           {TimeType::HalfPast, 2 * 60 + 30},
        {TimeType::QuarterPast, 9 * 60 + 15}, {TimeType::QuarterTo, 9 * 60 + 45},
        {TimeType::FivePast, 4 * 60 + 10},    {TimeType::FiveTo, 4 * 60 + 35},
        {TimeType::AnyMinute, 7 * 60 + 13}};
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
    // The remainder keeps the level valid for the lookup of types even when a test asks for one
    // the program does not know: level 9 takes the types of level 4, while the entry itself still
    // says 9.
    std::vector<TimeType> types = teaching::timeTypesOf(teaching::Level(level % 5));
    // The level's newest type is last in the list, so erasing up to end() - 1 leaves just that
    // one. The list must not be empty.
    if (oneType) types.erase(types.begin(), types.end() - 1);
    // With more than one type, each turn adds one answer for every type, so right + wrong is the
    // count per type and not in total: 10 right at a level with two types makes 20 entries.
    for (int i = 0; i < right + wrong; ++i)
        for (const TimeType type : types) {
            AnswerEntry a;
            // The time follows from how many entries are there already, so a second call on the
            // same list carries on after the first and the order of the calls is the order of
            // answering.
            a.when = start.addSecs(60 * qint64(to.size()));
            a.kind = kind;
            a.level = level;
            // The hour moves through three values, so that the same time isn't asked throughout:
            // quarter to gives 9:45, 10:45, 11:45 and then 9:45 again. Twelve answers end with i =
            // 11, and 11 % 3 = 2 makes the latest one 11:45.
            a.asked = kOfType.at(type) + 60 * (i % 3);
            a.answered = QStringLiteral("?");
            a.mistake = i < right ? QStringLiteral("right") : mistake;
            to.push_back(a);
        }
}

// "k l r w": r right answers, then w wrong ones, at kind k and level l.
std::vector<AnswerEntry> answersOf(const QStringList& given) {
    std::vector<AnswerEntry> answers;
    for (const QString& g : given) {
        // All four numbers must be there, as they are taken by index without a check.
        const QStringList n = g.split(' ');
        add(answers, n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
    }
    return answers;
}

// The class a report is made for, in a results file made through the store.
struct ClassFile {
    explicit ClassFile(const QString& path) : store(teacher::SqlStore::file(path)) {}
    // Adds the child first, because its new id has to go into every answer before that is
    // recorded. An empty id means the child or one of the answers could not be stored; callers
    // check for that.
    QString child(const QString& name, int picture, const std::vector<AnswerEntry>& answers) {
        QString id;
        if (!store->addChild(name, picture, &id).ok()) return {};
        // A copy of each entry, as the id is filled in and the caller's list is const.
        for (AnswerEntry a : answers) {
            a.child = id;
            if (!store->recordAnswer(a).ok()) return {};
        }
        return id;
    }
    std::unique_ptr<teacher::SqlStore> store;
};

} // namespace

// Qt Test calls the private slots as tests, running one once per row of the _data slot of the same
// name. init() and cleanup() go around every row, not just every test, so no row sees the files of
// another.
class tst_report : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void assessment_data();
    void assessment();
    void examplesFromTheChildsMistakes_data();
    void examplesFromTheChildsMistakes();
    void weeksCountFirstTries();
    void kindsOfTimeToPractise_data();
    void kindsOfTimeToPractise();
    void secureLinesInEachLanguage_data();
    void secureLinesInEachLanguage();
    void oneChildReadBack_data();
    void oneChildReadBack();
    void wholeClassOnePageEach();
    void crowdedPageKeepsInsideItsMargins();
    void nothingWritten_data();
    void nothingWritten();
    void paperAndLanguageFollowTheLocale_data();
    void paperAndLanguageFollowTheLocale();
    void fromTheTeachersView();

  private:
    std::unique_ptr<QTemporaryDir> home;
    QString pdf;
    // The class of three: Amelia secure at Set the clock's first two levels, Ben who gets every
    // Set the clock quarter to wrong, Chloe who has not answered yet.
    void seedClass() {
        // The same place that report() names to the program: XDG_DATA_HOME is the data folder, and
        // the application's id and the file name follow below it. If the two differ, the program
        // won't find this class.
        ClassFile made(home->path() + "/data/" + platform::kAppId + "/results.sqlite");
        QVERIFY(made.store->status().ok());
        QVERIFY(!made.child("Amelia", 3, answersOf({"0 0 10 0", "0 1 10 0", "0 2 2 2"})).isEmpty());
        std::vector<AnswerEntry> quarterTo;
        // One type only, so the twelve wrong answers are twelve entries, which the report's chart
        // shows as 0/12, and the weakness named is Quarter to alone.
        add(quarterTo, 0, 2, 0, 12, QStringLiteral("hourOffByOne"), true);
        QVERIFY(!made.child("Ben", 5, quarterTo).isEmpty());
        QVERIFY(!made.child("Chloe", 7, {}).isEmpty());
    }
    // Runs the real program with its data and configuration folders inside the temporary one, so
    // the user's own results are not read or changed. Extra settings such as the locale are added
    // at the end.
    Run report(const QStringList& args, const QStringList& env = {}) {
        return run(QStringLiteral(HORAVIO_PROGRAM), args,
                   QStringList{"XDG_DATA_HOME=" + home->path() + "/data",
                               "XDG_CONFIG_HOME=" + home->path() + "/config"} +
                       env);
    }
};

void tst_report::init() {
    // Replaces the folder for each row; the PDF's path is only a name at this point, and the file
    // is made by the test.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    pdf = home->filePath(QStringLiteral("report.pdf"));
}

void tst_report::cleanup() {
    // Destroying the QTemporaryDir deletes the folder with everything in it.
    home.reset();
}

void tst_report::assessment_data() {
    QTest::addColumn<QStringList>("answers"); // "kind level right wrong", in the order answered
    QTest::addColumn<QString>("secure");      // "kind.level" each
    QTest::addColumn<int>("kind");            // to practise next; -1 none
    QTest::addColumn<int>("level");
    QTest::newRow("no answers: Set the clock at O'clock") << QStringList{} << "" << 0 << 0;
    QTest::newRow("every Set the clock quarter-hours answer wrong: that")
        << QStringList{"0 2 0 12"} << "" << 0 << 2;
    // Together with the next row this fixes the limit: 8 right of the last 10 is secure, 7 is not.
    QTest::newRow("secure at the first two levels: the third")
        << QStringList{"0 0 10 0", "0 1 8 2"} << "0.0 0.1" << 0 << 2;
    QTest::newRow("7 of the last 10 right is not secure") << QStringList{"0 0 7 3"} << "" << 0 << 0;
    // In all 8 of 15 are right, which would be too few, but the last ten hold 8 right and 2 wrong.
    // Five old mistakes no longer count.
    QTest::newRow("8 right, older mistakes pushed out of the last ten")
        << QStringList{"0 0 0 5", "0 0 8 2"} << "0.0" << 0 << 1;
    // Level 1 has no answers, yet level 2 is chosen, since the child has already tried it and got
    // 7 of 10 wrong there.
    QTest::newRow("struggling above a level left untried: the struggle")
        << QStringList{"0 0 10 0", "0 2 3 7"} << "0.0" << 0 << 2;
    // Five right answers are fewer than the eight needed, so level 0 is not listed as secure.
    // Being secure at level 2 still moves the child on to level 3, without going back to levels 0
    // and 1.
    QTest::newRow("learning below a secure level is passed over")
        << QStringList{"0 0 5 0", "0 2 10 0"} << "0.2" << 0 << 3;
    QTest::newRow("every level of Set the clock secure: Read the clock next")
        << QStringList{"0 0 10 0", "0 1 10 0", "0 2 10 0", "0 3 10 0", "0 4 10 0"}
        << "0.0 0.1 0.2 0.3 0.4" << 1 << 0;
    // Kind 0 has mistakes too, but the answers at kind 1 were added last and are therefore the
    // later ones.
    QTest::newRow("the kind practised last comes first")
        << QStringList{"0 2 0 10", "1 1 2 8"} << "" << 1 << 1;
    // Kind 2 was practised last and is secure at all five levels, so the search goes round to kind
    // 0, where 2 right of 10 leaves level 0 open.
    QTest::newRow("after How long?, Set the clock")
        << QStringList{"0 0 2 8", "2 0 10 0", "2 1 10 0", "2 2 10 0", "2 3 10 0", "2 4 10 0"}
        << "2.0 2.1 2.2 2.3 2.4" << 0 << 0;
    // Builds the answers and the expected text side by side, 3 kinds by 5 levels. Each piece of
    // the text starts with a blank, which is why it is trimmed at the end.
    QStringList everything;
    QString all;
    for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 5; ++l) {
            everything << QStringLiteral("%1 %2 10 0").arg(k).arg(l);
            all += QStringLiteral(" %1.%2").arg(k).arg(l);
        }
    QTest::newRow("secure everywhere: nothing left") << everything << all.trimmed() << -1 << -1;
    // Kind 7 and level 9 leave no trace: the result is the same as for a child with no answers,
    // although each has ten right ones.
    QTest::newRow("kinds and levels the program does not know are left out")
        << QStringList{"7 0 10 0", "0 9 10 0"} << "" << 0 << 0;
}

void tst_report::assessment() {
    QFETCH(QStringList, answers);
    QFETCH(QString, secure);
    QFETCH(int, kind);
    QFETCH(int, level);
    const teacher::Assessment a = teacher::assess(answersOf(answers));
    // Joined in the order the assessment gives them, so the rows also fix the order of the secure
    // steps, by kind and then by level.
    QStringList found;
    for (const Step& s : a.secure)
        found << QStringLiteral("%1.%2").arg(s.kind).arg(s.level);
    QCOMPARE(found.join(' '), secure);
    // The rows use -1 for nothing left to practise, which must show as an empty optional and not
    // as a step with odd numbers.
    QCOMPARE(a.next.has_value(), kind >= 0);
    if (a.next) QCOMPARE(*a.next, (Step{kind, level}));
}

void tst_report::examplesFromTheChildsMistakes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("asked"); // wrong answers at quarter hours, in the order given
    QTest::addColumn<QList<int>>("examples");
    QTest::newRow("none wrong: the level's quarter past and quarter to")
        << 0 << QList<int>{} << QList<int>{4 * 60 + 15, 9 * 60 + 45};
    QTest::newRow("the latest two, the latest first")
        << 1 << QList<int>{60 + 15, 2 * 60 + 45, 5 * 60 + 45}
        << QList<int>{5 * 60 + 45, 2 * 60 + 45};
    // Quarter to is wrong twice and quarter past once, so both examples are quarter to, the later
    // first: 5:45, then 2:45. The 1:15 is the latest mistake of all and still left out.
    QTest::newRow("the type wrong most before a later mistake of another type")
        << 0 << QList<int>{2 * 60 + 45, 5 * 60 + 45, 60 + 15}
        << QList<int>{5 * 60 + 45, 2 * 60 + 45};
    QTest::newRow("a tie between types: the type wrong latest first")
        << 1 << QList<int>{2 * 60 + 45, 60 + 15} << QList<int>{60 + 15, 2 * 60 + 45};
    // The same time is not given twice. 11:45 takes the first place, and the second is filled with
    // 4:15, one of the two times used when nothing was wrong.
    QTest::newRow("one time wrong twice: it, then the level's own")
        << 0 << QList<int>{11 * 60 + 45, 11 * 60 + 45} << QList<int>{11 * 60 + 45, 4 * 60 + 15};
    // 3:00 and 6:30 are neither quarter past nor quarter to, so of the three mistakes only 8:15 is
    // used.
    QTest::newRow("an earlier level's times are not this level's examples")
        << 0 << QList<int>{3 * 60, 6 * 60 + 30, 8 * 60 + 15}
        << QList<int>{8 * 60 + 15, 4 * 60 + 15};
    // Here the two examples belong together as a start and an end: 9:15 to 10:00, 45 minutes.
    QTest::newRow("How long?: the two ends of one length")
        << 2 << QList<int>{60 + 15} << QList<int>{9 * 60 + 15, 10 * 60};
}

void tst_report::examplesFromTheChildsMistakes() {
    QFETCH(int, kind);
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, examples);
    std::vector<AnswerEntry> answers;
    add(answers, kind, 2, 3, 0); // learning there: fewer than eight right
    for (const int time : asked) {
        // With one type and one wrong answer exactly one entry is added, so back() is the entry
        // whose time is then replaced. Its moment stays a minute after the one before, which keeps
        // the row's order as the order of the mistakes.
        add(answers, kind, 2, 0, 1, QStringLiteral("hourOffByOne"), true);
        answers.back().asked = time;
    }
    const teacher::Assessment a = teacher::assess(answers);
    // Examples are given for the next step, so this first makes sure that the step is the level
    // the mistakes were made at.
    QCOMPARE(*a.next, (Step{kind, 2}));
    QCOMPARE((QList<int>{a.examples[0], a.examples[1]}), examples);
}

// A week from its Monday, by the local calendar: a second try is the same question, not another.
void tst_report::weeksCountFirstTries() {
    // A Sunday is the last day of its week, so its Monday is 28 December, six days back and in the
    // old year. Seven weeks before that is 9 November, the first of the eight weeks.
    const QDate sunday(2027, 1, 3);
    const auto at = [](QDate day, const char* mistake, int tries) {
        AnswerEntry a;
        // Given in local time and stored as UTC, as the weeks are cut by the local calendar; half
        // past nine is well away from midnight, where a day could change.
        a.when = QDateTime(day, QTime(9, 30)).toUTC();
        a.mistake = QString::fromLatin1(mistake);
        a.tries = tries;
        return a;
    };
    const std::vector<AnswerEntry> answers{
        at(QDate(2026, 11, 8), "right", 1), // a Sunday eight weeks back: too old
        at(QDate(2026, 11, 9), "right", 1), // the first week's Monday
        at(QDate(2026, 11, 9), "handsSwapped", 1),
        at(QDate(2026, 11, 9), "right", 2),      // its second try
        at(QDate(2026, 12, 28), "offByFive", 1), // this week's Monday
        at(sunday, "right", 1),
    };
    const std::vector<teacher::WeekTally> weeks = teacher::firstTriesByWeek(answers, sunday);
    QCOMPARE(int(weeks.size()), teacher::kReportWeeks);
    QCOMPARE(weeks.front().monday, QDate(2026, 11, 9));
    QCOMPARE(weeks.back().monday, QDate(2026, 12, 28));
    // Three answers fall on that Monday, but the one with tries 2 is not counted, neither as asked
    // nor as right: 2 asked, 1 right at the first try.
    QCOMPARE(weeks.front().asked, 2);
    QCOMPARE(weeks.front().rightFirst, 1);
    QCOMPARE(weeks[1].asked, 0); // a week without answers is there
    QCOMPARE(weeks.back().asked, 2);
    QCOMPARE(weeks.back().rightFirst, 1);
}

void tst_report::kindsOfTimeToPractise_data() {
    QTest::addColumn<QStringList>("given"); // "k l r w" as answersOf reads them
    QTest::addColumn<bool>("halfPastOnly"); // the wrong answers at half past alone
    QTest::addColumn<QList<int>>("types");
    // Level 1 asks O'clock and Half past, six wrong of each. The tie is settled for the type that
    // is new at this level.
    QTest::newRow("all wrong at Half past: what the level adds, not O'clock again")
        << QStringList{"0 0 10 0", "0 1 0 6"} << false << QList<int>{int(TimeType::HalfPast)};
    QTest::newRow("wrong at half past only: half past")
        << QStringList{"0 0 10 0", "0 1 0 6"} << true << QList<int>{int(TimeType::HalfPast)};
    QTest::newRow("nothing answered at the next level: none named")
        << QStringList{"0 0 10 0"} << false << QList<int>{};
}

// The kinds of time the report names to practise most at the next level.
void tst_report::kindsOfTimeToPractise() {
    QFETCH(QStringList, given);
    QFETCH(bool, halfPastOnly);
    QFETCH(QList<int>, types);
    std::vector<AnswerEntry> answers = answersOf(given);
    // Turns the O'clock answers at level 1 into right ones. The level is checked too, so the
    // answers that make level 0 secure stay as they were built.
    if (halfPastOnly)
        for (AnswerEntry& a : answers)
            if (a.level == 1 && TimeOfDay(a.asked).type() == TimeType::OClock)
                a.mistake = QStringLiteral("right");
    const teacher::Assessment a = teacher::assess(answers);
    QVERIFY(a.next);
    QCOMPARE(a.next->level, 1);
    QList<int> got;
    for (const TimeType t : a.weakTypes)
        got << int(t);
    QCOMPARE(got, types);
}

void tst_report::secureLinesInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("English") << "en"
                             << QStringList{"Set the clock: O'clock and Half past",
                                            "How long? O'clock"};
    QTest::newRow("French: a question's name keeps its own mark")
        << "fr"
        << QStringList{"Régler l'horloge\u00a0: Heures pile et Demi-heures",
                       "Quelle durée\u00a0? Heures pile"};
}

// Each exercise the child is secure at, with its levels; a name that asks a question is not
// followed by a colon as well.
void tst_report::secureLinesInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    platform::installTranslations({language});
    const QStringList shown = teacher::ReportWords::secureLines({{0, 0}, {0, 1}, {2, 0}}, language);
    // English is put back before the comparison, because a failing QCOMPARE leaves the function at
    // once and the tests after it would run in French.
    platform::installTranslations({QStringLiteral("en")});
    QCOMPARE(shown, lines);
}

void tst_report::oneChildReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("said"); // in the page's text, in this order
    QTest::newRow("secure at two levels") << "Amelia"
                                          << QStringList{"Amelia",
                                                         "Already secure",
                                                         "Set the clock: O'clock and Half past",
                                                         "What to practise next",
                                                         "Set the clock, Quarter hours",
                                                         "Answers over the last 8 weeks"};
    // The expected 11:45 is the latest of Ben's wrong times, given as an example to practise; 0/12
    // is the chart's count of right first tries.
    QTest::newRow("every Set the clock quarter-hours answer wrong")
        << "Ben"
        << QStringList{"Ben",
                       "Not yet secure at any exercise.",
                       "What to practise next",
                       "Set the clock, Quarter hours",
                       "Most of all: Quarter to.",
                       "ask Ben to set the hands",
                       "quarter past and quarter to",
                       "11:45",
                       "0/12"};
    QTest::newRow("no answers yet: the first level, no chart")
        << "Chloe"
        << QStringList{"Chloe", "Not yet secure at any exercise.", "Set the clock, O'clock",
                       "No answers in these weeks."};
    // The name is matched without regard to capitals, and the page shows it as it was stored.
    QTest::newRow("the name in other capitals") << "ben" << QStringList{"Ben", "Quarter hours"};
}

void tst_report::oneChildReadBack() {
    QFETCH(QString, name);
    QFETCH(QStringList, said);
    seedClass();
    const Run made = report({"--report", name, "-o", pdf});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QCOMPARE(made.out, pdf + ": 1 page\n");
    QCOMPARE(pagesOf(pdf), 1);
    const QString text = textOf(pdf);
    // Each search starts where the last match ended, so the texts must come in the listed order;
    // one that stands only earlier on the page counts as missing.
    qsizetype from = 0;
    for (const QString& s : said) {
        const qsizetype at = text.indexOf(s, from, Qt::CaseInsensitive);
        QVERIFY2(at >= 0, qPrintable(s + " not after " + text.left(from) + " in: " + text));
        from = at + s.size();
    }
    QVERIFY(text.contains(
        QLocale(QStringLiteral("en")).toString(QDate::currentDate(), QLocale::LongFormat)));
}

void tst_report::wholeClassOnePageEach() {
    seedClass();
    const Run made = report({"--report", "all", "-o", pdf});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QCOMPARE(made.out, pdf + ": 3 pages\n");
    QCOMPARE(pagesOf(pdf), 3);
    const QStringList names{"Amelia", "Ben", "Chloe"};
    for (int page = 1; page <= 3; ++page) {
        const QString text = textOf(pdf, page);
        // Each page must hold its own child's name and neither of the others, so one child's
        // results can't end up on the page handed to another family.
        for (int other = 0; other < 3; ++other)
            QCOMPARE(text.contains(names[other]), other == page - 1);
    }
}

// The longest texts: a long name, three exercises secure, How long? to practise, in French, on
// Letter, the shorter paper. Every word stays inside the page's margins, the name whole.
void tst_report::crowdedPageKeepsInsideItsMargins() {
    const QString name = QStringLiteral("Marie-Charlotte Anne-Sophie de La Fontaine-Dupont");
    {
        ClassFile made(home->path() + "/data/" + platform::kAppId + "/results.sqlite");
        QStringList answers;
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 5; ++l)
                answers << QStringLiteral("%1 %2 10 0").arg(k).arg(l);
        // Secure at the first two levels of kind 2, then 3 right and 9 wrong at the third, which
        // makes that one the step to practise. Kinds 0 and 1 are secure throughout, so the list of
        // secure exercises has three entries.
        answers << "2 0 10 0"
                << "2 1 10 0"
                << "2 2 3 9";
        QVERIFY(!made.child(name, 11, answersOf(answers)).isEmpty());
    }
    const Run made =
        report({"--report", "all", "--language", "fr", "--paper", "letter", "-o", pdf});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QCOMPARE(pagesOf(pdf), 1);
    QVERIFY2(textOf(pdf).contains(name), qPrintable(textOf(pdf)));
    QVERIFY(textOf(pdf).contains("Quelle durée ?, Quarts d'heure"));
    const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}).out;
    // 15 mm in points, less one point for rounding: 15 / 25.4 * 72 is about 42.5, so 41.5. On
    // Letter, 612 by 792 points, a word must end by 570.5 across and 750.5 down.
    const double margin = 15 / 25.4 * 72 - 1; // points
    int words = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" "
                                                           "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                           "yMax=\"([\\d.]+)\">([^<]*)<"))
                             .globalMatch(boxes)) {
        ++words;
        QVERIFY2(m.captured(1).toDouble() >= margin && m.captured(2).toDouble() >= margin &&
                     m.captured(3).toDouble() <= 612 - margin &&
                     m.captured(4).toDouble() <= 792 - margin,
                 qPrintable(m.captured()));
    }
    // Without this the test would pass with no word checked, should the pattern stop matching what
    // pdftotext writes.
    QVERIFY(words > 100);
}

void tst_report::nothingWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output"); // @ is the temporary folder
    QTest::addColumn<QString>("said");   // what standard error says, after "horavio: "
    QTest::newRow("a name that is no child's")
        << "Zed"
        << "@/report.pdf"
        << "No child called 'Zed' is in the class. The children are: Amelia, Ben, Chloe.";
    QTest::newRow("a folder that does not exist") << "Ben"
                                                  << "@/missing/report.pdf"
                                                  << "Cannot write @/missing/report.pdf: ";
    // The temporary folder itself is given as the file to write.
    QTest::newRow("the path is a folder") << "all"
                                          << "@"
                                          << "Cannot write @: ";
    // On Linux this device can be opened, but every write to it fails for want of space, so the
    // failure comes while writing and not on opening.
    QTest::newRow("a full disk") << "Ben"
                                 << "/dev/full"
                                 << "Cannot write /dev/full: ";
}

// Status 2, saying what is wrong, and nothing left behind.
void tst_report::nothingWritten() {
    QFETCH(QString, name);
    QFETCH(QString, output);
    QFETCH(QString, said);
    seedClass();
    output.replace('@', home->path());
    said.replace('@', home->path());
    // Taken after the class is seeded, so the data folder is in both lists and the comparison at
    // the end finds just what the program itself left at the top of the folder.
    const QStringList before = QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden);
    const Run made = report({"--report", name, "-o", output});
    QCOMPARE(made.status, 2);
    // Qt's own notices aside (a missing XDG_RUNTIME_DIR), the program's one line.
    QStringList lines = made.err.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith("QStandardPaths: "); });
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("horavio: " + said), qPrintable(made.err));
    // Rows ending in a colon and a blank leave the system's reason open, as its wording may
    // differ; there must be more than two characters of it.
    if (said.endsWith(": ")) // and why
        QVERIFY2(lines[0].size() > QString("horavio: " + said).size() + 2, qPrintable(made.err));
    QVERIFY(made.out.isEmpty());
    QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void tst_report::paperAndLanguageFollowTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size"); // as pdfinfo gives it
    QTest::addColumn<QString>("words");
    QTest::newRow("en_US: Letter, in English") << "en_US.UTF-8"
                                               << "612 x 792 pts (letter)"
                                               << "What to practise next";
    QTest::newRow("de_DE: A4, in German") << "de_DE.UTF-8"
                                          << "595 x 842 pts (A4)"
                                          << "Das können Sie als Nächstes zu Hause üben";
}

void tst_report::paperAndLanguageFollowTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, size);
    QFETCH(QString, words);
    seedClass();
    const Run made = report({"--report", "Ben", "-o", pdf},
                            {"LANG=" + locale, "LC_ALL=" + locale, "LANGUAGE=" + locale.left(2)});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.out.contains(size), qPrintable(info.out));
    QVERIFY2(textOf(pdf).contains(words), qPrintable(textOf(pdf)));
    QVERIFY(textOf(pdf).contains(
        QLocale(locale.left(5)).toString(QDate::currentDate(), QLocale::LongFormat)));
}

// The child's page and the class tab: saved as one PDF through the file dialog, and printed.
void tst_report::fromTheTeachersView() {
    FakeWorld world;
    const QString path = home->filePath(QStringLiteral("record.sqlite"));
    ClassFile made(path);
    const QString ben = made.child("Ben", 5, answersOf({"0 2 0 12"}));
    made.child("Amelia", 3, answersOf({"0 0 10 0"}));
    // Puts a real store where the window looks for its results, in place of the fake one. The code
    // is written to the settings before the window is made, as the window is then unlocked with
    // it.
    platform::Seam<platform::ResultsStore>::install(made.store.get());
    teacher::TeacherCode::write(world.settings, teacher::TeacherCode::make("4721"));
    teacher::CodeTries tries;
    {
        frmTeacher view(tries);
        view.setUp();
        view.txtCode->setText("4721");
        view.cmdOpen->click();
        QVERIFY(view.unlocked());
        auto* child = view.findChild<QPushButton*>("cmdReport");
        auto* one = view.findChild<teacher::ReportMenu*>("mnuReport");
        QVERIFY(child && one && child->menu() == one);
        QCOMPARE(child->text(), "Report...");
        view.showChild(ben);
        QString offered;
        // Stands in for the file dialog, which would wait for a user. It notes the file name
        // offered and answers with the test's own path.
        one->choosePath = [&](QWidget*, const QString& name) {
            offered = name;
            return pdf;
        };
        one->actSavePdf->trigger();
        QCOMPARE(offered, "Ben clock report.pdf");
        QCOMPARE(view.lblStatus->text(), "1 report saved to " + pdf + ".");
        QCOMPARE(pagesOf(pdf), 1);
        QVERIFY(textOf(pdf).contains("Set the clock, Quarter hours"));

        auto* whole = view.findChild<teacher::ReportMenu*>("mnuClassReports");
        QVERIFY(whole);
        QCOMPARE(view.findChild<QPushButton*>("cmdClassReports")->text(),
                 "Reports for the class...");
        const QString printed = home->filePath(QStringLiteral("printed.pdf"));
        // Takes the place of the print dialog. Printing into a PDF lets the pages be counted and
        // read, and returning true means the user went ahead.
        whole->choosePrinter = [&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        whole->actPrint->trigger();
        QCOMPARE(view.lblStatus->text(), "2 reports sent to the printer.");
        QCOMPARE(pagesOf(printed), 2);
        // Ben was added first and comes first: the pages follow the order in which the children
        // were added, not the alphabet.
        QVERIFY(textOf(printed, 1).contains("Ben"));
        QVERIFY(textOf(printed, 2).contains("Amelia"));

        // A dialog closed without a file: nothing written, nothing said.
        view.lblStatus->clear();
        // The earlier part of the test left this file and a status text behind; both are cleared
        // so that the checks below can tell whether anything new appeared.
        QFile::remove(pdf);
        whole->choosePath = [](QWidget*, const QString&) { return QString(); };
        whole->actSavePdf->trigger();
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(view.lblStatus->text().isEmpty());
    }
    // The store in `made` is destroyed before `world`, so the fake one goes back in place first
    // and the seam is not left pointing at a store that is gone.
    platform::Seam<platform::ResultsStore>::install(&world.results);
}

// Supplies main() with the application object that the window above needs. The class is declared
// in a .cpp file, so moc's output for it has to be included below.
QTEST_MAIN(tst_report)
#include "tst_report.moc"
