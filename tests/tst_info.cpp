/*
 * Checks the program's information windows: the help pages, the About box with its system
 * information button, and the guide in three languages. Most tests drive the real main frame by
 * its menu actions, then look at which window is in front and what the fake desktop, registry and
 * message list in FakeWorld recorded. The tests on the guide's wording, anchors and pictures build
 * their windows directly, after choosing a language. That language is shared by the whole process,
 * so windows made earlier keep their old texts and cleanup() has to go back to English.
 */
#include "app/frmwelcome.h"
#include "app/mdiform1.h"
#include "clock/frmdial.h"
#include "draw/colours.h"
#include "fakes.h"
#include "info/frmabout.h"
#include "info/frmguide.h"
#include "info/frmhelp.h"
#include "info/frmhelp1.h"
#include "info/maker.h"
#include "info/programicon.h"
#include "info/sysinfo.h"
#include "platform/translations.h"
#include "practice/frmpractice.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "worksheet/frmworksheet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

namespace {

// The two places asked in turn for the system information program. PATH under the first names the
// program itself; MSINFO under the second names a folder, to which the program's file name is
// added.
const QByteArray kFirstKey("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QByteArray kSecondKey("SOFTWARE\\Microsoft\\Shared Tools Location");

// The pictures the guide shows: each image's name and the image it stands for.
QList<QPair<QString, QImage>> pictures(const frmGuide& guide) {
    QList<QPair<QString, QImage>> out;
    // In a text document a picture is a fragment of a block with an image format, so every
    // fragment of every block is looked at, in page order. A name with no usable image behind it
    // gives a null QImage, which guidePictures reports.
    QTextDocument* doc = guide.txtGuide->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            out.append(
                {name, doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>()});
        }
    }
    return out;
}

// A label's text as a sentence names it: without the colon that ends it.
QString withoutColon(QString text) {
    // A loop, since French sets a non-breaking space before the colon: "classe :" loses the colon
    // first and then the space. An ordinary space stops it.
    while (text.endsWith(':') || text.endsWith(QChar::Nbsp))
        text.chop(1);
    return text;
}

// What the guide names in the teacher's view, taken from its widgets: the tabs, the buttons, the
// boxes' titles and the export's choices; a label without the colon that ends it.
QStringList teacherNames() {
    // The view takes its texts from the language installed at this moment, so the caller must
    // install the language first. The tries are declared before the view and so outlive it.
    teacher::CodeTries tries;
    frmTeacher view(tries);
    QWidget* settingsTab = view.tabs->widget(3);
    QStringList named{view.tabs->tabText(2), view.tabs->tabText(3)}; // Children, Settings
    for (QPushButton* button :
         {view.cmdOpen, view.cmdAdd, view.cmdRename, view.cmdRemove, view.cmdRestore,
          view.cmdImport, view.cmdImportCancel, view.cmdChangeCode, view.cmdSaveServer,
          view.cmdSync, view.cmdExport, view.cmdUseClass, view.cmdNameClass})
        named << button->text();
    // These two buttons are found by object name, so a new name in the teacher's view has to be
    // followed here.
    for (const char* name : {"cmdReport", "cmdClassReports"})
        named << view.findChild<QPushButton*>(QString::fromLatin1(name))->text();
    for (int k = 0; k < view.cboSeparator->count(); ++k)
        named << view.cboSeparator->itemText(k);
    named << withoutColon(view.chkLock->text()); // "Fixer pour la classe :"
    for (QGroupBox* box : settingsTab->findChildren<QGroupBox*>())
        named << box->title();
    // The label is recognised by its buddy, the separator box. If none has that buddy, this text
    // goes into the list instead and then turns up among the names the guide lacks, which says
    // what went wrong.
    QString separator = QStringLiteral("(no label names the separator)");
    for (QLabel* label : settingsTab->findChildren<QLabel*>())
        if (label->buddy() == view.cboSeparator) separator = label->text();
    return named << withoutColon(separator);
}

} // namespace

