/*
 * Hosts the program's windows as children of one MDI area and keeps menu, caption, focus and
 * stacking in step with the child in front. An open method looks for a child of its class, and if
 * there is none makes one, sets it up and hands it to showChild(), which adds it to the area and
 * watches it. Each activation then comes through childActivated(), which keeps the list of recent
 * windows and refreshes the menus. The event filter notes the active child's close, so that the
 * window last used comes back rather than the area's own choice. The welcome screen is kept at the
 * bottom and out of that list.
 */
#include "app/mdiform1.h"

#include "app/frmwelcome.h"
#include "app/sheetaim.h"
#include "clock/frmdial.h"
#include "draw/colours.h"
#include "draw/controls.h"
#include "info/frmabout.h"
#include "info/frmguide.h"
#include "info/frmhelp.h"
#include "info/frmhelp1.h"
#include "platform/failure.h"
#include "platform/messages.h"
#include "platform/programexit.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "practice/frmpractice.h"
#include "teacher/frmteacher.h"
#include "worksheet/frmworksheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

using namespace platform;
using namespace draw;

MDIForm1::MDIForm1() {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Horavio"));
    area = new QMdiArea(this);
    area->setObjectName(QStringLiteral("area"));
    area->setBackground(toQColor(colour::AppWorkspace));
    // By default the area maximizes the next child activated after a maximized one; the About box
    // has to keep its own size.
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(area);

    // The captions reach tr() through a variable, where the translation tools cannot see them;
    // QT_TR_NOOP at each call marks the literal for them.
    const auto item = [this](const char* name, const char* caption) {
        auto* action = new QAction(tr(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuHelp = item("mnuHelp", QT_TR_NOOP("Help"));
    mnuGuide = item("mnuGuide", QT_TR_NOOP("Guide"));
    mnuStart = item("mnuStart", QT_TR_NOOP("Start"));
    mnuPractice = item("mnuPractice", QT_TR_NOOP("Practice"));
    mnuWorksheets = item("mnuWorksheets", QT_TR_NOOP("Worksheets"));
    mnuTeacher = item("mnuTeacher", QT_TR_NOOP("Teacher"));
    mnuabout = item("mnuabout", QT_TR_NOOP("About"));
    mnuExit = item("mnuExit", QT_TR_NOOP("Exit"));
    connect(mnuHelp, &QAction::triggered, this, &MDIForm1::openGeneralHelp);
    connect(mnuGuide, &QAction::triggered, this, &MDIForm1::openGuide);
    connect(mnuStart, &QAction::triggered, this, &MDIForm1::openDial);
    connect(mnuPractice, &QAction::triggered, this, &MDIForm1::openPractice);
    connect(mnuWorksheets, &QAction::triggered, this, &MDIForm1::openWorksheets);
    connect(mnuTeacher, &QAction::triggered, this, &MDIForm1::openTeacher);
    connect(mnuabout, &QAction::triggered, this, &MDIForm1::openAbout);
    connect(mnuExit, &QAction::triggered, this, [] { endProgram(0); });
    connect(area, &QMdiArea::subWindowActivated, this, &MDIForm1::childActivated);
    refreshMenus();

    leaveFullScreen = new QShortcut(Qt::Key_Escape, this);
    // Esc belongs to the frame only while it fills the screen; at other times the key goes on to
    // the child windows.
    leaveFullScreen->setEnabled(false);
    connect(leaveFullScreen, &QShortcut::activated, this, [this] { setFullScreen(false); });
}

// The early return makes a repeated request harmless. The clock window is told last, once the
// frame has changed; one opened later learns the state from joinFullScreen() in openDial().
void MDIForm1::setFullScreen(bool on) {
    if (on == presenting) return;
    presenting = on;
    leaveFullScreen->setEnabled(on);
    if (on) {
        showFullScreen();
    } else {
        // Without a window manager showMaximized() alone leaves the full-screen size.
        if (const QScreen* s = screen()) setGeometry(s->availableGeometry());
        showMaximized();
    }
    if (auto* dial = openWindow<frmDial>()) dial->frameFullScreen(on);
}

MDIForm1::~MDIForm1() {
    // Tearing down the children activates and deactivates them; the menu bar is going too.
    disconnect(area, nullptr, this, nullptr);
}

void MDIForm1::setUp() {
    setApplicationTitle(QStringLiteral("Horavio"));
    openWelcome();
}

// The class name has to match exactly, so a subclass would not be found under its base.
// openWindow() relies on this for its static_cast.
QWidget* MDIForm1::findOpen(const char* className) const {
    for (QMdiSubWindow* sub : area->subWindowList()) {
        QWidget* w = sub->widget();
        if (w && qstrcmp(w->metaObject()->className(), className) == 0) return w;
    }
    return nullptr;
}

QMdiSubWindow* MDIForm1::showChild(QWidget* window, Placement placement, Qt::WindowFlags flags) {
    QMdiSubWindow* sub = area->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(this);
    // Queued, so that the menus are refreshed from the event loop after the destruction is over,
    // not while the child is half torn down.
    connect(sub, &QObject::destroyed, this, &MDIForm1::refreshMenus, Qt::QueuedConnection);
    if (placement == Placement::Maximized) {
        // Restore gives the window its laid-out size, not a bare title bar.
        sub->resize(sub->sizeHint());
        sub->showMaximized();
    } else
        sub->show();
    // Activation leads to childActivated(), which puts the child at the head of the recent list
    // unless it is the welcome screen.
    area->setActiveSubWindow(sub);
    refreshMenus();
    // Whichever way the window was opened, the keyboard starts at its first control.
    if (QWidget* first = firstInKeyboardOrder(window)) focusByKeyboard(first);
    return sub;
}

bool MDIForm1::alreadyOpen(QWidget* window) {
    if (!window) return false;
    // Only a welcome screen in front gives way to the window. If another child is in front, the
    // order stays as it is, and a caller that needs the window in front must activate it itself,
    // as openWorksheetsFor() does.
    QMdiSubWindow* front = area->currentSubWindow();
    if (front && qobject_cast<frmWelcome*>(front->widget()))
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    return true;
}

void MDIForm1::openWelcome() {
    if (openWindow<frmWelcome>()) return;
    auto* welcome = new frmWelcome;
    welcome->setUp();
    showChild(welcome, Placement::Maximized,
              Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // showChild() has just activated the welcome screen. It goes to the bottom and the last used
    // window becomes active again; with no other window open, the welcome screen stays active.
    lowerWelcome();
    bringBackRecent();
}

void MDIForm1::lowerWelcome() {
    for (QMdiSubWindow* sub : area->subWindowList())
        if (qobject_cast<frmWelcome*>(sub->widget())) sub->lower();
}

void MDIForm1::bringBackRecent() {
    const QList<QMdiSubWindow*> open = area->subWindowList();
    // Windows that have left the area are dropped first, and so are pointers that became null with
    // their window, since the open list holds no null. What is then at the front can be activated.
    recent.removeIf([&open](const QPointer<QMdiSubWindow>& sub) { return !open.contains(sub); });
    if (!recent.isEmpty()) area->setActiveSubWindow(recent.front());
}

void MDIForm1::childActivated(QMdiSubWindow* sub) {
    // While the active child closes, the area activates its neighbour in creation order, often
    // the welcome screen; that choice is replaced once the close is done.
    const bool areaChoice = closing && !area->subWindowList().contains(closing);
    if (sub && !areaChoice && !qobject_cast<frmWelcome*>(sub->widget())) {
        // Removing before prepending keeps each window in the list once: with A, B, C in it,
        // activating C gives C, A, B.
        recent.removeAll(sub);
        recent.prepend(sub);
        lowerWelcome();
    }
    // A window the children use (Practice, the clock) in front locks the teacher's view, so that a
    // child who closes it never lands in the class. Practice takes up what the view changed.
    QWidget* front = sub ? sub->widget() : nullptr;
    if (qobject_cast<frmPractice*>(front) || qobject_cast<frmDial*>(front)) {
        if (auto* view = openWindow<frmTeacher>()) view->lock();
    }
    if (auto* practice = qobject_cast<frmPractice*>(front)) practice->catchUp();
    // Children may have practised while the teacher's view stood behind.
    if (auto* view = sub ? qobject_cast<frmTeacher*>(sub->widget()) : nullptr) view->catchUp();
    refreshMenus();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    // A Close event is seen here before the child has decided on it. If the child refuses, it
    // stays in the area's list, so childActivated() does not take the next activation for the
    // area's choice. A child closed from behind clears the pointer, because the front window does
    // not change. The event is always passed on to the base class.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) {
        if (event->type() == QEvent::Close) {
            closing = sub == area->currentSubWindow() ? sub : nullptr;
        } else if (event->type() == QEvent::Hide && sub == closing) {
            // Hidden after its close was accepted: the window that was behind it comes back.
            closing = nullptr;
            if (!area->subWindowList().contains(sub)) bringBackRecent();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The new window has no parent yet, so it is deleted here when setUp() throws. Only Failure is
// caught; callers must test for null and leave without calling showChild().
template <class Window> Window* MDIForm1::setUpOrEnd() {
    auto* window = new Window;
    try {
        window->setUp();
    } catch (const Failure& failure) {
        delete window;
        messageBox(failure.message());
        endProgram(1);
        return nullptr;
    }
    return window;
}

void MDIForm1::openDial() {
    if (alreadyOpen(openWindow<frmDial>())) return;
    auto* dial = setUpOrEnd<frmDial>();
    if (!dial) return;
    connect(dial, &frmDial::helpRequested, this, &MDIForm1::openClockHelp);
    connect(dial, &frmDial::guideRequested, this, &MDIForm1::openGuide);
    connect(dial, &frmDial::fullScreenWanted, this, &MDIForm1::setFullScreen);
    // Before the window is shown, so that a clock opened while the frame is full screen starts in
    // that state.
    dial->joinFullScreen(presenting);
    showChild(dial, Placement::Maximized);
}

void MDIForm1::openPractice() {
    if (alreadyOpen(openWindow<frmPractice>())) return;
    auto* practice = setUpOrEnd<frmPractice>();
    if (!practice) return;
    // The clock window's help describes buttons Practice has not got; the guide tells Practice.
    connect(practice, &frmPractice::helpRequested, this, &MDIForm1::openPracticeHelp);
    connect(practice, &frmPractice::guideRequested, this, &MDIForm1::openGuide);
    showChild(practice, Placement::Maximized);
}

void MDIForm1::openWorksheets() {
    if (alreadyOpen(openWindow<frmWorksheet>())) return;
    auto* sheets = setUpOrEnd<frmWorksheet>();
    if (!sheets) return;
    showChild(sheets, Placement::Maximized);
}

void MDIForm1::openWorksheetsFor(const QString& child) {
    std::vector<platform::ChildEntry> children;
    platform::StoreStatus s = platform::resultsStore().children(children);
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&child](const platform::ChildEntry& c) { return c.id == child; });
    // A child no longer in the record is passed over in silence. The order of the tests matters:
    // the iterator is dereferenced only when the list was read and the child found, while a failed
    // read skips aimSheet() and reaches the message below.
    if (s.ok() && it == children.end()) return;
    worksheet::Settings aimed;
    if (s.ok()) s = aimSheet(platform::resultsStore(), *it, {}, aimed);
    if (!s.ok()) {
        messageBox(s.error);
        return;
    }
    openWorksheets();
    // Looked up again because openWorksheets() returns nothing and may have failed. The settings
    // were worked out before it ran, so trouble with the record opens no window.
    if (auto* sheets = openWindow<frmWorksheet>()) {
        sheets->aimAt(aimed);
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sheets->parentWidget()));
    }
}

// Asks for the teacher code every time it opens: closing it locks it again.
void MDIForm1::openTeacher() {
    if (alreadyOpen(openWindow<frmTeacher>())) return;
    auto* teacher = new frmTeacher(codeTries);
    connect(teacher, &frmTeacher::worksheetWanted, this, &MDIForm1::openWorksheetsFor);
    teacher->setUp();
    showChild(teacher, Placement::Maximized);
}

void MDIForm1::openGeneralHelp() {
    if (alreadyOpen(openWindow<frmhelp>())) return;
    auto* help = new frmhelp;
    help->setUp();
    showChild(help, Placement::Maximized);
}

void MDIForm1::openClockHelp() {
    if (alreadyOpen(openWindow<frmHelp1>())) return;
    auto* help = new frmHelp1;
    help->setUp();
    showChild(help, Placement::Maximized);
}

void MDIForm1::openGuide() {
    // An open guide stays where it stands, even behind other windows; openPracticeHelp() brings it
    // forward itself before turning to its part.
    if (openWindow<frmGuide>()) return;
    auto* guide = new frmGuide;
    guide->setUp();
    showChild(guide, Placement::Maximized);
}

void MDIForm1::openPracticeHelp() {
    openGuide();
    auto* guide = openWindow<frmGuide>();
    if (!guide) return;
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(guide->parentWidget()));
    guide->showPart(frmGuide::Part::Practice);
}

void MDIForm1::openAbout() {
    if (openWindow<frmAbout>()) return;
    auto* about = new frmAbout;
    // The About box takes the welcome screen's place while it is open.
    if (auto* welcome = openWindow<frmWelcome>()) welcome->closeByProgram();
    about->setUp();
    connect(about, &frmAbout::welcomeWanted, this, &MDIForm1::openWelcome);
    // A dialog border: title only, no control box (the fixed-size hint would bring one back).
    QMdiSubWindow* sub = showChild(about, Placement::Fixed,
                                   Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->adjustSize();
    // After showChild(), which has already given the focus to the first control in keyboard order.
    about->cmdOK->setFocus();
}

void MDIForm1::refreshCaption() {
    QString caption = QStringLiteral("Horavio");
    if (QMdiSubWindow* sub = area->currentSubWindow(); sub && sub->isMaximized() && sub->widget()) {
        // A maximized child without window buttons (the welcome screen) coming in front leaves
        // the buttons of the one before it in the menu bar, and that one goes on naming itself
        // in the frame's caption.
        const auto keepOwn = [this](Qt::Corner corner, QWidget* own) {
            QWidget* shown = menuBar()->cornerWidget(corner);
            if (!shown || shown == own) return;
            shown->hide();
            menuBar()->setCornerWidget(nullptr, corner);
        };
        keepOwn(Qt::TopLeftCorner, sub->maximizedSystemMenuIconWidget());
        keepOwn(Qt::TopRightCorner, sub->maximizedButtonsWidget());
        // With the welcome screen maximized this gives "Horavio - [Welcome]" in English. Both
        // values go in with one arg() call, so a percent sign in a window title is not taken for a
        // place marker.
        caption = QStringLiteral("%1 - [%2]").arg(caption, sub->widget()->windowTitle());
    }
    if (windowTitle() != caption) setWindowTitle(caption);
}

void MDIForm1::refreshMenus() {
    refreshCaption();
    QList<QAction*> wanted{mnuHelp,       mnuGuide,   mnuStart, mnuPractice,
                           mnuWorksheets, mnuTeacher, mnuabout, mnuExit};
    // A child with actions of its own replaces the main menu; one without, or no child at all,
    // brings the frame's menu back. Removing an action from the bar does not delete it, so the
    // same ones can return later.
    if (QMdiSubWindow* sub = area->currentSubWindow();
        sub && sub->widget() && !sub->widget()->actions().isEmpty())
        wanted = sub->widget()->actions();
    // Nothing is rebuilt when the same actions already stand in the same order, which spares the
    // menu bar needless changes on the many calls from activations.
    if (menuBar()->actions() == wanted) return;
    for (QAction* action : menuBar()->actions())
        menuBar()->removeAction(action);
    menuBar()->addActions(wanted);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // The children get their close events first. The welcome screen refuses its own, but the frame
    // accepts regardless and the program ends with status 0.
    area->closeAllSubWindows();
    event->accept();
    endProgram(0);
}
