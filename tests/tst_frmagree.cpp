/*
 * Starts the program's Startup object in a faked world and follows the licence window from
 * agree.dat to the main frame or to the exit. A test puts the files in place, calls start(), which
 * reads them, and then acts on the window by clicks or keys. The outcome is read from what is left
 * behind: the bytes of agree.dat, the messages shown, the exit codes and whether a frame exists.
 * Code 0 goes with leaving by choice and code 1 with a file that could not be read or written.
 */
#include "app/frmagree.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "fakes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The first field is "no", so the terms are shown, and the words after the comma make the content
// recognisable: a program that wrote a plain "no" back would be caught.
const QByteArray kKept("no,kept exactly\r\n");

} // namespace

class tst_frmagree : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void firstFieldDecides_data();
    void firstFieldDecides();
    void layout();
    void termsText_data();
    void termsText();
    void tabWalksTheControls_data();
    void tabWalksTheControls();
    void tabSpaceTabSpaceAccepts();
    void arrowsMoveTheChoice_data();
    void arrowsMoveTheChoice();
    void keysPressTheButtons_data();
    void keysPressTheButtons();
    void acceptRecordsYes();
    void leavingWritesNothing_data();
    void leavingWritesNothing();
    void badFilesAtStart_data();
    void badFilesAtStart();
    void fullDiskKeepsOldFile();
    void acceptanceWhereTheUserCanWrite_data();
    void acceptanceWhereTheUserCanWrite();
    void acceptReplacesLinkNotItsTarget_data();
    void acceptReplacesLinkNotItsTarget();
    void blockedRenameKeepsOldFile();

  private:
    // Declared before startup, so that it is destroyed after it if cleanup() has not emptied both.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<Startup> startup;
};

// Runs before every row of every test, so no file, message or exit code carries over. Startup is
// handed no reference to the world, which is why the world has to stand first.
void tst_frmagree::init() {
    world = std::make_unique<FakeWorld>();
    startup = std::make_unique<Startup>();
}

// The reverse of init(): the windows go while the world is still there, and settle() runs between
// the two, before the world is taken away.
void tst_frmagree::cleanup() {
    startup.reset();
    settle();
    world.reset();
}

// The first field alone decides, with blanks and quotes round it taken off. Exactly "no" in small
// letters shows the terms; the other words, and even an empty field, count as accepted.
void tst_frmagree::firstFieldDecides_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("showsTerms");
    QTest::newRow("as installed: no") << QByteArray("no\r\n") << true;
    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("No with a capital") << QByteArray("No\r\n") << false;
    QTest::newRow("NO") << QByteArray("NO\r\n") << false;
    QTest::newRow("any other word") << QByteArray("maybe\r\n") << false;
    // The first line is empty and that settles it. The "no" on the second line is not looked at.
    QTest::newRow("empty first line is not no") << QByteArray("\r\nno\r\n") << false;
    QTest::newRow("no then a comma and more") << QByteArray("no,more\r\n") << true;
    QTest::newRow("no with trailing blanks") << QByteArray("no   \r\n") << true;
    QTest::newRow("no with leading blanks") << QByteArray("   no\r\n") << true;
    QTest::newRow("quoted no") << QByteArray("\"no\"\r\n") << true;
    QTest::newRow("no without a line end") << QByteArray("no") << true;
    QTest::newRow("no then a Unix line end") << QByteArray("no\n") << true;
}

void tst_frmagree::firstFieldDecides() {
    QFETCH(QByteArray, content);
    QFETCH(bool, showsTerms);
    world->dir.write(QStringLiteral("agree.dat"), content);
    // Connected before start(), because with accepted terms the signal comes during that call and
    // a later spy would miss it.
    QSignalSpy accepted(startup->agree(), &frmAgree::accepted);
    startup->start();
    QCOMPARE(startup->agree()->isVisible(), showsTerms);
    QCOMPARE(accepted.count(), showsTerms ? 0 : 1);
    // The frame is made only once the terms are accepted, so a null pointer here means that the
    // window is still waiting for an answer.
    QCOMPARE(startup->frame() != nullptr, !showsTerms);
    QVERIFY(world->exit.calls.empty());
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), content); // reading changes nothing
}

