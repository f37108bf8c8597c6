/*
 * Tests the worksheet chosen for one child from that child's recorded answers, at three depths:
 * the function that derives kind, level and mistakes from a list of answers, the horavio program
 * run as a separate process, and the teacher's window. Made-up answers go either straight into
 * that function or into an SQLite record in a temporary directory, which the program then finds
 * through its environment. PDFs are checked by turning them back into text with pdftotext. The
 * directory is new for each test function and data row, so no record or PDF carries over from one
 * to the next.
 */
#include "fakes.h"
#include "platform/programdir.h"
#include "platform/translations.h"
#include "scriptrun.h"
#include "teacher/childsheet.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/mistaketypes.h"
#include "teacher/sqlstore.h"
#include "teacher/teachercode.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using platform::AnswerEntry;

namespace {

// The text of a PDF's page (every page with 0).
QString textOf(const QString& pdf, int page = 0) {
    QStringList args;
    // First and last page get the same number, which limits the output to that page; with 0 both
    // options are left out and pdftotext converts the whole document.
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << "-").out;
}

// One answer, a minute after the one before.
AnswerEntry answer(int kind, int level, int asked, const char* mistake) {
    // Shared by all calls in the run, so later calls give later times and the order of the calls
    // is the order of answering. The start two days back keeps the few hundred answers made here
    // in the past, before a level change stamped with the current time.
    static int made = 0;
    AnswerEntry a;
    a.when = QDateTime::currentDateTimeUtc().addDays(-2).addSecs(60 * ++made);
    a.kind = kind;
    a.level = level;
    a.asked = asked;
    a.answered = QStringLiteral("?");
    a.mistake = QString::fromLatin1(mistake);
    return a;
}

// At quarter hours: every quarter to wrong (the hour one out), every other time right.
std::vector<AnswerEntry> wrongAtQuarterTo(int kind) {
    // Gives 48 answers at level 2: 36 right and 12 wrong, one wrong in each hour. Hour 3, for
    // example, gives 180, 195, 210 and 225 minutes, and only 225 (3:45) is wrong.
    std::vector<AnswerEntry> out;
    for (int h = 0; h < 12; ++h)
        for (int m : {0, 15, 30, 45})
            out.push_back(answer(kind, 2, h * 60 + m, m == 45 ? "hourOffByOne" : "right"));
    return out;
}

// Owns a class record at the given path. The constructor doesn't check that opening worked, so
// callers ask the store's status or look at the id from child(), which is empty as soon as adding
// the child or one answer fails.
struct ClassFile {
    explicit ClassFile(const QString& path) : store(teacher::SqlStore::file(path)) {}
    QString child(const QString& name, const std::vector<AnswerEntry>& answers) {
        QString id;
        if (!store->addChild(name, 3, &id).ok()) return {};
        // Taken by value, because the new child's id has to be filled in before recording and the
        // caller's list is const.
        for (AnswerEntry a : answers) {
            a.child = id;
            if (!store->recordAnswer(a).ok()) return {};
        }
        return id;
    }
    std::unique_ptr<teacher::SqlStore> store;
};

} // namespace

// A worksheet aimed at one child of the class record, and where the child's mistakes happen.
class tst_sheetfor : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void whatTheSheetTakesFromTheAnswers_data();
    void whatTheSheetTakesFromTheAnswers();
    void theStoredLevelWins();
    void forAChildWrongAtQuarterTo();
    void sameRecordAndSeedSameSheet();
    void unknownChildLeavesNoFile_data();
    void unknownChildLeavesNoFile();
    void mistakeNamesItsTimeType_data();
    void mistakeNamesItsTimeType();

  private:
    std::unique_ptr<QTemporaryDir> home;
    QString pdf;
    void seedClass() {
        // Has to be the place where the program looks once XDG_DATA_HOME points at the data
        // directory, as horavio() sets it. The store is local, so it is destroyed before a test
        // starts the program.
        ClassFile made(home->path() + "/data/" + platform::kAppId + "/results.sqlite");
        QVERIFY(made.store->status().ok());
        QVERIFY(!made.child("Mia", wrongAtQuarterTo(1)).isEmpty());
        QVERIFY(!made.child("Leo", {}).isEmpty());
    }
    // Both variables point into the temporary directory, so a run reads the seeded record and not
    // the class record or settings of whoever runs the tests.
    Run horavio(const QStringList& args) {
        return run(QStringLiteral(HORAVIO_PROGRAM), args,
                   {"XDG_DATA_HOME=" + home->path() + "/data",
                    "XDG_CONFIG_HOME=" + home->path() + "/config"});
    }
};

