/*
 * Finds the folder that data files are opened from, and picks where agree.dat is read and written.
 * The search runs once, on the first question put to the real ProgramDir: the running executable's
 * folder is made openable, then kept if it holds a data file, or else exchanged for share/horavio
 * beside it. These steps pass on a LocatedDir whose empty path means failure, with the reason in
 * problem. dataFile() turns that failure into a thrown Failure, and shownPath() swaps the openable
 * path for the readable name.
 */
#include "platform/programdir.h"

#include "platform/datafiles.h"
#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Works on bytes, so names that are not valid text survive. "/usr/bin/x" gives "/usr/bin", "/x"
// gives "/", and a name without a slash, the empty one included, gives ".".
QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The link's text as bytes, however long; empty with errno set when it cannot be read.
QByteArray readLink(const char* link) {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link, buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0) return {};
        if (n < buffer.size()) return buffer.left(n);
        // readlink() cuts a long target without saying so, so a full buffer may be incomplete: a
        // target of exactly 256 bytes is read again with 512.
        buffer.resize(buffer.size() * 2);
    }
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

LocatedDir findProgramDir() {
    QByteArray dir = parentOf(readLink("/proc/self/exe"));
    // An unreadable link comes back empty, which parentOf() turns into "."; a readable one holds a
    // slash, so "." here means failure.
    if (dir != ".") return locateDirectory(dir);
    // The kernel cannot name a path longer than a page: go by how the program was started,
    // and make sure that leads to this very program.
    const LocatedDir unreadable{
        {},
        {},
        QCoreApplication::translate("platform", "its path could not be read (%1)")
            .arg(errorText(errno))};
    const QByteArray started(program_invocation_name);
    // Without a slash the program was found by a search of PATH, and its name says nothing about
    // its folder.
    if (!started.contains('/')) return unreadable;
    LocatedDir found = locateDirectory(parentOf(started));
    if (found.path.isEmpty()) return found;
    struct stat self {
    }, there{};
    const QByteArray name = started.mid(started.lastIndexOf('/') + 1);
    const QByteArray candidate = QFile::encodeName(found.path) + "/" + name;
    // stat() follows /proc/self/exe to the running file even when the link's text is too long to
    // read, so the two can be compared by device and inode.
    if (::stat("/proc/self/exe", &self) != 0 || ::stat(candidate.constData(), &there) != 0 ||
        !sameFile(self, there))
        return unreadable;
    return found;
}

// Any of the shipped files marks a data folder.
bool holdsDataFiles(const QString& folder) {
    for (const char* name : kDataFiles)
        if (QFileInfo::exists(folder + "/" + QLatin1String(name))) return true;
    return false;
}

class RealProgramDir : public ProgramDir {
  public:
    QString path() override { return located().path; }
    QString shown() override { return located().shown; }
    QString problem() override { return located().problem; }
    bool installed() override { return located().installed; }

  private:
    const LocatedDir& located() {
        static const LocatedDir dir = chooseDataDir(findProgramDir());
        return dir;
    }
};

} // namespace

ProgramDir& ProgramDir::real() {
    static RealProgramDir dir;
    return dir;
}

LocatedDir locateDirectory(const QByteArray& directory) {
    const QString name = QFile::decodeName(directory);
    // Room for a data file's name after the folder's.
    constexpr qsizetype kRoom = 64;
    // Decoding and encoding again must give the same bytes, or the name would open something else.
    // With a PATH_MAX of 4096, folders of up to 4031 bytes pass.
    if (directory.startsWith('/') && QFile::encodeName(name) == directory &&
        directory.size() + kRoom < PATH_MAX)
        return {name, name, {}};
    // Not text, or too long for the system to take whole: open it one name at a time and name
    // files through the handle, which the program keeps open for its lifetime.
    int fd = ::open(directory.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray& part : directory.split('/')) {
        if (fd < 0) break;
        if (part.isEmpty()) continue;
        const int next = ::openat(fd, part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // close() may change errno, and the message after the loop needs the one from openat().
        const int error = errno;
        ::close(fd);
        fd = next;
        errno = error;
    }
    if (fd < 0) return {{}, name, QStringLiteral("%1 (%2)").arg(name, errorText(errno))};
    return {QStringLiteral("/proc/self/fd/%1").arg(fd), name, {}};
}

LocatedDir chooseDataDir(const LocatedDir& program) {
    if (program.path.isEmpty()) {
        return {{},
                {},
                QCoreApplication::translate(
                    "platform", "the folder that holds the program could not be found: %1")
                    .arg(program.problem)};
    }
    if (holdsDataFiles(program.path)) return program;
    const QString installed = QStringLiteral("/../share/horavio");
    // path keeps its "..": for /proc/self/fd/7 the system resolves it from the opened folder,
    // whereas cleaning the text would give /proc/self/fd/share/horavio. Only the shown name is
    // cleaned, so /opt/h/bin leads to /opt/h/share/horavio in messages.
    LocatedDir share{
        program.path + installed, QDir::cleanPath(program.shown + installed), {}, true};
    if (holdsDataFiles(share.path)) return share;
    return {{},
            {},
            QCoreApplication::translate("platform",
                                        "the program's data files were not found in %1 nor in %2")
                .arg(program.shown, share.shown)};
}

QString ProgramDir::userPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kAppId;
}

bool agreementInDataFolder(const DataFolderState& folder, uid_t user) {
    return !folder.installed && folder.owner == user && folder.writable;
}

bool ProgramDir::keepsAgreement() {
    const QByteArray folder = QFile::encodeName(path());
    struct stat st {};
    if (folder.isEmpty() || ::stat(folder.constData(), &st) != 0) return false;
    return agreementInDataFolder({installed(), st.st_uid, ::access(folder.constData(), W_OK) == 0},
                                 ::geteuid());
}

QString dataFile(const QString& name) {
    ProgramDir& dir = programDir();
    const QString folder = dir.path();
    if (folder.isEmpty()) throw Failure(QStringLiteral("%1: %2.").arg(name, dir.problem()));
    return folder + "/" + name;
}

namespace {
const QString kAgreement = QStringLiteral("agree.dat");
} // namespace

QString agreementToRead() {
    // Called first so that a missing data folder throws here; keepsAgreement() would merely answer
    // false for it.
    const QString shared = dataFile(kAgreement);
    ProgramDir& dir = programDir();
    if (dir.keepsAgreement()) return shared;
    const QString own = dir.userPath() + "/" + kAgreement;
    // exists() follows links, so a dangling one needs isSymLink() to count as the user's own file.
    return QFileInfo::exists(own) || QFileInfo(own).isSymLink() ? own : shared;
}

QString agreementToWrite() {
    const QString shared = dataFile(kAgreement);
    ProgramDir& dir = programDir();
    if (dir.keepsAgreement()) return shared;
    const QString folder = dir.userPath();
    if (!QDir().mkpath(folder))
        throw Failure(QCoreApplication::translate("platform",
                                                  "%1: the file could not be written: "
                                                  "the folder %2 could not be made.\n(%3)")
                          .arg(kAgreement, folder, folder + "/" + kAgreement));
    return folder + "/" + kAgreement;
}

QString shownPath(const QString& path) {
    ProgramDir& dir = programDir();
    const QString folder = dir.path();
    // The added slash keeps a neighbour such as /opt/h2 from passing for something inside /opt/h.
    if (folder.isEmpty() || !path.startsWith(folder + "/")) return path;
    return dir.shown() + path.mid(folder.size());
}

} // namespace platform
