/*
 * Works the dial window as its user would, by menu, mouse, finger, keys and buttons, and checks
 * that the face, the readout and the hands agree afterwards. Many tests fill the readout and click
 * SetTime first, because the hands do not follow the boxes by themselves. The helpers turn the
 * display list into text that can be compared, and angles on the dial into pixels for pointer
 * events. Settings, speech, the clock and random draws belong to the fixture's world, so a second
 * window opened within a test finds what the first one saved.
 */
#include "clock/dialface.h"
#include "clock/handinput.h"
#include "clock/timewords.h"
#include "dialfixture.h"
#include "draw/canvas.h"
#include "draw/fonts.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <set>

using draw::DisplayList;

namespace {

// What each item of the display list shows: hidden items show nothing.
QStringList picture(const DisplayList& list) {
    // There is one entry for each item, in the list's order, and a hidden item gives an empty
    // string. Two pictures of the same window therefore line up index by index. Only what is
    // written into the text is compared: a line by its ends, colour and width, a label by its
    // place and caption.
    QStringList out;
    for (const auto& e : list.items()) {
        // The visitor needs a case for every kind of item in the list; a new kind does not compile
        // here until it has one.
        out << std::visit(
            draw::Overloaded{
                [](const draw::LineItem* l) {
                    return l->Visible ? QStringLiteral("line %1 %2 %3 %4 %5 %6")
                                            .arg(l->X1)
                                            .arg(l->Y1)
                                            .arg(l->X2)
                                            .arg(l->Y2)
                                            .arg(l->BorderColor)
                                            .arg(l->BorderWidth)
                                      : QString();
                },
                [](const draw::CircleItem* c) {
                    return c->Visible ? QStringLiteral("circle %1 %2").arg(c->Left).arg(c->Top)
                                      : QString();
                },
                [](const draw::LabelItem* l) {
                    return l->Visible ? QStringLiteral("label %1 %2 %3")
                                            .arg(l->Left)
                                            .arg(l->Top)
                                            .arg(l->Caption)
                                      : QString();
                },
                [](const draw::SectorItem* s) {
                    return s->Visible
                               ? QStringLiteral("sector %1 %2").arg(s->StartAngle).arg(s->SpanAngle)
                               : QString();
                }},
            e);
    }
    return out;
}

QAction* action(frmDial& dial, const QString& name) {
    auto* a = dial.findChild<QAction*>(name);
    // qFatal ends the program, so callers can use the returned action without a check, and a
    // misspelt name is reported at once.
    if (!a) qFatal("no action %s", qPrintable(name));
    return a;
}

// The point of the dial at an angle and radius (twips), in the dial widget's pixels.
QPoint dialPoint(frmDial& dial, double degrees, double radius) {
    // Angles run clockwise from twelve, and Y grows downwards, hence the minus before the cosine.
    // 90 degrees at radius 1000 is 1000 twips to the right of the centre.
    const double a = degrees * M_PI / 180;
    const QPointF twips(dial::CenterX + radius * std::sin(a), dial::CenterY - radius * std::cos(a));
    // Uses the mapping of the moment, so a point must be worked out after the window has its final
    // size.
    return draw::TwipsLayout::of(&dial)->mapping().toPixels(twips).toPoint();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // In Qt no button causes a move; the buttons being held are passed separately. For the same
    // reason callers pass NoButton as held with a release: the left button is already up by then.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
    // sendEvent delivers at once, so the dial has handled the event when this returns, and the
    // event can live on the stack.
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// The View menu's options, the hands moved by pointer and keys, and the time in words and aloud.
class tst_dialoptions : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void optionsChangeOnlyWhatTheyShow_data();
    void optionsChangeOnlyWhatTheyShow();
    void optionsAreRemembered_data();
    void optionsAreRemembered();
    void optionsFixedBySchoolsIT();
    void everyMinuteNumberWhenThereIsRoom();
    void everyMinuteNumberWhenDrawnLargeEnough();
    void classroomFaceOverridesTheHandChoices_data();
    void classroomFaceOverridesTheHandChoices();
    void classroomFaceOffIsThePlainFace_data();
    void classroomFaceOffIsThePlainFace();
    void classroomWordsFitOnOneLine_data();
    void classroomWordsFitOnOneLine();
    void clearHandsContrast();
    void dragTheMinuteHand_data();
    void dragTheMinuteHand();
    void dragTheHourHand();
    void dragWithAFinger();
    void keyboardMovesTheHands_data();
    void keyboardMovesTheHands();
    void clickGivesTheDialTheKeyboardOnlyOnIt_data();
    void clickGivesTheDialTheKeyboardOnlyOnIt();
    void twentyFourHourClock();
    void handsFollowTheReadout();
    void timeNow_data();
    void timeNow();
    void wordsAndSpeech();
    void wordsHideWithTheReadout();
    void noSpeechEngine();
    void noVoiceForTheLanguage();
    void accessibility();

  private:
    // Owns the window and its fake world. Made anew for every data row, so an option switched on
    // or saved in one row does not reach the next.
    std::unique_ptr<DialFixture> f;
};

void tst_dialoptions::init() {
    f = std::make_unique<DialFixture>();
}

void tst_dialoptions::cleanup() {
    f.reset();
}

void tst_dialoptions::optionsChangeOnlyWhatTheyShow_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("changed"); // names of the items that look different after
    QTest::newRow("second hand off") << "mnuSecondHand" << QStringList{"Line6"};
    // The names stand in the order of the display list, in which Line5 comes before Line2 and
    // Line2 before Line6, because the lists are compared with their order.
    QTest::newRow("classroom face: numerals, clear hands, no second hand")
        << "mnuClassroomFace"
        << QStringList{"N1", "N2",  "N3",  "N4",  "N5",    "N6",    "N7",   "N8",
                       "N9", "N10", "N11", "N12", "Line5", "Line2", "Line6"};
    // Minutes 5 to 55 only: there is no room for all sixty at this size, and minute 60 is not
    // among the eleven that show.
    QTest::newRow("minute numbers, every fifth at 1:1")
        << "mnuMinuteNumbers"
        << QStringList{"M5", "M10", "M15", "M20", "M25", "M30", "M35", "M40", "M45", "M50", "M55"};
    QTest::newRow("clear hands") << "mnuClearHands" << QStringList{"Line5", "Line2"};
    QTest::newRow("24-hour ring") << "mnu24Hour"
                                  << QStringList{"D1", "D2", "D3", "D4",  "D5",  "D6",
                                                 "D7", "D8", "D9", "D10", "D11", "D12"};
    QTest::newRow("time in words") << "mnuTimeInWords" << QStringList{"Words"};
    // An empty list is a real expectation here: the option changes behaviour and must leave every
    // item as it was.
    QTest::newRow("hands follow: nothing to see") << "mnuFollowReadout" << QStringList{};
    QTest::newRow("snap to five: nothing to see") << "mnuSnapFive" << QStringList{};
}

