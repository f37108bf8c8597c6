// The program's command line: its own options and the toolkit's (-platform, -geometry...), read
// by QCommandLineParser whole before the toolkit starts, so that no answer or usage error needs
// a display. The options are a table in commandoptions.h.
#pragma once

#include "worksheet/sheet.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace commandline {

// A worksheet written to a PDF file without a window: --worksheet and its options.
struct WorksheetJob {
    worksheet::Settings settings;
    bool seedGiven = false; // otherwise one is drawn and printed in the footer
    QString output;
    QString language;                           // empty: the user's
    std::optional<QPageSize::PageSizeId> paper; // none: the locale's
    // --for NAME: a sheet aimed at that child of the class record, at their level unless --level
    // says otherwise.
    QString child;
    bool levelGiven = false;
};

// Children's reports for parents written to a PDF file without a window: --report, with the
// worksheet's -o, --language and --paper.
struct ReportJob {
    QString name; // a child's, or "all" for the class
    QString output;
    QString language;                           // empty: the user's
    std::optional<QPageSize::PageSizeId> paper; // none: the locale's
};

struct Answer {
    bool done = false; // the program stops here with status
    int status = 0;
    QString out, err;
    std::optional<WorksheetJob> worksheet;   // not done: write this sheet instead of starting
    std::optional<QString> importClass = {}; // not done: add the children of this class list
    std::optional<ReportJob> report = {};    // not done: write these reports
};

// --help, --version, a worksheet to write, a class list to import, reports to write, or a usage
// error (status 2) for anything else that is not one of the toolkit's options; "--" ends the
// options, and the program takes no other arguments. A value follows its option or is joined to
// it by "=". The help and the messages are in the language of the translations installed.
Answer read(const QStringList& args);

// The message for an answer that could not be written to standard output.
QString notWritten(const QStringList& args, const QString& reason);

} // namespace commandline
