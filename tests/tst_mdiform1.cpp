/*
 * Drives the program's main frame as a user would, through its menu actions, buttons, keys and
 * close boxes, and checks which child window is in front, what the menu bar and caption show, and
 * where the keyboard focus is. Every test runs on a new frame over a new set of fakes, which
 * record exit codes and messages and supply the settings, the class results and a folder of data
 * files. A test usually triggers a menu action, fetches the resulting window by its type, acts on
 * it, lets pending events run with settle() or a QTRY macro, and then compares.
 */
#include "app/frmwelcome.h"
#include "app/mdiform1.h"
#include "clock/frmdial.h"
#include "draw/style.h"
#include "fakes.h"
#include "info/frmguide.h"
#include "info/frmhelp1.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teacher/frmteacher.h"
#include "teacher/teachercode.h"
#include "worksheet/frmworksheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <memory>

namespace {

// Reads the menu bar as it stands at the moment of the call, so take it again after each change of
// window. Captions come back raw, with any ampersand that marks the keyboard letter, as in "&More
// Exercises".
QStringList menuCaptions(MDIForm1& frame) {
    QStringList out;
    for (QAction* a : frame.menuBar()->actions())
        out << a->text();
    return out;
}

// The menu bar expected while the welcome screen is in front. It is compared as a whole list, so a
// caption out of order fails as surely as one left out.
const QStringList kFrameMenu{"Help",       "Guide",   "Start", "Practice",
                             "Worksheets", "Teacher", "About", "Exit"};

// QMdiArea wraps each window in a QMdiSubWindow, which becomes its parent. Closing, restoring and
// stacking are done on that wrapper, so the tests need it as well as the window; the cast gives
// null if the parent is anything else.
QMdiSubWindow* subOf(QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// Lists the actions a window carries itself. Tests compare this with menuCaptions() to show that
// the frame's menu bar has taken over the menus of the window in front.
QStringList actionTexts(QWidget* window) {
    QStringList out;
    for (QAction* a : window->actions())
        out << a->text();
    return out;
}

} // namespace

// Holds the fakes and the frame for one test at a time. Data rows count as separate tests, so
// init() and cleanup() run around each row and no row sees windows or settings left by another.
class tst_mdiform1 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startShowsWelcome();
    void welcomeCannotBeClosedByTheUser();
    void startOpensClockWithItsMenu();
    void startTwiceOpensOnceAndKeepsState();
    void closingClockShowsWelcomeAndFrameMenu();
    void reopenedClockIsFresh();
    void closingHelpBringsBackTheWindowBehind_data();
    void closingHelpBringsBackTheWindowBehind();
    void startWithClockOpenBehind_data();
    void startWithClockOpenBehind();
    void openedWindowStartsAtFirstControl_data();
    void openedWindowStartsAtFirstControl();
    void exitEndsProgram();
    void closingFrameEndsProgram();
    void badNumbersFileEndsProgram();
    void restoreGivesLaidOutSize_data();
    void restoreGivesLaidOutSize();
    void childWindowLocksTheTeachersView_data();
    void childWindowLocksTheTeachersView();
    void practiceTakesUpTheTeachersChanges();
    void practicesMoreExercisesInTheMenuBar();
    void wrongCodesCountedAcrossViews();
    void worksheetFromTheChildsPage();
    void styleIconsAreTheDesktopStyles_data();
    void styleIconsAreTheDesktopStyles();

  private:
    // Declared before the frame on purpose: members are destroyed in reverse order, so the frame
    // goes first here too, as it does in cleanup().
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<MDIForm1> frame;
};

// Runs once, before the first test. styleIconsAreTheDesktopStyles() relies on it, since it expects
// the application's style to be a QProxyStyle.
void tst_mdiform1::initTestCase() {
    // The frame is tested in the style the program runs with.
    draw::installStyle();
}