void tst_dialoptions::optionsChangeOnlyWhatTheyShow() {
    QFETCH(QString, option);
    QFETCH(QStringList, changed);
    frmDial& dial = *f->dial;
    // The window is 11340 by 9015 twips, and at 15 twips to a pixel that is 756 by 601. The
    // expected minute numbers depend on this size.
    dial.resize(756, 601);
    f->readout(QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("17"));
    dial.SetTime->click();
    // The display list refers to its items by address, so the address is the key. An item that
    // changes without being named here comes out as an empty name and fails the comparison, so
    // nothing changes unnoticed.
    std::map<const void*, QString> names{{&dial.Line6, "Line6"},
                                         {&dial.Line2, "Line2"},
                                         {&dial.Line5, "Line5"},
                                         {&dial.Words, "Words"}};
    for (int m = 1; m <= 60; ++m)
        names[&dial.MinuteNumber[m]] = QStringLiteral("M%1").arg(m);
    for (int n = 1; n <= 12; ++n) {
        names[&dial.DayHour[n]] = QStringLiteral("D%1").arg(n);
        names[&dial.Label14[n]] = QStringLiteral("N%1").arg(n);
    }

    const QStringList before = picture(dial.displayList());
    const QString time = f->time();
    action(dial, option)->trigger();
    const QStringList after = picture(dial.displayList());
    QStringList seen;
    // Both pictures hold an entry for hidden items as well, so index i is the same item in both,
    // and its name can be looked up in the list as it is now.
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) seen << names[draw::itemOf(dial.displayList().items()[i])];
    QCOMPARE(seen, changed);
    QCOMPARE(f->time(), time);
    // And back: the plain face again.
    action(dial, option)->trigger();
    QCOMPARE(picture(dial.displayList()), before);
}

void tst_dialoptions::optionsAreRemembered_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byDefault");
    // The second hand is the one option of these that starts switched on, so triggering it saves
    // false where the others save true.
    QTest::newRow("second hand") << "mnuSecondHand"
                                 << "View/SecondHand" << true;
    QTest::newRow("classroom face") << "mnuClassroomFace"
                                    << "View/ClassroomFace" << false;
    QTest::newRow("minute numbers") << "mnuMinuteNumbers"
                                    << "View/MinuteNumbers" << false;
    QTest::newRow("clear hands") << "mnuClearHands"
                                 << "View/ClearHands" << false;
    QTest::newRow("24-hour") << "mnu24Hour"
                             << "View/24Hour" << false;
    QTest::newRow("time in words") << "mnuTimeInWords"
                                   << "View/TimeInWords" << false;
    QTest::newRow("hands follow") << "mnuFollowReadout"
                                  << "View/FollowReadout" << false;
    QTest::newRow("snap to five") << "mnuSnapFive"
                                  << "View/SnapFive" << false;
    QTest::newRow("projector") << "mnuProjector"
                               << "View/Projector" << false;
    QTest::newRow("roman numerals") << "mnuRoman"
                                    << "View/RomanNumerals" << false;
}

void tst_dialoptions::optionsAreRemembered() {
    QFETCH(QString, option);
    QFETCH(QString, key);
    QFETCH(bool, byDefault);
    QCOMPARE(action(*f->dial, option)->isChecked(), byDefault);
    action(*f->dial, option)->trigger();
    // The entry must exist under exactly this key, so this checks that the choice was saved at all
    // as well as its value.
    QCOMPARE(f->world->settings.flags.at(key), !byDefault);

    // A window opened later starts with the choice, and shows it.
    const QStringList changedFace = picture(f->dial->displayList());
    frmDial again;
    // The same size as the first window, because the room on the dial decides how many minute
    // numbers show; at another size the pictures could differ for that reason alone.
    again.resize(f->dial->size());
    again.setUp();
    QCOMPARE(action(again, option)->isChecked(), !byDefault);
    QCOMPARE(picture(again.displayList()), changedFace);
}

