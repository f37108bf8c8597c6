// The program's own command-line options; the toolkit takes its own (-platform, -geometry...).
#pragma once

#include <QString>
#include <QStringList>

namespace commandline {

struct Answer {
    bool done = false; // the program stops here with status
    int status = 0;
    QString out, err;
};

// --help and --version, answered before the toolkit starts, so that no display is needed.
Answer early(const QStringList& args);
// What the toolkit left over: the program takes no other arguments.
Answer leftover(const QStringList& args);

} // namespace commandline