void tst_frmagree::layout() {
    startup->start();
    frmAgree* w = startup->agree();
    QCOMPARE(w->windowTitle(), QStringLiteral("License"));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w->Label1->text(), QStringLiteral("Software License Agreement"));
    QCOMPARE(w->Label2->text(),
             QString(40, ' ') + "You must read the License Agreement in order to continue.");
    // These values belong together: the label begins 80 pixels left of the window and is wider
    // than it, and the forty blanks in front of its text push the words back into view. Changing
    // one alone moves the sentence.
    QCOMPARE(w->Label2->x(), -80);
    QVERIFY(w->Label2->width() > w->width());
    QCOMPARE(w->Option1->text(), QStringLiteral("I accept terms of the  License."));
    QCOMPARE(w->Option2->text(), QStringLiteral("I do not accept terms of the  License."));
    QCOMPARE(w->Command1->text(), QStringLiteral("Next >"));
    QCOMPARE(w->Command2->text(), QStringLiteral("Cancel"));
    QVERIFY(!w->Option1->isChecked() && !w->Option2->isChecked());
    QVERIFY(w->Text1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    QList<QWidget*> order;
    const QList<QWidget*> controls{w->Text1, w->Option1, w->Option2, w->Command1, w->Command2};
    // The focus chain is a ring that also holds the inner widgets of the text box, so it is
    // filtered down to the five controls. A control missing from the ring would not hang the loop:
    // the others would come round again, and the comparison would fail.
    for (QWidget* at = w->Text1; order.size() < 5; at = at->nextInFocusChain())
        if (controls.contains(at)) order << at;
    QCOMPARE(order, controls);
    // The option buttons are one group.
    w->Option1->click();
    w->Option2->click();
    QVERIFY(!w->Option1->isChecked());
}

