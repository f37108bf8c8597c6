/*
 * Runs the built program as a separate process and checks the PDF it writes with pdfinfo,
 * pdftotext and pdftoppm, which must be installed. Each test row gets its own temporary folder
 * from init(), and cleanup() removes it. run() starts both the program and the tools, and rimsIn()
 * counts clock faces in a page turned into an image. The answer key is compared with a sheet made
 * in this process from the same settings. Bad command lines must end with status 2, a message and
 * an empty folder.
 */
#include "worksheet/sheet.h"
#include "worksheet/sheetpage.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace {

// The status is the exit code, or -1 when the process crashed, could not start or ran too long. No
// test expects -1, so those cases fail the status checks.
struct Run {
    int status;
    QString out, err;
};

Run run(const QString& program, const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // As a school's script runs it: no display, English unless asked.
    e.remove(QStringLiteral("DISPLAY"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    e.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Applied last, so a caller's pair replaces the defaults above. The split is at the first '=':
    // "A=b=c" sets A to "b=c".
    for (const QString& pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(program, args);
    // Also false when the program could not be started. A process still running after two minutes
    // is killed when p is destroyed.
    if (!p.waitForFinished(120000)) return {-1, {}, QStringLiteral("did not finish")};
    // After a crash the exit code means nothing, so it is replaced by -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Dark rings as large as a clock: each is one face's rim (with the ticks and hands inside that
// may touch it). Text, lines to write on and the hour shading are not ring-shaped.
int rimsIn(const QImage& image, int smallest) {
    // Finds each connected patch of dark pixels by flood fill, measures its bounding box and pixel
    // count, and counts the patches with the size and shape of a ring.
    const int w = image.width(), h = image.height();
    std::vector<char> dark(size_t(w) * h), seen(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dark[size_t(y) * w + x] = qGray(image.pixel(x, y)) < 170;
    int rims = 0;
    // The fill keeps its own stack instead of calling itself, as one patch can hold thousands of
    // pixels.
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (!dark[start] || seen[start]) continue;
        // The box starts inside out, so the first pixel sets all four sides.
        int left = w, right = -1, top = h, bottom = -1, count = 0;
        stack = {start};
        // Marked when pushed, not when popped, so that a pixel enters the stack only once.
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % w, y = i / w;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            // Diagonal neighbours count as joined; otherwise a thin curved rim could break into
            // pieces and not be counted as one ring.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int n = ny * w + nx;
                    if (dark[n] && !seen[n]) {
                        seen[n] = 1;
                        stack.push_back(n);
                    }
                }
        }
        const int bw = right - left + 1, bh = bottom - top + 1;
        // Width and height may differ by a tenth of the larger: a box 100 wide may be 90 to 100
        // high when the width is the larger side.
        const bool round = std::abs(bw - bh) <= std::max(bw, bh) / 10;
        // A full disc covers about 78 percent of its box, a rim with hands and ticks far less. In
        // a box of 100 by 100 the patch must have fewer than 3333 dark pixels.
        if (bw >= smallest && round && count < bw * bh / 3) ++rims;
    }
    return rims;
}

// Level 3 counts from 1 and is Level::Quarters, as the key test below relies on. The seed is fixed
// for repeatable times, and the paper is named so that the page size does not follow the machine's
// locale.
const QStringList kTimes{"--level", "3", "--seed", "42", "--paper", "a4"};

} // namespace

// The command line's worksheets, read back as a teacher's PDF viewer and printer read them.
class tst_worksheetpdf : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void pagesTitleAndKey();
    void pageOneHasItsFaces_data();
    void pageOneHasItsFaces();
    void inGerman();
    void badCommandLines_data();
    void badCommandLines();

  private:
    // Owns the folder and deletes it with its contents on reset().
    std::unique_ptr<QTemporaryDir> dir;
    QString pdf;
};

void tst_worksheetpdf::init() {
    // QTest calls init() before each row, so a file left by one row cannot satisfy or spoil the
    // next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Only a path so far; the file appears when the program writes it.
    pdf = dir->filePath(QStringLiteral("sheet.pdf"));
}

void tst_worksheetpdf::cleanup() {
    dir.reset();
}

