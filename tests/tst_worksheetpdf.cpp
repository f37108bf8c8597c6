/*
 * Runs the horavio program as a separate process, has it write worksheets as PDF, and reads the
 * result back with pdfinfo, pdftotext and pdftoppm, which must be on the PATH. Expected answers
 * come from building the same sheet in this process: makeSheet with the same kind, level and seed
 * must give the items the program printed, so the settings and the command line of a test have to
 * change together. Each test and each data row gets an empty temporary folder, and several tests
 * also check what is left in it. The later tests cover exit statuses, error messages and unusual
 * outputs such as pipes, links, standard output and devices.
 */
#include "platform/translations.h"
#include "teaching/comparedurations.h"
#include "teaching/wordproblem.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetpage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// run() fills this by position, so the order of the fields matters.
struct Run {
    // The exit code, or -1 when the program crashed, could not be started or ran out of time. No
    // test expects -1, so such a run fails whichever code was wanted.
    int status;
    QString out, err;
    QByteArray bytes; // standard output as it came
};

// Waits for the program to end and hands back all it printed. Pairs in env have the form
// NAME=value and are put in last, so "LANGUAGE=de" replaces the English set here.
Run run(const QString& program, const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // As a school's script runs it: no display, English unless asked.
    e.remove(QStringLiteral("DISPLAY"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform plugin chosen for the test itself must not reach the program, which has to cope
    // without a display on its own.
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    e.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Cut at the first '=' only, so a value may itself hold one.
    for (const QString& pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(program, args);
    // Also false when the program cannot be started. After two minutes the result is -1, and the
    // QProcess going out of scope kills what still runs.
    if (!p.waitForFinished(120000)) return {-1, {}, QStringLiteral("did not finish"), {}};
    // Reading empties the buffer of the process, so the bytes are kept once and used twice:
    // decoded for text, and untouched for a PDF, which decoding would spoil.
    const QByteArray out = p.readAllStandardOutput();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(out),
            QString::fromLocal8Bit(p.readAllStandardError()), out};
}

// The program as a shell starts it, named $0, with the output file as $1.
Run shell(const QString& command, const QString& output) {
    // With -c, the first argument after the command becomes $0 and the next $1. The commands quote
    // both, so a path with blanks stays one word.
    return run(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), command, QStringLiteral(HORAVIO_PROGRAM), output});
}

// Whatever a pipe is given until its last writer closes it, read on a thread of its own while
// the program writes. The pipe is held open from the start, so the reader never waits on its
// name, which the program might have replaced.
class PipeReader {
  public:
    // O_NONBLOCK lets the open return at once; a plain open of a pipe for reading would wait for a
    // writer. The waiting is done by poll instead, without a time limit.
    explicit PipeReader(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK)), reader([this] {
              pollfd wanted{fd, POLLIN, 0};
              char buffer[4096];
              while (fd >= 0 && ::poll(&wanted, 1, -1) > 0) {
                  // poll also returns when the last writer has closed the pipe. read then gives 0,
                  // which ends the loop once everything before it has been taken.
                  const ssize_t n = ::read(fd, buffer, sizeof buffer);
                  if (n > 0) got.append(buffer, n);
                  // EAGAIN and EINTR only mean nothing could be read this time, so the loop goes
                  // back to poll. Other errors end it.
                  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
              }
          }) {}
    // A std::thread destroyed while still joinable ends the whole process, so a reader that nobody
    // finished is finished here. After finish() the thread is no longer joinable and this does
    // nothing.
    ~PipeReader() {
        if (reader.joinable()) finish();
    }
    // Until a first writer has come and gone, the reader waits: be that writer for a moment,
    // through the pipe itself rather than its name.
    QByteArray finish() {
        // The link under /proc/self/fd leads to the pipe this object holds, even if another file
        // now stands at its path. If the pipe never opened, fd is -1, this open fails and the
        // reader has already stopped.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (const int writer = ::open(self.constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
        // The thread alone writes to got until it is joined, so no lock is needed, but got must
        // not be read before this line. Call finish() once: a second join would throw.
        reader.join();
        if (fd >= 0) ::close(fd);
        return got;
    }

  private:
    // Members are set up in this order, whatever the constructor's list says. The thread uses fd
    // and got from its first moment, so reader has to stay last.
    int fd;
    QByteArray got;
    std::thread reader;
};