void tst_frmagree::termsText_data() {
    QTest::addColumn<QByteArray>("license");
    QTest::addColumn<QString>("terms");
    QTest::newRow("empty file, empty box") << QByteArray() << "";
    // A last line without a line end is given one, so "b" becomes "b" with a carriage return and
    // line feed. An empty file has no line, and so gets none.
    QTest::newRow("last line gets its line end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    QTest::newRow("lines as they are") << QByteArray("a, b\r\n\r\nc\r\n") << "a, b\r\n\r\nc\r\n";
}

void tst_frmagree::termsText() {
    QFETCH(QByteArray, license);
    QFETCH(QString, terms);
    world->dir.write(QStringLiteral("license.txt"), license);
    startup->start();
    QCOMPARE(startup->agree()->terms(), terms);
    // The text box hands its lines back with a bare line feed, while terms() keeps the carriage
    // returns, so the expected text is converted for this comparison only.
    QCOMPARE(startup->agree()->Text1->toPlainText(), QString(terms).replace("\r\n", "\n"));
}

void tst_frmagree::tabWalksTheControls_data() {
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<QString>("chosen"); // the option checked before the walk, if any
    QTest::addColumn<QString>("stop");   // where Tab enters the options
    QTest::newRow("Tab, nothing chosen: the first option") << true << ""
                                                           << "Option1";
    // Going backwards with nothing chosen also enters at the first option, not at the nearer
    // second one.
    QTest::newRow("Shift+Tab, nothing chosen: the first option") << false << ""
                                                                 << "Option1";
    QTest::newRow("Tab, the terms accepted") << true << "Option1"
                                             << "Option1";
    QTest::newRow("Tab, the terms refused") << true << "Option2"
                                            << "Option2";
    QTest::newRow("Shift+Tab, the terms refused") << false << "Option2"
                                                  << "Option2";
}

// Tab and Shift+Tab go round the controls in order, out of the terms text too; the options are
// one stop, entered at the chosen one; the text gets no tab character and no choice changes.
void tst_frmagree::tabWalksTheControls() {
    QFETCH(bool, forwards);
    QFETCH(QString, chosen);
    QFETCH(QString, stop);
    startup->start();
    frmAgree* w = startup->agree();
    // Keyboard focus exists only in an active window. Without this wait focusWidget() could be
    // null and the key presses below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // setChecked() chooses the option without moving the focus, so the walk still begins in the
    // text box, as the check two lines on confirms.
    if (!chosen.isEmpty()) w->findChild<QRadioButton*>(chosen)->setChecked(true);
    const QString terms = w->Text1->toPlainText();
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QWidget* options = w->findChild<QRadioButton*>(stop);
    // The list ends where the walk began, so each row makes one full round. The options fill a
    // single place in it: the unchosen one must be passed over.
    QList<QWidget*> order{options, w->Command1, w->Command2, w->Text1};
    if (!forwards) order = {w->Command2, w->Command1, options, w->Text1};
    for (QWidget* expected : order) {
        // The key goes to whichever control has the focus at that moment, as it would from a real
        // keyboard. Qt takes Tab with Shift as a step backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forwards ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QCOMPARE(w->Text1->toPlainText(), terms);
    QCOMPARE(w->Option1->isChecked(), chosen == "Option1");
    QCOMPARE(w->Option2->isChecked(), chosen == "Option2");
}

// The way every desktop passes a choice: Tab to the options, Space, Tab to Next, Space.
void tst_frmagree::tabSpaceTabSpaceAccepts() {
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    startup->start();
    frmAgree* w = startup->agree();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Tab enters the options at the first, Space checks it, and the second Tab has to leave the
    // group for Next instead of stopping at the refusal.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(w->Option1->isChecked());
    QCOMPARE(QApplication::focusWidget(), w->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(world->exit.calls.empty());
    // The whole file is replaced: nothing of the words after the comma in the old content remains.
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
    QVERIFY(startup->frame());
}

void tst_frmagree::arrowsMoveTheChoice_data() {
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("back");
    QTest::newRow("down and up") << int(Qt::Key_Down) << int(Qt::Key_Up);
    QTest::newRow("right and left") << int(Qt::Key_Right) << int(Qt::Key_Left);
}

// Within the options the arrow keys move and choose; Tab then leaves for Next, Shift+Tab goes
// back to the text.
void tst_frmagree::arrowsMoveTheChoice() {
    QFETCH(int, forward);
    QFETCH(int, back);
    startup->start();
    frmAgree* w = startup->agree();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Nothing is chosen yet, so Tab lands on the first option, and Space checks it. The arrows
    // then have a choice to move.
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(forward));
    QCOMPARE(QApplication::focusWidget(), w->Option2);
    QVERIFY(w->Option2->isChecked() && !w->Option1->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(back));
    QCOMPARE(QApplication::focusWidget(), w->Option1);
    QVERIFY(w->Option1->isChecked() && !w->Option2->isChecked());
    // Moves the choice to the second option before leaving. Coming back with Shift+Tab must then
    // find that one; with the first option chosen, a group that simply enters at its start would
    // pass as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(forward));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->Option2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QVERIFY(w->Option2->isChecked());
    // None of these keys may count as an answer: the window is still open at the end.
    QVERIFY(startup->agree()->isVisible());
}

void tst_frmagree::keysPressTheButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Three keys by two buttons make six rows. Qt reports the Enter of the keypad as a key of its
    // own, so it needs a row beside Return.
    for (const auto& [name, key] :
         {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
          std::pair{"keypad Enter", Qt::Key_Enter}}) {
        QTest::addRow("Next >, %s", name) << "Command1" << int(key);
        QTest::addRow("Cancel, %s", name) << "Command2" << int(key);
    }
}

// With the terms accepted, a key on the focused Next goes on to the frame; on Cancel it leaves.
void tst_frmagree::keysPressTheButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    startup->start();
    frmAgree* w = startup->agree();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Checked for the Cancel rows too. They show that Cancel leaves with code 0 and an untouched
    // file even when the terms are marked as accepted.
    w->Option1->setChecked(true);
    auto* focused = w->findChild<QPushButton*>(button);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key(key));
    if (button == "Command1") {
        QVERIFY(world->exit.calls.empty());
        QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
        QVERIFY(startup->frame());
    } else {
        QCOMPARE(world->exit.calls, std::vector<int>{0});
        QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), kKept);
        QVERIFY(!startup->frame());
    }
}

