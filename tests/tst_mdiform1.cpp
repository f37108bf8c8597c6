#include "app/frmwelcome.h"
#include "app/mdiform1.h"
#include "clock/frmdial.h"
#include "fakes.h"
#include "platform/style.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <memory>

namespace {

QStringList menuCaptions(MDIForm1& frame) {
    QStringList out;
    for (QAction* a : frame.menuBar()->actions())
        out << a->text();
    return out;
}

const QStringList kFrameMenu{"Help", "Guide", "Start", "Practice", "About", "Exit"};

} // namespace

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
    void exitEndsProgram();
    void closingFrameEndsProgram();
    void badNumbersFileEndsProgram();
    void restoreGivesLaidOutSize_data();
    void restoreGivesLaidOutSize();
    void styleIconsAreTheDesktopStyles_data();
    void styleIconsAreTheDesktopStyles();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<MDIForm1> frame;
};

void tst_mdiform1::initTestCase() {
    // The frame is tested in the style the program runs with.
    platform::installStyle();
}

void tst_mdiform1::init() {
    world = std::make_unique<FakeWorld>();
    frame = std::make_unique<MDIForm1>();
    frame->setUp();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
}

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

void tst_mdiform1::welcomeCannotBeClosedByTheUser() {
    auto* welcome = frame->openWindow<frmWelcome>();
    auto* sub = qobject_cast<QMdiSubWindow*>(welcome->parentWidget());
    QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
    sub->close();
    settle();
    QCOMPARE(frame->openWindow<frmWelcome>(), welcome);
}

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

void tst_mdiform1::startTwiceOpensOnceAndKeepsState() {
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    dial->Text4->setText(QStringLiteral("5"));
    dial->Line5.X2 = 1234;
    frame->mnuStart->trigger();
    QCOMPARE(frame->openWindow<frmDial>(), dial);
    QCOMPARE(frame->area->subWindowList().size(), 2);
    QCOMPARE(dial->Text4->text(), QStringLiteral("5"));
    QCOMPARE(dial->Line5.X2, 1234.0f);
}

void tst_mdiform1::closingClockShowsWelcomeAndFrameMenu() {
    frame->mnuStart->trigger();
    QPointer<frmDial> dial = frame->openWindow<frmDial>();
    dial->mnuExit->trigger();
    settle();
    QVERIFY(dial.isNull());
    QVERIFY(!frame->openWindow<frmDial>());
    QCOMPARE(frame->area->currentSubWindow()->widget(), frame->openWindow<frmWelcome>());
    QCOMPARE(menuCaptions(*frame), kFrameMenu);
    QVERIFY(world->exit.calls.empty());
}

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

void tst_mdiform1::exitEndsProgram() {
    frame->mnuExit->trigger();
    QCOMPARE(world->exit.calls, std::vector<int>{0});
}

void tst_mdiform1::closingFrameEndsProgram() {
    frame->mnuStart->trigger();
    frame->close();
    settle();
    QVERIFY(!frame->openWindow<frmDial>());
    QCOMPARE(world->exit.calls, std::vector<int>{0});
}

void tst_mdiform1::badNumbersFileEndsProgram() {
    world->dir.remove(QStringLiteral("cNumbers.dat"));
    frame->mnuStart->trigger();
    QCOMPARE(world->messages.shown.size(), 1);
    QVERIFY(world->messages.shown[0].startsWith(
        QStringLiteral("cNumbers.dat: the file was not found.")));
    QVERIFY(world->messages.shown[0].contains(world->dir.file(QStringLiteral("cNumbers.dat"))));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    QVERIFY(!frame->openWindow<frmDial>());
    QCOMPARE(frame->area->subWindowList().size(), 1);
}

void tst_mdiform1::restoreGivesLaidOutSize_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");
    QTest::newRow("clock window: 11340 x 9015 twips") << "frmDial" << QSize(756, 601);
    QTest::newRow("general help") << "frmhelp" << QSize(1017, 633);
    QTest::newRow("clock help") << "frmHelp1" << QSize(985, 521);
}

// Restore on a maximized child gives it the size it is laid out for at 1:1, not a title bar.
void tst_mdiform1::restoreGivesLaidOutSize() {
    QFETCH(QString, window);
    QFETCH(QSize, client);
    frame->resize(1600, 1000);
    if (window == "frmhelp")
        frame->mnuHelp->trigger();
    else
        frame->mnuStart->trigger();
    if (window == "frmHelp1") frame->openWindow<frmDial>()->mnuHelp->trigger();
    QMdiSubWindow* sub = frame->area->activeSubWindow();
    QCOMPARE(sub->widget()->objectName(), window);
    QVERIFY(sub->isMaximized());
    sub->showNormal();
    QCOMPARE(sub->widget()->size(), client);
}


void tst_mdiform1::styleIconsAreTheDesktopStyles_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("menu bar overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("toolbar overflow") << QStyle::SP_ToolBarVerticalExtensionButton;
    QTest::newRow("close") << QStyle::SP_TitleBarCloseButton;
    QTest::newRow("maximize") << QStyle::SP_TitleBarMaxButton;
    QTest::newRow("restore") << QStyle::SP_TitleBarNormalButton;
    QTest::newRow("message box") << QStyle::SP_MessageBoxWarning;
    QTest::newRow("none in this style") << QStyle::SP_DialogOkButton;
}

// Icons fetched on first use draw exactly what the desktop's style gives, at every size asked.
void tst_mdiform1::styleIconsAreTheDesktopStyles() {
    QFETCH(QStyle::StandardPixmap, which);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const QIcon desktop = style->baseStyle()->standardIcon(which);
    const QIcon ours = style->standardIcon(which);
    QCOMPARE(ours.isNull(), desktop.isNull());
    QCOMPARE(ours.availableSizes(), desktop.availableSizes());
    for (const int side : {8, 16, 32}) {
        QCOMPARE(ours.actualSize(QSize(side, side)), desktop.actualSize(QSize(side, side)));
        QCOMPARE(ours.pixmap(side).toImage(), desktop.pixmap(side).toImage());
    }
    QCOMPARE(QIcon(ours).pixmap(16, QIcon::Disabled).toImage(),
             desktop.pixmap(16, QIcon::Disabled).toImage());
}

QTEST_MAIN(tst_mdiform1)
#include "tst_mdiform1.moc"