// Pages of a PDF given as bytes, as pdfinfo counts them; -1 when it is not a PDF.
int pagesOf(const QByteArray& bytes, const QString& dir) {
    // The copy lies in the test's own folder and is removed again before returning, since
    // intoAPipe() lists that folder afterwards and expects the pipe alone.
    QFile file(dir + QStringLiteral("/read-back.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return -1;
    // Closing flushes the buffer; pdfinfo could otherwise find a shortened file.
    file.close();
    const Run info = run(QStringLiteral("pdfinfo"), {file.fileName()});
    file.remove();
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info.out);
    return info.status == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Dark rings as large as a clock: each is one face's rim (with the ticks and hands inside that
// may touch it). Text, lines to write on and the hour shading are not ring-shaped.
int rimsIn(const QImage& image, int smallest) {
    // Gathers dark pixels into connected patches by flood fill and judges each patch by its
    // bounding box and by how much of the box it fills. smallest is the least width in pixels that
    // counts as a face.
    const int w = image.width(), h = image.height();
    // Pixel (x, y) stands at y * w + x in both lists. char is used because vector<bool> packs its
    // values into bits.
    std::vector<char> dark(size_t(w) * h), seen(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dark[size_t(y) * w + x] = qGray(image.pixel(x, y)) < 170;
    int rims = 0;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (!dark[start] || seen[start]) continue;
        int left = w, right = -1, top = h, bottom = -1, count = 0;
        stack = {start};
        // A pixel is marked when it is pushed, not when it is popped, so it enters the stack once
        // and is counted once, however many neighbours reach it.
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % w, y = i / w;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            // Diagonal neighbours count as connected, so a thin curved rim that steps from one
            // pixel to the next at a corner stays one patch.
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
        // Width and height may differ by a tenth of the larger: 100 by 92 passes, since 8 <= 10,
        // and 100 by 85 does not.
        const bool round = std::abs(bw - bh) <= std::max(bw, bh) / 10;
        if (bw >= smallest && round && count < bw * bh / 3) ++rims;
    }
    return rims;
}

// Tests that build the sheet again set Level::Quarters and seed 42 to match level 3 and seed 42
// here. Change one without the other and the expected answers belong to another sheet.
const QStringList kTimes{"--level", "3", "--seed", "42", "--paper", "a4"};

} // namespace

// The command line's worksheets, read back as a teacher's PDF viewer and printer read them.
class tst_worksheetpdf : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs init() before and cleanup() after each test function, and again for each data
    // row. A slot ending in _data is not a test: it fills the rows for the slot of the same name.
    void init();
    void cleanup();
    void pagesTitleAndKey();
    void pageOneHasItsFaces_data();
    void pageOneHasItsFaces();
    void inGerman();
    void keysOfTheWholeDay_data();
    void keysOfTheWholeDay();
    void romanFaces_data();
    void romanFaces();
    void inFrench();
    void wordProblemsAndTheirKey_data();
    void wordProblemsAndTheirKey();
    void comparingAndItsKey();
    void badCommandLines_data();
    void badCommandLines();
    void intoAPipe();
    void toStandardOutput_data();
    void toStandardOutput();
    void theLineThatSaysSo_data();
    void theLineThatSaysSo();
    void throughALink();
    void aDeviceStaysADevice();

  private:
    // A pointer, so that each run can drop its folder and start with a new, empty one.
    std::unique_ptr<QTemporaryDir> dir;
    // Only a path inside dir. No file is there until the program writes it, which
    // theLineThatSaysSo() relies on.
    QString pdf;
};

// When a check fails here, Qt Test skips the test function that would have followed.
void tst_worksheetpdf::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    pdf = dir->filePath(QStringLiteral("sheet.pdf"));
}

// Destroying the QTemporaryDir deletes the folder with everything the test left in it.
void tst_worksheetpdf::cleanup() {
    dir.reset();
}