void tst_frmagree::acceptRecordsYes() {
    world->dir.write(QStringLiteral("agree.dat"), "no, and whatever follows\r\nsecond line\r\n");
    startup->start();
    // Changed text in the box must make no difference to what is recorded.
    startup->agree()->Text1->setPlainText(QStringLiteral("typed by the user"));
    startup->agree()->Option1->click();
    startup->agree()->Command1->click();
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
    QVERIFY(world->exit.calls.empty());
    QVERIFY(!startup->agree()->isVisible());
    QVERIFY(startup->frame());
    // A helper file left over from writing would raise this count. The test with the full disk
    // expects the same three files.
    QVERIFY(QDir(world->dir.path()).entryList(QDir::Files).size() == 3); // no stray copies

    // The next start goes straight to the frame.
    Startup again;
    again.start();
    QVERIFY(again.frame());
    QVERIFY(!again.agree()->isVisible());
}

void tst_frmagree::leavingWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Next with the refusal chosen") << "option2";
    QTest::newRow("Next with nothing chosen") << "none";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("the close box") << "close";
}

void tst_frmagree::leavingWritesNothing() {
    QFETCH(QString, how);
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    startup->start();
    frmAgree* w = startup->agree();
    // Only chooses the refusal. This row then falls through to the last branch and presses Next,
    // just like the row with nothing chosen.
    if (how == "option2") w->Option2->click();
    if (how == "cancel")
        w->Command2->click();
    else if (how == "close")
        w->close();
    else
        w->Command1->click();
    // The four ways out are alike: one exit with code 0, the old file byte for byte, and no frame.
    QCOMPARE(world->exit.calls, std::vector<int>{0});
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), kKept);
    QVERIFY(!startup->frame());
}

void tst_frmagree::badFilesAtStart_data() {
    // Names the file to take away before the start. Empty means none, and a slash at the end means
    // that a folder of that name is put in its place.
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QByteArray>("agree");
    QTest::addColumn<QString>("message");
    QTest::newRow("agree.dat missing")
        << "agree.dat" << QByteArray() << "agree.dat: the file was not found.";
    QTest::newRow("agree.dat empty") << "" << QByteArray("") << "agree.dat: the file is empty.";
    QTest::newRow("license.txt missing while the terms must show")
        << "license.txt" << QByteArray("no\r\n") << "license.txt: the file was not found.";
    QTest::newRow("agree.dat is a folder")
        << "agree.dat/" << QByteArray() << "agree.dat: this is a folder, not a file.";
}

void tst_frmagree::badFilesAtStart() {
    QFETCH(QString, removed);
    QFETCH(QByteArray, agree);
    QFETCH(QString, message);
    // Rows about a missing agree.dat or a folder skip this write. The others store their content:
    // empty in one row, and "no" in the row without license.txt, since only then are the terms
    // needed.
    if (!removed.startsWith("agree.dat")) world->dir.write(QStringLiteral("agree.dat"), agree);
    // The slash is a mark for this test and is cut off first: "agree.dat/" removes agree.dat, and
    // the next line makes a folder with that name.
    if (!removed.isEmpty()) world->dir.remove(removed.chopped(removed.endsWith('/') ? 1 : 0));
    if (removed.endsWith('/')) QDir(world->dir.path()).mkdir(removed.chopped(1));
    startup->start();
    QCOMPARE(world->messages.shown.size(), 1);
    // Only the beginning is compared, so the message may go on after it.
    QVERIFY2(world->messages.shown[0].startsWith(message), qPrintable(world->messages.shown[0]));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    QVERIFY(!startup->frame());
    QVERIFY(!startup->agree()->isVisible());
}

