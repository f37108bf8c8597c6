/*
 * Checks how a command line is read and answered, at two depths. The in-process tests pass an
 * argument list to commandline::read and inspect the Answer: either it is done, with an exit
 * status and a text for one of the two streams, or it carries a job such as a worksheet or a
 * report to run. The others start the built program as a child process with the display variables
 * removed, and compare its exit status and what it wrote to the two standard streams. Apart from
 * one plain test, a table function supplies rows and its partner runs once per row.
 */
#include "app/commandline.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Table cells travel from addColumn to QFETCH inside a QVariant, so the enum has to be known to
// Qt's meta-type system before a column of that type is declared. The macro belongs at global
// scope, outside the enum's namespace.
Q_DECLARE_METATYPE(teaching::TaskKind)

class tst_commandline : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test finds its tests as private slots and pairs a test with its rows by name: answers()
    // runs once for each row of answers_data(). A renamed test needs its _data partner renamed
    // with it.
    void answers_data();
    void answers();
    void worksheetJob();
    void romanOnEveryKind_data();
    void romanOnEveryKind();
    void wordProblemsAndComparing_data();
    void wordProblemsAndComparing();
    void program_data();
    void program();
    void importClass_data();
    void importClass();
    void valueJoinedOrNext_data();
    void valueJoinedOrNext();
    void inTheUsersLanguage_data();
    void inTheUsersLanguage();
};

// Each row streams its cells in the order of the addColumn calls and with exactly those types. A
// cell out of place stops the test at run time, not at compile time.
void tst_commandline::answers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");      // -1: the program runs
    QTest::addColumn<QString>("printed"); // the start of what it prints
    QTest::newRow("no options: runs") << QStringList{"horavio"} << -1 << "";
    QTest::newRow("--version") << QStringList{"horavio", "--version"} << 0 << "Horavio 2.0.0";
    // The first argument is a full path here, yet the usage line begins with the bare program
    // name.
    QTest::newRow("--help") << QStringList{"/usr/bin/horavio", "--help"} << 0
                            << "Usage: horavio [Qt options]";
    // The value has to be consumed together with -platform. Were "xcb" looked at on its own, it
    // would be a stray argument and the answer status 2, not the help.
    QTest::newRow("--help after a Qt option")
        << QStringList{"horavio", "-platform", "xcb", "--help"} << 0 << "Usage:";
    QTest::newRow("unknown option")
        << QStringList{"horavio", "--frobnicate"} << 2 << "horavio: unknown option '--frobnicate'";
    QTest::newRow("stray argument")
        << QStringList{"horavio", "lesson.txt"} << 2 << "horavio: unexpected argument 'lesson.txt'";
    // Mixes the forms the toolkit's options take: a value in the next argument, no value at all
    // (-reverse), a value joined by "=", and a name with two dashes.
    QTest::newRow("Qt's options with their values: runs")
        << QStringList{"horavio",  "-platform",     "offscreen",      "-geometry", "1280x800",
                       "-reverse", "-style=fusion", "--qwindowtitle", "Clock"}
        << -1 << "";
    QTest::newRow("a Qt option without its value")
        << QStringList{"horavio", "-reverse", "-platform"} << 2
        << "horavio: option '-platform' needs a value";
    // Arguments are judged from left to right, so the first mistake settles the answer and a later
    // --help does not rescue it.
    QTest::newRow("an unknown option before --help")
        << QStringList{"horavio", "--frobnicate", "--help"} << 2
        << "horavio: unknown option '--frobnicate'";
    QTest::newRow("-- alone: runs") << QStringList{"horavio", "--"} << -1 << "";
    QTest::newRow("-- ends the options: --version after it is an argument")
        << QStringList{"horavio", "--", "--version"} << 2
        << "horavio: unexpected argument '--version'";
    QTest::newRow("-- ends the options: a Qt option after it is an argument")
        << QStringList{"horavio", "-reverse", "--", "-platform", "xcb"} << 2
        << "horavio: unexpected argument '-platform'";
    QTest::newRow("--import-class without its file")
        << QStringList{"horavio", "--import-class"} << 2
        << "horavio: option '--import-class' needs a file";
    QTest::newRow("--import-class twice")
        << QStringList{"horavio", "--import-class", "a.csv", "--import-class", "b.csv"} << 2
        << "horavio: option '--import-class' given twice";
    // The worksheet half is complete, with its kind and output file, so the clash of the two runs
    // is all there is to complain about.
    QTest::newRow("--import-class with a worksheet")
        << QStringList{"horavio", "--import-class", "a.csv", "--worksheet", "read", "-o", "a.pdf"}
        << 2 << "horavio: --import-class and --worksheet are two runs";
    QTest::newRow("--report without its name")
        << QStringList{"horavio", "--report"} << 2 << "horavio: option '--report' needs a name";
    QTest::newRow("--report without a file")
        << QStringList{"horavio", "--report", "Mia"} << 2
        << "horavio: --report needs an output file: -o FILE.pdf";
    QTest::newRow("--report twice")
        << QStringList{"horavio", "--report", "Mia", "--report", "all", "-o", "a.pdf"} << 2
        << "horavio: option '--report' given twice";
    QTest::newRow("--report with a worksheet")
        << QStringList{"horavio", "--report", "Mia", "--worksheet", "read", "-o", "a.pdf"} << 2
        << "horavio: --report is a run of its own";
    QTest::newRow("--report with a worksheet's faces")
        << QStringList{"horavio", "--report", "Mia", "--faces", "4", "-o", "a.pdf"} << 2
        << "horavio: option '--faces' needs --worksheet";
    // Here -o stands before the --report it belongs to: whether a needed option is there can be
    // judged only once the whole line has been read.
    QTest::newRow("--report with its file, language and paper: writes")
        << QStringList{"horavio",    "-o", "a.pdf",   "--report", "Mia",
                       "--language", "fr", "--paper", "letter"}
        << -1 << "";
    QTest::newRow("--for without --worksheet")
        << QStringList{"horavio", "--for", "Mia", "-o", "a.pdf"} << 2
        << "horavio: option '--for' needs --worksheet";
    QTest::newRow("--for with a report")
        << QStringList{"horavio", "--report", "Mia", "--for", "Mia", "-o", "a.pdf"} << 2
        << "horavio: option '--for' needs --worksheet";
    // A name of nothing but a space counts as no name, although an argument did follow the option.
    QTest::newRow("--for without a name")
        << QStringList{"horavio", "--worksheet", "read", "--for", " ", "-o", "a.pdf"} << 2
        << "horavio: option '--for' needs a name";
    QTest::newRow("--for with a worksheet: writes")
        << QStringList{"horavio", "--worksheet", "read", "--for", "Mia", "-o", "a.pdf"} << -1 << "";
    QTest::newRow("--import-class with Qt's options: imports")
        << QStringList{"horavio", "-platform", "offscreen", "--import-class", "a.csv"} << -1 << "";
}

