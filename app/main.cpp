#include "app/commandline.h"
#include "app/startup.h"
#include "info/programicon.h"
#include "platform/fonts.h"
#include "platform/heap.h"
#include "platform/programexit.h"
#include "platform/style.h"
#include "platform/translations.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

namespace {

// Prints the answer; true when the program stops here.
bool answered(const commandline::Answer& a) {
    if (!a.done) return false;
    std::fputs(a.out.toLocal8Bit().constData(), stdout);
    std::fputs(a.err.toLocal8Bit().constData(), stderr);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (const auto a = commandline::early(args); answered(a)) return a.status;

    platform::shareOneHeap();
    // The menus stay in the frame on every desktop; exporting them would also make the menu
    // bar wait on the session bus before the first window shows.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    platform::FontsAhead fontConfiguration = platform::readFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.finish();
    const platform::FontsAhead fontList = platform::listFonts();
    if (const auto a = commandline::leftover(QCoreApplication::arguments()); answered(a))
        return a.status;
    platform::installStyle();
    platform::installTranslations();
    platform::installFonts();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    Startup startup;
    startup.start();
    if (platform::programEnding()) return platform::programExit().status();
    return app.exec();
}
