#include "app/mdiform1.h"
#include "clock/dialface.h"
#include "clock/dialgeometry.h"
#include "clock/readout.h"
#include "dialfixture.h"
#include "draw/controls.h"
#include "draw/twips.h"
#include "draw/twipslayout.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

using draw::LabelItem;
using draw::LineItem;

namespace {

const QString kSetByProjector = QStringLiteral("Set by Projector");

// The three views the projector decides, as the clock window and its frame show them.
struct Views {
    bool classroomFace, dialOnly, fullScreen;
    bool operator==(const Views&) const = default;
};

Views shown(const MDIForm1& frame, const frmDial& dial) {
    const bool classroom = dial.Label14[12].Font.points == 24;
    return {classroom, dial.isDialOnly(), frame.fullScreen()};
}

Views ticked(const frmDial& dial) {
    return {dial.mnuClassroomFace->isChecked(), dial.mnuDialOnly->isChecked(),
            dial.mnuFullScreen->isChecked()};
}

char* text(const Views& v) {
    return qstrdup(qPrintable(QStringLiteral("classroom %1, dial only %2, full screen %3")
                                  .arg(v.classroomFace)
                                  .arg(v.dialOnly)
                                  .arg(v.fullScreen)));
}

QRectF boxOf(const LabelItem& l) {
    return QRectF(l.Left, l.Top, l.Width, l.Height);
}

// Whether a hand's round tip, as wide as the hand is drawn, lies clear of a label's box.
bool tipClearOf(const LineItem& hand, const LabelItem& label) {
    const double reach = hand.BorderWidth * draw::kTwipsPerPixel / 2;
    return !boxOf(label).adjusted(-reach, -reach, reach, reach).contains(QPointF(hand.X2, hand.Y2));
}

} // namespace

namespace QTest {
template <> char* toString(const Views& v) {
    return text(v);
}
} // namespace QTest

// View > Projector: the classroom face, the dial alone and the full screen with one choice and
// one key, remembered; and the classroom face's hands clear of its numerals.
class tst_projector : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void turnsTheThreeOnAndBack_data();
    void turnsTheThreeOnAndBack();
    void rememberedForTheNextStart();
    void escapeLeavesTheProjector();
    void offIsTheFaceAsBefore();
    void handsStopShortOfTheNumerals_data();
    void handsStopShortOfTheNumerals();

  private:
    // A frame with the clock window open, active, as a teacher has it.
    frmDial* openDial(MDIForm1& frame);

    std::unique_ptr<FakeWorld> world;
};

void tst_projector::init() {
    world = std::make_unique<FakeWorld>();
}

void tst_projector::cleanup() {
    world.reset();
}

frmDial* tst_projector::openDial(MDIForm1& frame) {
    frame.setUp();
    frame.show();
    QApplication::setActiveWindow(&frame);
    if (!QTest::qWaitForWindowActive(&frame)) return nullptr;
    frame.mnuStart->trigger();
    return frame.openWindow<frmDial>();
}

void tst_projector::turnsTheThreeOnAndBack_data() {
    QTest::addColumn<Views>("before"); // the teacher's own choices
    QTest::newRow("none of the three") << Views{false, false, false};
    QTest::newRow("the classroom face already") << Views{true, false, false};
    QTest::newRow("the dial alone on the full screen already") << Views{false, true, true};
    QTest::newRow("all three already") << Views{true, true, true};
}

// F10 turns the three on, greyed and saying why; F10 again brings each back as it was. The
// teacher's own choices are never changed by it.
void tst_projector::turnsTheThreeOnAndBack() {
    QFETCH(Views, before);
    MDIForm1 frame;
    frmDial* dial = openDial(frame);
    QVERIFY(dial);
    if (before.classroomFace) dial->mnuClassroomFace->trigger();
    if (before.dialOnly) dial->mnuDialOnly->trigger();
    if (before.fullScreen) dial->mnuFullScreen->trigger();
    QCOMPARE(shown(frame, *dial), before);
    const bool ownClassroomFace = world->settings.flag(QStringLiteral("View/ClassroomFace"), false);

    QCOMPARE(dial->mnuProjector->shortcut(), QKeySequence(Qt::Key_F10));
    QTest::keyClick(&frame, Qt::Key_F10);
    QVERIFY(dial->mnuProjector->isChecked());
    QCOMPARE(shown(frame, *dial), (Views{true, true, true}));
    QCOMPARE(ticked(*dial), (Views{true, true, true}));
    QVERIFY(frame.windowState() & Qt::WindowFullScreen);
    QVERIFY(!dial->Line6.Visible);
    for (QAction* decided : {dial->mnuClassroomFace, dial->mnuDialOnly, dial->mnuFullScreen}) {
        QVERIFY(!decided->isEnabled());
        QCOMPARE(decided->toolTip(), kSetByProjector);
    }
    QVERIFY(dial->viewMenu->toolTipsVisible());
    QCOMPARE(world->settings.flags.at(QStringLiteral("View/Projector")), true);
    // Their keys do nothing while it decides.
    QTest::keyClick(&frame, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_F11);
    QCOMPARE(shown(frame, *dial), (Views{true, true, true}));

    QTest::keyClick(&frame, Qt::Key_F10);
    QVERIFY(!dial->mnuProjector->isChecked());
    QCOMPARE(shown(frame, *dial), before);
    QCOMPARE(ticked(*dial), before);
    for (QAction* own : {dial->mnuClassroomFace, dial->mnuDialOnly, dial->mnuFullScreen}) {
        QVERIFY(own->isEnabled());
        QVERIFY(own->toolTip() != kSetByProjector);
    }
    QCOMPARE(world->settings.flags.at(QStringLiteral("View/Projector")), false);
    QCOMPARE(world->settings.flag(QStringLiteral("View/ClassroomFace"), false), ownClassroomFace);
    // And they are the teacher's own again.
    dial->mnuDialOnly->trigger();
    QCOMPARE(dial->isDialOnly(), !before.dialOnly);
}