void tst_commandline::answers() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, printed);
    const commandline::Answer a = commandline::read(args);
    // A status of -1 in the row expects done to be false; 0 and 2 expect it to be true.
    QCOMPARE(a.done, status >= 0);
    if (!a.done) return;
    QCOMPARE(a.status, status);
    // The row does not say which stream carries the text, so both are joined for the comparison.
    // The check after it settles the stream: with status 0 the error text must be empty, with any
    // other status the normal output must be.
    QVERIFY2((a.out + a.err).startsWith(printed), qPrintable(a.out + a.err));
    QVERIFY(status == 0 ? a.err.isEmpty() : a.out.isEmpty());
}

// A school's command line, read whole: the sheet it asks for, nothing started yet.
void tst_commandline::worksheetJob() {
    // Two values are chosen to be awkward. The title begins with a dash and must still be taken as
    // the value of --title, and the seed is 2^32 - 1, the largest a 32-bit unsigned number holds,
    // which a signed 32-bit reading would lose.
    const commandline::Answer a = commandline::read(
        {"horavio", "--worksheet", "howlong",   "--level",   "3",          "--faces",
         "12",      "--pages",     "2",         "--seed",    "4294967295", "--answers",
         "--words", "--no-name",   "--title",   "-Monday-",  "--language", "de",
         "--paper", "Letter",      "-platform", "offscreen", "-o",         "sheet.pdf"});
    QVERIFY(!a.done);
    // A failed QVERIFY returns from the test, so the job is not dereferenced below when there is
    // none.
    QVERIFY(a.worksheet);
    const commandline::WorksheetJob& job = *a.worksheet;
    QCOMPARE(job.settings.tasks, worksheet::Tasks{teaching::TaskKind::HowLong});
    // The digit 3 on the command line stands for Quarters; another test here pins 5 to AnyMinute.
    QCOMPARE(job.settings.level, teaching::Level::Quarters);
    QCOMPARE(job.settings.faces, 12);
    QCOMPARE(job.settings.pages, 2);
    QCOMPARE(job.settings.seed, 4294967295u);
    QVERIFY(job.seedGiven);
    QVERIFY(job.settings.answers && job.settings.words && !job.settings.nameLine);
    // Neither option was on the command line, so both must stay off while their neighbours are
    // switched on.
    QVERIFY(!job.settings.hourHelp && !job.settings.minuteNumbers);
    QCOMPARE(job.settings.title, QStringLiteral("-Monday-"));
    QCOMPARE(job.language, QStringLiteral("de"));
    QCOMPARE(job.paper, std::optional(QPageSize::Letter));
    QCOMPARE(job.output, QStringLiteral("sheet.pdf"));
    // levelGiven records that --level was typed, which the level alone cannot tell: a level left
    // at its default looks the same as that level asked for by hand.
    QVERIFY(job.levelGiven && job.child.isEmpty());
    const commandline::Answer aimed =
        commandline::read({"horavio", "--worksheet", "read", "--for", "Mia", "-o", "a.pdf"});
    QVERIFY(aimed.worksheet);
    QCOMPARE(aimed.worksheet->child, QStringLiteral("Mia"));
    QVERIFY(!aimed.worksheet->levelGiven); // the child's level, then
    // The three kinds of run exclude each other: with a report read, the worksheet and the class
    // import must both be empty.
    const commandline::Answer report = commandline::read(
        {"horavio", "-o", "class.pdf", "--report", "all", "--language", "fr", "--paper", "a4"});
    QVERIFY(report.report && !report.worksheet && !report.importClass);
    QCOMPARE(report.report->name, QStringLiteral("all"));
    QCOMPARE(report.report->output, QStringLiteral("class.pdf"));
    QCOMPARE(report.report->language, QStringLiteral("fr"));
    QCOMPARE(report.report->paper, std::optional(QPageSize::A4));
    // Without them: the first level, six faces, one page, a new seed, the locale's paper.
    const commandline::Answer plain =
        commandline::read({"horavio", "--worksheet", "read", "-o", "a.pdf"});
    QVERIFY(plain.worksheet);
    // Compares the settings as a whole, so "read" with no further option has to give the same
    // result as an untouched Settings. Changing a default there changes what this bare command
    // line means.
    QCOMPARE(plain.worksheet->settings, worksheet::Settings{});
    QVERIFY(!plain.worksheet->seedGiven && !plain.worksheet->paper);
}