// Two pages of faces and one page of answers make the three pages expected below, and the key is
// the last of them.
void tst_worksheetpdf::pagesTitleAndKey() {
    const Run made =
        run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "--faces", "12", "--pages", "2",
                                         "--answers", "--title", "Clock practice", "-o", pdf} +
                                 kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(info.status, 0);
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))),
             qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info.out));
    const Run first = run(QStringLiteral("pdftotext"), {"-layout", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(first.out.contains(QStringLiteral("Clock practice")));
    QVERIFY2(first.out.contains(QRegularExpression(QStringLiteral("Name: _+ Date: _+"))),
             qPrintable(first.out));
    QVERIFY(first.out.contains(QStringLiteral("sheet number 42")));

    // The key: exactly the faces' times, page by page, in the order they stand.
    worksheet::Settings s;
    s.tasks = {teaching::TaskKind::ReadClock};
    s.level = teaching::Level::Quarters;
    s.faces = 12;
    s.pages = 2;
    s.seed = 42;
    // The key must give this list exactly: a time that is missing, extra or out of place makes the
    // comparison fail.
    QStringList expected;
    for (const auto& page : worksheet::makeSheet(s).pages)
        for (const worksheet::Item& item : page)
            expected << worksheet::SheetPage::answer(item, s.level, QStringLiteral("en"));
    const Run key = run(QStringLiteral("pdftotext"), {"-layout", "-f", "3", "-l", "3", pdf, "-"});
    QStringList found;
    // Takes whatever looks like a time from the whole key page, so a time in the heading would be
    // counted as an answer too.
    for (const auto& m :
         QRegularExpression(QStringLiteral("\\b\\d{1,2}:\\d\\d\\b")).globalMatch(key.out))
        found << m.captured();
    QCOMPARE(found, expected);
    QVERIFY(key.out.contains(QStringLiteral("Answers: Clock practice")));
}

// rims counts the faces drawn, not the tasks. In the mixed sheet of 6, four tasks have one face
// and two have a pair: 4 + 2 * 2 = 8.
void tst_worksheetpdf::pageOneHasItsFaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("faces");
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
    QTest::newRow("mixed, 6: two pairs among them") << "mixed"
                                                    << "6" << 8 << QStringList{};
    QTest::newRow("times of day, 6: the pictures beside are no faces") << "daytime"
                                                                       << "6" << 6 << QStringList{};
    QTest::newRow("convert, 6: three to read, three to draw") << "convert"
                                                              << "6" << 6 << QStringList{};
    QTest::newRow("time facts, 6: questions, no faces") << "facts"
                                                        << "6" << 0 << QStringList{};
}

// Turns the first page into a picture and counts the faces in it, since hands and rims are drawn
// and leave nothing for pdftotext to find.
void tst_worksheetpdf::pageOneHasItsFaces() {
    QFETCH(QString, kind);
    QFETCH(QString, faces);
    QFETCH(int, rims);
    QFETCH(QStringList, more);
    const Run made =
        run(HORAVIO_PROGRAM,
            QStringList{"--worksheet", kind, "--faces", faces, "-o", pdf} + kTimes + more);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // Without an ending, because pdftoppm adds ".png" itself. -singlefile keeps it from adding a
    // page number as well, so the name below is known.
    const QString png = dir->filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"),
                 {"-r", "100", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, png})
                 .status,
             0);
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // A face is at least 25 mm across.
    QCOMPARE(rimsIn(page, 25 * 100 / 25.4), rims);
}

// run() sets LANGUAGE to English, so German text in the PDF shows that --language wins over the
// environment.
void tst_worksheetpdf::inGerman() {
    const Run made = run(HORAVIO_PROGRAM, QStringList{"--worksheet", "draw", "--language", "de",
                                                      "--words", "--answers", "-o", pdf} +
                                              kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const Run text = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QVERIFY2(text.out.contains(QStringLiteral("Zeichne die Zeiger")), qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("Name:")));
    QVERIFY(text.out.contains(QStringLiteral(" Uhr")));
}

