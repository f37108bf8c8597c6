#include "app/mdiform1.h"
#include "fakes.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QTimer>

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

// Thirty names of 24 letters, as long as the teacher's view takes, the widest letters among
// them, German and French with their accents; in the order the language sorts them.
const QStringList kLongNames{
    "Amélie Wolkenstein-Meyer", "Anne-Sophie Wauquiez-Mai", "Benedikt Mayrhofer-Weiss",
    "Björn Mittelwegner-Weiss", "Chloé Moreau-Wittgenberg", "Clémence Wauters-Mollard",
    "Dorothée Wimmelbach-Mann", "Élodie Montgomery-Wallon", "Émilie Marchand-Waldmann",
    "François-Xavier Wattmann", "Friedrich Mommsen-Wagner", "Gwendoline Wemmer-Mattis",
    "Hélène Wiedemann-Mourier", "Jean-Baptiste Lemaréchal", "Jürgen Waldmeister-Mühle",
    "Kévin Wendling-Marmottan", "Léonie Wurmbrand-Mathieu", "Ludwig Wittelsbach-Moser",
    "Magdalena Wimmer-Matthes", "Marie-Thérèse Dumoulinet", "Mathilde Wassermann-Mohr",
    "Maximilian Wolfensberger", "Mohammed Wahlstrom-Meyer", "Noémie Wuilleumier-Morel",
    "Océane Mwanawasa-Wiltord", "Özlem Mittelmeier-Wagner", "Théo Wattebled-Montmorin",
    "Wilhelmine Würzmannhofer", "Wolfgang Meißner-Wiemann", "Zoë Mackenzie-Wolframsen"};

// The same names as a teacher might have typed them: in no order.
QStringList scrambled(const QStringList& names) {
    QStringList out;
    for (int i = 0; i < names.size(); ++i)
        out << names[(i * 7 + 3) % names.size()]; // 7 is prime to 30: each name once
    return out;
}

// The lines a name is drawn on, put back together: a line ends where a space was, or after a
// hyphen. A name cut inside a word, or shortened, does not come back whole.
QString rejoined(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('-'))) out += QLatin1Char(' ');
        out += line;
    }
    return out;
}

// Whether all of `b` is in sight in the scrolled names.
bool wholeInSight(const QScrollArea* names, const QWidget* b) {
    const QRect at(b->mapTo(names->viewport(), QPoint(0, 0)), b->size());
    return names->viewport()->rect().contains(at);
}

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
    void followsTheClassAsItArrives();
    void emptyUntilTheServerHasAnswered();
    void removedChildsPlaceKeepsTheKeyboard();
    void scrolledNamesStayScrolled();
    void nothingNewNothingRebuilt();
    void longNamesWholeInOrder_data();
    void longNamesWholeInOrder();
    void sortedAsTheLanguageSorts_data();
    void sortedAsTheLanguageSorts();
    void keyboardBringsANameIntoSight_data();
    void keyboardBringsANameIntoSight();
    void fingerScrollsTheNames();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    std::unique_ptr<MDIForm1> frame;
    frmPractice* practice = nullptr;
    // Practice as the frame opens it, on a screen of `screen`, under a window manager's title
    // bar and a panel.
    void openInFrame(const QSize& screen) {
        frame = std::make_unique<MDIForm1>();
        frame->setUp();
        frame->resize(screen - QSize(0, 60));
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->mnuPractice->trigger();
        practice = frame->openWindow<frmPractice>();
        QVERIFY(practice);
        QVERIFY(practice->parentWidget()->isMaximized());
        QVERIFY(!practice->who()->isHidden());
    }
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
    practice = nullptr;
    frame.reset();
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