void tst_commandline::romanOnEveryKind_data() {
    QTest::addColumn<QString>("kind");
    // Plain numbers instead of enumerators pin the values themselves. Reordering TaskKind would
    // still compile, but these rows would fail.
    QTest::addColumn<QList<int>>("tasks"); // the kinds of task, as the class record numbers them
    QTest::newRow("read") << "read" << QList<int>{1};
    QTest::newRow("draw") << "draw" << QList<int>{0};
    QTest::newRow("howlong") << "howlong" << QList<int>{2};
    // The order counts, because the lists are compared element by element: a mixed sheet must come
    // out as 1, 0, 2, not sorted.
    QTest::newRow("mixed") << "mixed" << QList<int>{1, 0, 2};
    QTest::newRow("daytime: a.m. and p.m.") << "daytime" << QList<int>{3};
    QTest::newRow("convert: to and from the 24-hour clock in turn")
        << "convert" << QList<int>{4, 5};
    QTest::newRow("facts") << "facts" << QList<int>{6};
    QTest::newRow("problems") << "problems" << QList<int>{7};
    QTest::newRow("compare") << "compare" << QList<int>{8};
}

void tst_commandline::romanOnEveryKind() {
    QFETCH(QString, kind);
    QFETCH(QList<int>, tasks);
    const commandline::Answer a =
        commandline::read({"horavio", "--worksheet", kind, "--roman", "-o", "a.pdf"});
    QVERIFY(!a.done);
    QVERIFY(a.worksheet);
    QVERIFY(a.worksheet->settings.roman);
    // Starts from the defaults and changes two things, so the comparison shows that --roman
    // touches nothing but its own flag. The tasks are copied from the result itself and therefore
    // prove nothing here; the list built below checks them against the row.
    worksheet::Settings expected;
    expected.tasks = a.worksheet->settings.tasks;
    expected.roman = true;
    QCOMPARE(a.worksheet->settings, expected);
    QList<int> read;
    for (const teaching::TaskKind k : a.worksheet->settings.tasks)
        read << int(k);
    QCOMPARE(read, tasks);
}