// The patterns check the wording on its own account. The test also compares the key with
// SheetPage::answer, but a mistake in that function could appear on both sides and go unnoticed.
void tst_worksheetpdf::keysOfTheWholeDay_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inKey"); // patterns the key must hold
    QTest::newRow("convert: 24-hour afternoon times, a.m. and p.m.")
        << "convert"
        << "en" << QStringList{"\\b(1[3-9]|2[0-3]):\\d\\d\\b", "\\bp\\.m\\.", "\\ba\\.m\\."};
    QTest::newRow("convert in French: du matin, de l'après-midi, du soir")
        << "convert"
        << "fr" << QStringList{"\\b(1[3-9]|2[0-3]) h", "du matin", "(de l'après-midi|du soir)"};
    QTest::newRow("times of day: a.m. and p.m.")
        << "daytime"
        << "en" << QStringList{"\\b\\d{1,2}:\\d\\d [ap]\\.m\\."};
    QTest::newRow("times of day in German: the part of the day")
        << "daytime"
        << "de" << QStringList{"Uhr (morgens|vormittags|mittags|nachmittags|abends|nachts)"};
    QTest::newRow("time facts") << "facts"
                                << "en" << QStringList{"\\b(60 minutes|24 hours|7 days)\\b"};
}

// The key of a sheet of the whole day holds each item's answer, in the sheet's language, page by
// page: the one the same sheet number makes again.
void tst_worksheetpdf::keysOfTheWholeDay() {
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QStringList, inKey);
    const Run made =
        run(HORAVIO_PROGRAM, QStringList{"--worksheet", kind, "--faces", "12", "--answers",
                                         "--language", language, "-o", pdf} +
                                 kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // The key may put a no-break space or a line break where the answer has a blank. Both sides go
    // through this, so that only the words are compared.
    const auto flat = [](QString text) {
        return text.replace(QChar(0xa0), QLatin1Char(' ')).simplified();
    };
    // One page of tasks comes first, so the key is page 2.
    const QString key =
        flat(run(QStringLiteral("pdftotext"), {"-layout", "-f", "2", "-l", "2", pdf, "-"}).out);
    for (const QString& pattern : inKey)
        QVERIFY2(key.contains(QRegularExpression(pattern)), qPrintable(pattern + ": " + key));
    // The row names its kind as the command line does, and sheetKindKey() leads from that name
    // back to the tasks the sheet is built from.
    worksheet::Settings s;
    for (const worksheet::Tasks& tasks : worksheet::sheetKinds())
        if (worksheet::sheetKindKey(tasks) == kind) s.tasks = tasks;
    s.level = teaching::Level::Quarters;
    s.faces = 12;
    s.seed = 42;
    // The answers are worded in this process, which needs the translations itself; those the
    // program loads stay in its own process.
    platform::installTranslations({language});
    int at = 0;
    const worksheet::Sheet sheet = worksheet::makeSheet(s);
    for (const worksheet::Item& item : sheet.pages.front()) {
        const QString answer = flat(worksheet::SheetPage::answer(item, s.level, language));
        // Each search begins just past the start of the last match. The answers must therefore
        // come in the sheet's order, and two equal answers in a row need two places in the key.
        const int found = key.indexOf(answer, at);
        QVERIFY2(found >= 0, qPrintable(answer + " not in order in: " + key));
        at = found + 1;
    }
    // Later tests, such as comparingAndItsKey(), expect English wording from this process.
    platform::installTranslations({QStringLiteral("en")});
}

// dials counts faces, not tasks: 4 comparisons of two events with two faces each make 4 * 2 * 2 =
// 16.
void tst_worksheetpdf::romanFaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("dials");
    QTest::newRow("read the clock, 6") << "read"
                                       << "6" << 6;
    QTest::newRow("draw the hands, 4") << "draw"
                                       << "4" << 4;
    QTest::newRow("how long, 4 pairs") << "howlong"
                                       << "4" << 8;
    QTest::newRow("mixed, 6: two pairs among them") << "mixed"
                                                    << "6" << 8;
    QTest::newRow("times of day, 4") << "daytime"
                                     << "4" << 4;
    QTest::newRow("convert, 6") << "convert"
                                << "6" << 6;
    QTest::newRow("which takes longer, 4: two events of two faces each") << "compare"
                                                                         << "4" << 16;
    QTest::newRow("word problems: a number line and no face") << "problems"
                                                              << "6" << 0;
}