// An option the school's IT fixed shows IT's choice (or the program's own), greyed, saying so.
void tst_dialoptions::optionsFixedBySchoolsIT() {
    f->world->settings.flags["View/TimeInWords"] = true;
    // The two keys cover both cases: the words have a value set by IT, which is on, while the
    // second hand has none and so shows the program's default, also on.
    f->world->settings.fixedKeys = {"View/TimeInWords", "View/SecondHand"};
    // The fixture's own window was opened before these settings were made, so a new one is needed
    // to show them.
    frmDial dial;
    dial.setUp();
    for (const char* name : {"mnuTimeInWords", "mnuSecondHand"}) {
        QVERIFY2(!action(dial, name)->isEnabled(), name);
        QVERIFY2(action(dial, name)->isChecked(), name);
        QCOMPARE(action(dial, name)->toolTip(), platform::Settings::fixedNote());
    }
    QVERIFY(action(dial, "mnuClearHands")->isEnabled());
    QVERIFY(action(dial, "mnuClearHands")->toolTip() != platform::Settings::fixedNote());
}

void tst_dialoptions::everyMinuteNumberWhenThereIsRoom() {
    frmDial& dial = *f->dial;
    // Visible adds 0 or 1 for each minute, so this counts the numbers on show: 11 for every fifth,
    // 60 for all.
    const auto shown = [&] {
        int n = 0;
        for (int m = 1; m <= 60; ++m)
            n += dial.MinuteNumber[m].Visible;
        return n;
    };
    dial.show(); // a hidden window is laid out only when shown
    dial.mnuMinuteNumbers->trigger();
    dial.resize(756, 601);
    QCOMPARE(shown(), 11);
    dial.resize(1900, 1500); // large, but the readout stands over the top of the dial
    QCOMPARE(shown(), 11);
    dial.HShow->click();
    QCOMPARE(shown(), 60);
    dial.resize(756, 601); // too small to read sixty
    QCOMPARE(shown(), 11);
    dial.resize(1900, 1500);
    // This brings the readout back, so the sixty numbers below are due to Dial Only and not to the
    // readout still being hidden.
    dial.HShow->click();
    dial.mnuDialOnly->trigger(); // no readout in Dial Only
    QCOMPARE(shown(), 60);
    // Dial Only leaves room for the numbers.
    const QRectF area = face::dialOnlyArea(true, false, false);
    // Compared in twips, so it holds for the layout itself, whatever the size of the window. All
    // sixty are checked, not only the outermost.
    for (int m = 1; m <= 60; ++m)
        QVERIFY(area.contains(QRectF(dial.MinuteNumber[m].Left, dial.MinuteNumber[m].Top,
                                     dial.MinuteNumber[m].Width, dial.MinuteNumber[m].Height)));
}

// Sixty numbers show exactly when the numbers are painted at least 14 pixels high: the rule
// sizes them as the painting does, at every zoom.
void tst_dialoptions::everyMinuteNumberWhenDrawnLargeEnough() {
    frmDial& dial = *f->dial;
    dial.show();
    dial.mnuMinuteNumbers->trigger();
    dial.HShow->click(); // the readout out of the way of the dial
    const auto* canvas = qobject_cast<const draw::Canvas*>(dial.dialWidget());
    QVERIFY(canvas);
    // The height keeps the window's proportion of 9015 to 11340, so the zoom grows with the width.
    // Steps of three pixels pass close by the size at which the sixty numbers appear, on both
    // sides of it.
    for (int width = 756; width <= 1100; width += 3) {
        dial.resize(width, width * 9015 / 11340);
        const double zoom = canvas->mapping().zoom();
        const int painted = draw::makeFont(dial.MinuteNumber[1].Font, zoom).pixelSize();
        // Minute 1 has a number only when every minute has one.
        QVERIFY2(dial.MinuteNumber[1].Visible == (painted >= 14),
                 qPrintable(QStringLiteral("zoom %1: %2 pixels").arg(zoom).arg(painted)));
    }
}

void tst_dialoptions::classroomFaceOverridesTheHandChoices_data() {
    QTest::addColumn<bool>("secondHand"); // the user's own choices before the classroom face
    QTest::addColumn<bool>("clearHands");
    // The first row differs from the classroom face in both choices, so both must be overridden
    // and then come back. In the second row the face agrees with the user, so only the greying and
    // the untouched settings can show a mistake.
    QTest::newRow("second hand shown, plain hands (the defaults)") << true << false;
    QTest::newRow("no second hand, clear hands") << false << true;
}