void tst_commandline::wordProblemsAndComparing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<teaching::TaskKind>("kind");
    QTest::newRow("problems") << "problems" << teaching::TaskKind::WordProblem;
    QTest::newRow("compare") << "compare" << teaching::TaskKind::CompareDurations;
}

// Named in the help and in the answer to a kind the program does not know, which still ends
// with status 2.
void tst_commandline::wordProblemsAndComparing() {
    QFETCH(QString, name);
    QFETCH(teaching::TaskKind, kind);
    // With --level 5 the expected level is AnyMinute, so these two kinds are read together with
    // the highest level accepted.
    const commandline::Answer a = commandline::read(
        {"horavio", "--worksheet", name, "--level", "5", "--answers", "-o", "a.pdf"});
    QVERIFY(a.worksheet);
    QCOMPARE(a.worksheet->settings.tasks, worksheet::Tasks{kind});
    QCOMPARE(a.worksheet->settings.level, teaching::Level::AnyMinute);
    // The pattern below finds the name only between "--worksheet KIND" and the next hyphen, since
    // [^-]* crosses line ends but not a dash. The word boundaries keep a longer word from counting
    // as a match. A hyphen put into the list ahead of these names would break the match.
    const commandline::Answer help = commandline::read({"horavio", "--help"});
    // The kinds' list may run on to a second line under the first.
    const QRegularExpression listed(QStringLiteral("--worksheet KIND [^-]*\\b%1\\b").arg(name));
    QVERIFY2(help.out.contains(listed), qPrintable(help.out));
    // "problem" is one letter short of a real kind, so this also shows that shortened names are
    // refused. The message quoting it back does not contain "problems"; that name can come only
    // from the list of known kinds.
    const commandline::Answer unknown =
        commandline::read({"horavio", "--worksheet", "problem", "-o", "a.pdf"});
    QCOMPARE(unknown.status, 2);
    QVERIFY2(unknown.err.contains(name), qPrintable(unknown.err));
}