void tst_worksheetpdf::pagesTitleAndKey() {
    const Run made =
        run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "--faces", "12", "--pages", "2",
                                         "--answers", "--title", "Clock practice", "-o", pdf} +
                                 kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(info.status, 0);
    // Two pages of faces and one for the key make 3.
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))),
             qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info.out));
    // The options -f and -l limit the text to page 1, and the last "-" sends it to standard
    // output, where run() collects it.
    const Run first = run(QStringLiteral("pdftotext"), {"-layout", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(first.out.contains(QStringLiteral("Clock practice")));
    QVERIFY2(first.out.contains(QRegularExpression(QStringLiteral("Name: _+ Date: _+"))),
             qPrintable(first.out));
    QVERIFY(first.out.contains(QStringLiteral("sheet number 42")));

    // The key: exactly the faces' times, page by page, in the order they stand.
    worksheet::Settings s;
    // These must match the options given to the program above, level 3 being Quarters, or the
    // expected times belong to another sheet.
    s.kind = worksheet::Kind::Read;
    s.level = teaching::Level::Quarters;
    s.faces = 12;
    s.pages = 2;
    s.seed = 42;
    QStringList expected;
    for (const auto& page : worksheet::makeSheet(s).pages)
        for (const worksheet::Item& item : page)
            expected << worksheet::SheetPage::answer(item, s.level, QStringLiteral("en"));
    // The key comes after the two pages of faces, so it is page 3.
    const Run key = run(QStringLiteral("pdftotext"), {"-layout", "-f", "3", "-l", "3", pdf, "-"});
    QStringList found;
    // Picks out whatever looks like 7:30 or 12:45, in reading order, and must find exactly the 24
    // expected times. Other text of that form on the key page would make the lists differ.
    for (const auto& m :
         QRegularExpression(QStringLiteral("\\b\\d{1,2}:\\d\\d\\b")).globalMatch(key.out))
        found << m.captured();
    QCOMPARE(found, expected);
    QVERIFY(key.out.contains(QStringLiteral("Answers: Clock practice")));
}

void tst_worksheetpdf::pageOneHasItsFaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("faces");
    // Rims, not faces: an item of the how long kind has two clocks, so 6 of them give 12 rims.
    QTest::addColumn<int>("rims");
    QTest::addColumn<QStringList>("more");
    QTest::newRow("read the clock, 12 a page") << "read"
                                               << "12" << 12 << QStringList{};
    QTest::newRow("read the clock, 4 a page, minute numbers and help")
        << "read"
        << "4" << 4 << QStringList{"--minute-numbers", "--hour-help"};
    QTest::newRow("draw the hands, 9 a page, in words") << "draw"
                                                        << "9" << 9 << QStringList{"--words"};
    QTest::newRow("how long, 6 pairs") << "howlong"
                                       << "6" << 12 << QStringList{};
    // With seed 42 the six items hold two pairs and four single clocks: 2 * 2 + 4 = 8.
    QTest::newRow("mixed, 6: two pairs among them") << "mixed"
                                                    << "6" << 8 << QStringList{};
}

void tst_worksheetpdf::pageOneHasItsFaces() {
    QFETCH(QString, kind);
    QFETCH(QString, faces);
    QFETCH(int, rims);
    QFETCH(QStringList, more);
    const Run made =
        run(HORAVIO_PROGRAM,
            QStringList{"--worksheet", kind, "--faces", faces, "-o", pdf} + kTimes + more);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // No ending here, since pdftoppm adds .png itself; -singlefile keeps it from adding a page
    // number too.
    const QString png = dir->filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"),
                 {"-r", "100", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, png})
                 .status,
             0);
    // At 100 dots per inch, 25 mm are 98.4 pixels, which rimsIn() takes as the whole number 98.
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // A face is at least 25 mm across.
    QCOMPARE(rimsIn(page, 25 * 100 / 25.4), rims);
}

