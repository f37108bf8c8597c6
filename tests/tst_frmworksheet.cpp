/*
 * Drives the worksheet window through its own controls and checks the settings, pages, preview
 * picture, PDF file and stored choices that come out. A fresh fake world and a shown window are
 * made before each test. The world must exist first, because the window draws its sheet number
 * from the fake random values and its stored choices and messages land in the fakes. Some tests
 * then open a second window on the same world, to see what the first one left behind. The last
 * test goes through the main frame's menu instead.
 */
#include "app/mdiform1.h"
#include "fakes.h"
#include "worksheet/frmworksheet.h"
#include "worksheet/sheetpage.h"
#include "worksheet/sheetpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The window's sheets, in the order it lists them: its choice is remembered by this number.
enum class Kind { Read, Draw, HowLong, Mixed, DayTime, Convert, Facts };

} // namespace

// Qt Test keeps data columns in QVariants, so both enums must be known to the meta-type system
// before addColumn and QFETCH can use them. The macro has to stand outside any namespace, though
// Kind itself is in an unnamed one.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(teaching::TaskKind)

// The Worksheets window: its controls make the sheet, the preview shows it, and it saves.
class tst_frmworksheet : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs init and cleanup around each test function, and around each row when there is a
    // matching _data slot, so no row sees the choices made by another.
    void init();
    void cleanup();
    void controlsMakeTheSheet();
    void helpsOnlyWhereTheyHelp_data();
    void helpsOnlyWhereTheyHelp();
    void saves_data();
    void saves();
    void choicesRemembered();
    void romanNumeralsReachTheSheet();
    void sheetsOfTheWholeDayAfterTheFirstFour();
    void wordProblemsAndComparingAfterTheFirstFour_data();
    void wordProblemsAndComparingAfterTheFirstFour();
    void openedOnceFromTheFrame();

  private:
    // Declared before the window, so that even without cleanup the window would be destroyed
    // first, while its fakes still exist.
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmWorksheet> window;
};