void tst_commandline::program_data() {
    // The exec in the rows replaces the shell with the program, so the exit status and a crash are
    // seen directly. A shell left in between would report a crash as an ordinary exit with a
    // number above 128.
    QTest::addColumn<QString>("shell"); // how a shell starts the program, named $0
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    // Ends before the system's reason for the failure, which differs between a full disk and a
    // closed stream and is left unchecked.
    const QString notWritten =
        QStringLiteral("horavio: the answer could not be written to standard output: ");
    QTest::newRow("--version") << R"(exec "$0" --version)" << 0 << "Horavio 2.0.0\n"
                               << "";
    // On Linux /dev/full opens normally and then fails each write with "no space left", so the
    // error shows up only when the text is written out.
    QTest::newRow("--version to a full disk")
        << R"(exec "$0" --version >/dev/full)" << 1 << "" << notWritten;
    QTest::newRow("--help to a full disk")
        << R"(exec "$0" --help >/dev/full)" << 1 << "" << notWritten;
    // The shell's >&- closes descriptor 1 before the program starts, so there is no standard
    // output to write to from the beginning.
    QTest::newRow("--version with standard output closed")
        << R"(exec "$0" --version >&-)" << 1 << "" << notWritten;
    QTest::newRow("an unknown option") << R"(exec "$0" --bogus)" << 2 << ""
                                       << "horavio: unknown option '--bogus'";
    QTest::newRow("--version after --") << R"(exec "$0" -- --version)" << 2 << ""
                                        << "horavio: unexpected argument '--version'";
    QTest::newRow("a Qt option without its value") << R"(exec "$0" -platform)" << 2 << ""
                                                   << "horavio: option '-platform' needs a value";
    QTest::newRow("the server's SQL, its values joined by =")
        << R"(exec "$0" --server-setup-sql --database=horavio --role=klasse)" << 0
        << "-- Horavio's tables"
        << "";
    // Port 0 lies just below the accepted range, and the message quotes the value without the
    // option and the "=" it was joined to.
    QTest::newRow("the server's port joined by =, not a port")
        << R"(exec "$0" --check-server --port=0)" << 2 << ""
        << "horavio: port '0' is not 1 to 65535";
    QTest::newRow("the server's host without its value")
        << R"(exec "$0" --check-server --host)" << 2 << ""
        << "horavio: option '--host' needs a value";
    QTest::newRow("--version after a Qt option joined by =")
        << R"(exec "$0" -style=fusion --version)" << 0 << "Horavio 2.0.0\n"
        << "";
    // Two options with values and one without come first; xcb and 800x600 must be skipped as
    // values for --help to be reached.
    QTest::newRow("--help after Qt's options")
        << R"(exec "$0" -platform xcb -geometry 800x600 -reverse --help)" << 0 << "Usage: horavio"
        << "";
}

// The built program, with no display: whatever the command line says is answered before the
// toolkit would need one, and a failure to write the answer is a failure.
void tst_commandline::program() {
    QFETCH(QString, shell);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // QT_QPA_PLATFORM goes too, because a test run often sets it to offscreen. Inherited, it would
    // let the toolkit start without a display and hide an answer that came too late.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    // With sh -c, the argument after the command text becomes $0, which is how the rows name the
    // program without knowing its path. The quotes around "$0" in the rows keep a path with spaces
    // in one piece.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), shell, QStringLiteral(HORAVIO_PROGRAM)});
    // The limit is 60 seconds. The call also returns false when the shell could not be started, so
    // both cases end the test here.
    QVERIFY(process.waitForFinished(60000));
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(process.readAllStandardError());
    // Comes before the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // Nothing at all where nothing is expected.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    // Any string starts with the empty one, so an empty expectation needs a test of its own or it
    // would let every message pass.
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
             qPrintable(complained));
}

void tst_commandline::importClass_data() {
    QTest::addColumn<QStringList>("files"); // imported one after the other into one class
    QTest::addColumn<int>("status");        // of the last
    QTest::addColumn<QString>("out");       // all the last printed
    QTest::addColumn<QString>("err");       // the start of what the last complained
    // The macro has to be a string literal, as it is joined to the path at compile time. The slash
    // at the end lets file names be appended directly.
    const QString data = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/");
    const QString semicolons = data + "classlist_semicolon_bom.csv";
    QTest::newRow("semicolons with a BOM and a blank row")
        << QStringList{semicolons} << 0
        << "3 children added to the class.\n1 line skipped:\n  line 3: no name on this line\n"
        << "";
    QTest::newRow("the same list again: nobody added twice")
        << QStringList{semicolons, semicolons} << 0
        << "0 children added to the class.\n4 lines skipped:\n"
           "  line 2: Amelia Schmidt: already in the class\n  line 3: no name on this line\n"
           "  line 4: Jörg Müller: already in the class\n"
           "  line 5: Zoë Lefèvre: already in the class\n"
        << "";
    QTest::newRow("a missing file: status 2, nothing added")
        << QStringList{data + "no-such-list.csv"} << 2 << ""
        << "horavio: " + data + "no-such-list.csv: the file was not found.\nNothing was added.\n";
    QTest::newRow("no column of names: status 2, nothing added")
        << QStringList{data + "classlist_no_name.csv"} << 2 << ""
        << "horavio: " + data + "classlist_no_name.csv: Its first line names no column of names";
    // The first file is refused, but the row states the status and output of the second run alone,
    // hence 0 and no complaint.
    QTest::newRow("a file refused adds nothing: the next adds all")
        << QStringList{data + "classlist_no_name.csv", data + "classlist_latin1.csv"} << 0
        << "3 children added to the class.\n"
        << "";
    // Dropping the last character removes the slash, so the path names the folder itself.
    QTest::newRow("a folder: status 2")
        << QStringList{data.chopped(1)} << 2 << ""
        << "horavio: " + data.chopped(1) + ": this is a folder, not a file.\nNothing was added.\n";
}