// The fakes must exist before the frame is built, and setUp() comes before show().
void tst_mdiform1::init() {
    world = std::make_unique<FakeWorld>();
    frame = std::make_unique<MDIForm1>();
    frame->setUp();
    frame->show();
    // Focus and activation mean little until the window is on screen. If it is not exposed in
    // time, this check fails and the test itself is not run.
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
}

// Takes things down in the reverse of init(). The events left by the frame's destruction are run
// by settle() while the fakes are still there; resetting the world first would leave that late
// work without them.
void tst_mdiform1::cleanup() {
    frame.reset();
    settle();
    world.reset();
}

void tst_mdiform1::startShowsWelcome() {
    // A maximized child adds its caption in brackets, as frame windows do.
    QVERIFY2(frame->windowTitle().startsWith(QStringLiteral("Horavio")),
             qPrintable(frame->windowTitle()));
    QCOMPARE(platform::applicationTitle(), QStringLiteral("Horavio"));
    auto* welcome = frame->openWindow<frmWelcome>();
    QVERIFY(welcome);
    QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(welcome->Label3->text(), QStringLiteral("Horavio"));
    QCOMPARE(welcome->Label5->text(), QStringLiteral("Version 2.0.0"));
    QVERIFY(!welcome->Label4->text().isEmpty());
    QVERIFY(!welcome->Label1->text().isEmpty());
    QVERIFY(welcome->parentWidget()->isMaximized());
    QCOMPARE(menuCaptions(*frame), kFrameMenu);
}

// Checks both ways out: the title bar offers no close or minimize button, and a direct close() is
// refused. The window is looked up again only after settle(), because a close that had been
// accepted might take effect only once events run.
void tst_mdiform1::welcomeCannotBeClosedByTheUser() {
    auto* welcome = frame->openWindow<frmWelcome>();
    auto* sub = qobject_cast<QMdiSubWindow*>(welcome->parentWidget());
    QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
    sub->close();
    settle();
    QCOMPARE(frame->openWindow<frmWelcome>(), welcome);
}

// The clock's own menu replaces the frame's: "View" appears, while captions such as "Practice" and
// "Teacher" go.
void tst_mdiform1::startOpensClockWithItsMenu() {
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    QVERIFY(dial);
    QVERIFY(dial->parentWidget()->isMaximized());
    QCOMPARE(frame->area->activeSubWindow()->widget(), dial);
    QCOMPARE(menuCaptions(*frame), (QStringList{"Help", "Guide", "View", "Exit"}));
    QCOMPARE(dial->Text4->text(), QStringLiteral("12"));
    // The welcome screen stays open behind it.
    QVERIFY(frame->openWindow<frmWelcome>());
}

// Leaves two marks on the clock, an hour of 5 and a line end at 1234, then triggers Start again.
// The same pointer with both marks intact shows that the window was neither replaced nor reset.
void tst_mdiform1::startTwiceOpensOnceAndKeepsState() {
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    dial->Text4->setText(QStringLiteral("5"));
    dial->Line5.X2 = 1234;
    frame->mnuStart->trigger();
    QCOMPARE(frame->openWindow<frmDial>(), dial);
    // Two windows: the welcome screen and the one clock.
    QCOMPARE(frame->area->subWindowList().size(), 2);
    QCOMPARE(dial->Text4->text(), QStringLiteral("5"));
    QCOMPARE(dial->Line5.X2, 1234.0f);
}

void tst_mdiform1::closingClockShowsWelcomeAndFrameMenu() {
    frame->mnuStart->trigger();
    // A QPointer turns null when its object is deleted, so the check below proves that the clock
    // was destroyed and not merely hidden.
    QPointer<frmDial> dial = frame->openWindow<frmDial>();
    dial->mnuExit->trigger();
    settle();
    QVERIFY(dial.isNull());
    QVERIFY(!frame->openWindow<frmDial>());
    QCOMPARE(frame->area->currentSubWindow()->widget(), frame->openWindow<frmWelcome>());
    QCOMPARE(menuCaptions(*frame), kFrameMenu);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Horavio - [Welcome]"));
    // Exit in the clock's menu closes that window only; unlike the frame's Exit, it must not end
    // the program.
    QVERIFY(world->exit.calls.empty());
}