// Qt Test calls this before each test function and again before each data row.
void tst_sheetfor::init() {
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    pdf = home->filePath(QStringLiteral("sheet.pdf"));
}

void tst_sheetfor::cleanup() {
    // Destroying the QTemporaryDir deletes the directory with the record and the PDFs in it.
    home.reset();
}

void tst_sheetfor::whatTheSheetTakesFromTheAnswers_data() {
    // "kind level asked mistake", in the order answered.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("wrong"); // "type:count" of each type wrong
    QTest::newRow("no answers: Set the clock, the first level, nothing wrong")
        << QStringList{} << 0 << 0 << "";
    // Kind 1 has three answers against one of kind 0, and its latest is at level 2. The wrong
    // ones, 45 and 105 minutes, are 0:45 and 1:45, both at quarter to, hence type 3 twice.
    QTest::newRow("the kind practised most lately, the level of its latest answer")
        << QStringList{"1 1 30 right", "1 2 45 offByOne", "0 0 60 right", "1 2 105 offByOne"} << 1
        << 2 << "3:2";
    QTest::newRow("a tie of kinds: the one practised last")
        << QStringList{"1 1 30 right", "0 3 45 hourOffByOne"} << 0 << 3 << "3:1";
    // The same minutes as wrong answers of kind 1 would count as "3:2"; for kind 2 nothing is
    // counted.
    QTest::newRow("How long? answers count for no time type")
        << QStringList{"2 1 45 tooFar", "2 1 105 tooFar"} << 2 << 1 << "";
    // Twelve answers at quarter past, of which only the two oldest are wrong. The last ten are all
    // right, so no mistake is left to count.
    QStringList old;
    for (int i = 0; i < 12; ++i)
        old << QStringLiteral("0 2 %1 %2").arg(60 * i + 15).arg(i < 2 ? "handsSwapped" : "right");
    QTest::newRow("only the last ten of a type count") << old << 0 << 2 << "";
}

void tst_sheetfor::whatTheSheetTakesFromTheAnswers() {
    QFETCH(QStringList, answers);
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(QString, wrong);
    std::vector<AnswerEntry> given;
    for (const QString& a : answers) {
        const QStringList f = a.split(' ');
        given.push_back(answer(f[0].toInt(), f[1].toInt(), f[2].toInt(), qPrintable(f[3])));
    }
    const teacher::ChildSheet sheet = teacher::childSheetOf(given);
    QCOMPARE(sheet.kind, kind);
    QCOMPARE(sheet.level, level);
    // The index in wrong is the time type. Types without mistakes are left out, so a sheet with
    // nothing wrong gives the empty string.
    QStringList types;
    for (size_t t = 0; t < sheet.wrong.size(); ++t)
        if (sheet.wrong[t] > 0) types << QStringLiteral("%1:%2").arg(t).arg(sheet.wrong[t]);
    QCOMPARE(types.join(' '), wrong);
}

