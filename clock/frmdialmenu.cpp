// The clock window's menus: Help, Guide, the View menu's options, Exit.
#include "clock/frmdial.h"

#include "clock/dialcommands.h"
#include "clock/handinput.h"
#include "clock/settingkeys.h"
#include "draw/canvas.h"
#include "draw/twipslayout.h"
#include "draw/windows.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/translations.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

using namespace platform;

namespace {

// An option decided by another shows what that one shows, greyed, saying why; nothing is stored.
// One whose key the school's IT fixed (the key is the action's data) is greyed the same, saying
// who set it.
void showDecided(QAction* action, bool shown, bool decided, const QString& why) {
    const QSignalBlocker quiet(action);
    action->setChecked(shown);
    const bool fixed = settings().fixed(action->data().toString());
    const QString tip = decided ? why : fixed ? Settings::fixedNote() : QString();
    action->setEnabled(!decided && !fixed);
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

} // namespace

void frmDial::buildMenus() {
    mnuHelp = new QAction(tr("Help"), this);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuHelp, "mnuHelp");
    mnuGuide = new QAction(tr("Guide"), this);
    addMenuItem(this, mnuGuide, "mnuGuide");
    connect(mnuGuide, &QAction::triggered, this, &frmDial::guideRequested);
    buildViewMenu();
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuHelp, &QAction::triggered, this, &frmDial::helpRequested);
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

void frmDial::buildViewMenu() {
    viewMenu = new QMenu(tr("View"), this);
    mnuView = viewMenu->menuAction();
    addMenuItem(this, mnuView, "mnuView");
    mnuProjector = addOption("mnuProjector", settingkeys::kProjector, tr("Projector"),
                             &face::Options::projector);
    mnuProjector->setShortcut(Qt::Key_F10);
    mnuFullScreen = viewMenu->addAction(tr("Full Screen"));
    mnuFullScreen->setObjectName(QStringLiteral("mnuFullScreen"));
    mnuFullScreen->setShortcut(Qt::Key_F11);
    mnuFullScreen->setCheckable(true);
    mnuDialOnly = viewMenu->addAction(tr("Dial Only"));
    mnuDialOnly->setObjectName(QStringLiteral("mnuDialOnly"));
    mnuDialOnly->setShortcut(Qt::CTRL | Qt::Key_D);
    mnuDialOnly->setCheckable(true);
    connect(mnuFullScreen, &QAction::toggled, this, &frmDial::setFullScreenChoice);
    connect(mnuDialOnly, &QAction::toggled, this, &frmDial::setDialOnly);
    viewMenu->addSeparator();

    mnuTimeInWords = addOption("mnuTimeInWords", settingkeys::kTimeInWords, tr("Time in Words"),
                               &face::Options::timeInWords);
    mnuSayTime = viewMenu->addAction(tr("Say the Time"));
    mnuSayTime->setObjectName(QStringLiteral("mnuSayTime"));
    mnuSayTime->setShortcut(Qt::Key_F5);
    refreshSayTime();
    connect(&platform::speech(), &Speech::availabilityChanged, this, &frmDial::refreshSayTime);
    connect(mnuSayTime, &QAction::triggered, this, &frmDial::sayTime);
    mnuTimeNow = viewMenu->addAction(tr("Time Now"));
    mnuTimeNow->setObjectName(QStringLiteral("mnuTimeNow"));
    mnuTimeNow->setShortcut(Qt::CTRL | Qt::Key_N);
    connect(mnuTimeNow, &QAction::triggered, this, [this] { commands::timeNow(*this); });
    viewMenu->addSeparator();

    mnuClassroomFace = addOption("mnuClassroomFace", settingkeys::kClassroomFace,
                                 tr("Classroom Face"), &face::Options::classroomFace);
    mnuSecondHand = addOption("mnuSecondHand", settingkeys::kSecondHand, tr("Second Hand"),
                              &face::Options::secondHand);
    mnuMinuteNumbers = addOption("mnuMinuteNumbers", settingkeys::kMinuteNumbers,
                                 tr("Minute Numbers"), &face::Options::minuteNumbers);
    mnuClearHands = addOption("mnuClearHands", settingkeys::kClearHands, tr("Clear Hands"),
                              &face::Options::clearHands);
    mnu24Hour = addOption("mnu24Hour", settingkeys::kTwentyFourHour, tr("24-Hour Time"),
                          &face::Options::twentyFourHour);
    viewMenu->addSeparator();
    mnuFollowReadout =
        addOption("mnuFollowReadout", settingkeys::kFollowReadout, tr("Hands Follow the Readout"),
                  &face::Options::handsFollowReadout);
    mnuSnapFive = addOption("mnuSnapFive", settingkeys::kSnapToFive, tr("Snap to Five Minutes"),
                            &face::Options::snapToFive);
}