// Sets the clock to 7:45:30, closes it and opens it again. The new window must read 12:00:00, so
// nothing is carried over from the closed one.
void tst_mdiform1::reopenedClockIsFresh() {
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    dial->Text4->setText(QStringLiteral("7"));
    dial->Text1->setText(QStringLiteral("45"));
    dial->Text2->setText(QStringLiteral("30"));
    qobject_cast<QMdiSubWindow*>(dial->parentWidget())->close(); // the close box
    settle();
    frame->mnuStart->trigger();
    dial = frame->openWindow<frmDial>();
    QCOMPARE(dial->Text4->text(), QStringLiteral("12"));
    QCOMPARE(dial->Text1->text(), QStringLiteral("00"));
    QCOMPARE(dial->Text2->text(), QStringLiteral("00"));
    QCOMPARE(dial->Line5.Y2, 1900.0f);
}

void tst_mdiform1::closingHelpBringsBackTheWindowBehind_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("closeBox"); // the help page's close box, or its Exit
    QTest::newRow("clock window, help's Exit") << "frmDial" << false;
    QTest::newRow("clock window, help's close box") << "frmDial" << true;
    QTest::newRow("Practice, help's Exit") << "frmPractice" << false;
    QTest::newRow("Practice, help's close box") << "frmPractice" << true;
}

// The help page closes: the window it was opened from comes back in front, with its menus,
// caption and keyboard focus; the welcome screen stays at the back.
void tst_mdiform1::closingHelpBringsBackTheWindowBehind() {
    QFETCH(QString, window);
    QFETCH(bool, closeBox);
    (window == "frmDial" ? frame->mnuStart : frame->mnuPractice)->trigger();
    // Remembered before help opens, because help then becomes the current window and this one is
    // what must come back.
    QWidget* behind = frame->area->currentSubWindow()->widget();
    QCOMPARE(behind->objectName(), window);
    // The window's type differs from row to row, so its action is found by object name. The same
    // is done for the help page's Exit below.
    behind->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
    // Practice's help is the guide's part on Practice.
    QWidget* help = window == "frmDial" ? static_cast<QWidget*>(frame->openWindow<frmHelp1>())
                                        : frame->openWindow<frmGuide>();
    QVERIFY(help);
    QCOMPARE(frame->area->currentSubWindow(), subOf(help));
    if (closeBox)
        subOf(help)->close();
    else
        help->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    settle();

    // Both kinds of help page are checked whatever the row, so a help page of the wrong kind left
    // open would also fail.
    QVERIFY(!frame->openWindow<frmHelp1>() && !frame->openWindow<frmGuide>());
    QCOMPARE(frame->area->activeSubWindow(), subOf(behind));
    // Stacking order runs from the bottom window to the top one, so last() is the window in front
    // and first() the one at the very back.
    const auto stacking = frame->area->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stacking.last(), subOf(behind));
    QCOMPARE(stacking.first()->widget(), frame->openWindow<frmWelcome>());
    QCOMPARE(menuCaptions(*frame), actionTexts(behind));
    QCOMPARE(frame->windowTitle(), QStringLiteral("Horavio - [%1]").arg(behind->windowTitle()));
    QVERIFY(behind->isAncestorOf(QApplication::focusWidget()));
}

void tst_mdiform1::startWithClockOpenBehind_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("clockComesForward");
    QTest::newRow("behind the welcome screen (Ctrl+Tab)") << "frmWelcome" << true;
    QTest::newRow("behind its help page") << "frmHelp1" << false;
}

