// Starts the program as installed, from its bin folder, far enough to show what it found: the
// terms or the frame, its menu in the user's language, any message it would show. With
// --accept it accepts the terms. Messages print instead of blocking; nothing ends the process.
#include "app/frmagree.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "draw/fonts.h"
#include "platform/messages.h"
#include "platform/programexit.h"
#include "platform/translations.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

namespace {

struct PrintedMessages : platform::Messages {
    void show(const QString& text) override {
        std::printf("message: %s\n", qPrintable(text.section('\n', 0, 0)));
    }
    bool ask(const QString& question) override {
        std::printf("question: %s\n", qPrintable(question.section('\n', 0, 0)));
        return false;
    }
};

struct NoExit : platform::ProgramExit {
    int code = -1;
    void end(int status) override {
        if (code < 0) code = status;
    }
    bool ending() const override { return code >= 0; }
    int status() const override { return code; }
};

void report(Startup& startup) {
    if (startup.agree()->isVisible()) std::printf("terms\n");
    if (startup.frame()) std::printf("frame: %s\n", qPrintable(startup.frame()->mnuHelp->text()));
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installTranslations();
    draw::installFonts();
    PrintedMessages messages;
    NoExit exit;
    platform::ScopedSeam<platform::Messages> m(messages);
    platform::ScopedSeam<platform::ProgramExit> e(exit);

    Startup startup;
    startup.start();
    report(startup);
    if (argc > 1 && QByteArray(argv[1]) == "--accept" && startup.agree()->isVisible()) {
        startup.agree()->Option1->click();
        startup.agree()->Command1->click();
        std::printf("accepted\n");
        report(startup);
    }
    if (exit.ending()) std::printf("exit: %d\n", exit.status());
    return 0;
}
