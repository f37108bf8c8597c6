/*
 * Checks how the command line is answered, first as a function and then as a running program. The
 * first tests hand argument lists to commandline::read and compare the Answer: whether the program
 * is done, with which status and text, or which worksheet job it carries. The last starts the
 * built program through a shell and compares its exit status and both output streams. The
 * table-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "app/commandline.h"

#include <QProcess>
#include <QTest>

class tst_commandline : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void worksheetJob();
    void program_data();
    void program();
};

void tst_commandline::answers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");      // -1: the program runs
    QTest::addColumn<QString>("printed"); // the start of what it prints
    QTest::newRow("no options: runs") << QStringList{"horavio"} << -1 << "";
    QTest::newRow("--version") << QStringList{"horavio", "--version"} << 0 << "Horavio 2.0.0";
    QTest::newRow("--help") << QStringList{"/usr/bin/horavio", "--help"} << 0
                            << "Usage: horavio [Qt options]";
    // The value xcb belongs to -platform, so it is not a stray argument and the reading goes on to
    // --help.
    QTest::newRow("--help after a Qt option")
        << QStringList{"horavio", "-platform", "xcb", "--help"} << 0 << "Usage:";
    QTest::newRow("unknown option")
        << QStringList{"horavio", "--frobnicate"} << 2 << "horavio: unknown option '--frobnicate'";
    QTest::newRow("stray argument")
        << QStringList{"horavio", "lesson.txt"} << 2 << "horavio: unexpected argument 'lesson.txt'";
    // Covers the forms a Qt option can take: value in the next argument, no value at all
    // (-reverse), value after an equals sign, and two dashes in place of one. "Clock" must be
    // taken as the title's value.
    QTest::newRow("Qt's options with their values: runs")
        << QStringList{"horavio",  "-platform",     "offscreen",      "-geometry", "1280x800",
                       "-reverse", "-style=fusion", "--qwindowtitle", "Clock"}
        << -1 << "";
    QTest::newRow("a Qt option without its value")
        << QStringList{"horavio", "-reverse", "-platform"} << 2
        << "horavio: option '-platform' needs a value";
    // The bad option wins over the --help behind it: status 2, not 0.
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
}

void tst_commandline::answers() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, printed);
    const commandline::Answer a = commandline::read(args);
    // A row with status -1 expects done to be false, and there is then no status or text to
    // compare.
    QCOMPARE(a.done, status >= 0);
    if (!a.done) return;
    QCOMPARE(a.status, status);
    // The two texts are joined so that one column serves both. The check after it tells them
    // apart: with status 0 nothing may be in err, with another status nothing in out.
    QVERIFY2((a.out + a.err).startsWith(printed), qPrintable(a.out + a.err));
    QVERIFY(status == 0 ? a.err.isEmpty() : a.out.isEmpty());
}

// A school's command line, read whole: the sheet it asks for, nothing started yet.
void tst_commandline::worksheetJob() {
    // The seed is the largest unsigned 32-bit number, which a signed int could not hold. The title
    // begins with a dash and must still be taken as a value, and Qt's -platform stands among the
    // worksheet options without disturbing them.
    const commandline::Answer a = commandline::read(
        {"horavio", "--worksheet", "howlong",   "--level",   "3",          "--faces",
         "12",      "--pages",     "2",         "--seed",    "4294967295", "--answers",
         "--words", "--no-name",   "--title",   "-Monday-",  "--language", "de",
         "--paper", "Letter",      "-platform", "offscreen", "-o",         "sheet.pdf"});
    QVERIFY(!a.done);
    QVERIFY(a.worksheet);
    const commandline::WorksheetJob& job = *a.worksheet;
    QCOMPARE(job.settings.kind, worksheet::Kind::HowLong);
    QCOMPARE(job.settings.level, teaching::Level::Quarters);
    QCOMPARE(job.settings.faces, 12);
    QCOMPARE(job.settings.pages, 2);
    QCOMPARE(job.settings.seed, 4294967295u);
    QVERIFY(job.seedGiven);
    QVERIFY(job.settings.answers && job.settings.words && !job.settings.nameLine);
    QVERIFY(!job.settings.hourHelp && !job.settings.minuteNumbers);
    QCOMPARE(job.settings.title, QStringLiteral("-Monday-"));
    QCOMPARE(job.language, QStringLiteral("de"));
    QCOMPARE(job.paper, std::optional(QPageSize::Letter));
    QCOMPARE(job.output, QStringLiteral("sheet.pdf"));
    // Without them: the first level, six faces, one page, a new seed, the locale's paper.
    const commandline::Answer plain =
        commandline::read({"horavio", "--worksheet", "read", "-o", "a.pdf"});
    QVERIFY(plain.worksheet);
    // Comparing with a default-made Settings checks its fields together, the seed included. That
    // is why seedGiven exists beside the seed: the number alone does not tell whether the user
    // chose it.
    QCOMPARE(plain.worksheet->settings, worksheet::Settings{});
    QVERIFY(!plain.worksheet->seedGiven && !plain.worksheet->paper);
}

void tst_commandline::program_data() {
    QTest::addColumn<QString>("shell"); // how a shell starts the program, named $0
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    // The expected text stops at the colon, so the reason that follows it is not compared.
    const QString notWritten =
        QStringLiteral("horavio: the answer could not be written to standard output: ");
    QTest::newRow("--version") << R"(exec "$0" --version)" << 0 << "Horavio 2.0.0\n"
                               << "";
    // /dev/full can be opened, but writing to it fails as on a full disk. The failure may show
    // only when buffered text is flushed, so the program has to check that too before it returns
    // 0.
    QTest::newRow("--version to a full disk")
        << R"(exec "$0" --version >/dev/full)" << 1 << "" << notWritten;
    QTest::newRow("--help to a full disk")
        << R"(exec "$0" --help >/dev/full)" << 1 << "" << notWritten;
    // The shell closes descriptor 1 before exec, so the program starts without a standard output.
    QTest::newRow("--version with standard output closed")
        << R"(exec "$0" --version >&-)" << 1 << "" << notWritten;
    QTest::newRow("an unknown option") << R"(exec "$0" --bogus)" << 2 << ""
                                       << "horavio: unknown option '--bogus'";
    QTest::newRow("--version after --") << R"(exec "$0" -- --version)" << 2 << ""
                                        << "horavio: unexpected argument '--version'";
    QTest::newRow("a Qt option without its value") << R"(exec "$0" -platform)" << 2 << ""
                                                   << "horavio: option '-platform' needs a value";
    // xcb could not start here, as program() takes the display away; the help must come out before
    // the platform is loaded.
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Left in place, these could give the toolkit a working display or platform, and a program
    // that started it too early would still pass.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(env);
    // After sh -c and the script, the next argument becomes $0, so a path with spaces needs no
    // further quoting. The scripts use exec, so the status seen below is the program's own and not
    // the shell's.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), shell, QStringLiteral(HORAVIO_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // Nothing at all where nothing is expected.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    // Every text starts with the empty string, so an empty expectation needs its own test;
    // otherwise unexpected output would pass.
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
             qPrintable(complained));
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
