/*
 * Writes parents' reports from the class record as a PDF, to a file or standard output, without
 * opening a window. The run goes straight down: application and language, then the record, the
 * children asked for, one report for each, and last the PDF and a line saying what was written.
 * The first failure ends it with a message on standard error and a non-zero status.
 */
#include "app/reportrun.h"

#include "app/childlookup.h"
#include "draw/fonts.h"
#include "draw/paper.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "teacher/classrecord.h"
#include "teacher/reportfile.h"

#include <QApplication>
#include <QLocale>

namespace {

using platform::ChildEntry;

// Texts share the "commandline" context. With n given, translate() puts it in for %n and picks the
// plural form; -1 means there is no count.
QString said(const char* text, int n = -1) {
    return QCoreApplication::translate("commandline", text, nullptr, n);
}

bool toStandardOutput(const QString& output) {
    return output == QLatin1String("-");
}

} // namespace

// argc comes by reference because QApplication keeps a reference to it for as long as it lives.
int writeReports(int& argc, char** argv, const QStringList& args,
                 const commandline::ReportJob& job) {
    using platform::Stream;
    // The part after the last slash: "/usr/bin/horavio" gives "horavio".
    const QString program =
        args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
    const auto complain = [&program](const QString& what, int status) {
        platform::writeTo(Stream::Err, QCoreApplication::translate("commandline", "%1: %2\n")
                                           .arg(program, what)
                                           .toLocal8Bit());
        return status;
    };
    // A school's script runs with no display: the pages are painted off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so the variable must be set before this line; the fonts
    // need the application to exist.
    QApplication app(argc, argv);
    draw::installFonts();
    if (job.language.isEmpty())
        platform::installTranslations();
    else
        platform::installTranslations({job.language});
    const QPageSize paper = job.paper ? QPageSize(*job.paper) : draw::paperOf(QLocale::system());
    const std::unique_ptr<platform::ResultsStore> record =
        teacher::openClassRecordForRun(platform::settings());
    if (const QString away = fetchClass(*record); !away.isEmpty()) return complain(away, 1);
    std::vector<ChildEntry> children;
    if (const platform::StoreStatus s = record->children(children); !s.ok())
        return complain(s.error, 1);
    QString trouble;
    const std::vector<ChildEntry> wanted = childrenNamed(children, job.name, true, trouble);
    if (wanted.empty()) return complain(trouble, 2);
    // Sized beforehand so that reports[i] belongs to wanted[i]. All are gathered before any
    // output, so a record that fails halfway leaves no partial PDF.
    std::vector<teacher::ParentReport> reports(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i)
        if (const platform::StoreStatus s =
                teacher::reportOf(*record, wanted[i], QDate::currentDate(), reports[i]);
            !s.ok())
            return complain(s.error, 1);
    const QString language = platform::programLanguage();
    try {
        if (toStandardOutput(job.output)) {
            if (const QString failed = platform::writeTo(
                    Stream::Out, teacher::ReportFile::pdfOf(reports, language, paper));
                !failed.isEmpty())
                return complain(said("Cannot write to standard output: %1").arg(failed), 2);
        } else if (const QString failed =
                       teacher::ReportFile::writePdf(reports, language, job.output, paper);
                   !failed.isEmpty()) {
            return complain(failed, 2);
        }
    } catch (const platform::Failure& failure) {
        return complain(failure.message(), 1);
    }
    const QString line =
        said("%1: %n page(s)", int(reports.size()))
            .arg(toStandardOutput(job.output) ? said("standard output") : job.output);
    // When the PDF itself goes to standard output, this line goes to standard error, or it would
    // be mixed into the document.
    const Stream to = toStandardOutput(job.output) ? Stream::Err : Stream::Out;
    if (const QString failed = platform::writeTo(to, (line + '\n').toLocal8Bit());
        !failed.isEmpty())
        return complain(commandline::notWritten(args, failed).trimmed().section(": ", 1), 1);
    return 0;
}