// While on, the classroom face decides both: their items are greyed and show what the face
// shows, saying why. Off again, the user's own choices come back, never having been changed.
void tst_dialoptions::classroomFaceOverridesTheHandChoices() {
    QFETCH(bool, secondHand);
    QFETCH(bool, clearHands);
    frmDial& dial = *f->dial;
    // The second hand starts shown and the clear hands start off, so one trigger each reaches the
    // choices that are not the defaults.
    if (!secondHand) dial.mnuSecondHand->trigger();
    if (clearHands) dial.mnuClearHands->trigger();
    // Reads the saved settings, not the menu, whose ticks show the face's choice while it is on.
    // The second argument stands in for an option that was never saved, so it must match the
    // program's default.
    const auto ownChoices = [&] {
        return std::make_pair(f->world->settings.flag(QStringLiteral("View/SecondHand"), true),
                              f->world->settings.flag(QStringLiteral("View/ClearHands"), false));
    };
    QCOMPARE(ownChoices(), std::make_pair(secondHand, clearHands));

    dial.mnuClassroomFace->trigger();
    // Used for two windows, so it takes the window as an argument. A failed check inside a lambda
    // returns from the lambda only; the test is marked as failed but goes on.
    const auto showsTheClassroomFace = [](frmDial& d) {
        QVERIFY(!d.Line6.Visible);
        QCOMPARE(d.Line2.BorderColor, face::kClearHourColour);
        QCOMPARE(d.Line5.BorderColor, face::kClearMinuteColour);
        QVERIFY(!d.mnuSecondHand->isEnabled());
        QVERIFY(!d.mnuSecondHand->isChecked());
        QVERIFY(!d.mnuClearHands->isEnabled());
        QVERIFY(d.mnuClearHands->isChecked());
        QCOMPARE(d.mnuSecondHand->toolTip(), QStringLiteral("Set by Classroom Face"));
        QCOMPARE(d.mnuClearHands->toolTip(), QStringLiteral("Set by Classroom Face"));
        QVERIFY(d.viewMenu->toolTipsVisible());
    };
    showsTheClassroomFace(dial);
    // Greyed items do nothing; placed hands stay clear.
    dial.mnuSecondHand->trigger();
    dial.mnuClearHands->trigger();
    f->readout(QStringLiteral("4"), QStringLiteral("50"));
    // Placing the hands gives them their plain colours again, so the clear look has to be put back
    // after each placement. That is what the next call checks.
    dial.SetTime->click();
    showsTheClassroomFace(dial);
    // Neither turning the face on nor triggering the greyed items may write to the user's own
    // settings.
    QCOMPARE(ownChoices(), std::make_pair(secondHand, clearHands));

    // A window opened later starts the same way.
    {
        // The second window lives only inside these braces and is gone before the first one turns
        // its face off.
        frmDial again;
        again.setUp();
        showsTheClassroomFace(again);
    }

    dial.mnuClassroomFace->trigger();
    QCOMPARE(dial.Line6.Visible, secondHand);
    QCOMPARE(dial.Line2.BorderColor, clearHands ? face::kClearHourColour : draw::colour::Green);
    QCOMPARE(dial.Line5.BorderColor, clearHands ? face::kClearMinuteColour : draw::colour::Red);
    QCOMPARE(dial.mnuSecondHand->isChecked(), secondHand);
    QCOMPARE(dial.mnuClearHands->isChecked(), clearHands);
    QVERIFY(dial.mnuSecondHand->isEnabled());
    QVERIFY(dial.mnuClearHands->isEnabled());
    QVERIFY(dial.mnuSecondHand->toolTip() != QStringLiteral("Set by Classroom Face"));
    QCOMPARE(ownChoices(), std::make_pair(secondHand, clearHands));
    // And they are the user's to change again.
    dial.mnuSecondHand->trigger();
    // The item was greyed until now, so this shows that it works again and starts from the user's
    // own choice, not from the one the face had forced.
    QCOMPARE(dial.Line6.Visible, !secondHand);
}

void tst_dialoptions::classroomFaceOffIsThePlainFace_data() {
    QTest::addColumn<QStringList>("others"); // options turned on first
    QTest::newRow("plain face") << QStringList{};
    QTest::newRow("words, 24-hour ring and minute numbers")
        << QStringList{"mnuTimeInWords", "mnu24Hour", "mnuMinuteNumbers"};
    QTest::newRow("Dial Only with the words") << QStringList{"mnuTimeInWords", "mnuDialOnly"};
}

// Pixel for pixel: the classroom face turned on and off again leaves the face as it was.
void tst_dialoptions::classroomFaceOffIsThePlainFace() {
    QFETCH(QStringList, others);
    frmDial& dial = *f->dial;
    dial.show();
    dial.resize(756, 601);
    // The window is shown, sized and on the screen before the first picture, so a late layout
    // cannot make the two pictures differ.
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    f->readout(QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("17"));
    dial.SetTime->click();
    for (const QString& option : others)
        action(dial, option)->trigger();
    // Lets layout and painting that are still waiting finish, so the grab sees the face as the
    // options left it.
    QCoreApplication::processEvents();
    const auto picture = [&] { return dial.dialWidget()->grab().toImage(); };
    const QImage before = picture();
    // A copy, kept to compare the zoom before the pixels: if the face came back at another scale,
    // the failure says so directly and not just as two unequal images.
    const draw::TwipsMapping mapping = draw::TwipsLayout::of(&dial)->mapping();

    dial.mnuClassroomFace->trigger();
    QCoreApplication::processEvents();
    // Without this the test would also pass if the classroom face did nothing at all.
    QVERIFY(picture() != before);
    dial.mnuClassroomFace->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(draw::TwipsLayout::of(&dial)->mapping().zoom(), mapping.zoom());
    QCOMPARE(picture(), before);
}

void tst_dialoptions::classroomWordsFitOnOneLine_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Every time of day, at twice the size, on one line in the words' box at the 1:1 mapping: in
// the full window and in Dial Only.
void tst_dialoptions::classroomWordsFitOnOneLine() {
    QFETCH(QString, language);
    const QFontMetrics metrics(draw::makeFont(face::wordsFont(true)));
    int widest = 0;
    QString longest;
    // 1440 minutes in both counts make 2880 phrases for a language. Only the widest matters, as
    // the boxes are the same for all of them, and its text is kept for the failure message.
    for (bool h24 : {false, true})
        for (int time = 0; time < 24 * 60; ++time) {
            // Minutes since midnight are split into hour and minute: 805 is 13 and 25.
            const QString said = words::timeInWords(language, time / 60, time % 60, h24);
            if (metrics.horizontalAdvance(said) > widest) {
                widest = metrics.horizontalAdvance(said);
                longest = said;
            }
        }
    for (bool dialOnly : {false, true})
        for (bool minuteNumbers : {false, true}) {
            const QRectF box = face::wordsBox(dialOnly, minuteNumbers, true);
            // The box is in twips and the font metrics are in pixels, so the box is converted at
            // 1:1 before the two are compared.
            const QRect pixels = draw::twipsRect(box.left(), box.top(), box.width(), box.height());
            QVERIFY2(
                widest <= pixels.width(),
                qPrintable(
                    QString("\"%1\" needs %2 of %3").arg(longest).arg(widest).arg(pixels.width())));
            QVERIFY(metrics.height() <= pixels.height());
            // In the full window the words stay inside it, below the notice.
            if (!dialOnly) QVERIFY(QRectF(0, 8175, 11340, 9015 - 8175).contains(box));
            // Dial Only cuts the window down to this area, so a box reaching outside it would lose
            // part of the words.
            if (dialOnly) QVERIFY(face::dialOnlyArea(minuteNumbers, true, true).contains(box));
        }
    QCOMPARE(face::wordsFont(true).points, 2 * face::wordsFont(false).points);
}