// With --roman every face on the page says XII at the top, and I to XI round it; without it,
// none does.
void tst_worksheetpdf::romanFaces() {
    QFETCH(QString, kind);
    QFETCH(QString, faces);
    QFETCH(int, dials);
    const QStringList sheet =
        QStringList{"--worksheet", kind, "--faces", faces, "-o", pdf} + kTimes;
    // Makes the sheet and splits the text of its first page at white space. Whole words are
    // counted, so the XI in XII does not count as an XI. QVERIFY cannot be used in a lambda that
    // returns a value, hence the warning.
    const auto words = [&](const QStringList& more) {
        const Run made = run(HORAVIO_PROGRAM, sheet + more);
        if (made.status != 0) qWarning("%s", qPrintable(made.err));
        const Run text = run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
        return text.out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    };
    const QStringList roman = words({"--roman"});
    QCOMPARE(roman.count(QStringLiteral("XII")), dials);
    for (const char* numeral : {"IV", "VIII", "IX", "XI"})
        QCOMPARE(roman.count(QString::fromLatin1(numeral)), dials);
    // Many clock faces write four as IIII; these must write IV.
    QVERIFY(!roman.contains(QStringLiteral("IIII")));
    // The same sheet without --roman, written over the first PDF.
    QCOMPARE(words({}).count(QStringLiteral("XII")), 0);
}

// A French sheet asks for the first name, writes "8 h 45" and breaks no number word in two.
void tst_worksheetpdf::inFrench() {
    // Level and seed are this test's own. The sheet they make must have a time with "cinquante" in
    // words on its first page, so another seed may need another word to look for.
    const QStringList sheet{"--language", "fr", "--level", "5",  "--seed",   "7",
                            "--paper",    "a4", "--faces", "12", "--answers"};
    QVERIFY(run(HORAVIO_PROGRAM, QStringList{"--worksheet", "draw", "--words", "-o", pdf} + sheet)
                .status == 0);
    const Run words = run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    QVERIFY2(words.out.contains(QStringLiteral("Prénom")), qPrintable(words.out));
    // Word by word: "cinquante-" alone, its "trois" on the next line, is a broken number.
    const Run placed = run(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    // Makes sure there is a long number word that could be broken; without one the next check
    // would pass and prove nothing.
    QVERIFY(placed.out.contains(QStringLiteral("cinquante")));
    QVERIFY2(!placed.out.contains(QRegularExpression(QStringLiteral("\\w-</word>"))),
             qPrintable(placed.out));
    // The second sheet replaces the first in the same file. Its answers are on page 2.
    QVERIFY(run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "-o", pdf} + sheet).status ==
            0);
    const Run key = run(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"});
    QVERIFY2(key.out.contains(QRegularExpression(QStringLiteral("\\d\\s?h\\s?\\d\\d"))),
             qPrintable(key.out));
    // The hour sign has to replace the colon throughout the key, not just in one answer.
    QVERIFY2(!key.out.contains(QRegularExpression(QStringLiteral("\\d:\\d\\d"))),
             qPrintable(key.out));
}

// These words belong to the sheet's heading, instructions and blanks or to any time written in
// that language, so they hold whichever problems the seed draws.
void tst_worksheetpdf::wordProblemsAndTheirKey_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("words"); // on the first page, whatever the stories
    QTest::newRow("English, five minutes")
        << "en"
        << "4" << QStringList{"Word problems", "Write the jumps on the number line", "min"};
    QTest::newRow("German, quarter hours")
        << "de"
        << "3" << QStringList{"Sachaufgaben", "Zeitstrahl", "Antwort:", "Uhr"};
    QTest::newRow("French, any minute")
        << "fr"
        << "5" << QStringList{"Problèmes", "ligne du temps", "Réponse", " h "};
}

