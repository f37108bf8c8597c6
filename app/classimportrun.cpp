/*
 * Adds the children of a class list file to the class record in a single run that needs no window.
 * The record is opened and fetched from the server, the file is judged against the children then
 * held, the accepted rows are added, the outcome is printed, and the record is sent back to the
 * server. The order matters: judging needs the fetched class, and a stop before the adding adds
 * nobody from the list.
 */
#include "app/classimportrun.h"

#include "app/childlookup.h"
#include "app/commandline.h"
#include "platform/console.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "teacher/classimport.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"

#include <QCoreApplication>

namespace {

// The default of -1 leaves a %n in the text alone; a count from 0 up replaces it and picks the
// plural form.
QString said(const char* text, int n = -1) {
    return QCoreApplication::translate("commandline", text, nullptr, n);
}

} // namespace

int importClassList(int& argc, char** argv, const QStringList& args, const QString& path) {
    using platform::Stream;
    const QString program =
        args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
    // Hands `status` back so that an error can be reported and the run ended in one return
    // statement.
    const auto complain = [&program](const QString& what, int status) {
        platform::writeTo(Stream::Err, QCoreApplication::translate("commandline", "%1: %2\n")
                                           .arg(program, what)
                                           .toLocal8Bit());
        return status;
    };
    QCoreApplication app(argc, argv);
    platform::installTranslations();
    const std::unique_ptr<platform::ResultsStore> record =
        teacher::openClassRecordForRun(platform::settings());
    // Judged against the class as the server holds it: another computer may have added it.
    if (const QString away = fetchClass(*record); !away.isEmpty())
        return complain(away + QLatin1Char('\n') + said("Nothing was added."), 1);
    std::vector<platform::ChildEntry> children;
    if (const platform::StoreStatus s = record->children(children); !s.ok())
        return complain(s.error, 1);
    const teacher::ClassImport judged = teacher::ClassImport::ofFile(path, children);
    if (!judged.trouble.isEmpty())
        return complain(judged.trouble + QLatin1Char('\n') + said("Nothing was added."), 2);
    int added = 0;
    // A class the list makes asks the teacher for a code, as an empty one does.
    platform::StoreStatus status;
    // Not done for a list that adds nobody. If it fails, addTo() below is not called and `added`
    // stays 0.
    if (judged.adding() > 0)
        status = teacher::CodeKeeper(platform::settings(), *record).markIfNew();
    if (status.ok()) status = judged.addTo(*record, &added);
    QStringList lines{said("%n child(ren) added to the class.", added)};
    if (judged.skipping() > 0) {
        lines << said("%n line(s) skipped:", judged.skipping());
        for (const teacher::ClassImport::Row& row : judged.rows)
            if (row.skip != teacher::ClassImport::Skip::None)
                lines << QStringLiteral("  ") + teacher::ClassImport::skippedLine(row);
    }
    // notWritten() already starts with the program's name, as in "horavio: the answer...", and
    // complain() puts it there again, so the part up to the first ": " is cut off.
    if (const QString failed =
            platform::writeTo(Stream::Out, (lines.join(QLatin1Char('\n')) + '\n').toLocal8Bit());
        !failed.isEmpty())
        return complain(commandline::notWritten(args, failed).trimmed().section(": ", 1), 1);
    // Looked at only after the summary is printed, so that the count is shown even when the adding
    // failed.
    if (!status.ok()) return complain(status.error, 1);
    // A school's server gets them now, so that the class's other computers have them.
    if (record->serverState().set)
        if (const platform::StoreStatus sent = record->sync(); !sent.ok())
            complain(said("The children are kept on this computer and go to the school's server "
                          "once it can be reached: %1")
                         .arg(sent.error),
                     0);
    // A failed sync above is reported but does not change the exit status, since the children are
    // already in this computer's record.
    return 0;
}