// The welcome screen never hides an open window; a real window in front stays there.
void tst_mdiform1::startWithClockOpenBehind() {
    QFETCH(QString, front);
    QFETCH(bool, clockComesForward);
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    dial->Text4->setText(QStringLiteral("5"));
    // With just the welcome screen and the clock open, one Ctrl+Tab moves from the clock to the
    // welcome screen. The key goes to the focused widget, as a real key press would.
    if (front == "frmWelcome")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    else
        dial->mnuHelp->trigger();
    settle();
    // Kept so that, in the help row, the test can tell that the second Start left the very same
    // window in front.
    QMdiSubWindow* before = frame->area->currentSubWindow();
    QCOMPARE(before->widget()->objectName(), front);
    QCOMPARE(frame->area->subWindowList(QMdiArea::StackingOrder).last(), before);
    // The caption names the window in front, whichever it is.
    QCOMPARE(frame->windowTitle(),
             QStringLiteral("Horavio - [%1]").arg(before->widget()->windowTitle()));

    frame->mnuStart->trigger();
    // In the welcome row the clock must come forward; in the help row the window that was in front
    // must stay there.
    QMdiSubWindow* now = clockComesForward ? subOf(dial) : before;
    QCOMPARE(frame->area->currentSubWindow(), now);
    QCOMPARE(frame->area->subWindowList(QMdiArea::StackingOrder).last(), now);
    QCOMPARE(menuCaptions(*frame), actionTexts(now->widget()));
    QCOMPARE(frame->windowTitle(),
             QStringLiteral("Horavio - [%1]").arg(now->widget()->windowTitle()));
    // In both rows Start has to find the existing clock, with its hour still 5, instead of opening
    // another.
    QCOMPARE(frame->openWindow<frmDial>(), dial);
    QCOMPARE(dial->Text4->text(), QStringLiteral("5"));
}

void tst_mdiform1::openedWindowStartsAtFirstControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("first");
    QTest::newRow("clock window: SetTime") << "frmDial"
                                           << "SetTime";
    QTest::newRow("Practice: who is practising, the first name") << "frmPractice"
                                                                 << "cmdGuest";
}

// Opened from the frame's menu, a window has the first control of its keyboard order focused,
// with the focus ring showing, and Space presses that control.
void tst_mdiform1::openedWindowStartsAtFirstControl() {
    QFETCH(QString, window);
    QFETCH(QString, first);
    (window == "frmDial" ? frame->mnuStart : frame->mnuPractice)->trigger();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), first);
    QCOMPARE(focused->window(), frame.get());
    QCOMPARE(frame->area->currentSubWindow()->widget()->objectName(), window);
    // A style draws the focus ring from these option flags. Having focus is not enough:
    // State_KeyboardFocusChange is what says the ring should be visible, so both are checked.
    QStyleOption option;
    option.initFrom(focused);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);

    // The spy has to be connected before the key is sent. A count of exactly one also rules out a
    // press that fires twice.
    QSignalSpy pressed(qobject_cast<QAbstractButton*>(focused), &QAbstractButton::clicked);
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(pressed.count(), 1);
    // Applies to the clock row only; in the Practice row there is no clock window, so the pointer
    // is null and the check is passed over.
    if (auto* dial = frame->openWindow<frmDial>()) QCOMPARE(dial->Text1->text(), "00");
}

// The fake collects exit codes in a list instead of ending the test process. Comparing the whole
// list demands exactly one call, with code 0.
void tst_mdiform1::exitEndsProgram() {
    frame->mnuExit->trigger();
    QCOMPARE(world->exit.calls, std::vector<int>{0});
}

// Closing the frame takes the open clock with it, yet must still ask for the exit just once.
void tst_mdiform1::closingFrameEndsProgram() {
    frame->mnuStart->trigger();
    frame->close();
    settle();
    QVERIFY(!frame->openWindow<frmDial>());
    QCOMPARE(world->exit.calls, std::vector<int>{0});
}

// The file is removed after init() has set up the frame, so the failure comes when the clock is
// opened. The user gets one message, with the file's full path, and the program ends with code 1
// and not the 0 of a normal exit.
void tst_mdiform1::badNumbersFileEndsProgram() {
    world->dir.remove(QStringLiteral("cNumbers.dat"));
    frame->mnuStart->trigger();
    QCOMPARE(world->messages.shown.size(), 1);
    QVERIFY(world->messages.shown[0].startsWith(
        QStringLiteral("cNumbers.dat: the file was not found.")));
    QVERIFY(world->messages.shown[0].contains(world->dir.file(QStringLiteral("cNumbers.dat"))));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    QVERIFY(!frame->openWindow<frmDial>());
    // Only the welcome screen is left; no half-built clock stays in the area.
    QCOMPARE(frame->area->subWindowList().size(), 1);
}