void tst_frmworksheet::init() {
    world = std::make_unique<FakeWorld>();
    // Must be set before the window is made, as the first sheet number comes from it: 0.25 of 2^32
    // is 1073741824, the text the first test expects.
    world->random.values = {0.25};
    window = std::make_unique<frmWorksheet>();
    window->setUp();
    window->resize(1000, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_frmworksheet::cleanup() {
    // The window goes before the world, the reverse of init, so that it never outlives the fakes
    // it works with.
    window.reset();
    world.reset();
}

void tst_frmworksheet::controlsMakeTheSheet() {
    // A new sheet gets a number of its own, from the random seam.
    QCOMPARE(window->txtSeed->text(), QStringLiteral("1073741824"));
    window->cboKind->setCurrentIndex(int(Kind::Draw));
    window->cboLevel->setCurrentIndex(1);
    // Chosen by the number of faces, not by place in the list. findData gives -1 when no entry
    // holds 9, and the check on the settings below would then fail.
    window->cboFaces->setCurrentIndex(window->cboFaces->findData(9));
    window->spnPages->setValue(3);
    window->txtSeed->setText(QStringLiteral("42"));
    window->chkAnswers->setChecked(true);
    const worksheet::Settings s = window->settings();
    QCOMPARE(s.tasks, worksheet::Tasks{teaching::TaskKind::SetClock});
    QCOMPARE(s.level, teaching::Level::HalfPast);
    QCOMPARE(s.faces, 9);
    QCOMPARE(s.seed, 42u);
    // Three pages of tasks and one for the answers.
    QCOMPARE(window->pages().pageCount(), 4);
    // The preview shows the page: ink on the paper.
    const QImage shot = window->picPreview->grab().toImage();
    // Two pixels are trimmed from each side, so that the edge of the paper doesn't count as ink.
    const QRect paper = window->picPreview->paperRect().toRect().adjusted(2, 2, -2, -2);
    int inked = 0;
    for (int y = paper.top(); y < paper.bottom(); ++y)
        for (int x = paper.left(); x < paper.right(); ++x)
            inked += qGray(shot.pixel(x, y)) < 128;
    // More than one pixel in 200 must be darker than mid grey. A paper area of 400 by 560 would
    // need over 1120 such pixels, which a blank page can't reach. The count is printed on failure.
    QVERIFY2(inked > paper.width() * paper.height() / 200, qPrintable(QString::number(inked)));
}

void tst_frmworksheet::helpsOnlyWhereTheyHelp_data() {
    QTest::addColumn<Kind>("kind");
    // The level is a place in the level list: 0 o'clock, 1 half past, 2 quarter hours, 3 five
    // minutes, 4 any minute.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hourHelp");
    QTest::addColumn<bool>("words");
    QTest::newRow("read, quarter hours") << Kind::Read << 2 << true << false;
    QTest::newRow("read, five minutes: the hour hand is known")
        << Kind::Read << 3 << false << false;
    QTest::newRow("draw, o'clock") << Kind::Draw << 0 << true << true;
    QTest::newRow("how long: no hour hand to place") << Kind::HowLong << 0 << false << false;
    QTest::newRow("mixed, any minute") << Kind::Mixed << 4 << false << true;
    QTest::newRow("times of day, o'clock: the picture tells the part of the day")
        << Kind::DayTime << 0 << false << false;
    QTest::newRow("convert, half past") << Kind::Convert << 1 << false << false;
    QTest::newRow("time facts") << Kind::Facts << 0 << false << false;
}

void tst_frmworksheet::helpsOnlyWhereTheyHelp() {
    QFETCH(Kind, kind);
    QFETCH(int, level);
    QFETCH(bool, hourHelp);
    QFETCH(bool, words);
    // Whether a box is enabled depends on kind and level together: Read allows the hour help at
    // level 2 but not at level 3, so both are set before either box is checked.
    window->cboKind->setCurrentIndex(int(kind));
    window->cboLevel->setCurrentIndex(level);
    QCOMPARE(window->chkHourHelp->isEnabled(), hourHelp);
    QCOMPARE(window->chkWords->isEnabled(), words);
}

void tst_frmworksheet::saves_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << "sheet.pdf" << true;
    QTest::newRow("a folder that is not there") << "missing/sheet.pdf" << false;
}

void tst_frmworksheet::saves() {
    QFETCH(QString, name);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    window->spnPages->setValue(2);
    QCOMPARE(window->saveTo(path), written);
    QCOMPARE(QFile::exists(path), written);
    if (written) {
        QVERIFY(world->messages.shown.isEmpty());
        // Needs the pdfinfo program on the machine. If it can't be started, waitForFinished
        // returns false and the test fails. Two pages were asked for and three are expected, as a
        // new window has the answers ticked.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        QVERIFY(info.waitForFinished());
        QVERIFY(info.readAllStandardOutput().contains("Pages:           3"));
    } else {
        // A failed save must return false, leave no file and show exactly one message, which names
        // the path.
        QCOMPARE(world->messages.shown.size(), 1);
        QVERIFY(world->messages.shown.first().contains(path));
    }
}

// The next sheet starts from the teacher's last choices, with a number of its own.
void tst_frmworksheet::choicesRemembered() {
    window->cboKind->setCurrentIndex(int(Kind::HowLong));
    window->cboLevel->setCurrentIndex(3);
    window->cboFaces->setCurrentIndex(window->cboFaces->findData(12));
    window->spnPages->setValue(5);
    window->chkName->setChecked(false);
    window->chkMinuteNumbers->setChecked(true);
    window->chkAnswers->setChecked(false);
    window->txtTitle->setText(QStringLiteral("Tuesday"));
    window->txtSeed->setText(QStringLiteral("7"));
    const worksheet::Settings made = window->settings();
    // Set before the second window is made, so that its number differs from the first: 0.5 of 2^32
    // is 2147483648. The first window is still open, so its choices must be stored without waiting
    // for it to close.
    world->random.values = {0.5};
    frmWorksheet next;
    next.setUp();
    // Whole settings are compared, with only the title and the number excepted: "Tuesday" and 7
    // belong to the first sheet and must not carry over.
    worksheet::Settings expected = made;
    expected.title.clear();
    expected.seed = 2147483648u;
    QCOMPARE(next.settings(), expected);
}

// The box is there for every kind, off at first; ticked, the sheet gets Roman faces, and the
// next window starts with it ticked.
void tst_frmworksheet::romanNumeralsReachTheSheet() {
    QVERIFY(!window->chkRoman->isChecked());
    QVERIFY(!window->settings().roman);
    const QImage arabic = window->picPreview->grab().toImage();
    for (int k = 0; k < window->cboKind->count(); ++k) {
        window->cboKind->setCurrentIndex(k);
        QVERIFY(window->chkRoman->isEnabled());
    }
    // The loop ends with the last kind chosen. Read is picked again so that a difference from the
    // earlier picture comes from the numerals, not from another kind of sheet.
    window->cboKind->setCurrentIndex(int(Kind::Read));
    window->chkRoman->setChecked(true);
    QVERIFY(window->settings().roman);
    QCOMPARE(world->settings.flags.at(QStringLiteral("Worksheets/RomanNumerals")), true);
    QVERIFY(window->picPreview->grab().toImage() != arabic);
    frmWorksheet next;
    next.setUp();
    QVERIFY(next.chkRoman->isChecked());
    QVERIFY(next.settings().roman);
}

// The first four choices keep their places (and the numbers the settings keep them under); the
// sheets of the whole day and the time facts come after them, then the word problems and the
// durations, each with its key.
void tst_frmworksheet::sheetsOfTheWholeDayAfterTheFirstFour() {
    const QStringList names{"Read the clock", "Draw the hands", "How long?",
                            "Mixed",          "Times of day",   "12- and 24-hour time",
                            "Time facts",     "Word problems",  "Which takes longer?"};
    // Checked before the loop, since QCOMPARE leaves the test on failure and names[k] would run
    // out of range if the window listed more kinds.
    QCOMPARE(window->cboKind->count(), int(names.size()));
    for (int k = 0; k < window->cboKind->count(); ++k)
        QCOMPARE(window->cboKind->itemText(k), names[k]);
    window->cboKind->setCurrentIndex(int(Kind::Convert));
    window->chkAnswers->setChecked(true);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(window->settings().tasks, (worksheet::Tasks{teaching::TaskKind::ToTwentyFour,
                                                         teaching::TaskKind::FromTwentyFour}));
    QCOMPARE(window->pages().pageCount(), 2);
    // The stored number is the place in the list, 5 for Convert. An entry put in before it would
    // make a stored 5 open a different sheet.
    QCOMPARE(world->settings.numbers.at(QStringLiteral("Worksheets/Kind")), int(Kind::Convert));
}

void tst_frmworksheet::wordProblemsAndComparingAfterTheFirstFour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<teaching::TaskKind>("kind");
    QTest::newRow("word problems") << "Word problems" << teaching::TaskKind::WordProblem;
    QTest::newRow("which takes longer")
        << "Which takes longer?" << teaching::TaskKind::CompareDurations;
}