// A level the record keeps for the child (moved on, or pinned by the teacher) wins over the level
// of their latest answers.
void tst_sheetfor::theStoredLevelWins() {
    ClassFile made(home->filePath("record.sqlite"));
    const QString mia = made.child("Mia", wrongAtQuarterTo(1));
    teacher::ChildSheet sheet;
    QVERIFY(teacher::childSheetFor(*made.store, mia, sheet).ok());
    // No level is stored yet, so this is the level of the answers.
    QCOMPARE(sheet.level, 2);
    platform::LevelEntry move;
    move.child = mia;
    move.when = QDateTime::currentDateTimeUtc();
    move.kind = 1;
    move.level = 3;
    move.how = platform::LevelEntry::kByTeacher;
    QVERIFY(made.store->recordLevel(move).ok());
    QVERIFY(teacher::childSheetFor(*made.store, mia, sheet).ok());
    QCOMPARE(sheet.kind, 1);
    QCOMPARE(sheet.level, 3);
    // Twelve answers at quarter to are wrong, but only the last ten of a type count. The stored
    // level changes nothing here.
    QCOMPARE(sheet.wrong[size_t(TimeType::QuarterTo)], 10);
}

// The command line: the child's name on the name line, their level, and at least half of the
// times at quarter to, read back from the answer key.
void tst_sheetfor::forAChildWrongAtQuarterTo() {
    seedClass();
    for (const char* kind : {"read", "draw", "mixed"}) {
        // The name is given in lower case on purpose: it must still find Mia, and the sheet must
        // show the spelling of the record.
        const Run made = horavio({"--worksheet", kind, "--for", "mia", "--answers", "--faces", "12",
                                  "--seed", "31", "-o", pdf});
        QVERIFY2(made.status == 0, qPrintable(made.err));
        const QString sheet = textOf(pdf, 1);
        QVERIFY2(sheet.contains(QRegularExpression("Name: Mia\\s+Date: _+")), qPrintable(sheet));
        QVERIFY2(sheet.contains("Quarter hours"), qPrintable(sheet));
        const QString key = textOf(pdf, 2);
        QVERIFY2(key.startsWith("Answers:"), qPrintable(key));
        // "1. 3:45", or "3:45 to 4:10: 25 min" for a pair: the first time of each item.
        const auto items =
            QRegularExpression("^\\d+\\. (\\d+):(\\d\\d)", QRegularExpression::MultilineOption)
                .globalMatch(key);
        int all = 0, quarterTo = 0;
        for (auto it = items; it.hasNext();) {
            const auto m = it.next();
            ++all;
            // The pattern is anchored at the line's number, so a pair such as "3:45 to 4:10"
            // counts once, by its first time.
            quarterTo += m.captured(2) == "45" ? 1 : 0;
        }
        QCOMPARE(all, 12);
        QVERIFY2(quarterTo >= 6, qPrintable(key));
    }
    // --level says otherwise: the level given.
    const Run level = horavio({"--worksheet", "read", "--for", "Mia", "--level", "1", "-o", pdf});
    QVERIFY2(level.status == 0, qPrintable(level.err));
    QVERIFY(textOf(pdf, 1).contains("O'clock"));
}

// The sheet number gives the same sheet again for the same record; without --for, the sheet
// anyone gets from the number.
void tst_sheetfor::sameRecordAndSeedSameSheet() {
    seedClass();
    const QStringList args{"--worksheet", "read", "--for", "Mia", "--answers", "--seed", "8"};
    QCOMPARE(horavio(args + QStringList{"-o", pdf}).status, 0);
    const QString again = home->filePath("again.pdf");
    QCOMPARE(horavio(args + QStringList{"-o", again}).status, 0);
    // Without a page number the text covers the answer key as well as the sheet.
    QCOMPARE(textOf(again), textOf(pdf));
    const QString anyone = home->filePath("anyone.pdf");
    QCOMPARE(
        horavio({"--worksheet", "read", "--level", "3", "--answers", "--seed", "8", "-o", anyone})
            .status,
        0);
    QVERIFY(textOf(anyone) != textOf(pdf));
    QVERIFY(textOf(anyone).contains("Name: ___"));
}

void tst_sheetfor::unknownChildLeavesNoFile_data() {
    QTest::addColumn<bool>("children");
    QTest::addColumn<QString>("said");
    // The names are expected in the order in which seedClass() adds them.
    QTest::newRow("a name no child has") << true
                                         << "No child called 'Nobody' is in the class. The "
                                            "children are: Mia, Leo.";
    QTest::newRow("a record without children")
        << false << "There are no children in the class record.";
}

