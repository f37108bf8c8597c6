#include "platform/statusline.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace platform {
namespace {

// Long enough to be read; the line then goes away and gives its room back to the windows.
constexpr int kShownMs = 15000;

QMainWindow* mainWindow() {
    if (auto* active = qobject_cast<QMainWindow*>(QApplication::activeWindow())) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

class WindowStatusLine : public StatusLine {
  public:
    void show(const QString& text) override {
        QMainWindow* main = mainWindow();
        if (!main) {
            qWarning("%s", qPrintable(text));
            return;
        }
        // The frame has no status bar of its own: one is made when there is something to say
        // and hidden again when the notice has gone, so the windows keep their full size.
        const bool fresh = !main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        QStatusBar* bar = main->statusBar();
        if (fresh)
            QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& now) {
                if (now.isEmpty()) bar->hide();
            });
        bar->show();
        bar->showMessage(text, kShownMs);
    }
};

} // namespace

StatusLine& StatusLine::real() {
    static WindowStatusLine line;
    return line;
}

} // namespace platform