// A fetch brings a child added on another computer and a rename made there: the page shows
// both at the next poll, the keyboard still on the child it was on.
void tst_whoispractising::followsTheClassAsItArrives() {
    classOf({"Amelia", "Daniel", "Poppy"});
    open({756, 601});
    WhoIsPractising* who = window->who();
    QVERIFY(window->classTimer()->isActive());
    QCOMPARE(window->classTimer()->interval(), 2000);
    QTest::keyClick(who, Qt::Key_Right);
    const QPointer<ChildButton> daniel = who->buttons()[1]; // the same button, not a new one
    QVERIFY(who->focusWidget() == daniel);
    world->results.kids[2].name = QStringLiteral("Poppy Rose");
    world->results.kids.push_back({QStringLiteral("c9"), QStringLiteral("Zoë"), 5, false, {}});
    ++world->results.server.changes;
    window->followClass();
    QStringList names;
    for (const ChildButton* b : who->buttons())
        names << b->text();
    QCOMPARE(names, (QStringList{"Amelia", "Daniel", "Poppy Rose", "Zoë", "Guest"}));
    QCOMPARE(who->buttons()[3]->picture(), 5);
    QVERIFY(who->buttons()[3]->isVisible());
    QVERIFY(daniel);
    QVERIFY(who->focusWidget() == daniel);
    QVERIFY(who->buttons()[1] == daniel);
    QTest::keyClick(who, Qt::Key_Right);
    QTest::keyClick(who, Qt::Key_Right);
    QCOMPARE(who->focusWidget(), who->buttons()[3]); // the newcomer is in the keyboard's round
    ChildButton* poppy = who->buttons()[2];
    platform::ChildEntry picked;
    connect(who, &WhoIsPractising::chosen, this,
            [&picked](const platform::ChildEntry& c) { picked = c; });
    poppy->click();
    QCOMPARE(picked.name, QStringLiteral("Poppy Rose"));
    QCOMPARE(picked.id, QStringLiteral("c2"));
}

// A computer that has not fetched its class from the school's server yet does not ask for the
// names to be added: the class may be on the server. Once the server has answered with no
// children, it does.
void tst_whoispractising::emptyUntilTheServerHasAnswered() {
    const QString addNames = QStringLiteral("add the children's names");
    world->results.server.set = true;
    open({756, 601});
    WhoIsPractising* who = window->who();
    QVERIFY2(who->lblHint->text().contains("being fetched from the school's server"),
             qPrintable(who->lblHint->text()));
    QVERIFY(!who->lblHint->text().contains(addNames));
    world->results.server.fetched = true;
    ++world->results.server.changes;
    window->followClass();
    QVERIFY2(who->lblHint->text().contains(addNames), qPrintable(who->lblHint->text()));
    classOf({"Amelia"});
    ++world->results.server.changes;
    window->followClass();
    QCOMPARE(who->lblHint->text(), QString());
}

// The child the keyboard was on is taken off the list elsewhere: it goes to the one now in
// that place, never away from the names.
void tst_whoispractising::removedChildsPlaceKeepsTheKeyboard() {
    classOf({"Amelia", "Daniel", "Poppy"});
    open({756, 601});
    WhoIsPractising* who = window->who();
    QTest::keyClick(who, Qt::Key_Right);
    world->results.kids[1].removed = true;
    ++world->results.server.changes;
    window->followClass();
    QCOMPARE(who->buttons().size(), size_t(3));
    QCOMPARE(who->buttons()[1]->text(), QStringLiteral("Poppy"));
    QCOMPARE(who->focusWidget(), who->buttons()[1]);
    // Every child goes, the keyboard on one of them: it goes to the guest.
    world->results.kids.clear();
    ++world->results.server.changes;
    window->followClass();
    QCOMPARE(who->buttons().size(), size_t(1));
    QCOMPARE(who->focusWidget(), who->guestButton());
}

// A class that scrolls: a newcomer at the end leaves the names where the child scrolled them.
void tst_whoispractising::scrolledNamesStayScrolled() {
    classOf(kClass + kClass);
    open({756, 601});
    WhoIsPractising* who = window->who();
    QScrollBar* bar = who->scroller()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const QPointer<ChildButton> fifth = who->buttons()[4];
    fifth->setFocus();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    world->results.kids.push_back({QStringLiteral("new"), QStringLiteral("Zoë"), 3, false, {}});
    ++world->results.server.changes;
    window->followClass();
    QCOMPARE(who->buttons().size(), size_t(2 * kClass.size() + 2));
    QCOMPARE(bar->value(), scrolled);
    QVERIFY(fifth);
    QVERIFY(who->focusWidget() == fifth);
}

