#include "app/startup.h"
#include "info/programicon.h"
#include "platform/fonts.h"
#include "platform/programexit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    Startup startup;
    startup.start();
    if (platform::programEnding()) return platform::programExit().status();
    return app.exec();
}