// WCAG contrast against white, and told apart by width as well as colour.
void tst_dialoptions::clearHandsContrast() {
    const auto luminance = [](uint32_t bgr) {
        double sum = 0;
        const double weight[3] = {0.2126, 0.7152, 0.0722};
        for (int c = 0; c < 3; ++c) {
            // The colour has red in its lowest byte, so c = 0, 1 and 2 pick red, green and blue,
            // in the order of the weights.
            const double v = ((bgr >> (8 * c)) & 0xFF) / 255.0;
            sum += weight[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    f->dial->mnuClearHands->trigger();
    f->readout(QStringLiteral("4"), QStringLiteral("50"));
    f->dial->SetTime->click(); // placing resets the look; the clear one must come back
    for (const auto* hand : {&f->dial->Line2, &f->dial->Line5})
        QVERIFY(1.05 / (luminance(hand->BorderColor) + 0.05) >= 4.5);
    // The hour hand must be wider by at least 3, so the hands can be told apart even by someone
    // who sees no difference in their colours.
    QVERIFY(f->dial->Line2.BorderWidth >= f->dial->Line5.BorderWidth + 3);
    QVERIFY(f->dial->Line2.BorderColor != f->dial->Line5.BorderColor);
}

void tst_dialoptions::dragTheMinuteHand_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("time");
    // The drag ends at 96 degrees, which is 16 minutes. Passing twelve takes the hour from 11 to
    // 12, and the 37 seconds stay.
    QTest::newRow("1:1") << QSize(756, 601) << false << "12:16:37";
    // Both sides are doubled, so the pixels differ but the angles do not, and the time must come
    // out the same.
    QTest::newRow("twice the size") << QSize(1512, 1202) << false << "12:16:37";
    // 16 minutes is nearer to 15 than to 20, so the hand settles on 15.
    QTest::newRow("Shift snaps to five") << QSize(756, 601) << true << "12:15:37";
}

// Through real mouse events on the dial: press on the hand, move round past twelve, release.
void tst_dialoptions::dragTheMinuteHand() {
    QFETCH(QSize, size);
    QFETCH(bool, shift);
    QFETCH(QString, time);
    frmDial& dial = *f->dial;
    dial.show();
    dial.resize(size);
    // Fifty minutes puts the minute hand at 300 degrees, where the press below lands. The hour
    // hand is at 355, well away from it.
    f->readout(QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("37"));
    dial.SetTime->click();
    QWidget* canvas = dial.dialWidget();
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    sendMouse(canvas, QEvent::MouseButtonPress, dialPoint(dial, 300, 1200), Qt::LeftButton);
    QCOMPARE(dial.handControl().held(), drag::Hand::Minute);
    // The path crosses twelve between 350 and 10. Each step is at most 50 degrees, far less than
    // half a turn, so there is no doubt which way round the hand went.
    for (double a : {320.0, 350.0, 10.0, 60.0, 96.0})
        sendMouse(canvas, QEvent::MouseMove, dialPoint(dial, a, 1800), Qt::LeftButton, mods);
    // Released without Shift even in the snapping row: the time must stay where the last move left
    // it.
    sendMouse(canvas, QEvent::MouseButtonRelease, dialPoint(dial, 96, 1800), Qt::NoButton);
    QCOMPARE(f->time(), time);
    QCOMPARE(dial.handControl().held(), drag::Hand::None);
    QVERIFY(sameAngle(angleOf(dial.Line5), shift ? 90 : 96));
    // The hour hand goes along with the minutes, half a degree for each: 16 give 8 degrees and 15
    // give 7.5.
    QVERIFY(sameAngle(angleOf(dial.Line2), shift ? 7.5 : 8));
    // A move without a held hand does nothing.
    sendMouse(canvas, QEvent::MouseMove, dialPoint(dial, 200, 1800), Qt::NoButton);
    QCOMPARE(f->time(), time);
}

void tst_dialoptions::dragTheHourHand() {
    frmDial& dial = *f->dial;
    dial.resize(756, 601);
    // At three the hour hand points to 90 degrees, and the press at radius 1000 falls within its
    // length of 1500.
    f->readout(QStringLiteral("3"), QStringLiteral("00"));
    dial.SetTime->click();
    QWidget* canvas = dial.dialWidget();
    sendMouse(canvas, QEvent::MouseButtonPress, dialPoint(dial, 90, 1000), Qt::LeftButton);
    QCOMPARE(dial.handControl().held(), drag::Hand::Hour);
    sendMouse(canvas, QEvent::MouseMove, dialPoint(dial, 105, 1000), Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, dialPoint(dial, 105, 1000), Qt::NoButton);
    // The hour hand went from 90 to 105 degrees, and 15 degrees of its 30 an hour is half an hour,
    // so the minute hand must swing round to six.
    QCOMPARE(f->time(), QStringLiteral("3:30:00"));
    QVERIFY(sameAngle(angleOf(dial.Line5), 180));
    // A press away from both hands takes nothing and changes nothing.
    sendMouse(canvas, QEvent::MouseButtonPress, dialPoint(dial, 270, 2000), Qt::LeftButton);
    // The hands are now at 105 and 180 degrees, so a press at 270 is far from both.
    QCOMPARE(dial.handControl().held(), drag::Hand::None);
}

void tst_dialoptions::dragWithAFinger() {
    frmDial& dial = *f->dial;
    dial.show();
    dial.resize(756, 601);
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    // Static, so the touch device is registered once for the whole run and not again if the test
    // is repeated.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* canvas = dial.dialWidget();
    // Both hands point to twelve here. A radius of 1800 is beyond the hour hand's 1500, where only
    // the minute hand reaches. Each touchEvent statement sends its event when its temporary object
    // goes at the end of the line, so press, moves and release arrive one by one.
    QTest::touchEvent(canvas, screen).press(0, dialPoint(dial, 0, 1800));
    QTest::touchEvent(canvas, screen).move(0, dialPoint(dial, 45, 1500));
    QTest::touchEvent(canvas, screen).move(0, dialPoint(dial, 90, 1500));
    QTest::touchEvent(canvas, screen).release(0, dialPoint(dial, 90, 1500));
    // The finger ends at 90 degrees, a quarter past, and the hour stays at 12 because the hand
    // went forward from twelve.
    QCOMPARE(f->time(), QStringLiteral("12:15:00"));
}

void tst_dialoptions::keyboardMovesTheHands_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right, a minute on")
        << "12:00" << int(Qt::Key_Right) << false << false << "12:01";
    QTest::newRow("Shift+Right, five on")
        << "12:00" << int(Qt::Key_Right) << true << false << "12:05";
    // Here minutes do carry into the hour, both ways, unlike the readout's buttons: a minute back
    // from 12:00 is 11:59.
    QTest::newRow("Left past twelve") << "12:00" << int(Qt::Key_Left) << false << false << "11:59";
    QTest::newRow("Shift+Left") << "3:02" << int(Qt::Key_Left) << true << false << "2:57";
    QTest::newRow("Page Up, an hour on")
        << "12:30" << int(Qt::Key_PageUp) << false << false << "1:30";
    // Going back from one gives twelve, not zero, on the 12-hour count.
    QTest::newRow("Page Down, an hour back")
        << "1:30" << int(Qt::Key_PageDown) << false << false << "12:30";
    QTest::newRow("Home, twelve o'clock")
        << "4:20" << int(Qt::Key_Home) << false << false << "12:00";
    // On the 24-hour count a minute before 0:00 is 23:59, so the hour wraps to 23 and not to 11.
    QTest::newRow("24-hour, back before midnight")
        << "0:00" << int(Qt::Key_Left) << false << true << "23:59";
    QTest::newRow("24-hour, Home is noon")
        << "17:45" << int(Qt::Key_Home) << false << true << "12:00";
}

void tst_dialoptions::keyboardMovesTheHands() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, h24);
    QFETCH(QString, to);
    frmDial& dial = *f->dial;
    // Switched on before the time is set, so hours such as 0 and 17 are read on the 24-hour count.
    if (h24) dial.mnu24Hour->trigger();
    f->readout(from.section(':', 0, 0), from.section(':', 1), QStringLiteral("09"));
    dial.SetTime->click();
    QTest::keyClick(dial.dialWidget(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    // The seconds were set to 09 and must come through every key unchanged.
    QCOMPARE(f->time(), to + QStringLiteral(":09"));
    const int minute = to.section(':', 1).toInt();
    QVERIFY(sameAngle(angleOf(dial.Line5), 6 * minute));
    // The hour hand turns 30 degrees an hour and half a degree a minute. The angle is wrapped, as
    // 23:59 gives 719.5, which is 359.5 on the dial.
    QVERIFY(sameAngle(angleOf(dial.Line2),
                      std::fmod(30 * to.section(':', 0, 0).toInt() + minute / 2.0, 360)));
}

void tst_dialoptions::clickGivesTheDialTheKeyboardOnlyOnIt_data() {
    QTest::addColumn<double>("degrees"); // where the click is, from the dial's centre
    QTest::addColumn<double>("radius");  // twips
    QTest::addColumn<bool>("takes");     // whether the dial gets the keyboard
    // At 3:40 the hour hand is at 110 degrees and the minute hand at 240, so 200 degrees is free
    // of both.
    QTest::newRow("the face, between the hands") << 200.0 << 1000.0 << true;
    QTest::newRow("on the minute hand") << 240.0 << 1500.0 << true;
    QTest::newRow("the rim") << 45.0 << 2830.0 << true;
    // The dial's widget reaches beyond the rim, so these last three points are still on the widget
    // but not on the dial.
    QTest::newRow("just beside the rim") << 45.0 << 3050.0 << false;
    QTest::newRow("the window's background, bottom left") << 225.0 << 4500.0 << false;
    QTest::newRow("the background below the dial") << 180.0 << 3100.0 << false;
}

// A click beside the dial leaves the keyboard in the readout box the teacher is typing in: Home
// there moves the box's cursor, not the clock to twelve. A click on the dial gives it the keys.
void tst_dialoptions::clickGivesTheDialTheKeyboardOnlyOnIt() {
    QFETCH(double, degrees);
    QFETCH(double, radius);
    QFETCH(bool, takes);
    frmDial& dial = *f->dial;
    dial.resize(756, 601);
    dial.show();
    QApplication::setActiveWindow(&dial);
    // Keyboard focus exists only in the active window, so the focus checks below have to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&dial));
    f->readout(QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("17"));
    dial.SetTime->click();
    // Puts the keyboard where a teacher typing the minutes would have it; whether it stays there
    // is what the rows ask.
    QTest::mouseClick(dial.Text1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), dial.Text1);

    QWidget* canvas = dial.dialWidget();
    const QPoint at = dialPoint(dial, degrees, radius);
    QCOMPARE(dial.childAt(at), canvas); // no control stands there
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(QApplication::focusWidget(), takes ? canvas : static_cast<QWidget*>(dial.Text1));
    // Sent to whichever widget has the keyboard now, so the same key shows who received it: the
    // dial goes to twelve, while the box only moves its cursor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(f->time(), takes ? QStringLiteral("12:00:17") : QStringLiteral("3:40:17"));
    // The minute hand stood at 240 degrees for 40 minutes and leaves it only if the dial received
    // the key.
    QCOMPARE(sameAngle(angleOf(dial.Line5), 240), !takes);
}

