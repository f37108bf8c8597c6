#include "platform/outputfile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Neither a regular file nor a folder: a pipe, a device, a socket.
bool special(const struct stat& st) {
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

QString replaceWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

// Renaming a new file over a device node would put a plain file where the device was: the
// bytes go to the device itself.
QString writeInPlace(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !special(st)) {
        // A file took its place since it was looked at: that one is replaced whole after all.
        ::close(fd);
        return replaceWhole(path, bytes);
    }
    QFile file;
    file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (file.write(bytes) != bytes.size()) return file.errorString();
    return {};
}

} // namespace

QString writeOutputFile(const QString& path, const QByteArray& bytes) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && special(st))
        return writeInPlace(path, bytes);
    return replaceWhole(path, bytes);
}

} // namespace platform
