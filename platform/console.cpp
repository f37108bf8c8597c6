/*
 * Works on raw descriptors: one function repeats partial writes until every byte is out, the other
 * fills closed standard descriptors.
 */
#include "platform/console.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QString writeTo(Stream stream, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(static_cast<int>(stream), bytes.constData() + done, bytes.size() - done);
        // Interrupted by a signal before any byte was taken, so the same remainder is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return QString::fromLocal8Bit(std::strerror(errno));
        if (n == 0) return QStringLiteral("nothing could be written");
        done += n;
    }
    return {};
}

void holdClosedStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // A folder opened for reading: a write to it fails as on a closed descriptor.
        const int held = ::open("/", O_RDONLY | O_DIRECTORY);
        // open returns the lowest free number, normally fd itself, which must then stay open to
        // keep the slot filled.
        if (held < 0 || held == fd) continue;
        ::dup2(held, fd);
        ::close(held);
    }
}

} // namespace platform