// QTest runs init() before and cleanup() after each test, and for each data row of it, so no row
// sees the windows or the fakes of the one before.
class tst_info : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void clockHelpText();
    void clockHelpFromClockMenu();
    void generalPage();
    void linkHandsOverItsText_data();
    void linkHandsOverItsText();
    void pagesCloseAndReopenFresh();
    void aboutTakesWelcomePlace();
    void aboutLayout();
    void startWhileClockIsBehindAbout();
    void sysInfo_data();
    void sysInfo();
    void guideFromEachMenuBar_data();
    void guideFromEachMenuBar();
    void practiceHelpShowsPractice_data();
    void practiceHelpShowsPractice();
    void guideNamesWhatTheUserSees_data();
    void guideNamesWhatTheUserSees();
    void guideHeadingsHaveAnchors_data();
    void guideHeadingsHaveAnchors();
    void guidePictures_data();
    void guidePictures();
    void numberValueText();

  private:
    // Declared before the frame, so that it is destroyed after it even without cleanup().
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<MDIForm1> frame;
};

void tst_info::init() {
    // The fakes come first, so that they are in place before the frame is built and can open any
    // window.
    world = std::make_unique<FakeWorld>();
    frame = std::make_unique<MDIForm1>();
    frame->setUp();
    frame->show();
}

void tst_info::cleanup() {
    // The reverse of init(): the frame goes and its pending events are settled while the fakes
    // still exist.
    frame.reset();
    settle();
    world.reset();
    // Done here and not at the end of the tests that change it, because a failed check returns
    // from its test at once, while cleanup() still runs.
    platform::installTranslations({QStringLiteral("en")});
}

