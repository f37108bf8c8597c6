#include "app/classimportrun.h"
#include "app/commandline.h"
#include "app/reportrun.h"
#include "app/servercommand.h"
#include "app/startup.h"
#include "app/worksheetrun.h"
#include "draw/fonts.h"
#include "draw/style.h"
#include "info/programicon.h"
#include "platform/console.h"
#include "platform/heap.h"
#include "platform/programexit.h"
#include "platform/sound.h"
#include "platform/translations.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace {

// Prints the answer and gives the exit status: a failure, whatever the answer, when standard
// output did not take it.
int answer(const QStringList& args, const commandline::Answer& a) {
    using platform::Stream;
    if (const QString failed = platform::writeTo(Stream::Out, a.out.toLocal8Bit());
        !failed.isEmpty()) {
        platform::writeTo(Stream::Err, commandline::notWritten(args, failed).toLocal8Bit());
        return 1;
    }
    platform::writeTo(Stream::Err, a.err.toLocal8Bit());
    return a.status;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::holdClosedStreams();
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    commandline::Answer a;
    {
        // The answers and the usage errors in the user's language, before any toolkit that
        // would need a display; Qt's own options stay in argv for the application that runs.
        int reading = 1;
        char* name[] = {argv[0], nullptr};
        const QCoreApplication reader(reading, name);
        platform::installTranslations();
        if (isServerCommand(args)) return runServerCommand(args);
        a = commandline::read(args);
        if (a.done) return answer(args, a);
    }
    if (a.worksheet) return writeWorksheet(argc, argv, args, *a.worksheet);
    if (a.importClass) return importClassList(argc, argv, args, *a.importClass);
    if (a.report) return writeReports(argc, argv, args, *a.report);

    platform::shareOneHeap();
    // The menus stay in the frame on every desktop; exporting them would also make the menu
    // bar wait on the session bus before the first window shows.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    draw::FontsAhead fontConfiguration = draw::readFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.finish();
    const draw::FontsAhead fontList = draw::listFonts();
    draw::installStyle();
    platform::installTranslations();
    draw::installFonts();
    platform::holdBackAudioBackendNoise();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    Startup startup;
    startup.start();
    if (platform::programEnding()) return platform::programExit().status();
    return app.exec();
}
