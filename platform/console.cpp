/*
 * Loops over write() until the whole array is out, since one call may take only part of it.
 */
#include "platform/console.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform {

QString writeTo(Stream stream, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(static_cast<int>(stream), bytes.constData() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return QString::fromLocal8Bit(std::strerror(errno));
        if (n == 0) return QStringLiteral("nothing could be written");
        done += n;
    }
    return {};
}

} // namespace platform