void tst_mdiform1::restoreGivesLaidOutSize_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");
    // At 15 twips to a pixel, 11340 / 15 = 756 and 9015 / 15 = 601.
    QTest::newRow("clock window: 11340 x 9015 twips") << "frmDial" << QSize(756, 601);
    QTest::newRow("general help") << "frmhelp" << QSize(1017, 633);
    QTest::newRow("clock help") << "frmHelp1" << QSize(985, 521);
}

// Restore on a maximized child gives it the size it is laid out for at 1:1, not a title bar.
void tst_mdiform1::restoreGivesLaidOutSize() {
    QFETCH(QString, window);
    QFETCH(QSize, client);
    // Larger than every size in the rows, the widest being 1017 x 633, so a restored window has
    // room for its full size.
    frame->resize(1600, 1000);
    if (window == "frmhelp")
        frame->mnuHelp->trigger();
    else
        frame->mnuStart->trigger();
    // The clock's help is reached from the clock's own menu, so the clock has to be opened first.
    if (window == "frmHelp1") frame->openWindow<frmDial>()->mnuHelp->trigger();
    QMdiSubWindow* sub = frame->area->activeSubWindow();
    QCOMPARE(sub->widget()->objectName(), window);
    QVERIFY(sub->isMaximized());
    sub->showNormal();
    // Measured on the window inside the wrapper, so the title bar and borders are not part of the
    // figure.
    QCOMPARE(sub->widget()->size(), client);
}

void tst_mdiform1::childWindowLocksTheTeachersView_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Practice") << "frmPractice";
    QTest::newRow("the clock window, from Start") << "frmDial";
}

// A window the children use, opened while the teacher's view is unlocked, locks it, so a child
// closing that window finds the code page, not the class.
void tst_mdiform1::childWindowLocksTheTeachersView() {
    QFETCH(QString, window);
    frame->mnuTeacher->trigger();
    auto* view = frame->openWindow<frmTeacher>();
    QVERIFY(view);
    // No code is stored in this test's settings, so the view is opened by typing a new one twice.
    // Tests that store a code beforehand fill in the first box only.
    view->txtCode->setText("4721");
    view->txtCodeAgain->setText("4721");
    view->cmdOpen->click();
    QVERIFY(view->unlocked());
    QWidget* child = nullptr;
    if (window == "frmPractice") {
        frame->mnuPractice->trigger();
        child = frame->openWindow<frmPractice>();
    } else {
        frame->mnuStart->trigger();
        child = frame->openWindow<frmDial>();
    }
    QVERIFY(child);
    // Checked before the child's window is closed: the lock has to fall when that window opens,
    // not when the teacher's view comes back. It is checked again at the end, to show that coming
    // back does not unlock it.
    QVERIFY(!view->unlocked());
    QVERIFY(child->isAncestorOf(QApplication::focusWidget())); // the keyboard stays with the child
    qobject_cast<QMdiSubWindow*>(child->parentWidget())->close();
    QTRY_COMPARE(frame->area->activeSubWindow()->widget(), view);
    QVERIFY(!view->unlocked());
}

// A child added in the teacher's view, open in the same program, is on "Who is practising?"
// as soon as Practice comes back to the front, with no fetch from a server.
void tst_mdiform1::practiceTakesUpTheTeachersChanges() {
    frame->mnuPractice->trigger();
    auto* practice = frame->openWindow<frmPractice>();
    QVERIFY(practice);
    QCOMPARE(practice->who()->buttons().size(), size_t(1)); // Guest alone
    frame->mnuTeacher->trigger();
    QVERIFY(frame->openWindow<frmTeacher>());
    // Goes straight into the shared results while Practice is behind the teacher's view; the null
    // pointer means the new child's id is not wanted. Practice can then learn of her only when it
    // is brought to the front.
    world->results.addChild(QStringLiteral("Amelia"), 2, nullptr);
    frame->area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(practice->parentWidget()));
    QCOMPARE(practice->who()->buttons().size(), size_t(2));
    // The new name comes before Guest, which had been the only button.
    QCOMPARE(practice->who()->buttons().front()->text(), QStringLiteral("Amelia"));
}

