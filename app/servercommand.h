// The school's server from the command line, for IT: --server-setup-sql prints the SQL that sets
// a database up (or upgrades it), --check-server says what works and what is missing.
#pragma once

#include <QStringList>

// Whether the command line asks for one of them.
bool isServerCommand(const QStringList& args);

// The exit status: 0 done (for --check-server: everything there), 1 something missing or
// standard output not written, 2 a usage error. Runs in the application that read the
// command line.
int runServerCommand(const QStringList& args);