// The poll costs nothing while nothing is fetched, and a fetch that changed nothing shown
// leaves the page as it is.
void tst_whoispractising::nothingNewNothingRebuilt() {
    classOf({"Amelia", "Daniel"});
    open({756, 601});
    WhoIsPractising* who = window->who();
    const int layouts = who->layouts();
    const int reads = world->results.childReads;
    const std::vector<ChildButton*> buttons = who->buttons();
    world->results.kids.push_back({QStringLiteral("c7"), QStringLiteral("Poppy"), 3, false, {}});
    window->followClass(); // nothing fetched yet: not even read
    QCOMPARE(world->results.childReads, reads);
    QCOMPARE(who->buttons().size(), size_t(3));
    world->results.kids.pop_back();
    ++world->results.server.changes; // a fetch that brought only answers
    window->followClass();
    QCOMPARE(world->results.childReads, reads + 1);
    QCOMPARE(who->layouts(), layouts);
    QVERIFY(who->buttons() == buttons);
    // The teacher's view, in this same program, added a child: the window catches up when it
    // comes back to the front.
    world->results.kids.push_back({QStringLiteral("c7"), QStringLiteral("Poppy"), 3, false, {}});
    window->catchUp();
    QCOMPARE(who->layouts(), layouts + 1);
    QCOMPARE(who->buttons()[2]->text(), QStringLiteral("Poppy"));
}

void tst_whoispractising::longNamesWholeInOrder_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("a laptop's 1366 x 768") << QSize(1366, 768);
    QTest::newRow("a projector's 1920 x 1080") << QSize(1920, 1080);
}

// In the Practice window as the frame opens it: each child's button shows their picture and the
// whole of their name, never shortened nor cut inside a word, each line within the button by
// the font's measure, at a size read from a seat; in the order of the names, the guest last.
void tst_whoispractising::longNamesWholeInOrder() {
    QFETCH(QSize, screen);
    classOf(scrambled(kLongNames));
    openInFrame(screen);
    const WhoIsPractising* who = practice->who();
    QCOMPARE(int(who->buttons().size()), kLongNames.size() + 1);
    for (int i = 0; i < kLongNames.size(); ++i) {
        const ChildButton* b = who->buttons()[i];
        QCOMPARE(b->text(), kLongNames[i]);
        const auto typed = std::find_if(world->results.kids.begin(), world->results.kids.end(),
                                        [b](const ChildEntry& c) { return c.name == b->text(); });
        QCOMPARE(b->picture(), typed->picture);
        const ChildButton::NameLayout shown = b->nameLayout();
        QCOMPARE(rejoined(shown.lines), kLongNames[i]);
        const QFontMetricsF metrics(shown.font);
        for (const QString& line : shown.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= shown.textBox.width() + 0.5,
                     qPrintable(line));
        QVERIFY2(shown.lines.size() * metrics.lineSpacing() <= shown.textBox.height() + 0.5,
                 qPrintable(b->text()));
        QVERIFY(QRectF(b->rect()).contains(shown.textBox));
        QVERIFY2(
            shown.font.pixelSize() >= screen.height() / 64,
            qPrintable(QStringLiteral("%1: %2 px").arg(b->text()).arg(shown.font.pixelSize())));
        QVERIFY(shown.pictureBox.height() >= b->height() / 4);
    }
    const ChildButton* guest = who->guestButton();
    QCOMPARE(guest->text(), QStringLiteral("Guest"));
    QVERIFY(practice->rect().contains(QRect(guest->mapTo(practice, QPoint(0, 0)), guest->size())));
}

void tst_whoispractising::sortedAsTheLanguageSorts_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("an accent sorts with its letter, not after Z")
        << QStringList{"Zoë", "Émile", "Eva", "Emil", "Emma"}
        << QStringList{"Emil", "Émile", "Emma", "Eva", "Zoë"};
    QTest::newRow("small letters with capitals")
        << QStringList{"ben", "Anna", "amir", "Bea"} << QStringList{"amir", "Anna", "Bea", "ben"};
    QTest::newRow("numbers by their value")
        << QStringList{"Sam 10", "Sam 2", "Sam 1"} << QStringList{"Sam 1", "Sam 2", "Sam 10"};
    QTest::newRow("the same name twice in the order typed")
        << QStringList{"Mia", "Ben", "Mia"} << QStringList{"Ben", "Mia", "Mia"};
}