// "Worksheet for Mia..." on her page: the Worksheets window at the kind and level she practises,
// her name on the sheet, most of its times of the type she gets wrong.
void tst_mdiform1::worksheetFromTheChildsPage() {
    QString mia;
    world->results.addChild(QStringLiteral("Mia"), 2, &mia);
    // Records 48 answers, one for each quarter of twelve hours. The 12 at a quarter to the hour
    // are wrong and the other 36 right, so one type of time stands out.
    for (int h = 0; h < 12; ++h)
        for (int m : {0, 15, 30, 45}) {
            platform::AnswerEntry a;
            a.child = mia;
            // Gives every answer its own minute, in the order asked: 1:45 has h = 1 and m = 45, so
            // it falls 4 + 3 = 7 minutes on, and the last, 11:45, falls 47 minutes on.
            a.when = QDateTime::currentDateTimeUtc().addSecs(60 * (4 * h + m / 15));
            a.kind = int(teaching::TaskKind::ReadClock);
            a.level = int(teaching::Level::Quarters);
            // The time asked is in minutes, counted from an hour of 0: 1:45 is 60 + 45 = 105.
            a.asked = 60 * h + m;
            a.mistake = m == 45 ? QStringLiteral("hourOffByOne") : QStringLiteral("right");
            world->results.recordAnswer(a);
        }
    // Stored before the teacher's view is opened, so typing the code once is enough to unlock it.
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    frame->mnuTeacher->trigger();
    auto* view = frame->openWindow<frmTeacher>();
    QVERIFY(view);
    view->txtCode->setText("4721");
    view->cmdOpen->click();
    QVERIFY(view->unlocked());
    view->showChild(mia);
    auto* button = view->findChild<QPushButton*>("cmdSheetFor");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Worksheet for Mia..."));
    button->click();
    auto* sheets = frame->openWindow<frmWorksheet>();
    QVERIFY(sheets);
    QCOMPARE(frame->area->activeSubWindow()->widget(), sheets);
    const worksheet::Settings s = sheets->settings();
    QCOMPARE(s.tasks, worksheet::Tasks{teaching::TaskKind::ReadClock});
    QCOMPARE(s.level, teaching::Level::Quarters);
    QCOMPARE(s.child, QStringLiteral("Mia"));
    // Of the 12 wrong quarter-to answers recorded above, the sheet's settings are expected to
    // carry 10. Changing the number or order of the recorded answers may change this figure.
    QCOMPARE(s.wrong[size_t(TimeType::QuarterTo)], 10);
    QVERIFY(sheets->lblFor->text().contains("Mia"));
    int quarterTo = 0;
    const worksheet::Sheet sheet = worksheet::makeSheet(s);
    for (const worksheet::Item& item : sheet.pages.front())
        quarterTo += TimeOfDay(item.time).type() == TimeType::QuarterTo ? 1 : 0;
    // At least half the faces must be quarter-to times, written without division so that an odd
    // count is not rounded. Only the first page is counted: with 12 faces on it, 6 would pass and
    // 5 would not.
    QVERIFY(2 * quarterTo >= s.faces);
}

