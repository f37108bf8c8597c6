#include "app/mdiform1.h"
#include "platform/fonts.h"
#include "platform/programexit.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installFontSubstitutes();

    MDIForm1 frame;
    frame.setUp();
    // Without a window manager showMaximized() alone leaves the default size.
    if (const QScreen* screen = frame.screen()) frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    if (platform::programEnding()) return platform::programExit().status();
    return app.exec();
}
