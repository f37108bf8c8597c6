// The frame window: hosts every other window and carries the main menu.
#pragma once

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QShortcut;
class frmDial;
class frmWelcome;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    MDIForm1();
    ~MDIForm1() override;

    // Sets the application title and opens the welcome screen.
    void setUp();

    // Each opens its window unless it is open already, in which case nothing happens.
    void openWelcome();
    void openDial();
    void openPractice();
    void openGeneralHelp();
    void openClockHelp();
    void openGuide();
    void openAbout();

    // The frame fills the screen without decorations (the clock window's Full Screen), or
    // comes back maximized. Esc leaves it too.
    void setFullScreen(bool on);
    bool fullScreen() const { return presenting; }

    // The open child of that kind, or nullptr.
    template <class Window> Window* openWindow() const;

    QMdiArea* area;
    QAction *mnuHelp, *mnuGuide, *mnuStart, *mnuPractice, *mnuabout, *mnuExit;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Placement { Maximized, Fixed };
    QMdiSubWindow* showChild(QWidget* window, Placement placement, Qt::WindowFlags flags = {});
    QWidget* findOpen(const char* className) const;
    // A new window, set up; when its set-up fails, the failure is shown, the program ends and
    // there is no window.
    template <class Window> Window* setUpOrEnd();
    void refreshMenus();
    void keepWelcomeBehind();

    bool presenting = false;
    QShortcut* leaveFullScreen;
};

template <class Window> Window* MDIForm1::openWindow() const {
    return static_cast<Window*>(findOpen(Window::staticMetaObject.className()));
}
