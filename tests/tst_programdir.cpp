/*
 * Checks how the program finds the folder that holds its files, whatever that folder is called,
 * and whether the accepted terms may be written there. The helpers build folders through directory
 * handles instead of whole paths, so names that are not UTF-8 or paths too long for the system can
 * still be made, filled and run from. The tests go from locating one folder, through choosing
 * between the program's own folder and share/horavio, to the place for the agreement. The last one
 * copies a real helper program into the awkward folders and runs it there.
 */
#include "platform/failure.h"
#include "platform/programdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::LocatedDir;
using platform::locateDirectory;

namespace {

// A folder path made of bytes: the temporary folder, then the given names, each made on the way
// relative to the last so that no path is ever longer than one name.
struct Folder {
    // The full path as bytes, which may be too long to open. The descriptor below is what the
    // helpers work with; the struct closes it when destroyed, so pass a Folder by reference, as a
    // copy would close it twice.
    QByteArray path;
    int fd = -1;
    ~Folder() {
        if (fd >= 0) ::close(fd);
    }
};

// QVERIFY returns from the function it stands in, so this helper has to be void, and a failure
// here ends the helper but not the test that called it.
void makeFolder(Folder& folder, const QTemporaryDir& base, const QList<QByteArray>& names) {
    folder.path = QFile::encodeName(base.path());
    folder.fd = ::open(folder.path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray& name : names) {
        // Each call gives the system a single name relative to the last folder, so the limit on
        // path length does not come into play however deep the chain grows.
        QVERIFY(::mkdirat(folder.fd, name.constData(), 0755) == 0);
        const int next = ::openat(folder.fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(folder.fd);
        // The descriptor moves down one level, and the one above has just been closed, so one is
        // open at a time.
        folder.fd = next;
        folder.path += "/" + name;
    }
}

void writeAt(int dirFd, const char* name, const QByteArray& bytes, mode_t mode = 0644) {
    const int dirReal = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The mode counts only when the file is created, and the umask is taken off it. 0755 is what
    // makes the copied helper program executable.
    const int fd = ::openat(dirReal, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    ::close(dirReal);
    QVERIFY(fd >= 0);
    // The bytes must go out in a single write. The descriptor is closed right after, which matters
    // for the helper program: Linux refuses to execute a file that is still open for writing.
    QCOMPARE(::write(fd, bytes.constData(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

QList<QByteArray> longNames() {
    QList<QByteArray> names;
    for (int i = 0; i < 80; ++i)
        names << QByteArray(60, static_cast<char>('a' + i % 26));
    // With its slash each name adds 61 bytes, 4880 in all, while 60 bytes is well within the limit
    // for one name.
    return names; // 80 names of 60 bytes: past the 4096 a path may hold
}

// Runs a program from inside a folder as "./name", and returns what it printed.
QByteArray runInside(int dirFd, const char* name) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        // Enters the folder by its handle, since its path may be too long or not expressible. The
        // child leaves through _exit so that it does not run the exit handlers of the test program
        // it was copied from.
        if (::fchdir(dirFd) != 0) ::_exit(126);
        const QByteArray program = QByteArray("./") + name;
        char* argv[] = {const_cast<char*>(program.constData()), nullptr};
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its writing end above; with it open, the read below would never see
    // the end of the output.
    QByteArray printed;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status is not looked at: a program that could not be started has printed nothing,
    // and the caller's comparison then fails on the empty result.
    return printed.trimmed();
}

} // namespace

class tst_programdir : public QObject {
    Q_OBJECT
  private slots:
    void locate_data();
    void locate();
    void missingFolderIsNamed();
    void dataFolderChoice_data();
    void dataFolderChoice();
    void agreementPlace_data();
    void agreementPlace();
    void agreementPlaceOfRealFolders_data();
    void agreementPlaceOfRealFolders();
    void programFindsItsFilesAnywhere_data();
    void programFindsItsFilesAnywhere();
};

void tst_programdir::locate_data() {
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<bool>("byName"); // opened by its own name rather than through a handle
    QTest::newRow("plain name") << QList<QByteArray>{"clock"} << true;
    QTest::newRow("accents in UTF-8") << QList<QByteArray>{"horloge \xc3\xa9t\xc3\xa9"} << true;
    // These bytes do not survive the trip through a QString and back, so the name cannot be used
    // to open the folder, and a path through a handle is expected.
    QTest::newRow("bytes that are not UTF-8") << QList<QByteArray>{"clock-\xff\xfe"} << false;
    QTest::newRow("longer than a path may be") << longNames() << false;
}

// Whatever the folder is called, its files can be opened through the path it is given.
void tst_programdir::locate() {
    QFETCH(QList<QByteArray>, names);
    QFETCH(bool, byName);
    QTemporaryDir base;
    Folder folder;
    makeFolder(folder, base, names);
    writeAt(folder.fd, "agree.dat", "yes\r\n");

    const LocatedDir found = locateDirectory(folder.path);
    // An empty path is the sign of failure, and the problem then carries the reason.
    QVERIFY2(!found.path.isEmpty(), qPrintable(found.problem));
    QCOMPARE(found.path == QFile::decodeName(folder.path), byName);
    QFile f(found.path + "/agree.dat");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("yes\r\n"));
    // The path may be a handle that tells a reader nothing, so the text meant for people must
    // still name the real place.
    QVERIFY(found.shown.startsWith(base.path()));
    // The first five bytes are plain ASCII in every row: clock, horlo, and bbbbb for the long
    // chain, whose last name has index 79 and 79 % 26 = 1.
    QVERIFY(found.shown.contains(QString::fromLatin1(names.last().left(5))));
}

void tst_programdir::missingFolderIsNamed() {
    QTemporaryDir base;
    const LocatedDir found = locateDirectory(QFile::encodeName(base.path()) + "/gone-\xff/x");
    QVERIFY(found.path.isEmpty());
    QVERIFY(found.problem.contains(base.path()));

    // A program whose own folder cannot be named has no data folder either.
    const LocatedDir none =
        platform::chooseDataDir({{}, {}, QStringLiteral("its path could not be read")});
    QVERIFY(none.path.isEmpty());
    // Stands in for the program's directory and passes on the failed result, so dataFile meets the
    // missing folder without the real program being moved.
    struct Lost : platform::ProgramDir {
        LocatedDir dir;
        QString path() override { return dir.path; }
        QString problem() override { return dir.problem; }
    } lost;
    lost.dir = none;
    platform::ScopedSeam<platform::ProgramDir> seam(lost);
    try {
        platform::dataFile(QStringLiteral("agree.dat"));
        QFAIL("no failure");
    } catch (const platform::Failure& failure) {
        // The message starts with the file that was asked for, then gives the cause.
        QVERIFY2(failure.message().startsWith(
                     "agree.dat: the folder that holds the program could not be found"),
                 qPrintable(failure.message()));
    }
}

void tst_programdir::dataFolderChoice_data() {
    // Several folders are separated by blanks, so a folder name in this column cannot contain one.
    QTest::addColumn<QString>("filesIn"); // where the data files are, below a prefix
    QTest::addColumn<QString>("chosen");  // the data folder chosen for a program in prefix/bin
    QTest::newRow("beside the program: build tree, portable copy") << "bin"
                                                                   << "bin";
    QTest::newRow("both: beside the program first") << "bin share/horavio"
                                                    << "bin";
    QTest::newRow("installed layout") << "share/horavio"
                                      << "share/horavio";
    QTest::newRow("neither") << ""
                             << "";
}

void tst_programdir::dataFolderChoice() {
    QFETCH(QString, filesIn);
    QFETCH(QString, chosen);
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    for (const QString& folder : filesIn.split(' ', Qt::SkipEmptyParts)) {
        QDir(prefix.path()).mkpath(folder);
        // An empty cNumbers.dat is enough: its presence is what marks a folder as the data folder.
        QFile f(prefix.path() + "/" + folder + "/cNumbers.dat");
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString bin = prefix.path() + "/bin";
    const LocatedDir found = platform::chooseDataDir({bin, bin, {}});
    if (chosen.isEmpty()) {
        // With no data folder found, the problem has to name both places that were tried.
        QVERIFY(found.path.isEmpty());
        QVERIFY2(found.problem.contains(bin) &&
                     found.problem.contains(prefix.path() + "/share/horavio"),
                 qPrintable(found.problem));
        return;
    }
    // The path may be reached by way of bin, so both sides are resolved before comparing. The text
    // shown to people must already be in its tidy form.
    QCOMPARE(QDir(found.path).canonicalPath(), QDir(prefix.path() + "/" + chosen).canonicalPath());
    QCOMPARE(found.shown, QDir::cleanPath(prefix.path() + "/" + chosen));
    QCOMPARE(found.installed, chosen == "share/horavio");
}

void tst_programdir::agreementPlace_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<uint>("owner");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<uint>("user");
    QTest::addColumn<bool>("inDataFolder"); // otherwise in the user's own folder
    // The ids are made up and only need to differ from one another. They are uint because the
    // column is.
    const uint me = 1000, other = 1001, root = 0;
    QTest::newRow("build tree of the user's own") << false << me << true << me << true;
    QTest::newRow("portable copy of root's own, as root") << false << root << true << root << true;
    // The answer is yes only when three things hold: the copy is not installed, the user owns the
    // folder, and it is writable. This row breaks the last alone, the user's own prefix breaks the
    // first, and another user's folder breaks the second.
    QTest::newRow("the user's own copy made read-only") << false << me << false << me << false;
    QTest::newRow("installed share/horavio, as a user") << true << root << false << me << false;
    QTest::newRow("installed share/horavio, as root") << true << root << true << root << false;
    QTest::newRow("installed into the user's own prefix") << true << me << true << me << false;
    QTest::newRow("another user's folder, writable by all")
        << false << other << true << me << false;
    QTest::newRow("a user's build tree, as root") << false << me << true << root << false;
}

// Where accepting the terms writes: never into a folder shared with other users.
void tst_programdir::agreementPlace() {
    QFETCH(bool, installed);
    QFETCH(uint, owner);
    QFETCH(bool, writable);
    QFETCH(uint, user);
    QFETCH(bool, inDataFolder);
    // The facts are passed in by hand, so owners such as root can be tried without real folders
    // belonging to them.
    QCOMPARE(platform::agreementInDataFolder({installed, owner, writable}, user), inDataFolder);
}

void tst_programdir::agreementPlaceOfRealFolders_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("inDataFolder");
    QTest::newRow("a folder of the user's own") << false << false << true;
    QTest::newRow("a read-only folder of the user's own") << false << true << false;
    QTest::newRow("an installed copy's share/horavio") << true << false << false;
}

// The same decision, asked of a real folder: its owner and permissions as the system tells them.
void tst_programdir::agreementPlaceOfRealFolders() {
    QFETCH(bool, installed);
    QFETCH(bool, readOnly);
    QFETCH(bool, inDataFolder);
    // Root passes the permission check whatever the mode, so the read-only row cannot be set up
    // for it.
    if (readOnly && ::geteuid() == 0) QSKIP("root may write a folder whatever its mode");
    QTemporaryDir folder;
    // Overrides only the path and the installed flag; keepsAgreement comes from ProgramDir and has
    // to get owner and permissions from the folder itself.
    struct Found : platform::ProgramDir {
        QString folder;
        bool installedCopy = false;
        QString path() override { return folder; }
        bool installed() override { return installedCopy; }
    } found;
    found.folder = folder.path();
    found.installedCopy = installed;
    if (readOnly)
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QCOMPARE(found.keepsAgreement(), inDataFolder);
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void tst_programdir::programFindsItsFilesAnywhere_data() {
    // Uses the same folder names. The byName column comes along but is not fetched by this test.
    locate_data();
}

// The real program directory, found from the running program: a copy of a small program that
// reads agree.dat as the terms window does, started from folders of awkward names.
void tst_programdir::programFindsItsFilesAnywhere() {
    QFETCH(QList<QByteArray>, names);
    // The path of the built helper program comes in through this macro, which must be a string
    // literal.
    QFile helper(QStringLiteral(HORAVIO_WHEREAMI));
    QVERIFY(helper.open(QIODevice::ReadOnly));
    QTemporaryDir base;
    Folder folder;
    makeFolder(folder, base, names);
    writeAt(folder.fd, "agree.dat", "yes\r\n");
    writeAt(folder.fd, "whereami", helper.readAll(), 0755);
    // The helper can print yes only after finding its own folder and opening the agree.dat written
    // beside it.
    QCOMPARE(runInside(folder.fd, "whereami"), QByteArray("yes"));
}

QTEST_GUILESS_MAIN(tst_programdir)
#include "tst_programdir.moc"