// Every story of the sheet on its page, a blank for each jump of its line, and in the key each
// answer with its jumps, in the sheet's order: the same sheet number, the same problems.
void tst_worksheetpdf::wordProblemsAndTheirKey() {
    QFETCH(QString, language);
    QFETCH(QString, level);
    QFETCH(QStringList, words);
    const Run made = run(HORAVIO_PROGRAM,
                         {"--worksheet", "problems", "--level", level, "--seed", "42", "--answers",
                          "--language", language, "--paper", "a4", "-o", pdf},
                         {QStringLiteral("LANGUAGE=") + language});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // Used on the PDF's text and on the expected text alike, so no-break spaces and line breaks
    // make no difference.
    const auto plain = [](const QString& text) {
        return QString(text).replace(QChar(0xa0), QLatin1Char(' ')).simplified();
    };
    const QString page =
        plain(run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"}).out);
    const QString key =
        plain(run(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"}).out);
    for (const QString& word : words)
        QVERIFY2(page.contains(plain(word)), qPrintable(word + QStringLiteral(" in ") + page));
    // faces and pages keep their defaults because the command line gives neither. The program's
    // own defaults have to agree with them, or the two sheets differ.
    worksheet::Settings s;
    s.tasks = {teaching::TaskKind::WordProblem};
    // The command line counts levels from 1 and the enumeration from 0: "4" becomes Level(3).
    s.level = teaching::Level(level.toInt() - 1);
    s.seed = 42;
    const worksheet::Sheet sheet = worksheet::makeSheet(s);
    platform::installTranslations({language});
    int jumps = 0, from = 0;
    for (const worksheet::Item& item : sheet.pages.front()) {
        const teaching::Problem p = teaching::problemOf(s.level, item.draw);
        QVERIFY2(page.contains(plain(teaching::WordProblem::story(p, language))),
                 qPrintable(teaching::WordProblem::story(p, language)));
        // The line of each problem knows how many jumps it has. Their sum is what the blanks on
        // the page are held against at the end.
        jumps += int(p.line().jumps().size());
        const QString answer = plain(worksheet::SheetPage::answer(item, s.level, language));
        const auto at = key.indexOf(answer, from);
        QVERIFY2(at >= 0, qPrintable(answer + QStringLiteral(" in ") + key));
        // The next search starts after the whole answer, so no part of it can serve for the next
        // one.
        from = int(at + answer.size());
    }
    platform::installTranslations({QStringLiteral("en")});
    // Matches the last underscore of a blank with its unit, so a blank counts once however long it
    // is, and a "min" inside a story does not count.
    QCOMPARE(page.count(QRegularExpression(QStringLiteral("_ min\\b"))), jumps);
}

// Each event's name on the page, and in the key the events with their lengths.
void tst_worksheetpdf::comparingAndItsKey() {
    const Run made =
        run(HORAVIO_PROGRAM,
            QStringList{"--worksheet", "compare", "--faces", "4", "--answers", "-o", pdf} + kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    const QString page =
        run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"}).out.simplified();
    const QString key =
        run(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"}).out.simplified();
    QVERIFY2(page.contains(QStringLiteral("Which takes longer? Ring its name.")), qPrintable(page));
    worksheet::Settings s;
    s.tasks = {teaching::TaskKind::CompareDurations};
    s.level = teaching::Level::Quarters;
    s.faces = 4;
    s.seed = 42;
    int number = 0;
    const worksheet::Sheet sheet = worksheet::makeSheet(s);
    for (const worksheet::Item& item : sheet.pages.front()) {
        const teaching::Comparison c = teaching::comparisonOf(s.level, item.draw);
        // Looks only for the first word of the name, so a name set over several lines is still
        // found.
        for (int event : c.events)
            QVERIFY(page.contains(teaching::CompareDurations::eventName(event).split(' ').front()));
        const QString line = QStringLiteral("%1. %2").arg(++number).arg(
            worksheet::SheetPage::answer(item, s.level, QStringLiteral("en")));
        QVERIFY2(key.contains(line), qPrintable(line + QStringLiteral(" in ") + key));
    }
}

// The rows are built before init() has made a folder, so they hold @OUT@ and @DIR@, which the test
// replaces with real paths.
void tst_worksheetpdf::badCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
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
    QTest::newRow("5 faces") << QStringList{"--worksheet", "read", "--faces", "5", "-o", o}
                             << "faces '5' is not 4, 6, 9 or 12";
    QTest::newRow("no pages") << QStringList{"--worksheet", "read", "--pages", "0", "-o", o}
                              << "pages '0' is not 1 to 10";
    QTest::newRow("a negative seed") << QStringList{"--worksheet", "read", "--seed", "-1", "-o", o}
                                     << "seed '-1' is not a whole number";
    // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit number,
    // 4294967295.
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
    QTest::newRow("-o twice") << QStringList{"--worksheet", "read", "-o", o, "-o", "@DIR@/b.pdf"}
                              << "option '-o' given twice";
    QTest::newRow("-o, then --output")
        << QStringList{"--worksheet", "read", "-o", o, "--output", "@DIR@/b.pdf"}
        << "option '--output' given twice";
    QTest::newRow("--level twice")
        << QStringList{"--worksheet", "read", "--level", "2", "--level", "4", "-o", o}
        << "option '--level' given twice";
    QTest::newRow("a switch twice")
        << QStringList{"--worksheet", "read", "--answers", "-o", o, "--answers"}
        << "option '--answers' given twice";
    // Qt's own number parsing takes "+5" as 5, so refusing it needs a check of the text itself.
    // The rows after this one try the same with a blank and with the seed.
    QTest::newRow("pages with a plus sign, as the seed")
        << QStringList{"--worksheet", "read", "--pages", "+5", "-o", o} << "pages '+5' is not";
    QTest::newRow("pages with a blank before")
        << QStringList{"--worksheet", "read", "--pages", " 5", "-o", o} << "pages ' 5' is not";
    QTest::newRow("a seed with a plus sign")
        << QStringList{"--worksheet", "read", "--seed", "+5", "-o", o} << "seed '+5' is not";
    QTest::newRow("a folder that is not there")
        << QStringList{"--worksheet", "read", "-o", "@DIR@/missing/sheet.pdf"} << "Cannot write";
    QTest::newRow("a folder where the file should be")
        << QStringList{"--worksheet", "read", "-o", "@DIR@"} << "Cannot write";
}

// Every row must end with status 2, a message on standard error that carries the program's name,
// and nothing on standard output.
void tst_worksheetpdf::badCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    args.replaceInStrings(QStringLiteral("@OUT@"), pdf);
    args.replaceInStrings(QStringLiteral("@DIR@"), dir->path());
    const Run r = run(HORAVIO_PROGRAM, args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(QStringLiteral("horavio: ")) && r.err.contains(message),
             qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    // Nothing written, not even a part of a file.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{});
}

// A pipe is written in place, as a shell's ">" writes it: it stays a pipe and gets the PDF.
void tst_worksheetpdf::intoAPipe() {
    const QString fifo = dir->filePath(QStringLiteral("printer"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Has to exist before the program starts: opening a pipe for writing waits for a reader, and a
    // full pipe holds the writer up until somebody reads.
    PipeReader reader(fifo);
    const Run made = run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "-o", fifo} + kTimes);
    // Called after the program has ended, so the reader has the whole PDF, and before the checks,
    // which leave the function when they fail.
    const QByteArray got = reader.finish();
    QVERIFY2(made.status == 0, qPrintable(made.err));
    struct stat st;
    // lstat looks at what stands at the path itself and would not follow a link put there in place
    // of the pipe.
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QCOMPARE(pagesOf(got, dir->path()), 1);
    QCOMPARE(made.out, fifo + QStringLiteral(": 1 page, seed 42\n"));
    // Nothing was made beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"printer"});
}

void tst_worksheetpdf::toStandardOutput_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("-") << "-";
    QTest::newRow("/dev/stdout") << "/dev/stdout";
}

// horavio --worksheet ... -o - | lpr: the PDF alone on standard output, the line on standard
// error.
void tst_worksheetpdf::toStandardOutput() {
    QFETCH(QString, output);
    const Run made = run(HORAVIO_PROGRAM,
                         QStringList{"--worksheet", "read", "--answers", "-o", output} + kTimes);
    QCOMPARE(made.status, 0);
    QVERIFY(made.bytes.startsWith("%PDF-"));
    // A line break may follow the end mark, hence trimmed().
    QVERIFY(made.bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(pagesOf(made.bytes, dir->path()), 2);
    // Only the end is compared, so other messages may stand before the line.
    QVERIFY2(made.err.endsWith(QStringLiteral("standard output: 2 pages, seed 42\n")),
             qPrintable(made.err));
}

// Status 2 means the PDF could not be written, status 1 that only the line about it could not.
// exec puts the program in the shell's place, so the status is its own. ">&-" closes standard
// output, and writing to /dev/full fails as on a full disk.
void tst_worksheetpdf::theLineThatSaysSo_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("written"); // the PDF file is there afterwards
    const QString notWritten =
        QStringLiteral("horavio: the answer could not be written to standard output: ");
    QTest::newRow("standard output closed") << R"(exec "$0" --worksheet read -o "$1" >&-)" << 1
                                            << notWritten + "Bad file descriptor" << true;
    QTest::newRow("standard output full") << R"(exec "$0" --worksheet read -o "$1" >/dev/full)" << 1
                                          << notWritten + "No space left on device" << true;
    QTest::newRow("the PDF to a closed standard output")
        << R"(exec "$0" --worksheet read -o - >&-)" << 2
        << "horavio: Cannot write to standard output: Bad file descriptor" << false;
    QTest::newRow("the PDF to a full standard output")
        << R"(exec "$0" --worksheet read -o - >/dev/full)" << 2
        << "horavio: Cannot write to standard output: No space left on device" << false;
    // The PDF goes out, but the line meant for standard error cannot, and neither can a message
    // about it: the status alone tells, so the expected text is empty.
    QTest::newRow("the PDF to standard output, standard error closed")
        << R"(exec "$0" --worksheet read -o - 2>&-)" << 1 << "" << false;
}

// Checked as --help's answer is: a line that could not be written is a failure.
void tst_worksheetpdf::theLineThatSaysSo() {
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(bool, written);
    const Run r = shell(command, pdf);
    QCOMPARE(r.status, status);
    // The line break after the text makes sure the message ends there, with the system's reason as
    // its last words.
    QVERIFY2(said.isEmpty() ? r.err.isEmpty() : r.err.contains(said + '\n'), qPrintable(r.err));
    // The rows with "-o -" never use $1, so no file may appear at that path.
    QCOMPARE(QFileInfo::exists(pdf), written);
}

// A link is written through: the file it names gets the PDF, and the link stays a link.
void tst_worksheetpdf::throughALink() {
    const QString notes = dir->filePath(QStringLiteral("notes.txt"));
    const QString link = dir->filePath(QStringLiteral("sheet-link.pdf"));
    // A symbolic link may name a file that is not there yet; notes.txt is made just below.
    QVERIFY(QFile::link(notes, link));
    {
        // The block closes the file before the program runs. Text still in the buffer would
        // otherwise be written later, over the start of the PDF.
        QFile f(notes);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("notes\n");
    }
    const Run made = run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "-o", link} + kTimes);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    QVERIFY(QFileInfo(link).isSymLink());
    // Read under the file's own name, not through the link, to show where the PDF went.
    QFile f(notes);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(pagesOf(f.readAll(), dir->path()), 1);
}

// As root a new file could be renamed over a device node: /dev/full stays the device it is, and
// the PDF it cannot take is a failure. The one device a test may aim at.
void tst_worksheetpdf::aDeviceStaysADevice() {
    if (::geteuid() != 0) QSKIP("only root can replace a device node");
    const char* full = "/dev/full";
    struct stat st;
    QCOMPARE(::lstat(full, &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));
    // The device number is kept because another character device at the same path would pass the
    // type check alone.
    const dev_t device = st.st_rdev;
    const Run r =
        run(HORAVIO_PROGRAM, QStringList{"--worksheet", "read", "-o", QString::fromLatin1(full)});
    const bool intact = ::lstat(full, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device;
    // mknod's mode is cut by the umask, 0666 to 0644 with a umask of 022, so chmod sets it again
    // in full. All this comes before the check below, which leaves the function when it fails.
    if (!intact) {
        // Put the machine's device back before saying so.
        ::unlink(full);
        ::mknod(full, S_IFCHR | 0666, makedev(1, 7));
        ::chmod(full, 0666);
    }
    QVERIFY2(intact, "/dev/full was replaced");
    QCOMPARE(r.status, 2);
    // /dev/full answers every write with "No space left on device", so this message shows that the
    // program wrote to the device itself.
    QVERIFY2(r.err.contains(QStringLiteral("Cannot write /dev/full: No space left on device")),
             qPrintable(r.err));
}

// Supplies main() with the application object and runs the private slots as tests. The class is
// declared in a .cpp file, so the code moc makes for it has to be included here, after the
// declaration.
QTEST_MAIN(tst_worksheetpdf)
#include "tst_worksheetpdf.moc"