// The disk fills while the new content is written: the old agree.dat stays as it was.
void tst_frmagree::fullDiskKeepsOldFile() {
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    startup->start();
    startup->agree()->Option1->click();
    // The full disk is imitated by a limit on the size of files, which holds for the whole
    // process. The old limit is kept so that it can be put back.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that the program can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 2; // bytes: "yes\r\n" cannot be written whole
    setrlimit(RLIMIT_FSIZE, &tiny);
    startup->agree()->Command1->click();
    // Put back before the first check. A failed check returns from the function at once, and the
    // limit would then stay in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), kKept);
    QCOMPARE(world->messages.shown.size(), 1);
    QVERIFY2(world->messages.shown[0].startsWith("agree.dat: the file could not be written"),
             qPrintable(world->messages.shown[0]));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    QVERIFY(!startup->frame());
    // The half-written copy is gone as well: the folder holds three files, as after a write that
    // succeeded.
    QCOMPARE(QDir(world->dir.path()).entryList(QDir::Files).size(), 3);
}

void tst_frmagree::acceptanceWhereTheUserCanWrite_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("own");        // the user's agree.dat before: "", "yes", "no"
    QTest::addColumn<QString>("userFolder"); // "", or "file": a file stands where it should be
    QTest::addColumn<QString>("outcome");    // "frame", "written here", "written own", message
    QTest::newRow("writable data folder: written there, as always") << false << ""
                                                                    << ""
                                                                    << "written here";
    // As long as the shared folder can be written, its agree.dat alone counts. It says "no", so
    // the terms are shown although this user's own file says "yes".
    QTest::newRow("writable data folder ignores an own file") << false << "yes"
                                                              << ""
                                                              << "written here";
    QTest::newRow("read-only data folder: written to the user's") << true << ""
                                                                  << ""
                                                                  << "written own";
    QTest::newRow("read-only data folder, accepted earlier by this user") << true << "yes"
                                                                          << ""
                                                                          << "frame";
    QTest::newRow("read-only data folder, user's folder cannot be made")
        << true << ""
        << "file"
        << "agree.dat: the file could not be written";
}

// A user of an installed copy accepts once; the shared file is never touched.
void tst_frmagree::acceptanceWhereTheUserCanWrite() {
    QFETCH(bool, readOnly);
    QFETCH(QString, own);
    QFETCH(QString, userFolder);
    QFETCH(QString, outcome);
    // Set ahead of start(), so the program meets the folder in this state from its first read.
    world->dir.readOnly = readOnly;
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    // The test makes the user's folder only when a row has an own file to put there. In the row
    // that expects one to be written, it has not been made here.
    if (!own.isEmpty()) {
        QDir().mkpath(world->dir.userPath());
        world->dir.write(QStringLiteral("user/agree.dat"), own.toLatin1() + "\r\n");
    }
    // A plain file with the folder's name keeps the folder from being made, so there is no place
    // left to record the answer.
    if (userFolder == "file") world->dir.write(QStringLiteral("user"), "in the way");
    startup->start();
    if (outcome == "frame") {
        QVERIFY(startup->frame());
        QVERIFY(!startup->agree()->isVisible());
    } else {
        QVERIFY(startup->agree()->isVisible());
        startup->agree()->Option1->click();
        startup->agree()->Command1->click();
    }
    if (outcome == "written here") {
        QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
        // The user's own file must be as it was. In the row without one, reading it gives empty
        // bytes, which also shows that none was written.
        QCOMPARE(world->dir.read(QStringLiteral("user/agree.dat")),
                 own.isEmpty() ? QByteArray() : own.toLatin1() + "\r\n");
    } else {
        QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), kKept);
    }
    if (outcome == "written own")
        QCOMPARE(world->dir.read(QStringLiteral("user/agree.dat")), QByteArray("yes\r\n"));
    if (outcome.startsWith("agree.dat:")) {
        QCOMPARE(world->messages.shown.size(), 1);
        QVERIFY2(world->messages.shown[0].startsWith(outcome),
                 qPrintable(world->messages.shown[0]));
        QCOMPARE(world->exit.calls, std::vector<int>{1});
        // The file in the way belongs to the user and may not be cleared aside to make room for
        // the folder.
        QCOMPARE(world->dir.read(QStringLiteral("user")), QByteArray("in the way"));
    } else {
        QVERIFY2(world->messages.shown.isEmpty(), qPrintable(world->messages.shown.join('|')));
        QVERIFY(startup->frame());
    }
}

