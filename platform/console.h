// The program's standard output and error, for what the command line answers.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class Stream { Out = 1, Err = 2 };

// Writes all the bytes, unbuffered; why they could not all be written (a full disk, a closed
// stream), or empty when they were.
QString writeTo(Stream stream, const QByteArray& bytes);

// A standard stream the program was started without (closed with ">&-") is held by a descriptor
// that takes no bytes, so that no file, pipe or socket opened later takes its number: what is
// written there fails as it would on the closed stream. Call first, before anything is opened.
void holdClosedStreams();

} // namespace platform