// The built program, with no display, as a school's script runs it: each run against the same
// results file, in a home of its own.
void tst_commandline::importClass() {
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Created once per row and outside the loop: the runs of one row share their data, while rows
    // start empty and cannot see each other's children. The folder is deleted when the test
    // function returns.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE is removed as well, since the expected texts are English and an inherited setting
    // could have them translated.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    // On Linux, Qt takes its standard data and configuration folders from these variables, which
    // keeps the runs away from the results of whoever starts the tests.
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    QString printed, complained;
    int last = -1;
    // The runs follow one another, each waited for before the next starts. Status and texts are
    // overwritten each time, so what is checked after the loop belongs to the last file.
    for (const QString& file : files) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(HORAVIO_PROGRAM), {"--import-class", file});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        last = process.exitCode();
        printed = QString::fromUtf8(process.readAllStandardOutput());
        complained = QString::fromUtf8(process.readAllStandardError());
    }
    // Not a QCOMPARE, so that a wrong status is reported with the program's own complaint instead
    // of two bare numbers.
    QVERIFY2(last == status, qPrintable(complained));
    // Standard output is compared whole here, so an extra line in the report fails the row; the
    // complaint below is matched by its start.
    QCOMPARE(printed, out);
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
             qPrintable(complained));
    if (status == 2) QVERIFY2(complained.endsWith("Nothing was added.\n"), qPrintable(complained));
}

void tst_commandline::valueJoinedOrNext_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");      // -1: the sheet is written
    QTest::addColumn<QString>("printed"); // the start of what it prints
    // Shared beginning of the sheet rows. A row with status -1 must also ask for level 3 and the
    // output a.pdf, in whichever form, because the test checks both values without looking at the
    // row.
    const QStringList sheet{"horavio", "--worksheet", "read"};
    QTest::newRow("--level 3: the value next")
        << sheet + QStringList{"--level", "3", "-o", "a.pdf"} << -1 << "";
    QTest::newRow("--level=3: the value joined")
        << sheet + QStringList{"--level=3", "-o", "a.pdf"} << -1 << "";
    QTest::newRow("--output=FILE and --pages=2")
        << sheet + QStringList{"--output=a.pdf", "--pages=2", "--level=3"} << -1 << "";
    QTest::newRow("a Qt option passed through with the sheet")
        << sheet +
               QStringList{"-platform", "offscreen", "-style=fusion", "--level=3", "-o", "a.pdf"}
        << -1 << "";
    // An empty joined value is still a value: it is refused as a level and quoted as '', not
    // reported as missing.
    QTest::newRow("--level= with nothing after: not a level")
        << sheet + QStringList{"--level=", "-o", "a.pdf"} << 2 << "horavio: level '' is not 1 to 5";
    QTest::newRow("--level=0: status 2") << sheet + QStringList{"--level=0", "-o", "a.pdf"} << 2
                                         << "horavio: level '0' is not 1 to 5";
    // Both spellings count as the same option, so repeating it is refused even though the two
    // values agree.
    QTest::newRow("--level=3 twice")
        << sheet + QStringList{"--level=3", "--level", "3", "-o", "a.pdf"} << 2
        << "horavio: option '--level' given twice";
    // A switch takes no value, so the argument is not split at the "=" and the complaint quotes it
    // whole.
    QTest::newRow("a switch with a value: unknown")
        << sheet + QStringList{"--answers=yes", "-o", "a.pdf"} << 2
        << "horavio: unknown option '--answers=yes'";
    QTest::newRow("a Qt option that takes no joined value: unknown")
        << QStringList{"horavio", "-platform=xcb"} << 2
        << "horavio: unknown option '-platform=xcb'";
    QTest::newRow("the sheet's option with one dash: unknown")
        << sheet + QStringList{"-level", "3", "-o", "a.pdf"} << 2
        << "horavio: unknown option '-level'";
    // "Window" must be consumed with -title and go no further; the sheet's title is then expected
    // to be Monday.
    QTest::newRow("-title is the toolkit's, --title the sheet's")
        << sheet + QStringList{"-title", "Window", "--title=Monday", "--level=3", "-o", "a.pdf"}
        << -1 << "";
    QTest::newRow("an unknown option joined")
        << QStringList{"horavio", "--colour=red"} << 2 << "horavio: unknown option '--colour=red'";
    QTest::newRow("a value missing at the end") << sheet + QStringList{"-o", "a.pdf", "--pages"}
                                                << 2 << "horavio: option '--pages' needs a value";
    QTest::newRow("--help: status 0") << QStringList{"horavio", "--help"} << 0 << "Usage:";
    QTest::newRow("-h: status 0") << QStringList{"horavio", "-h"} << 0 << "Usage:";
}