// A checkable View option, remembered for the user under its key.
QAction* frmDial::addOption(const char* name, const QString& key, const QString& text,
                            bool face::Options::*option) {
    QAction* action = viewMenu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setData(key);
    options.*option = platform::settings().flag(key, options.*option);
    showDecided(action, options.*option, false, QString());
    if (settings().fixed(key)) viewMenu->setToolTipsVisible(true);
    connect(action, &QAction::toggled, this, [this, option, key](bool on) {
        if (options.*option == on) return;
        platform::settings().setFlag(key, on);
        setOption(option, on);
    });
    return action;
}

void frmDial::setOption(bool face::Options::*option, bool on) {
    if (option == &face::Options::twentyFourHour) {
        setTwentyFourHour(on);
        return;
    }
    options.*option = on;
    if (option == &face::Options::secondHand) {
        Line6.Visible = face::secondHandShown(options);
        canvas->update(paintedBounds(Line6, canvas->mapping()));
    } else if (option == &face::Options::clearHands) {
        restyleHands();
    } else if (option == &face::Options::snapToFive) {
        hands->setSnapToFive(on);
    } else if (option == &face::Options::classroomFace) {
        applyClassroomFace();
    } else if (option == &face::Options::projector) {
        applyProjector();
    } else if (option == &face::Options::minuteNumbers || option == &face::Options::timeInWords) {
        if (dialOnly) TwipsLayout::of(this)->setDesign(dialOnlyArea());
        updateFace();
        canvas->update();
    }
}

void frmDial::applyClassroomFace() {
    dialFace.setClassroom(face::classroomFaceShown(options));
    Line6.Visible = face::secondHandShown(options);
    // From the hands as placed: the plain face gets them back exactly.
    Line2 = placedHour;
    Line5 = placedMinute;
    face::shapeHourHand(Line2, options);
    face::shapeMinuteHand(Line5, options);
    showHandChoices();
    if (dialOnly) TwipsLayout::of(this)->setDesign(dialOnlyArea());
    updateFace();
    canvas->update();
}

void frmDial::showHandChoices() {
    const bool on = face::classroomFaceShown(options);
    const QString why = tr("Set by Classroom Face");
    showDecided(mnuSecondHand, face::secondHandShown(options), on, why);
    showDecided(mnuClearHands, face::clearHandsShown(options), on, why);
    if (on) viewMenu->setToolTipsVisible(true);
}

void frmDial::applyProjector() {
    applyClassroomFace();
    showDialOnly(dialOnlyChosen || options.projector);
    showProjectorChoices();
    emit fullScreenWanted(fullScreenShown());
}

void frmDial::showProjectorChoices() {
    const bool on = options.projector;
    const QString why = tr("Set by Projector");
    showDecided(mnuClassroomFace, options.classroomFace || on, on, why);
    showDecided(mnuDialOnly, dialOnlyChosen || on, on, why);
    showDecided(mnuFullScreen, fullScreenShown(), on, why);
    if (on) viewMenu->setToolTipsVisible(true);
}

void frmDial::setFullScreenChoice(bool on) {
    fullScreenChosen = on;
    emit fullScreenWanted(fullScreenShown());
}

void frmDial::joinFullScreen(bool on) {
    fullScreenChosen = on;
    showProjectorChoices();
    if (fullScreenShown() != on) emit fullScreenWanted(true);
}

void frmDial::frameFullScreen(bool on) {
    if (leavingFrame || on == fullScreenShown()) return; // as this window asked
    fullScreenChosen = on;
    if (!on && options.projector) mnuProjector->setChecked(false);
    showProjectorChoices();
}

// Greyed out, saying why, when no speech engine has a voice for the program's language.
void frmDial::refreshSayTime() {
    Speech& speech = platform::speech();
    const bool on = speech.available(programLanguage());
    const QString why = on ? QString() : speech.unavailableReason(programLanguage());
    mnuSayTime->setEnabled(on);
    mnuSayTime->setToolTip(why);
    mnuSayTime->setStatusTip(why);
    viewMenu->setToolTipsVisible(!on);
}

void frmDial::sayTime() {
    if (!mnuSayTime->isEnabled()) return;
    platform::speech().say(timeInWords(), programLanguage());
}
