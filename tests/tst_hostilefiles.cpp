/*
 * Starts the program on a folder in which one data file has been damaged, and checks that it
 * either works or stops with one clear message. Each row names a file, a kind of damage and the
 * outcome. files() writes the agreement, lets prepare() do the damage, runs Startup and chooses
 * Start if the frame came up. The fake world records messages and exit calls, so a start that ends
 * the program can be looked at afterwards.
 */
#include "app/frmagree.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "clock/frmdial.h"
#include "fakes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fixed seed gives the same bytes on each run, so a failing row can be repeated. The buffer may
// start uninitialized because the loop writes each byte.
QByteArray garbage(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(1234);
    for (char& c : bytes)
        c = static_cast<char>(rng.generate() & 0xFF);
    return bytes;
}

// A line is 8 bytes and whole lines are added until the size is reached, so 23 * 8 gives exactly
// 23 numbers and 200 gives 25, one more than the 24 that are read.
QByteArray numbersOf(qsizetype size) {
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes += "1234.5\r\n";
    return bytes;
}

} // namespace

// Damaged installs, through the real start-up path: a clear message naming the file, then the
// program ends; or the program does the right thing. Never a crash, hang or silent wrong dial.
class tst_hostilefiles : public QObject {
    Q_OBJECT
  private slots:
    void init() { world = std::make_unique<FakeWorld>(); }
    void cleanup();
    void files_data();
    void files();

  private:
    void prepare(const QString& file, const QString& how);
    std::unique_ptr<FakeWorld> world;
};