void tst_info::clockHelpText() {
    const QStringList paragraphs{
        "There are several ways in which you can use this program to teach a child how to tell "
        "time.",
        "1. Use the MINUTE button to increase the minutes by 5 units or 1 unit.",
        "2. Use the HOUR button to increase the hour by 1 unit.",
        "3. Use SET TIME button to set the time.",
        "4. Use the RANDOM TIME button to select a random time",
        "5. Use the SHOW/HIDE TIME button to make the digital time clock visible or invisible.",
        "6. Note that the hour hand moves exactly the way it does on a real clock."};
    frmHelp1 page;
    page.setUp();
    // The paragraphs are joined by an empty line with Windows line ends, and nothing follows the
    // last one.
    QCOMPARE(page.Label1->text(), paragraphs.join("\r\n\r\n"));
    QVERIFY(!page.Label1->text().endsWith('\n'));
    QCOMPARE(page.Label2->text(), QStringLiteral("Help"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Help"));
    QVERIFY(page.Label1->wordWrap());
}

void tst_info::clockHelpFromClockMenu() {
    frame->mnuStart->trigger();
    frame->openWindow<frmDial>()->mnuHelp->trigger();
    auto* help = frame->openWindow<frmHelp1>();
    QVERIFY(help);
    QVERIFY(help->parentWidget()->isMaximized());
    QCOMPARE(frame->area->currentSubWindow()->widget(), help);
    // The menu bar belongs to the window in front: the frame's and the clock's menus give way to
    // the page's single Exit.
    QCOMPARE(frame->menuBar()->actions().size(), 1);
    QCOMPARE(frame->menuBar()->actions()[0]->text(), QStringLiteral("Exit"));
}

void tst_info::generalPage() {
    frame->mnuHelp->trigger();
    auto* page = frame->openWindow<frmhelp>();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QCOMPARE(
        page->Label1->text(),
        QStringLiteral("1. This is Educational FREEWARE and may be distributed without charge."));
    // The comparison is exact, so the two spaces at the end count.
    QCOMPARE(page->Label3->text(), QStringLiteral("2. Other software is available at:  "));
    QCOMPARE(page->Label5->text(), QStringLiteral("3. Direct all questions to:"));
    QVERIFY(page->lblLink->text().startsWith(QStringLiteral("http://")));
    QVERIFY(page->lblLink->text().endsWith(QStringLiteral("/zel/educat.php")));
    QCOMPARE(page->lblLink->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(page->lblLink->font().underline());
    // The label is no larger than its text, so a click beside the link does not land on it.
    QCOMPARE(page->lblLink->size(), page->lblLink->sizeHint());
    QVERIFY(page->Label6->font().italic());
    QCOMPARE(page->Label6->text(), QStringLiteral("The Horavio Project"));
}

void tst_info::linkHandsOverItsText_data() {
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("a desktop with a browser") << true;
    QTest::newRow("a desktop without one: nothing said") << false;
}

void tst_info::linkHandsOverItsText() {
    QFETCH(bool, desktopOpens);
    world->desktop.succeed = desktopOpens;
    frame->mnuHelp->trigger();
    auto* page = frame->openWindow<frmhelp>();
    // A text the page did not start with shows that the address is read from the label at the
    // click, and that its & and ? arrive unchanged.
    page->lblLink->setText(QStringLiteral("http://changed.example/page?a=1&b=2"));
    QTest::mouseClick(page->lblLink, Qt::LeftButton);
    QCOMPARE(world->desktop.opened, QStringList{"http://changed.example/page?a=1&b=2"});
    // Holds for both rows: a desktop that cannot open the address brings no message, and the page
    // stays open.
    QVERIFY(world->messages.shown.isEmpty());
    QCOMPARE(frame->openWindow<frmhelp>(), page);
}

void tst_info::pagesCloseAndReopenFresh() {
    frame->mnuHelp->trigger();
    // A QPointer turns null when its object is destroyed, which tells a page that is gone from one
    // merely hidden.
    QPointer<frmhelp> page = frame->openWindow<frmhelp>();
    page->lblLink->setText(QStringLiteral("changed"));
    page->mnuExit->trigger();
    settle();
    QVERIFY(page.isNull());
    const QList<QAction*> shown = frame->menuBar()->actions(); // the frame's own menu again
    QVERIFY(shown.contains(frame->mnuStart) && shown.contains(frame->mnuabout));
    frame->mnuHelp->trigger();
    // The text changed above is back to its first value, so the page was built anew and not shown
    // again.
    QCOMPARE(frame->openWindow<frmhelp>()->lblLink->text(), maker::Catalogue);
}

void tst_info::aboutTakesWelcomePlace() {
    frame->mnuabout->trigger();
    settle();
    auto* about = frame->openWindow<frmAbout>();
    QVERIFY(about);
    // About replaces the welcome window while it is open, and OK below brings the welcome window
    // back.
    QVERIFY(!frame->openWindow<frmWelcome>());
    QVERIFY(!about->parentWidget()->isMaximized());
    about->cmdOK->click();
    settle();
    QVERIFY(!frame->openWindow<frmAbout>());
    auto* welcome = frame->openWindow<frmWelcome>();
    QVERIFY(welcome);
    QCOMPARE(welcome->Label5->text(), QStringLiteral("Version 2.0.0"));
}

void tst_info::aboutLayout() {
    frame->mnuabout->trigger();
    auto* about = frame->openWindow<frmAbout>();
    QCOMPARE(about->windowTitle(), QStringLiteral("About Horavio"));
    QCOMPARE(about->lblTitle->text(), QStringLiteral("Horavio"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(about->lblDescription->text(), QStringLiteral("Free for home and classroom use\r\n"
                                                           "\r\n"
                                                           "The Horavio Project\r\n"
                                                           "1 Clockwork Lane\r\n"
                                                           "Springfield\r\n"
                                                           "555-0100\r\n"
                                                           "http://www.horavio.example"));
    QCOMPARE(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(about->cmdOK->isDefault());
    // Tab goes from OK straight to the system information button.
    QCOMPARE(about->cmdOK->nextInFocusChain(), about->cmdSysInfo);
    QCOMPARE(about->size(), QSize(391, 242));
    const QImage icon = programIcon();
    QCOMPARE(icon.size(), QSize(83, 71));
    QCOMPARE(icon.depth(), 24);
    // The picture itself: grey ground, pale face, black rim and centre, green hour hand at ten,
    // red minute hand at two.
    const auto near = [](QColor got, QColor want) {
        // Allows 24 steps in each colour channel, for pixels softened at an edge: a wanted 0xC0,
        // 192, accepts 168 to 216.
        return std::abs(got.red() - want.red()) <= 24 &&
               std::abs(got.green() - want.green()) <= 24 &&
               std::abs(got.blue() - want.blue()) <= 24;
    };
    // Single points of the 83 by 71 picture: two opposite corners, the face, the rim at bottom and
    // top, the centre, and a point on each hand, left of the centre for ten and right of it for
    // two.
    const struct {
        QPoint at;
        QColor want;
    } pixels[] = {{{0, 0}, QColor(0xC0, 0xC0, 0xC0)},
                  {{82, 70}, QColor(0xC0, 0xC0, 0xC0)},
                  {{41, 55}, QColor(0xFF, 0xFF, 0xC0)},
                  {{41, 66}, Qt::black},
                  {{41, 35}, Qt::black},
                  {{41, 8}, Qt::black},
                  {{32, 30}, QColor(0, 0xA0, 0)},
                  {{57, 26}, QColor(0xE0, 0, 0)}};
    for (const auto& p : pixels)
        QVERIFY2(near(icon.pixelColor(p.at), p.want),
                 qPrintable(QStringLiteral("%1,%2 is %3")
                                .arg(p.at.x())
                                .arg(p.at.y())
                                .arg(icon.pixelColor(p.at).name())));
    QCOMPARE(about->picIcon->pixmap().size(), QSize(83, 71));
    QCOMPARE(about->Line1[1].BorderColor, draw::colour::DarkGrey);
    QCOMPARE(about->Line1[0].BorderWidth, 2);
    auto* sub = qobject_cast<QMdiSubWindow*>(about->parentWidget());
    // With no system menu and no close, minimise or maximise button, the title bar offers no way
    // out; the box is left by OK or Escape.
    QVERIFY(!(sub->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                    Qt::WindowMinMaxButtonsHint)));
    // Escape presses OK.
    frame->activateWindow();
    // Keyboard focus needs an active window, so the wait has to come before setFocus and the key.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    about->cmdOK->setFocus();
    QTest::keyClick(about->cmdOK, Qt::Key_Escape);
    settle();
    QVERIFY(!frame->openWindow<frmAbout>());
    QVERIFY(frame->openWindow<frmWelcome>());
}

void tst_info::startWhileClockIsBehindAbout() {
    frame->mnuStart->trigger();
    auto* dial = frame->openWindow<frmDial>();
    // The 8 marks this clock window: finding it again at the end shows that Start did not replace
    // the window with a new one.
    dial->Text4->setText(QStringLiteral("8"));
    frame->mnuabout->trigger();
    settle();
    QMdiSubWindow* front = frame->area->currentSubWindow();
    QVERIFY(qobject_cast<frmAbout*>(front->widget()));
    frame->mnuStart->trigger();
    // With a clock already open, Start also leaves the window in front where it is.
    QCOMPARE(frame->area->currentSubWindow(), front);
    QCOMPARE(frame->openWindow<frmDial>()->Text4->text(), QStringLiteral("8"));
}

// A row names what the registry and the desktop hold, the path that should be started, whether the
// message appears, and whether the second key is opened. The second key is asked only when the
// first gives no value, not when its value turns out to be useless.
void tst_info::sysInfo_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("started"); // "" when nothing should start
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("secondAsked");
    QTest::newRow("first value present, second not asked")
        << "first"
        << "C:\\Tools\\msinfo32.exe" << false << false;
    QTest::newRow("only second value, tool missing") << "second"
                                                     << "" << true << true;
    QTest::newRow("only second value, tool there") << "second+tool"
                                                   << "tool" << false << true;
    QTest::newRow("value of another type: found, empty, fails to start") << "binary"
                                                                         << "" << true << false;
    // 1500 bytes count as no value, so the search goes on to the second key; the 1024 bytes of the
    // next row count as found, so it stops there.
    QTest::newRow("value longer than the buffer: not found") << "long"
                                                             << "" << true << true;
    QTest::newRow("1024 bytes without a zero byte") << "full"
                                                    << "" << true << false;
    // The path is still expected among the started ones, since the attempt is recorded even when
    // it fails; the message follows.
    QTest::newRow("program fails to start") << "first+fails"
                                            << "C:\\Tools\\msinfo32.exe" << true << false;
    QTest::newRow("no registry at all") << "none"
                                        << "" << true << true;
}

void tst_info::sysInfo() {
    QFETCH(QString, setup);
    QFETCH(QString, started);
    QFETCH(bool, message);
    QFETCH(bool, secondAsked);
    const QString toolDir = world->dir.file(QStringLiteral("tools"));
    FakeRegistry& reg = world->registry;
    // The prefix covers both "first" and "first+fails"; the "second" rows below work the same way.
    // In the registry, type 1 is a string and type 3 is binary data.
    if (setup.startsWith("first")) reg.set(kFirstKey, "PATH", 1, "C:\\Tools\\msinfo32.exe\0");
    if (setup == "first+fails") world->desktop.succeed = false;
    // The zero byte is stored with the value, as registry strings usually are.
    if (setup.startsWith("second")) reg.set(kSecondKey, "MSINFO", 1, toolDir.toLocal8Bit() + '\0');
    // The row with this file expects a start and the one without it expects the message, so the
    // second value alone is not enough.
    if (setup == "second+tool") world->dir.write(QStringLiteral("tools\\MSINFO32.EXE"), "MZ");
    if (setup == "binary") reg.set(kFirstKey, "PATH", 3, QByteArray("\x01\x02\x00", 3));
    if (setup == "long") reg.set(kFirstKey, "PATH", 1, QByteArray(1500, 'a'));
    if (setup == "full") reg.set(kFirstKey, "PATH", 1, QByteArray(1024, 'a'));

    frame->mnuabout->trigger();
    auto* about = frame->openWindow<frmAbout>();
    about->cmdSysInfo->click();

    // The folder is known only while the test runs, so the row says "tool" and the full path is
    // filled in here.
    if (started == "tool") started = toolDir + "\\MSINFO32.EXE";
    // A null and an empty QString compare equal, so an empty expectation holds when nothing was
    // started and also when an empty path was.
    QCOMPARE(world->desktop.started.isEmpty() ? QString() : world->desktop.started.last(),
             setup == "binary" ? QString("") : started);
    QCOMPARE(world->messages.shown,
             message ? QStringList{"System Information Is Unavailable At This Time"}
                     : QStringList{});
    QCOMPARE(world->registry.opened.contains(kSecondKey), secondAsked);
    QCOMPARE(world->registry.openKeys, 0);          // every key opened was closed
    QCOMPARE(frame->openWindow<frmAbout>(), about); // the box stays open
}

void tst_info::guideFromEachMenuBar_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("the frame") << "MDIForm1";
    QTest::newRow("the clock window") << "frmDial";
    QTest::newRow("Practice") << "frmPractice";
}

// Right after Help in each menu bar that has Help; a second choice opens no second guide.
void tst_info::guideFromEachMenuBar() {
    QFETCH(QString, from);
    if (from == "frmDial") frame->mnuStart->trigger();
    if (from == "frmPractice") frame->mnuPractice->trigger();
    QObject* window = from == "MDIForm1" ? static_cast<QObject*>(frame.get())
                                         : frame->area->currentSubWindow()->widget();
    // Makes sure that the wanted window is in front before its menu is judged.
    QCOMPARE(window->objectName(), from);
    auto* guideItem = window->findChild<QAction*>(QStringLiteral("mnuGuide"));
    QVERIFY(guideItem);
    const QList<QAction*> bar = frame->menuBar()->actions();
    const qsizetype help = bar.indexOf(window->findChild<QAction*>(QStringLiteral("mnuHelp")));
    QVERIFY(help >= 0);
    // value() gives null past the end of the list, so a Help that stands last fails the comparison
    // instead of reading out of range.
    QCOMPARE(bar.value(help + 1), guideItem);
    QCOMPARE(guideItem->text(), QStringLiteral("Guide"));

    guideItem->trigger();
    auto* guide = frame->openWindow<frmGuide>();
    QVERIFY(guide);
    QVERIFY(guide->parentWidget()->isMaximized());
    QCOMPARE(frame->area->currentSubWindow()->widget(), guide);
    QCOMPARE(guide->windowTitle(), QStringLiteral("Guide"));
    QCOMPARE(frame->menuBar()->actions(), QList<QAction*>{guide->mnuExit});
    const qsizetype windows = frame->area->subWindowList().size();
    // The action belongs to its window and still works while the guide's own menu fills the bar.
    // The same guide and an unchanged number of windows show that no second one was opened.
    guideItem->trigger();
    QCOMPARE(frame->openWindow<frmGuide>(), guide);
    QCOMPARE(frame->area->subWindowList().size(), windows);

    QPointer<frmGuide> closing = guide;
    guide->mnuExit->trigger();
    settle();
    QVERIFY(closing.isNull());
}

void tst_info::practiceHelpShowsPractice_data() {
    QTest::addColumn<bool>("guideOpen"); // the guide already open behind Practice, at its top
    QTest::newRow("the guide not open") << false;
    QTest::newRow("the guide open behind") << true;
}

// Practice's Help opens the guide at its part on Practice, not the clock window's help, whose
// buttons Practice has not got.
void tst_info::practiceHelpShowsPractice() {
    QFETCH(bool, guideOpen);
    // Opened before Practice, the guide ends up behind it, so Help must both bring it forward and
    // move it to the right part.
    if (guideOpen) frame->mnuGuide->trigger();
    frame->mnuPractice->trigger();
    QWidget* practice = frame->area->currentSubWindow()->widget();
    QCOMPARE(practice->objectName(), QStringLiteral("frmPractice"));
    practice->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
    QVERIFY(!frame->openWindow<frmHelp1>());
    auto* guide = frame->openWindow<frmGuide>();
    QVERIFY(guide);
    QCOMPARE(frame->area->currentSubWindow()->widget(), guide);
    settle();
    QTextBrowser* text = guide->txtGuide;
    // The point looked at is one line below the top of the view and half way across, which falls
    // on the heading if that stands at the top.
    const int line = QFontMetrics(text->font()).lineSpacing();
    const QTextBlock top =
        text->cursorForPosition(QPoint(text->viewport()->width() / 2, line)).block();
    // Headings count from 0, so 2 is the third, the one on Practice.
    QCOMPARE(top.text(), frmGuide::headings().at(2));
    // Rules out a page so short that it had no need to scroll.
    QVERIFY(text->verticalScrollBar()->value() > 0);
}

void tst_info::guideNamesWhatTheUserSees_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("English") << "en"
                             << "Guide"
                             << QStringList{"Move the hands",     "The View menu",    "Practice",
                                            "The class list",     "The teacher code", "Worksheets",
                                            "The school's server"};
    QTest::newRow("German")
        << "de"
        << "Anleitung"
        << QStringList{"Die Zeiger bewegen",   "Das Menü Ansicht",       "Üben",
                       "Die Klassenliste",     "Der Code der Lehrkraft", "Arbeitsblätter",
                       "Der Server der Schule"};
    QTest::newRow("French")
        << "fr"
        << "Guide"
        << QStringList{"Déplacer les aiguilles", "Le menu Affichage",  "S'entraîner",
                       "La liste de la classe",  "Le code enseignant", "Fiches d'exercices",
                       "Le serveur de l'école"};
}

// The sections in the user's language, and every menu item, shortcut and control the guide
// names written exactly as the other windows show it in that language.
void tst_info::guideNamesWhatTheUserSees() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    platform::installTranslations({language});
    // A second frame, because the one from init() was built before this language was installed.
    MDIForm1 menus;
    QCOMPARE(menus.mnuGuide->text(), title);
    frmGuide guide;
    guide.setUp();
    QCOMPARE(guide.windowTitle(), title);
    QCOMPARE(frmGuide::headings(), headings);
    const QString page = guide.txtGuide->toPlainText();
    QStringList named{menus.mnuPractice->text()};
    for (const QString& heading : headings)
        named << heading;
    frmDial dial;
    named << dial.mnuView->text() << dial.SetTime->text();
    // An item with a shortcut is looked for twice, by its text alone and by its text with the keys
    // in brackets, written as the platform shows them in this language.
    for (QAction* item :
         {dial.mnuProjector, dial.mnuFullScreen, dial.mnuDialOnly, dial.mnuTimeInWords,
          dial.mnuSayTime, dial.mnuTimeNow, dial.mnuClassroomFace, dial.mnuSecondHand,
          dial.mnuMinuteNumbers, dial.mnuRoman, dial.mnuClearHands, dial.mnu24Hour,
          dial.mnuFollowReadout, dial.mnuSnapFive}) {
        named << item->text();
        if (!item->shortcut().isEmpty())
            named << item->text() + " (" + item->shortcut().toString(QKeySequence::NativeText) +
                         ")";
    }
    frmPractice practice;
    named << practice.optSetClock->text() << practice.optReadClock->text()
          << practice.optHowLong->text() << practice.chkLock->text() << practice.cmdCheck->text();
    for (int level = 0; level < practice.cboLevel->count(); ++level)
        named << practice.cboLevel->itemText(level);
    // The list is built by a teacher's view made now, in the language installed above.
    named << teacherNames() << menus.mnuTeacher->text() << menus.mnuWorksheets->text();
    frmWorksheet sheets;
    named << sheets.cmdNewSeed->text() << sheets.cmdSave->text() << sheets.cmdPrint->text()
          << sheets.chkAnswers->text();
    // All missing names are gathered first, so that one failure shows the whole list.
    QStringList missing;
    // The page as plain text has ordinary spaces where the French has non-breaking ones.
    for (const QString& name : named)
        if (!page.contains(QString(name).replace(QChar::Nbsp, u' '))) missing << name;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
    // In German the shortcut keys read as on a German keyboard.
    if (language == "de") QVERIFY(page.contains(QStringLiteral("Strg+D")));
}

// Each part's heading carries its anchor, and the guide opens at any part asked for.
void tst_info::guideHeadingsHaveAnchors_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void tst_info::guideHeadingsHaveAnchors() {
    QFETCH(QString, language);
    platform::installTranslations({language});
    frmGuide guide;
    guide.setUp();
    // The text of the block is noted for each anchor found, so an anchor outside a heading, a
    // second one in a heading or a heading without one makes the lists differ.
    QStringList anchored; // the headings' texts, in the order of the anchors on the page
    QStringList anchors;
    QTextDocument* doc = guide.txtGuide->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                anchors << name;
                anchored << block.text();
            }
    QCOMPARE(anchored, frmGuide::headings());
    // A set drops duplicates, so equal sizes mean that no two parts share an anchor name.
    QCOMPARE(anchors.size(), QSet<QString>(anchors.begin(), anchors.end()).size());
    // Ties the enum to the headings: with seven headings the last part, Server, must be 6. A part
    // added to only one of them fails here.
    QCOMPARE(int(frmGuide::Part::Server) + 1, frmGuide::headings().size());
    // Scrolled to a part in the middle: its heading stands at the top.
    guide.resize(900, 500);
    // The page needs its final size before it is scrolled, hence the show and settle before
    // showPart.
    guide.show();
    settle();
    // A part in the middle has enough text below it to reach the top; the last one could be held
    // lower by the end of the page.
    guide.showPart(frmGuide::Part::TeacherCode);
    settle();
    QTextBrowser* text = guide.txtGuide;
    const int line = QFontMetrics(text->font()).lineSpacing();
    QCOMPARE(text->cursorForPosition(QPoint(text->viewport()->width() / 2, line)).block().text(),
             frmGuide::headings().at(int(frmGuide::Part::TeacherCode)));
}