void tst_dialoptions::twentyFourHourClock() {
    frmDial& dial = *f->dial;
    dial.mnu24Hour->trigger();
    f->readout(QStringLiteral("12"), QStringLiteral("00"));
    dial.Ihour->click();
    QCOMPARE(dial.Text4->text(), QStringLiteral("13"));
    f->readout(QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("00"));
    dial.Ihour->click();
    QCOMPARE(dial.Text4->text(), QStringLiteral("0"));
    // The running clock wraps from 23:59 to 0:00.
    f->readout(QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("00"));
    // Stop is arranged before the clock is started, because the clock runs inside the click below
    // and its result is read straight after. After 60.5 seconds, 23:59:00 has become 0:00:00.
    f->world->clock.at(60.5, [&] { dial.cmdStop->click(); });
    dial.RealClock->click();
    QCOMPARE(dial.Text4->text(), QStringLiteral("0"));
    QCOMPARE(dial.Text1->text(), QStringLiteral("00"));
    // Off again, an afternoon hour goes back to the 12-hour count.
    f->readout(QStringLiteral("15"), QStringLiteral("10"));
    // Turning the option off must rewrite the box, since 15 has no place on the 12-hour count: 15
    // - 12 is 3.
    dial.mnu24Hour->trigger();
    QCOMPARE(dial.Text4->text(), QStringLiteral("3"));
    f->readout(QStringLiteral("0"), QStringLiteral("10"));
    // On and off again, because the option is off at this point; it is the switching off that
    // turns hour 0 into 12.
    dial.mnu24Hour->trigger();
    dial.mnu24Hour->trigger();
    QCOMPARE(dial.Text4->text(), QStringLiteral("12"));
}

