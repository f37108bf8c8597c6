// The frame window: hosts every other window and carries the main menu.
#pragma once

#include "teacher/codetries.h"

#include <QMainWindow>
#include <QPointer>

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
    void openWorksheets();
    // The Worksheets window aimed at that child of the class record (the open one, if it is).
    void openWorksheetsFor(const QString& child);
    void openTeacher();
    void openGeneralHelp();
    void openClockHelp();
    void openGuide();
    // The guide, at its part on Practice.
    void openPracticeHelp();
    void openAbout();

    // The frame fills the screen without decorations (the clock window's Full Screen), or
    // comes back maximized. Esc leaves it too.
    void setFullScreen(bool on);
    bool fullScreen() const { return presenting; }

    // The open child of that kind, or nullptr.
    template <class Window> Window* openWindow() const;

    QMdiArea* area;
    QAction *mnuHelp, *mnuGuide, *mnuStart, *mnuPractice, *mnuWorksheets, *mnuTeacher, *mnuabout,
        *mnuExit;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Placement { Maximized, Fixed };
    QMdiSubWindow* showChild(QWidget* window, Placement placement, Qt::WindowFlags flags = {});
    QWidget* findOpen(const char* className) const;
    // True when the window is open; it is left as it is, unless the welcome screen stands in
    // front of it, which it never does for long.
    bool alreadyOpen(QWidget* window);
    // A new window, set up; when its set-up fails, the failure is shown, the program ends and
    // there is no window.
    template <class Window> Window* setUpOrEnd();
    void childActivated(QMdiSubWindow* sub);
    void refreshMenus();
    void refreshCaption();
    void lowerWelcome();
    // Brings the most recently active window other than the welcome screen back to the front.
    void bringBackRecent();

    bool presenting = false;
    // Wrong teacher codes count on while the program runs, whichever view was open.
    teacher::CodeTries codeTries;
    QShortcut* leaveFullScreen;
    // Child windows other than the welcome screen, the most recently active first.
    QList<QPointer<QMdiSubWindow>> recent;
    // The active child while its close is under way.
    QPointer<QMdiSubWindow> closing;
};

template <class Window> Window* MDIForm1::openWindow() const {
    return static_cast<Window*>(findOpen(Window::staticMetaObject.className()));
}