void tst_hostilefiles::cleanup() {
    QFile::setPermissions(world->dir.file("cNumbers.dat"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Comes before the world goes, so that whatever it still runs meets the fakes.
    settle();
    world.reset();
}

void tst_hostilefiles::files_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("how");
    // A message is compared by its start only, so a row can leave out what follows, such as the
    // number of a field.
    QTest::addColumn<QString>("outcome"); // "clock", "frame", "terms", or the message's start
    for (const char* f : {"cNumbers.dat", "agree.dat", "license.txt"}) {
        const QString name = QString::fromLatin1(f);
        // An empty licence is no error: the terms window still opens. The other two files have to
        // hold something.
        QTest::addRow("%s empty", f) << name << "empty"
                                     << (name == "cNumbers.dat" ? name + ": the file is empty."
                                         : name == "agree.dat"  ? name + ": the file is empty."
                                                                : QString("terms"));
        QTest::addRow("%s is a folder", f)
            << name << "folder" << name + ": this is a folder, not a file.";
        QTest::addRow("%s is a link loop", f)
            << name << "loop" << name + ": it is a link that leads to no file.";
        QTest::addRow("%s is a named pipe", f)
            << name << "fifo" << name + ": this is not an ordinary file.";
        QTest::addRow("%s links to an endless device", f)
            << name << "zero" << name + ": this is not an ordinary file.";
        QTest::addRow("%s unreadable", f)
            << name << "mode000" << name + ": the file could not be opened";
        // Garbage is an error only where numbers are needed. In agree.dat it does not count as a
        // no, so the frame opens; in license.txt it is simply text.
        QTest::addRow("%s binary garbage", f) << name << "garbage"
                                              << (name == "cNumbers.dat" ? name + ": field"
                                                  : name == "agree.dat"  ? QString("frame")
                                                                         : QString("terms"));
    }
    // Each file is read only up to its bound, whatever it says its size is; cNumbers.dat and
    // agree.dat work when what is read of them lies within it.
    const QString tooLarge = QStringLiteral(": the file is too large");
    QTest::newRow("cNumbers.dat of 50 MB, numbers") << "cNumbers.dat"
                                                    << "50MB"
                                                    << "clock";
    QTest::newRow("cNumbers.dat: numbers, then a sparse hole of 3 GB") << "cNumbers.dat"
                                                                       << "sparseTail"
                                                                       << "clock";
    // The 25 numbers take 200 bytes and the notes reach past the 64 KB bound, yet the 24 numbers
    // lie well inside it. Size alone must not make the file fail.
    QTest::newRow("cNumbers.dat of numbers then 70 KB of notes") << "cNumbers.dat"
                                                                 << "notes70KB"
                                                                 << "clock";
    QTest::newRow("cNumbers.dat whose 24th number ends at its bound") << "cNumbers.dat"
                                                                      << "atBound"
                                                                      << "clock";
    QTest::newRow("cNumbers.dat whose 24th number runs past its bound")
        << "cNumbers.dat"
        << "pastBound"
        << "cNumbers.dat" + tooLarge;
    QTest::newRow("agree.dat of no then 70 KB of notes") << "agree.dat"
                                                         << "no70KB"
                                                         << "terms";
    QTest::newRow("agree.dat of 50 MB, garbage") << "agree.dat"
                                                 << "50MBgarbage"
                                                 << "frame";
    QTest::newRow("agree.dat of yes, then a sparse hole of 3 GB") << "agree.dat"
                                                                  << "sparse3GB"
                                                                  << "frame";
    QTest::newRow("agree.dat of a first field past its bound") << "agree.dat"
                                                               << "longField"
                                                               << "agree.dat" + tooLarge;
    // Entries in /proc pass for ordinary files of size 0, so neither a test of the file's type nor
    // of its size stops this one; only a limit on the bytes read does.
    QTest::newRow("agree.dat links to an endless /proc file") << "agree.dat"
                                                              << "pagemap"
                                                              << "agree.dat" + tooLarge;
    QTest::newRow("cNumbers.dat links to an endless /proc file") << "cNumbers.dat"
                                                                 << "pagemap"
                                                                 << "cNumbers.dat" + tooLarge;
    QTest::newRow("license.txt of 10 MB of carriage returns") << "license.txt"
                                                              << "10MBcr"
                                                              << "license.txt" + tooLarge;
    // Exactly at the bound is still allowed; the 10 MB row above is over it.
    QTest::newRow("license.txt of 256 KB of carriage returns, at its bound") << "license.txt"
                                                                             << "256KBcr"
                                                                             << "terms";
    QTest::newRow("cNumbers.dat of numbers then 60 KB of notes") << "cNumbers.dat"
                                                                 << "notes"
                                                                 << "clock";
    QTest::newRow("cNumbers.dat vanishes between start and Start")
        << "cNumbers.dat"
        << "vanish"
        << "cNumbers.dat: the file was not found.";
}

// Turns the name of a kind of damage into the damaged file. For most kinds the file is replaced;
// "mode000" and "sparse3GB" change the one already there, so agree.dat must have been written
// before this is called.
void tst_hostilefiles::prepare(const QString& file, const QString& how) {
    const QString path = world->dir.file(file);
    if (how == "empty") world->dir.write(file, {});
    // The name has to be free first, since neither mkdir nor a link replaces an existing file.
    if (how == "folder" || how == "loop") world->dir.remove(file);
    if (how == "folder") QDir(world->dir.path()).mkdir(file);
    if (how == "loop") {
        // The two links point at each other, so following either one never reaches a file.
        QFile::link(path + ".b", path);
        QFile::link(path, path + ".b");
    }
    if (how == "fifo" || how == "zero") world->dir.remove(file);
    // Opening a pipe for reading normally waits until someone writes to it, and nobody does here,
    // so a program that opens before it looks at the type would hang.
    if (how == "fifo") QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    if (how == "zero") QFile::link(QStringLiteral("/dev/zero"), path);
    // An empty set of permissions is mode 000: not even the owner can read it.
    if (how == "mode000") QFile::setPermissions(path, {});
    if (how == "garbage") world->dir.write(file, garbage(4096));
    if (how == "50MB") world->dir.write(file, numbersOf(50 << 20));
    if (how == "50MBgarbage") world->dir.write(file, garbage(50 << 20));
    // Makes the file longer without filling the disk: the added part is a hole that reads as zero
    // bytes. The "yes" already in agree.dat stays in front. 3LL keeps the shift in 64 bits, as 3
    // << 30 does not fit an int.
    if (how == "sparse3GB")
        QVERIFY(::truncate(QFile::encodeName(path).constData(), 3LL << 30) == 0);
    if (how == "pagemap") {
        world->dir.remove(file);
        QFile::link(QStringLiteral("/proc/self/pagemap"), path);
    }
    if (how == "256KBcr") world->dir.write(file, QByteArray(256 << 10, '\r'));
    if (how == "10MBcr") world->dir.write(file, QByteArray(10 << 20, '\r'));
    if (how == "notes") world->dir.write(file, numbersOf(200) + QByteArray(60 << 10, 'x'));
    if (how == "notes70KB") world->dir.write(file, numbersOf(200) + QByteArray(70 << 10, 'x'));
    // No comma or line end anywhere, so the first field never closes within the bound.
    if (how == "longField") world->dir.write(file, QByteArray(70 << 10, 'n'));
    // The comma closes the first field after two letters, so the answer is known long before the
    // bound.
    if (how == "no70KB") world->dir.write(file, "no," + QByteArray(70 << 10, 'x'));
    if (how == "sparseTail") {
        world->dir.write(file, numbersOf(200));
        QVERIFY(::truncate(QFile::encodeName(path).constData(), 3LL << 30) == 0);
    }
    if (how == "atBound" || how == "pastBound") {
        // 23 numbers, blanks, then the 24th ending on the bound's last byte or one past it.
        const QByteArray last = "1234.5";
        QByteArray bytes = numbersOf(23 * 8);
        // The 23 numbers take 184 bytes and the last one 6, so 65536 - 6 - 184 = 65346 blanks make
        // it end on byte 65536. The comparison adds 1 for "pastBound", and the last digit falls on
        // byte 65537.
        bytes += QByteArray((64 << 10) - last.size() - bytes.size() + (how == "pastBound"), ' ');
        world->dir.write(file, bytes + last + "\r\n" + QByteArray(10 << 10, 'x'));
    }
}

void tst_hostilefiles::files() {
    QFETCH(QString, file);
    QFETCH(QString, how);
    QFETCH(QString, outcome);
    if (how == "mode000" && ::geteuid() == 0) QSKIP("root reads a file whatever its mode");
    // The licence is read only when the terms are shown, so its rows start from a "no"; the others
    // start from a "yes" to get to the frame.
    world->dir.write("agree.dat", file == "license.txt" ? "no\r\n" : "yes\r\n");
    if (how != "vanish") prepare(file, how);

    Startup startup;
    startup.start();
    // When the start has already ended with an exit call there is nothing to press.
    if (startup.frame() && world->exit.calls.empty()) {
        // The file was there for the start and goes just before the clock needs it, so the failure
        // comes from opening the clock window.
        if (how == "vanish") world->dir.remove(file);
        startup.frame()->mnuStart->trigger();
    }

    if (outcome == "clock" || outcome == "frame" || outcome == "terms") {
        QVERIFY2(world->messages.shown.isEmpty(), qPrintable(world->messages.shown.join('|')));
        QVERIFY(world->exit.calls.empty());
        if (outcome == "terms") {
            QVERIFY(startup.agree()->isVisible());
        } else {
            QVERIFY(startup.frame());
            auto* dial = startup.frame()->openWindow<frmDial>();
            QVERIFY(dial);
            // Each number in the file is 1234.5, so any field that reaches the dial must show it;
            // a dial on built-in values would not.
            if (outcome == "clock") QCOMPARE(dial->Label14[12].Top, 1234.5);
        }
        return;
    }
    // One message, not several: the first failure must end the attempt.
    QCOMPARE(world->messages.shown.size(), 1);
    QVERIFY2(world->messages.shown[0].startsWith(outcome), qPrintable(world->messages.shown[0]));
    QVERIFY(world->messages.shown[0].contains(world->dir.file(file)));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    // There may be no frame at all, when the failure came before it was made; if there is one, no
    // clock may be open in it.
    QVERIFY(!startup.frame() || !startup.frame()->openWindow<frmDial>());
}

QTEST_MAIN(tst_hostilefiles)
#include "tst_hostilefiles.moc"
