// What the clock window does with its menus: Help, Guide and Exit, and the View menu's choices.
#include "clock/frmdial.h"

#include "clock/dialcommands.h"
#include "clock/handinput.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "platform/speech.h"
#include "platform/translations.h"

#include <QAction>
#include <QMenu>

using namespace platform;
using namespace draw;

// Each handler captures this window, so the menu that holds them must not outlive it.
DialViewMenu::Reactions frmDial::menuReactions() {
    return {.optionChanged = [this](bool face::Options::*option) { setOption(option); },
            .dialOnlyChosen = [this](bool on) { setDialOnly(on); },
            .fullScreenChosen = [this](bool on) { setFullScreenChoice(on); },
            .sayTime = [this] { platform::speech().say(timeInWords(), programLanguage()); },
            .timeNow = [this] { commands::timeNow(*this); }};
}

// Help and Guide only emit signals and leave the opening to whoever listens, while Exit closes the
// window itself. mnuView belongs to the View menu, so that menu must have created it before this
// runs.
void frmDial::buildMenus() {
    mnuHelp = new QAction(tr("Help"), this);
    mnuExit = new QAction(tr("Exit"), this);
    addMenuItem(this, mnuHelp, "mnuHelp");
    mnuGuide = new QAction(tr("Guide"), this);
    addMenuItem(this, mnuGuide, "mnuGuide");
    connect(mnuGuide, &QAction::triggered, this, &frmDial::guideRequested);
    addMenuItem(this, mnuView, "mnuView");
    addMenuItem(this, mnuExit, "mnuExit");
    connect(mnuHelp, &QAction::triggered, this, &frmDial::helpRequested);
    connect(mnuExit, &QAction::triggered, this, [this] { closeWindow(this); });
}

// The options already hold the new value when this is called; the member pointer only tells which
// one changed. An option not named here changes nothing.
void frmDial::setOption(bool face::Options::*option) {
    if (option == &face::Options::twentyFourHour) {
        setTwentyFourHour(options.twentyFourHour);
    } else if (option == &face::Options::secondHand) {
        look.showSecondHand();
    } else if (option == &face::Options::clearHands) {
        look.restyleHands();
    } else if (option == &face::Options::snapToFive) {
        hands->setSnapToFive(options.snapToFive);
    } else if (option == &face::Options::classroomFace) {
        applyClassroomFace();
    } else if (option == &face::Options::projector) {
        applyProjector();
    } else if (option == &face::Options::romanNumerals) {
        look.applyRomanNumerals();
    } else if (option == &face::Options::minuteNumbers || option == &face::Options::timeInWords) {
        // The dial is fitted first, then the optional parts are placed, then the canvas is
        // repainted.
        screen.fitDial();
        updateFace();
        canvas->update();
    }
}

void frmDial::applyClassroomFace() {
    look.applyClassroomFace();
    view.showHandChoices();
    screen.fitDial();
    updateFace();
    canvas->update();
}

// The signal carries the combined state, so switching the projector off while Full Screen is still
// chosen emits true and the frame stays full.
void frmDial::applyProjector() {
    applyClassroomFace();
    showDialOnly();
    showProjectorChoices();
    emit fullScreenWanted(fullScreenShown());
}

void frmDial::showProjectorChoices() {
    view.showProjectorChoices(screen.dialOnlyChosen(), fullScreenShown());
}

void frmDial::setFullScreenChoice(bool on) {
    screen.chooseFullScreen(on);
    emit fullScreenWanted(fullScreenShown());
}

// Once the choice is stored, the two can differ only when the frame is not full but the projector
// is on, so the request is always for true.
void frmDial::joinFullScreen(bool on) {
    screen.chooseFullScreen(on);
    showProjectorChoices();
    if (fullScreenShown() != on) emit fullScreenWanted(true);
}

void frmDial::frameFullScreen(bool on) {
    if (screen.left() || on == fullScreenShown()) return; // as this window asked
    screen.chooseFullScreen(on);
    // The choice is stored before this untick, so if applyProjector runs from it, it does not ask
    // for the full screen again.
    if (!on && options.projector) mnuProjector->setChecked(false);
    showProjectorChoices();
}