void tst_dialoptions::handsFollowTheReadout() {
    frmDial& dial = *f->dial;
    dial.cmdInc2->click(); // the readout leads: the hands stay
    QVERIFY(sameAngle(angleOf(dial.Line5), 0));
    dial.mnuFollowReadout->trigger();
    dial.Isecond->click();
    // The minutes were already at 01 from the click before, so five more make 06, which is 36
    // degrees.
    QVERIFY(sameAngle(angleOf(dial.Line5), 36));
    dial.Ihour->click();
    // One hour is 30 degrees, and the 6 minutes add 3.
    QVERIFY(sameAngle(angleOf(dial.Line2), 33));
    dial.show();
    QApplication::setActiveWindow(&dial);
    QVERIFY(QTest::qWaitForWindowActive(&dial));
    dial.Text1->setFocus(); // the cursor where typing goes on: after the box's text
    QTest::keyClicks(dial.Text1, QStringLiteral("5")); // typing "065"
    // The box now holds 065. The sweep takes 65 minutes as they stand: 390 degrees, which is 30
    // after a full turn.
    QVERIFY(sameAngle(angleOf(dial.Line5), 6 * 65 % 360));
    // The hour is drawn first: 12 * 0.5 + 1 is 7, and then 60 * 0.25 is 15 minutes.
    f->world->random.values = {0.5, 0.25};
    dial.RandomTime->click();
    QCOMPARE(f->time(), QStringLiteral("7:15:00"));
    QVERIFY(sameAngle(angleOf(dial.Line5), 90));
}

void tst_dialoptions::timeNow_data() {
    QTest::addColumn<double>("now");
    QTest::addColumn<bool>("h24");
    QTest::addColumn<QString>("time");
    // The fraction is dropped, not rounded: 9.7 seconds show as 09.
    QTest::newRow("afternoon") << 13 * 3600 + 5 * 60 + 9.7 << false << "1:05:09";
    QTest::newRow("afternoon, 24-hour") << 13 * 3600 + 5 * 60 + 9.7 << true << "13:05:09";
    // Half a minute into the day the hour is 0, which the 12-hour count shows as 12.
    QTest::newRow("just after midnight") << 30.0 << false << "12:00:30";
    QTest::newRow("just after midnight, 24-hour") << 30.0 << true << "0:00:30";
    // Half a second before midnight. Rounding up would give a time that is not on the clock, so it
    // must stay at 11:59:59.
    QTest::newRow("last second of the day") << 86399.5 << false << "11:59:59";
}