// Practice in front: its More Exercises menu is in the menu bar, its letter for the keyboard, one
// entry a kind after the three buttons; the kind picked there is Practice's next round.
void tst_mdiform1::practicesMoreExercisesInTheMenuBar() {
    frame->mnuPractice->trigger();
    auto* practice = frame->openWindow<frmPractice>();
    QVERIFY(practice);
    QVERIFY(menuCaptions(*frame).contains(QStringLiteral("&More Exercises")));
    QAction* more = practice->mnuMore;
    QVERIFY(frame->menuBar()->actions().contains(more));
    QCOMPARE(more->menu()->actions().size(), teaching::kTaskKinds - 3);
    // Someone has to be chosen as practising before a kind is picked; Guest needs no child in the
    // results.
    practice->who()->guestButton()->click();
    // The last entry of the menu must lead to CompareDurations, so this check depends on the order
    // of the entries.
    more->menu()->actions().back()->trigger();
    QCOMPARE(practice->round().front().kind, teaching::TaskKind::CompareDurations);
}

// Closing the teacher's view and opening it again does not start the wrong codes afresh.
void tst_mdiform1::wrongCodesCountedAcrossViews() {
    teacher::TeacherCode::write(world->settings, teacher::TeacherCode::make("4721"));
    frame->mnuTeacher->trigger();
    auto* view = frame->openWindow<frmTeacher>();
    QVERIFY(view);
    // Five wrong tries in a row are enough to disable the button. The code is typed anew for each
    // try.
    for (int i = 0; i < 5; ++i) {
        view->txtCode->setText("1111");
        view->cmdOpen->click();
    }
    QVERIFY(!view->cmdOpen->isEnabled());
    qobject_cast<QMdiSubWindow*>(view->parentWidget())->close();
    // Waits until the first view is really gone. Otherwise Teacher could bring the old view
    // forward, and its disabled button would prove nothing about the count being kept.
    QTRY_VERIFY(!frame->openWindow<frmTeacher>());
    frame->mnuTeacher->trigger();
    view = frame->openWindow<frmTeacher>();
    QVERIFY(view);
    QVERIFY(!view->cmdOpen->isEnabled());
    QVERIFY(view->lblCodeTrouble->text().endsWith("Wait 2 seconds before the next try."));
}

void tst_mdiform1::styleIconsAreTheDesktopStyles_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("menu bar overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("toolbar overflow") << QStyle::SP_ToolBarVerticalExtensionButton;
    QTest::newRow("close") << QStyle::SP_TitleBarCloseButton;
    QTest::newRow("maximize") << QStyle::SP_TitleBarMaxButton;
    QTest::newRow("restore") << QStyle::SP_TitleBarNormalButton;
    QTest::newRow("message box") << QStyle::SP_MessageBoxWarning;
    // A row for the empty case: if the desktop's style has no such icon, the program's style must
    // give a null one too.
    QTest::newRow("none in this style") << QStyle::SP_DialogOkButton;
}

// Icons fetched on first use draw exactly what the desktop's style gives, at every size asked.
void tst_mdiform1::styleIconsAreTheDesktopStyles() {
    QFETCH(QStyle::StandardPixmap, which);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    // The proxy's base style is the desktop's own, so the two icons can be compared side by side
    // within one run.
    const QIcon desktop = style->baseStyle()->standardIcon(which);
    const QIcon ours = style->standardIcon(which);
    QCOMPARE(ours.isNull(), desktop.isNull());
    QCOMPARE(ours.availableSizes(), desktop.availableSizes());
    // Both the size an icon says it would use and the pixels it draws are compared, as an icon
    // that loads late could get either one wrong.
    for (const int side : {8, 16, 32}) {
        QCOMPARE(ours.actualSize(QSize(side, side)), desktop.actualSize(QSize(side, side)));
        QCOMPARE(ours.pixmap(side).toImage(), desktop.pixmap(side).toImage());
    }
    // Drawn from a copy and in the disabled state, to check that copying the icon keeps its
    // drawing and that the greyed form matches as well.
    QCOMPARE(QIcon(ours).pixmap(16, QIcon::Disabled).toImage(),
             desktop.pixmap(16, QIcon::Disabled).toImage());
}

// These tests use widgets, so they need the QApplication that this macro creates before the test
// object runs.
QTEST_MAIN(tst_mdiform1)
#include "tst_mdiform1.moc"
