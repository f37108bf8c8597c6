#include "app/worksheetrun.h"

#include "app/childlookup.h"
#include "app/sheetaim.h"
#include "draw/fonts.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "teacher/classrecord.h"
#include "worksheet/sheetfile.h"

#include <QApplication>
#include <QLocale>
#include <memory>
#include <optional>

namespace {

// "-", as for most programs, and the name that means the same: the PDF goes down a pipe.
bool toStandardOutput(const QString& output) {
    return output == QLatin1String("-") || output == QLatin1String("/dev/stdout");
}

QString shownName(const QString& output) {
    return toStandardOutput(output) ? QCoreApplication::translate("commandline", "standard output")
                                    : output;
}

// Empty when the PDF was written; otherwise what went wrong.
QString writeSheet(const commandline::WorksheetJob& job, const worksheet::SheetPage& pages,
                   const worksheet::Settings& settings, const QPageSize& paper) {
    const QString title = worksheet::SheetPage::titleOf(settings);
    if (!toStandardOutput(job.output)) return worksheet::writePdf(pages, title, job.output, paper);
    const QString failed =
        platform::writeTo(platform::Stream::Out, worksheet::pdfOf(pages, title, paper));
    if (failed.isEmpty()) return {};
    return QCoreApplication::translate("commandline", "Cannot write to standard output: %1")
        .arg(failed);
}

// --for NAME: the sheet aimed at the child, read from the class record the program keeps. The
// exit status when it cannot be (2 for a name that is no child's), with what is wrong.
std::optional<int> aimAtChild(const commandline::WorksheetJob& job, worksheet::Settings& settings,
                              QString& trouble) {
    const std::unique_ptr<platform::ResultsStore> record =
        teacher::openClassRecordForRun(platform::settings());
    if (trouble = fetchClass(*record); !trouble.isEmpty()) return 1;
    std::vector<platform::ChildEntry> children;
    if (const platform::StoreStatus s = record->children(children); !s.ok()) {
        trouble = s.error;
        return 1;
    }
    const std::vector<platform::ChildEntry> named =
        childrenNamed(children, job.child, false, trouble);
    if (named.empty()) return 2;
    if (const platform::StoreStatus s =
            aimSheet(*record, named.front(), {true, job.levelGiven}, settings);
        !s.ok()) {
        trouble = s.error;
        return 1;
    }
    return std::nullopt;
}

} // namespace

int writeWorksheet(int& argc, char** argv, const QStringList& args,
                   const commandline::WorksheetJob& job) {
    using platform::Stream;
    const QString program =
        args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
    // A school's script runs with no display: the page is painted off screen, and nothing shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    draw::installFonts();
    if (job.language.isEmpty())
        platform::installTranslations();
    else
        platform::installTranslations({job.language});
    worksheet::Settings settings = job.settings;
    if (!job.seedGiven) settings.seed = worksheet::newSeed();
    if (!job.child.isEmpty()) {
        QString trouble;
        if (const std::optional<int> status = aimAtChild(job, settings, trouble)) {
            platform::writeTo(Stream::Err,
                              QStringLiteral("%1: %2\n").arg(program, trouble).toLocal8Bit());
            return *status;
        }
    }
    const QPageSize paper =
        job.paper ? QPageSize(*job.paper) : worksheet::paperOf(QLocale::system());
    try {
        const worksheet::SheetPage pages(worksheet::makeSheet(settings),
                                         platform::programLanguage());
        if (const QString failed = writeSheet(job, pages, settings, paper); !failed.isEmpty()) {
            platform::writeTo(Stream::Err, QCoreApplication::translate("commandline", "%1: %2\n")
                                               .arg(program, failed)
                                               .toLocal8Bit());
            return 2;
        }
        // Beside a PDF on standard output, the line goes where it cannot end up in the file.
        const Stream said = toStandardOutput(job.output) ? Stream::Err : Stream::Out;
        const QString line = QCoreApplication::translate("commandline", "%1: %n page(s), seed %2",
                                                         nullptr, pages.pageCount())
                                 .arg(shownName(job.output), QString::number(settings.seed));
        if (const QString failed = platform::writeTo(said, (line + '\n').toLocal8Bit());
            !failed.isEmpty()) {
            platform::writeTo(Stream::Err, commandline::notWritten(args, failed).toLocal8Bit());
            return 1;
        }
    } catch (const platform::Failure& failure) {
        platform::writeTo(Stream::Err, QCoreApplication::translate("commandline", "%1: %2\n")
                                           .arg(program, failure.message())
                                           .toLocal8Bit());
        return 1;
    }
    return 0;
}