// A file written as "name:damaged" gets broken content, and any other is copied from the shipped
// pictures. The pictures in the last column must appear in that order.
void tst_info::guidePictures_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder"); // "" for a temporary folder holding the files below
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("shown"); // the pictures that stand on the page
    const QStringList shipped{":/guide/hands.png", ":/guide/view.png", ":/guide/practice.png",
                              ":/guide/children.png"};
    QTest::newRow("English: the shipped pictures") << "en"
                                                   << ":/guide" << QStringList{} << shipped;
    // The picture of the hands is the same file in both languages; the other three have a German
    // one.
    QTest::newRow("German: menus and Practice in German")
        << "de"
        << ":/guide" << QStringList{}
        << QStringList{":/guide/hands.png", ":/guide/view_de.png", ":/guide/practice_de.png",
                       ":/guide/children_de.png"};
    // Only view.png is in the folder, without view_de.png, so the English picture stands in and
    // the three that have no file at all are left out.
    QTest::newRow("no German picture: the English one")
        << "de"
        << "" << QStringList{"view.png"} << QStringList{":/guide/view.png"};
    QTest::newRow("a folder with no pictures: text only") << "en"
                                                          << "" << QStringList{} << QStringList{};
    QTest::newRow("a damaged picture is left out")
        << "en"
        << "" << QStringList{"hands.png:damaged", "practice.png"}
        << QStringList{":/guide/practice.png"};
    // The path is passed on as it is; only an empty folder column makes the test create one.
    QTest::newRow("a missing folder: text only")
        << "en"
        << "/nonexistent/guide" << QStringList{} << QStringList{};
}