// Left on, the projector comes back with the clock window: after closing it, and in the next
// program. Its full screen goes with the window it belongs to.
void tst_projector::rememberedForTheNextStart() {
    {
        MDIForm1 frame;
        frmDial* dial = openDial(frame);
        QVERIFY(dial);
        dial->mnuProjector->trigger();
        QVERIFY(frame.fullScreen());
        dial->mnuExit->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame.openWindow<frmDial>());
        QVERIFY(!frame.fullScreen());

        frame.mnuStart->trigger();
        dial = frame.openWindow<frmDial>();
        QVERIFY(dial->mnuProjector->isChecked());
        QCOMPARE(shown(frame, *dial), (Views{true, true, true}));
        // Off again, nothing of it is left: the frame was not full screen before it.
        dial->mnuProjector->trigger();
        QCOMPARE(shown(frame, *dial), (Views{false, false, false}));
        dial->mnuProjector->trigger();
    }
    MDIForm1 next;
    frmDial* dial = openDial(next);
    QVERIFY(dial);
    QVERIFY(dial->mnuProjector->isChecked());
    QCOMPARE(shown(next, *dial), (Views{true, true, true}));
    QCOMPARE(ticked(*dial), (Views{true, true, true}));
}

// Esc leaves the full screen, as it always has: under the projector it leaves the whole view,
// which is then off for the next start too.
void tst_projector::escapeLeavesTheProjector() {
    MDIForm1 frame;
    frmDial* dial = openDial(frame);
    QVERIFY(dial);
    dial->mnuClassroomFace->trigger(); // the teacher's own
    QTest::keyClick(&frame, Qt::Key_F10);
    QVERIFY(frame.fullScreen());
    QTest::keyClick(&frame, Qt::Key_Escape);
    QVERIFY(!dial->mnuProjector->isChecked());
    QCOMPARE(shown(frame, *dial), (Views{true, false, false}));
    QCOMPARE(ticked(*dial), (Views{true, false, false}));
    QVERIFY(!(frame.windowState() & Qt::WindowFullScreen));
    QCOMPARE(world->settings.flags.at(QStringLiteral("View/Projector")), false);
}

// Pixel for pixel: the projector turned on and off leaves the clock window as it was.
void tst_projector::offIsTheFaceAsBefore() {
    DialFixture f;
    frmDial& dial = *f.dial;
    dial.show();
    dial.resize(756, 601);
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    f.readout(QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("17"));
    dial.SetTime->click();
    dial.mnuTimeInWords->trigger();
    // The dial alone is the one control left to take the keyboard, and it keeps it afterwards.
    draw::focusByKeyboard(dial.dialWidget());
    QCoreApplication::processEvents();
    const QImage before = dial.grab().toImage();
    dial.mnuProjector->trigger();
    QCoreApplication::processEvents();
    QVERIFY(dial.grab().toImage() != before);
    dial.mnuProjector->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(dial.grab().toImage(), before);
}

void tst_projector::handsStopShortOfTheNumerals_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("dayHours"); // the 13 to 24 ring shows too
    QTest::newRow("classroom face") << "mnuClassroomFace" << false;
    QTest::newRow("classroom face with the 13 to 24 ring") << "mnuClassroomFace" << true;
    QTest::newRow("projector with the 13 to 24 ring") << "mnuProjector" << true;
}

// At every minute of twelve hours neither hand's tip, drawn as wide as the hand, reaches a
// numeral's box: the class reads every number while the hands point at it.
void tst_projector::handsStopShortOfTheNumerals() {
    QFETCH(QString, view);
    QFETCH(bool, dayHours);
    DialFixture f;
    frmDial& dial = *f.dial;
    if (dayHours) dial.mnu24Hour->trigger();
    dial.findChild<QAction*>(view)->trigger();
    std::vector<const LabelItem*> numerals;
    for (int n = 1; n <= 12; ++n) {
        numerals.push_back(&dial.Label14[n]);
        QCOMPARE(dial.Label14[n].Font.points, 24.0);
        if (dayHours) numerals.push_back(&dial.DayHour[n]);
    }
    for (const LabelItem* numeral : numerals)
        QVERIFY(numeral->Visible);
    for (int time = 0; time < 12 * 60; ++time) {
        f.readout(QString::number(time < 60 ? 12 : time / 60), readout::twoDigitText(time % 60));
        dial.SetTime->click();
        QVERIFY(sameAngle(angleOf(dial.Line5), 6 * (time % 60)));
        QVERIFY(sameAngle(angleOf(dial.Line2), (time % 720) / 2.0));
        QVERIFY(lengthOf(dial.Line5) > lengthOf(dial.Line2) + 400);
        for (const LabelItem* numeral : numerals) {
            const QString at = QStringLiteral("%1:%2 at %3").arg(time / 60).arg(time % 60);
            QVERIFY2(tipClearOf(dial.Line5, *numeral),
                     qPrintable(at.arg(numeral->Caption) + ", minute hand"));
            QVERIFY2(tipClearOf(dial.Line2, *numeral),
                     qPrintable(at.arg(numeral->Caption) + ", hour hand"));
        }
    }
    // Off again, the hands are the plain face's, as long as they always were.
    dial.findChild<QAction*>(view)->trigger();
    QVERIFY(std::fabs(lengthOf(dial.Line5) - dial::MinuteLength) < 0.01);
    QVERIFY(std::fabs(lengthOf(dial.Line2) - dial::HourLength) < 0.01);
}

QTEST_MAIN(tst_projector)
#include "tst_projector.moc"