void tst_worksheetpdf::inGerman() {
    // run() sets the environment to English, so German text can only come from --language.
    const Run made = run(HORAVIO_PROGRAM, QStringList{"--worksheet", "draw", "--language", "de",
                                                      "--words", "--answers", "-o", pdf} +
                                              kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // Without a page range the text of the whole file is read, the key included.
    const Run text = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QVERIFY2(text.out.contains(QStringLiteral("Zeichne die Zeiger")), qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("Name:")));
    QVERIFY(text.out.contains(QStringLiteral(" Uhr")));
}

void tst_worksheetpdf::badCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The rows are built before init() makes the folder, so they carry placeholders that
    // badCommandLines() replaces with the real paths.
    const QString o = QStringLiteral("@OUT@");
    QTest::newRow("unknown kind") << QStringList{"--worksheet", "clocks", "-o", o}
                                  << "unknown worksheet kind 'clocks'";
    QTest::newRow("level 0") << QStringList{"--worksheet", "read", "--level", "0", "-o", o}
                             << "level '0' is not 1 to 5";
    QTest::newRow("level 6") << QStringList{"--worksheet", "read", "--level", "6", "-o", o}
                             << "level '6' is not 1 to 5";
    QTest::newRow("level in words")
        << QStringList{"--worksheet", "read", "--level", "three", "-o", o}
        << "level 'three' is not 1 to 5";
    // A number between two allowed counts must be refused, not rounded to one of them.
    QTest::newRow("5 faces") << QStringList{"--worksheet", "read", "--faces", "5", "-o", o}
                             << "faces '5' is not 4, 6, 9 or 12";
    QTest::newRow("no pages") << QStringList{"--worksheet", "read", "--pages", "0", "-o", o}
                              << "pages '0' is not 1 to 10";
    // The message must name -1 as the seed's value, so a leading dash may not turn it into an
    // option.
    QTest::newRow("a negative seed") << QStringList{"--worksheet", "read", "--seed", "-1", "-o", o}
                                     << "seed '-1' is not a whole number";
    // 4294967296 is 2 to the power of 32, one more than the highest seed.
    QTest::newRow("a seed past 32 bits")
        << QStringList{"--worksheet", "read", "--seed", "4294967296", "-o", o}
        << "seed '4294967296' is not a whole number";
    QTest::newRow("unknown language")
        << QStringList{"--worksheet", "read", "--language", "xx", "-o", o}
        << "language 'xx' is not en, de or fr";
    QTest::newRow("unknown paper") << QStringList{"--worksheet", "read", "--paper", "a3", "-o", o}
                                   << "paper 'a3' is not a4 or letter";
    QTest::newRow("no output file")
        << QStringList{"--worksheet", "read"} << "--worksheet needs an output file";
    QTest::newRow("a value missing at the end")
        << QStringList{"--worksheet", "read", "-o", o, "--level"}
        << "option '--level' needs a value";
    QTest::newRow("an option of the sheet without --worksheet")
        << QStringList{"--level", "3"} << "option '--level' needs --worksheet";
    QTest::newRow("--worksheet twice")
        << QStringList{"--worksheet", "read", "--worksheet", "draw", "-o", o} << "given twice";
    // The folder check at the end of the test also shows that the missing folder was not created.
    QTest::newRow("a folder that is not there")
        << QStringList{"--worksheet", "read", "-o", "@DIR@/missing/sheet.pdf"} << "Cannot write";
    QTest::newRow("a folder where the file should be")
        << QStringList{"--worksheet", "read", "-o", "@DIR@"} << "Cannot write";
}

void tst_worksheetpdf::badCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Changes only this row's fetched copy; arguments without a placeholder stay as they are.
    args.replaceInStrings(QStringLiteral("@OUT@"), pdf);
    args.replaceInStrings(QStringLiteral("@DIR@"), dir->path());
    const Run r = run(HORAVIO_PROGRAM, args);
    // A crash would give -1, so 2 shows that the program itself refused the command line.
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(QStringLiteral("horavio: ")) && r.err.contains(message),
             qPrintable(r.err));
    // Messages belong on standard error, which leaves standard output clear for a script.
    QVERIFY(r.out.isEmpty());
    // Nothing written, not even a part of a file.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{});
}

QTEST_MAIN(tst_worksheetpdf)
#include "tst_worksheetpdf.moc"