// A picture that cannot be had leaves the guide whole, without it.
void tst_info::guidePictures() {
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, shown);
    platform::installTranslations({language});
    if (folder.isEmpty()) {
        folder = world->dir.file(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString& file : files) {
            const QString name = file.section(':', 0, 0);
            QFile out(folder + "/" + name);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (file.endsWith(":damaged")) {
                // It begins with the signature of a PNG file, so it looks like a picture until it
                // is decoded.
                out.write("\x89PNG\r\n\x1a\n not a picture");
            } else {
                QFile in(":/guide/" + name);
                QVERIFY(in.open(QIODevice::ReadOnly));
                out.write(in.readAll());
            }
        }
    }
    frmGuide guide;
    guide.setUp(folder);
    const auto onPage = pictures(guide);
    // Checked before the loop, which indexes both lists by the same k.
    QCOMPARE(onPage.size(), shown.size());
    for (qsizetype k = 0; k < shown.size(); ++k) {
        QVERIFY2(!onPage[k].second.isNull(), qPrintable(onPage[k].first));
        // Both are brought to one format without alpha, so that the pixels are compared and not
        // the way they are stored.
        QCOMPARE(onPage[k].second.convertToFormat(QImage::Format_RGB32),
                 QImage(shown[k]).convertToFormat(QImage::Format_RGB32));
    }
    const QString page = guide.txtGuide->toPlainText();
    // Whatever happened to the pictures, the text must be complete.
    for (const QString& heading : frmGuide::headings())
        QVERIFY(page.contains(heading));
}

void tst_info::numberValueText() {
    // Type 4 is a 32-bit number stored lowest byte first: 0x2A is 42 and 0x01 in the second byte
    // adds 256, which gives 298 as decimal text.
    world->registry.set("K", "N", 4, QByteArray("\x2A\x01\x00\x00", 4));
    QString text = QStringLiteral("before");
    QVERIFY(sysinfo::GetKeyValue(platform::Registry::LocalMachine, "K", "N", text));
    QCOMPARE(text, QStringLiteral("298"));
    // The text still holds 298 from the call before, so the empty string below shows that a failed
    // lookup clears it.
    QVERIFY(!sysinfo::GetKeyValue(platform::Registry::LocalMachine, "K", "missing", text));
    QCOMPARE(text, QString());
}

// The tests open real windows, so they need the full QApplication that this macro creates.
QTEST_MAIN(tst_info)
#include "tst_info.moc"