void tst_frmagree::acceptReplacesLinkNotItsTarget_data() {
    QTest::addColumn<bool>("linkedAtStart");
    QTest::newRow("agree.dat is a link from the start") << true;
    QTest::newRow("a link swapped in while the terms are on screen") << false;
}

// Accepting writes a new agree.dat in the link's place; the file the link led to survives.
void tst_frmagree::acceptReplacesLinkNotItsTarget() {
    QFETCH(bool, linkedAtStart);
    const QByteArray precious("no\r\nmust survive\r\n");
    world->dir.write(QStringLiteral("precious"), precious);
    // Makes agree.dat a link to the precious file. It is a lambda because the swap happens either
    // before start() or after it, depending on the row.
    const auto linkAgree = [&] {
        world->dir.remove(QStringLiteral("agree.dat"));
        QVERIFY(QFile::link(world->dir.file("precious"), world->dir.file("agree.dat")));
    };
    if (linkedAtStart) linkAgree();
    startup->start();
    QVERIFY(startup->agree()->isVisible()); // read through the link: "no"
    // The program has already read a plain file here, so what it learned about the path at the
    // start no longer holds when it writes.
    if (!linkedAtStart) linkAgree();
    startup->agree()->Option1->click();
    startup->agree()->Command1->click();
    QVERIFY2(world->messages.shown.isEmpty(), qPrintable(world->messages.shown.join('|')));
    // Writing through the link would have put "yes" into this file and lost its second line.
    QCOMPARE(world->dir.read(QStringLiteral("precious")), precious);
    QVERIFY(!QFileInfo(world->dir.file("agree.dat")).isSymLink());
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
    QVERIFY(startup->frame());
}

// Something stands in the way of the final rename: nothing at the path is replaced.
void tst_frmagree::blockedRenameKeepsOldFile() {
    world->dir.write(QStringLiteral("agree.dat"), kKept);
    startup->start();
    // Between the read at start and the write, agree.dat becomes a folder with a file in it.
    world->dir.remove(QStringLiteral("agree.dat"));
    // A file cannot be renamed over a folder, and the file put inside keeps the folder from being
    // removed as an empty one. The new content can be written, but not moved into place.
    QDir(world->dir.path()).mkdir(QStringLiteral("agree.dat"));
    world->dir.write(QStringLiteral("agree.dat/inside"), kKept);
    startup->agree()->Option1->click();
    startup->agree()->Command1->click();
    QCOMPARE(world->dir.read(QStringLiteral("agree.dat/inside")), kKept);
    QCOMPARE(world->messages.shown.size(), 1);
    QVERIFY(world->messages.shown[0].startsWith("agree.dat: the file could not be written"));
    QCOMPARE(world->exit.calls, std::vector<int>{1});
    // One less than in the other tests, because agree.dat is now a folder and only files are
    // counted.
    QCOMPARE(QDir(world->dir.path()).entryList(QDir::Files).size(), 2); // no stray copies
}

QTEST_MAIN(tst_frmagree)
#include "tst_frmagree.moc"
