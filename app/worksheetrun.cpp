/*
 * Makes the sheet from the job's settings, lays it out as pages and writes them as one PDF,
 * reporting on the console as it ends. The application object lives only for this call, and fonts
 * and language are put in place before the pages are made. Whatever the job leaves open, such as
 * seed, language or paper, is filled in first.
 */
#include "app/worksheetrun.h"

#include "draw/fonts.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/translations.h"
#include "worksheet/sheetfile.h"

#include <QApplication>
#include <QLocale>

int writeWorksheet(int& argc, char** argv, const QStringList& args,
                   const commandline::WorksheetJob& job) {
    using platform::Stream;
    // Only the part after the last slash is kept: "/usr/bin/horavio" gives "horavio".
    const QString program =
        args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
    // A school's script runs with no display: the page is painted off screen, and nothing shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform here, so the variable above must be set by now. It also keeps the
    // reference to argc, which must outlive the application.
    QApplication app(argc, argv);
    platform::installFonts();
    if (job.language.isEmpty())
        platform::installTranslations();
    else
        platform::installTranslations({job.language});
    worksheet::Settings settings = job.settings;
    if (!job.seedGiven) settings.seed = worksheet::newSeed();
    // The fallback follows the machine's locale, even when job.language asks for another language.
    const QPageSize paper =
        job.paper ? QPageSize(*job.paper) : worksheet::paperOf(QLocale::system());
    try {
        const worksheet::SheetPage pages(worksheet::makeSheet(settings),
                                         platform::programLanguage());
        // An empty string means the file was written; otherwise it holds the reason.
        if (const QString failed = worksheet::writePdf(
                pages, worksheet::SheetPage::titleOf(settings), job.output, paper);
            !failed.isEmpty()) {
            platform::writeTo(Stream::Err,
                              QStringLiteral("%1: %2\n").arg(program, failed).toLocal8Bit());
            return 2;
        }
        platform::writeTo(Stream::Out, QStringLiteral("%1: %2 pages, seed %3\n")
                                           .arg(job.output)
                                           .arg(pages.pageCount())
                                           .arg(settings.seed)
                                           .toLocal8Bit());
    } catch (const platform::Failure& failure) {
        platform::writeTo(Stream::Err,
                          QStringLiteral("%1: %2\n").arg(program, failure.message()).toLocal8Bit());
        return 1;
    }
    return 0;
}