void tst_whoispractising::sortedAsTheLanguageSorts() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    classOf(typed);
    open({756, 601});
    QStringList names;
    QStringList ids;
    for (const ChildButton* b : window->who()->buttons())
        names << b->text();
    QCOMPARE(names, shown + QStringList{"Guest"});
    // Chosen, a button is the child whose name it shows.
    platform::ChildEntry picked;
    connect(window->who(), &WhoIsPractising::chosen, this,
            [&picked](const platform::ChildEntry& c) { picked = c; });
    window->who()->buttons().front()->click();
    QCOMPARE(picked.name, shown.front());
    QCOMPARE(picked.id, QStringLiteral("c%1").arg(typed.indexOf(shown.front())));
}

void tst_whoispractising::keyboardBringsANameIntoSight_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("key");
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QString at = QStringLiteral(" at %1 x %2").arg(screen.width()).arg(screen.height());
        QTest::addRow("Tab%s", qPrintable(at)) << screen << int(Qt::Key_Tab);
        QTest::addRow("the arrow down%s", qPrintable(at)) << screen << int(Qt::Key_Down);
        QTest::addRow("Page Down%s", qPrintable(at)) << screen << int(Qt::Key_PageDown);
    }
}

// Two classes' worth of long names do not fit: the key moves the keyboard on, and the names
// scroll so that the child it is on is always wholly in sight, down to one far off the page and
// back up again.
void tst_whoispractising::keyboardBringsANameIntoSight() {
    QFETCH(QSize, screen);
    QFETCH(int, key);
    classOf(kLongNames + kLongNames);
    openInFrame(screen);
    const WhoIsPractising* who = practice->who();
    QScrollBar* bar = who->scroller()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    std::vector<const ChildButton*> offPage;
    for (const ChildButton* b : who->buttons())
        if (b != who->guestButton() && !wholeInSight(who->scroller(), b)) offPage.push_back(b);
    QVERIFY(!offPage.empty());
    const ChildButton* last = who->buttons()[who->buttons().size() - 2];
    QCOMPARE(QApplication::focusWidget(), who->buttons().front());
    const auto reached = [&] {
        return std::find(offPage.begin(), offPage.end(), QApplication::focusWidget()) !=
               offPage.end();
    };
    for (int presses = 0; QApplication::focusWidget() != last; ++presses) {
        QVERIFY(presses < int(who->buttons().size()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY2(wholeInSight(who->scroller(), QApplication::focusWidget()),
                 qPrintable(qobject_cast<ChildButton*>(QApplication::focusWidget())->text()));
        if (key == Qt::Key_PageDown && presses == 0) QVERIFY(reached());
    }
    QVERIFY(reached());
    QCOMPARE(bar->value(), bar->maximum());
    // And back up to the first.
    const int back = key == Qt::Key_PageDown ? Qt::Key_PageUp
                     : key == Qt::Key_Down   ? Qt::Key_Up
                                             : Qt::Key_Tab;
    const auto modifiers = key == Qt::Key_Tab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int presses = 0; QApplication::focusWidget() != who->buttons().front(); ++presses) {
        QVERIFY(presses < int(who->buttons().size()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(back), modifiers);
        QVERIFY(wholeInSight(who->scroller(), QApplication::focusWidget()));
    }
    QCOMPARE(bar->value(), 0);
}

// On a touch screen a finger drags the names: they follow it, and go on down the list once it is
// lifted.
void tst_whoispractising::fingerScrollsTheNames() {
    classOf(kLongNames + kLongNames);
    openInFrame({1366, 768});
    WhoIsPractising* who = practice->who();
    QWidget* viewport = who->scroller()->viewport();
    QScroller* flick = QScroller::scroller(viewport);
    // One for the process: Qt keeps a touch device registered to its end.
    static QPointingDevice* finger = QTest::createTouchDevice();
    QPoint at = viewport->rect().center();
    QTest::touchEvent(viewport, finger).press(0, at, viewport);
    for (int step = 0; step < 10; ++step) {
        at -= QPoint(0, 20);
        QTest::touchEvent(viewport, finger).move(0, at, viewport);
    }
    QCOMPARE(flick->state(), QScroller::Dragging);
    QTest::touchEvent(viewport, finger).release(0, at, viewport);
    QCOMPARE(flick->state(), QScroller::Scrolling);
    QVERIFY2(flick->finalPosition().y() > 0,
             qPrintable(QString::number(flick->finalPosition().y())));
    flick->stop();
}

QTEST_MAIN(tst_whoispractising)
#include "tst_whoispractising.moc"