// Status 2, saying what is wrong, and no file.
void tst_sheetfor::unknownChildLeavesNoFile() {
    QFETCH(bool, children);
    QFETCH(QString, said);
    if (children) seedClass();
    const Run made = horavio({"--worksheet", "draw", "--for", "Nobody", "-o", pdf});
    QCOMPARE(made.status, 2);
    QVERIFY2(made.err.contains("horavio: " + said), qPrintable(made.err));
    QVERIFY(made.out.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

void tst_sheetfor::mistakeNamesItsTimeType_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << "en"
                             << "gets the hour one out (12 times), at quarter to";
    QTest::newRow("German") << "de"
                            << "liegt bei der Stunde um eins daneben (12-mal), bei Viertel vor";
    // The no-break spaces inside the quotation marks are part of the expected text; ordinary
    // spaces would not compare equal.
    QTest::newRow("French")
        << "fr"
        << "se trompe d'une heure (12 fois), sur les «\u00a0moins le quart\u00a0»";
}

// The child's page ranks the mistakes with the time type they happen at most.
void tst_sheetfor::mistakeNamesItsTimeType() {
    QFETCH(QString, language);
    QFETCH(QString, line);
    FakeWorld world;
    platform::installTranslations({language});
    // Runs on each way out, also when a failed check returns early, so the next test doesn't
    // inherit the row's language.
    const auto english = qScopeGuard([] { platform::installTranslations({"en"}); });
    ClassFile made(home->filePath("record.sqlite"));
    std::vector<AnswerEntry> answers = wrongAtQuarterTo(0);
    // Three swapped hands, two at quarter past and one at quarter to. With 12 hours one out and a
    // single "tooFar", the ranking has three lines in the order 12, 3, 1.
    answers.push_back(answer(0, 2, 2 * 60 + 15, "handsSwapped"));
    answers.push_back(answer(0, 2, 4 * 60 + 15, "handsSwapped"));
    answers.push_back(answer(0, 2, 7 * 60 + 45, "handsSwapped"));
    answers.push_back(answer(2, 2, 7 * 60 + 45, "tooFar"));
    const QString mia = made.child("Mia", answers);
    // Only the raw pointer is handed over. The store still belongs to made and goes with it when
    // the function returns, so the seam is emptied as the last step.
    platform::Seam<platform::ResultsStore>::install(made.store.get());
    // The code has to be stored before it is typed in below, since the view must be unlocked
    // before the child's page is shown.
    teacher::TeacherCode::write(world.settings, teacher::TeacherCode::make("4721"));
    teacher::CodeTries tries;
    frmTeacher view(tries);
    view.setUp();
    view.txtCode->setText("4721");
    view.cmdOpen->click();
    QVERIFY(view.unlocked());
    view.showChild(mia);
    QCOMPARE(view.lstMistakes->count(), 3);
    QCOMPARE(view.lstMistakes->item(0)->text(), line);
    // A tie names both; "How long?" names none.
    QVERIFY2(
        view.lstMistakes->item(1)->text().contains(QRegularExpression("\\(3\\D+\\), .+ .+ .+")),
        qPrintable(view.lstMistakes->item(1)->text()));
    QVERIFY(!view.lstMistakes->item(2)->text().contains(", "));
    // Found by object name, which gives null if the button is renamed; the check below tests that
    // before using the pointer.
    auto* sheet = view.findChild<QPushButton*>("cmdSheetFor");
    QVERIFY(sheet && sheet->isEnabled());
    QVERIFY2(sheet->text().contains("Mia"), qPrintable(sheet->text()));
    platform::Seam<platform::ResultsStore>::install(nullptr);
}

// The view is made of widgets, so this test needs the main function that creates an application
// object.
QTEST_MAIN(tst_sheetfor)
#include "tst_sheetfor.moc"