// Listed after the four sheets the window always had, remembered by their place there; no hour
// hand's help and no times in words, as they have no hands to draw; a key for the answers.
void tst_frmworksheet::wordProblemsAndComparingAfterTheFirstFour() {
    QFETCH(QString, name);
    QFETCH(teaching::TaskKind, kind);
    QCOMPARE(window->cboKind->itemText(int(Kind::Mixed)), QStringLiteral("Mixed"));
    // These two kinds come after the last name in Kind, so they are found by their text. A missing
    // text gives -1, which the next check catches, as Mixed is 3.
    const int index = window->cboKind->findText(name);
    QVERIFY(index > int(Kind::Mixed));
    window->cboKind->setCurrentIndex(index);
    window->cboLevel->setCurrentIndex(3);
    window->chkAnswers->setChecked(true);
    QCOMPARE(window->settings().tasks, worksheet::Tasks{kind});
    QVERIFY(!window->chkHourHelp->isEnabled());
    QVERIFY(!window->chkWords->isEnabled());
    QCOMPARE(window->pages().pageCount(), 2);
    QCOMPARE(world->settings.numbers.at(QStringLiteral("Worksheets/Kind")), index);
    frmWorksheet next;
    next.setUp();
    QCOMPARE(next.cboKind->currentIndex(), index);
}

void tst_frmworksheet::openedOnceFromTheFrame() {
    // The window made by init is dropped first, so the only worksheet window is the one the frame
    // opens.
    window.reset();
    MDIForm1 frame;
    frame.setUp();
    frame.mnuWorksheets->trigger();
    auto* sheets = frame.openWindow<frmWorksheet>();
    QVERIFY(sheets);
    frame.mnuWorksheets->trigger();
    // The same pointer after a second trigger shows that the menu goes back to the open window and
    // doesn't make another.
    QCOMPARE(frame.openWindow<frmWorksheet>(), sheets);
}

// Supplies main with the application object that widgets need. The moc file is included because
// the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(tst_frmworksheet)
#include "tst_frmworksheet.moc"
