// The program's command line: its own options and the toolkit's (-platform, -geometry...), read
// whole before the toolkit starts, so that no answer or usage error needs a display.
#pragma once

#include <QString>
#include <QStringList>

namespace commandline {

struct Answer {
    bool done = false; // the program stops here with status
    int status = 0;
    QString out, err;
};

// --help, --version, or a usage error (status 2) for anything else that is not one of the
// toolkit's options; "--" ends the options, and the program takes no other arguments.
Answer read(const QStringList& args);

// The message for an answer that could not be written to standard output.
QString notWritten(const QStringList& args, const QString& reason);

} // namespace commandline
