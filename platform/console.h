// The program's standard output and error, for what the command line answers.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class Stream { Out = 1, Err = 2 };

// Writes all the bytes, unbuffered; why they could not all be written (a full disk, a closed
// stream), or empty when they were.
QString writeTo(Stream stream, const QByteArray& bytes);

} // namespace platform
