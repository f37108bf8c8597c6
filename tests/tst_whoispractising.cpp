#include "fakes.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using platform::ChildEntry;

namespace {

// A class as teachers type it: first names, a few double ones, up to about 20 characters.
const QStringList kClass{"Amelia",        "Daniel",    "Poppy",
                         "Reuben",        "Mohammed",  "Anna-Lena Schneider",
                         "Maximilian",    "Charlotte", "Jean-Baptiste",
                         "Marie-Thérèse", "Alexander", "Emily-Rose",
                         "Ben",           "Zoë",       "Leonardo",
                         "Sophie",        "Oliver",    "Isabella",
                         "Christopher",   "Mia",       "Noah",
                         "Élodie",        "Friedrich", "Aaliyah",
                         "Konstantin",    "Olivia",    "Jacob",
                         "Henrietta",     "Valentina", "Sebastian"};

QString squeezed(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

// "Who is practising?": every name whole on its button, whatever the class and the screen, and
// a class list longer than a class kept from bringing the window down.
class tst_whoispractising : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyNameWhole_data();
    void everyNameWhole();
    void manyChildrenScroll();
    void listLongerThanAClass_data();
    void listLongerThanAClass();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    void classOf(const QStringList& names) {
        world->results.kids.clear();
        for (int i = 0; i < names.size(); ++i)
            world->results.kids.push_back(
                {QStringLiteral("c%1").arg(i), names[i], i % 8, false, {}});
    }
    void open(const QSize& size) {
        window = std::make_unique<frmPractice>();
        window->resize(size);
        window->setUp();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

void tst_whoispractising::init() {
    world = std::make_unique<FakeWorld>();
}

void tst_whoispractising::cleanup() {
    window.reset();
    world.reset();
}

void tst_whoispractising::everyNameWhole_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("leastPixels"); // the smallest name a child reads from their seat
    QTest::addColumn<bool>("inSight");    // every name in sight, nothing to scroll
    const QString longest(64, QLatin1Char('W'));
    // The window as the frame shows it maximized, under the frame's menu bar.
    for (const QSize screen : {QSize(1366, 768 - 40), QSize(1920, 1080 - 40)}) {
        const QString at =
            QStringLiteral(" at %1 x %2").arg(screen.width()).arg(screen.height() + 40);
        const int least = screen.height() / 64;
        QTest::addRow("a class of 30%s", qPrintable(at)) << screen << kClass << least << true;
        QTest::addRow("a class of 30 with a long double name%s", qPrintable(at))
            << screen << kClass + QStringList{"Maximiliane Wolkenstein-Rodenegg"} << least << true;
        QTest::addRow("a class of 30 with a name of 64 letters and no space%s", qPrintable(at))
            << screen << kClass + QStringList{longest} << 1 << false;
        QTest::addRow("three children%s", qPrintable(at))
            << screen << QStringList{"Ada", "Anna-Lena Schneider", "Ben"} << least << true;
    }
}

// Each button shows every letter of its name, on lines no wider than the button's text box and
// no more than the box holds; a class of 30 fits the window without scrolling.
void tst_whoispractising::everyNameWhole() {
    QFETCH(QSize, screen);
    QFETCH(QStringList, names);
    QFETCH(int, leastPixels);
    QFETCH(bool, inSight);
    classOf(names);
    open(screen);
    const WhoIsPractising* who = window->who();
    QCOMPARE(int(who->buttons().size()), names.size() + 1);
    for (const ChildButton* b : who->buttons()) {
        const ChildButton::NameLayout shown = b->nameLayout();
        QCOMPARE(squeezed(shown.lines.join(QString())), squeezed(b->text()));
        const QFontMetricsF metrics(shown.font);
        for (const QString& line : shown.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= shown.textBox.width() + 0.5,
                     qPrintable(line));
        QVERIFY2(shown.lines.size() * metrics.lineSpacing() <= shown.textBox.height() + 0.5,
                 qPrintable(b->text()));
        QVERIFY(QRectF(b->rect()).contains(shown.textBox));
        QVERIFY2(
            shown.font.pixelSize() >= leastPixels,
            qPrintable(QStringLiteral("%1: %2 px").arg(b->text()).arg(shown.font.pixelSize())));
        QVERIFY(shown.pictureBox.height() > 0);
        // In sight without scrolling; the guest always is.
        const QRect onPage(b->mapTo(window.get(), QPoint(0, 0)), b->size());
        if (inSight || b == who->guestButton())
            QVERIFY2(window->rect().contains(onPage), qPrintable(b->text()));
    }
    QCOMPARE(who->scroller()->verticalScrollBar()->maximum() == 0, inSight);
}

// Hundreds of children scroll at a size still read from a seat; the guest stays in sight below
// them, and the keyboard brings a name out of sight into view.
void tst_whoispractising::manyChildrenScroll() {
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << kClass[i % kClass.size()] + QStringLiteral(" %1").arg(i / kClass.size() + 1);
    classOf(names);
    open(QSize(1366, 768));
    const WhoIsPractising* who = window->who();
    QScrollBar* bar = who->scroller()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const ChildButton* first = who->buttons().front();
    QVERIFY2(first->height() >= 768 / 12, qPrintable(QString::number(first->height())));
    QVERIFY(first->nameLayout().font.pixelSize() >= 768 / 64);
    ChildButton* guest = who->guestButton();
    QVERIFY(!who->scroller()->isAncestorOf(guest));
    QVERIFY(
        window->rect().contains(QRect(guest->mapTo(window.get(), QPoint(0, 0)), guest->size())));
    QVERIFY(!guest->visibleRegion().isEmpty());

    QTest::keyClick(who->buttons().front(), Qt::Key_Left); // round to the guest
    QCOMPARE(QApplication::focusWidget(), guest);
    QTest::keyClick(guest, Qt::Key_Left); // the last child, far down the list
    ChildButton* last = who->buttons()[who->buttons().size() - 2];
    QCOMPARE(QApplication::focusWidget(), last);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!last->visibleRegion().isEmpty());
}

void tst_whoispractising::listLongerThanAClass_data() {
    QTest::addColumn<int>("children");
    QTest::newRow("at the bound: every child, nothing said") << 500;
    QTest::newRow("past the bound: the first children, and how many there are") << 40000;
    QTest::newRow("a hundred thousand from a school's server") << 100000;
}

// A list longer than any class opens the window (it used to overflow the stack painting a button
// for each), shows its first children and says how many are on it.
void tst_whoispractising::listLongerThanAClass() {
    QFETCH(int, children);
    world->results.kids.resize(children);
    for (int i = 0; i < children; ++i)
        world->results.kids[i] = {
            QStringLiteral("c%1").arg(i), QStringLiteral("Child %1").arg(i), i % 8, false, {}};
    open(QSize(1920, 1080));
    window->repaint();
    const WhoIsPractising* who = window->who();
    const int shown = std::min(children, platform::ResultsStore::kMostShown);
    QCOMPARE(int(who->buttons().size()), shown + 1);
    QCOMPARE(who->buttons()[shown - 1]->text(), QStringLiteral("Child %1").arg(shown - 1));
    const QString said =
        QStringLiteral("%1 children are on the class list; the first 500 are shown.").arg(children);
    QCOMPARE(who->lblHint->text().contains(said), children > shown);
}

QTEST_MAIN(tst_whoispractising)
#include "tst_whoispractising.moc"