// Every value after its option or joined to it by "=", read by the same rules.
void tst_commandline::valueJoinedOrNext() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, printed);
    const commandline::Answer a = commandline::read(args);
    QCOMPARE(a.done, status >= 0);
    if (!a.done) {
        QVERIFY(a.worksheet);
        QCOMPARE(a.worksheet->output, QStringLiteral("a.pdf"));
        QCOMPARE(a.worksheet->settings.level, teaching::Level::Quarters);
        // Looks into the row's own arguments to decide what else to check, so the spelling here
        // must match the row exactly. A row written as "--title", "Monday" would skip the check in
        // silence.
        if (args.contains("--title=Monday")) QCOMPARE(a.worksheet->settings.title, "Monday");
        if (args.contains("--pages=2")) QCOMPARE(a.worksheet->settings.pages, 2);
        return;
    }
    QCOMPARE(a.status, status);
    QVERIFY2((a.out + a.err).startsWith(printed), qPrintable(a.out + a.err));
}

void tst_commandline::inTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // Searched for anywhere in the output, not just at its start, so a row can pick a line from
    // the middle of the help.
    QTest::addColumn<QString>("said"); // in what it prints
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << "Aufruf: horavio [Qt-Optionen]";
    QTest::newRow("German help: the kinds keep their names")
        << "de" << QStringList{"--help"} << 0 << "--worksheet ART    read, draw, howlong";
    QTest::newRow("German: an unknown kind")
        << "de" << QStringList{"--worksheet", "uhren", "-o", "a.pdf"} << 2
        << "horavio: unbekannte Art von Arbeitsblatt 'uhren' (read, draw";
    QTest::newRow("German: an unknown option")
        << "de" << QStringList{"--bogus"} << 2 << "horavio: unbekannte Option '--bogus'";
    QTest::newRow("French help") << "fr" << QStringList{"--help"} << 0
                                 << "Utilisation\u00a0: horavio [options de Qt]";
    QTest::newRow("French: an unknown kind")
        << "fr" << QStringList{"--worksheet", "horloges", "-o", "a.pdf"} << 2
        << "horavio\u00a0: type de fiche inconnu 'horloges' (read, draw";
    QTest::newRow("French: a value missing")
        << "fr" << QStringList{"--worksheet", "read", "-o"} << 2
        << "horavio\u00a0: l'option '-o' demande une valeur";
}

// The built program as a teacher runs it with LANGUAGE set: the help and the errors in that
// language, the options and the worksheet kinds as they are.
void tst_commandline::inTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL is removed because it overrides LANG, and the value of LANG set below has to take
    // effect.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"})
        env.remove(QString::fromLatin1(name));
    env.insert("LANGUAGE", language);
    // Keeps the character encoding at UTF-8 while LANGUAGE alone picks the language, so accented
    // text can be decoded as UTF-8 below.
    env.insert("LANG", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HORAVIO_PROGRAM), args);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), status);
    // Help and errors arrive on different streams; joining them lets one check serve both, and the
    // exit status tells the two cases apart.
    const QString printed =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QVERIFY2(printed.contains(said), qPrintable(printed));
}

// Sets up a QCoreApplication without the graphical part, so the tests themselves need no display.
// The .moc include has to follow because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
