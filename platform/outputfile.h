// A file the user names for the program to write, such as a worksheet's PDF.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the bytes to the path. A regular file, or a new one, is replaced whole: the bytes go to a
// new file beside it that takes its place once complete, so a failure leaves what was there, and
// a link is written through to the file it names. Anything else the path names (a pipe, a
// terminal, a device) is written in place as a shell's ">" writes it, never made, emptied or
// replaced. Empty when written; otherwise the system's reason.
QString writeOutputFile(const QString& path, const QByteArray& bytes);

} // namespace platform