void tst_dialoptions::timeNow() {
    QFETCH(double, now);
    QFETCH(bool, h24);
    QFETCH(QString, time);
    if (h24) f->dial->mnu24Hour->trigger();
    f->world->clock.startOfDay = now;
    f->dial->mnuTimeNow->trigger();
    QCOMPARE(f->time(), time);
    QCOMPARE(f->dial->mnuTimeNow->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    const int minute = time.section(':', 1, 1).toInt();
    QVERIFY(sameAngle(angleOf(f->dial->Line5), 6 * minute));
}

void tst_dialoptions::wordsAndSpeech() {
    frmDial& dial = *f->dial;
    f->readout(QStringLiteral("3"), QStringLiteral("45"));
    QCOMPARE(dial.timeInWords(), QStringLiteral("twelve o'clock")); // the hands, not the readout
    dial.SetTime->click();
    QCOMPARE(dial.timeInWords(), QStringLiteral("quarter to four"));
    // The caption is kept up to date even though the words are not switched on, so they are right
    // as soon as they are shown.
    QCOMPARE(dial.Words.Caption, QStringLiteral("quarter to four"));
    QVERIFY(dial.mnuSayTime->isEnabled());
    QCOMPARE(dial.mnuSayTime->shortcut(), QKeySequence(Qt::Key_F5));
    dial.mnuSayTime->trigger();
    QCOMPARE(f->world->speech.said, QStringList{"quarter to four"});
    // The language goes to the engine with the text, so a voice that fits the words can be chosen.
    QCOMPARE(f->world->speech.languages, QStringList{"en"});
}

// Hide/Show Time hides the words with the digits, so the class reads the hands; Say the Time
// still says the time. Dial Only, which hides the readout's boxes itself, leaves them as they were.
void tst_dialoptions::wordsHideWithTheReadout() {
    frmDial& dial = *f->dial;
    dial.mnuTimeInWords->trigger();
    f->readout(QStringLiteral("8"), QStringLiteral("45"));
    dial.SetTime->click();
    QVERIFY(dial.Words.Visible);
    QCOMPARE(dial.Words.Caption, QStringLiteral("quarter to nine"));

    // This one click hides the digits and the words together; if the words stayed, they would give
    // away the answer.
    dial.HShow->click();
    QVERIFY(dial.Text1->isHidden());
    QVERIFY(!dial.Words.Visible);
    dial.mnuSayTime->trigger();
    QCOMPARE(f->world->speech.said, QStringList{"quarter to nine"});
    // Dial Only and back leave them hidden; shown again, they come back together.
    dial.mnuDialOnly->trigger();
    QVERIFY(!dial.Words.Visible);
    dial.mnuDialOnly->trigger();
    QVERIFY(!dial.Words.Visible);
    dial.HShow->click();
    QVERIFY(!dial.Text1->isHidden());
    QVERIFY(dial.Words.Visible);
    dial.mnuDialOnly->trigger();
    // Dial Only takes the readout's boxes away but not the words, because here the user has not
    // hidden the time.
    QVERIFY(dial.Words.Visible);
}

void tst_dialoptions::noSpeechEngine() {
    // Set before a new window is opened, because the fixture's own window was set up while there
    // was still an engine.
    f->world->speech.engine = false;
    frmDial dial;
    dial.setUp();
    QVERIFY(!dial.mnuSayTime->isEnabled());
    QCOMPARE(dial.mnuSayTime->toolTip(), QStringLiteral("no engine"));
    QVERIFY(dial.viewMenu->toolTipsVisible());
    // Triggering a greyed action does nothing, so there must be neither speech nor a message box.
    dial.mnuSayTime->trigger();
    QVERIFY(f->world->speech.said.isEmpty());
    QVERIFY(f->world->messages.shown.isEmpty());
}

// Known only once the engines have been looked over: the command greys then, saying why.
void tst_dialoptions::noVoiceForTheLanguage() {
    frmDial& dial = *f->dial;
    // The command starts out available: an engine is there, and nothing is known yet against its
    // voices.
    QVERIFY(dial.mnuSayTime->isEnabled());
    // The news comes after the window was set up, so the open window must take it in and grey the
    // command without being opened again.
    f->world->speech.findNoVoiceFor(QStringLiteral("en"));
    QVERIFY(!dial.mnuSayTime->isEnabled());
    QCOMPARE(dial.mnuSayTime->toolTip(), QStringLiteral("no voice"));
    QVERIFY(dial.viewMenu->toolTipsVisible());
    dial.mnuSayTime->trigger();
    QVERIFY(f->world->speech.said.isEmpty());
}

void tst_dialoptions::accessibility() {
    frmDial& dial = *f->dial;
    QCOMPARE(dial.Text4->accessibleName(), QStringLiteral("Hours"));
    QCOMPARE(dial.Text1->accessibleName(), QStringLiteral("Minutes"));
    QCOMPARE(dial.Text2->accessibleName(), QStringLiteral("Seconds"));
    QWidget* canvas = dial.dialWidget();
    QVERIFY(!canvas->accessibleName().isEmpty());
    QCOMPARE(canvas->accessibleDescription(), QStringLiteral("The hands show twelve o'clock."));
    QTest::keyClick(canvas, Qt::Key_PageUp);
    // The description must follow each move, or a screen reader would go on telling the old time.
    QCOMPARE(canvas->accessibleDescription(), QStringLiteral("The hands show one o'clock."));
    // Tab: left column, readout, dial, right column.
    const QList<QWidget*> order{dial.SetTime, dial.RandomTime, dial.HShow,     dial.Text4,
                                dial.Text1,   dial.Text2,      canvas,         dial.Ihour,
                                dial.cmdInc2, dial.Isecond,    dial.RealClock, dial.cmdStop};
    // The focus chain runs through every widget, also those where Tab does not stop, so these are
    // skipped by their focus policy.
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    QCOMPARE(nextTabStop(&dial), dial.SetTime); // where the window starts the keyboard
    for (int i = 1; i < order.size(); ++i)
        QCOMPARE(nextTabStop(order[i - 1]), order[i]);
    // The chain is a ring: after the last button, Tab comes back to the first one, with no other
    // stop in between.
    QCOMPARE(nextTabStop(dial.cmdStop), dial.SetTime);
    // Tab reaches the dial; a click only on it (clickGivesTheDialTheKeyboardOnlyOnIt).
    QCOMPARE(canvas->focusPolicy(), Qt::TabFocus);
}

QTEST_MAIN(tst_dialoptions)
#include "tst_dialoptions.moc"
