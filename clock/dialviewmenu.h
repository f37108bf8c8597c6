// The clock window's View menu: its actions, the face's options they hold (each remembered for
// the user under its key), and the choices the classroom face and the projector decide, shown
// greyed with the reason. The window says what each choice does to it.
#pragma once

#include "clock/dialface.h"

#include <QCoreApplication>
#include <functional>

class QAction;
class QMenu;
class QString;
class QWidget;

class DialViewMenu {
    // The menu's texts are the clock window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmDial)
  public:
    // What the window does when a choice is made on the menu.
    struct Reactions {
        // The option holds its new value already.
        std::function<void(bool face::Options::*option)> optionChanged;
        std::function<void(bool on)> dialOnlyChosen, fullScreenChosen;
        std::function<void()> sayTime, timeNow;
    };

    // The menu belongs to the window; its options are read from the settings.
    DialViewMenu(QWidget& window, Reactions reactions);

    const face::Options& options() const { return chosen; }
    // While the classroom face is on, the options it decides show its choice, greyed.
    void showHandChoices();
    // While the projector is on, the three it decides show its choice, greyed.
    void showProjectorChoices(bool dialOnlyChosen, bool fullScreenShown);

    QMenu* menu;
    QAction* mnuView; // the menu as an item of the window's menu bar
    QAction *mnuProjector, *mnuFullScreen, *mnuDialOnly, *mnuTimeInWords, *mnuSayTime, *mnuTimeNow;
    QAction *mnuClassroomFace, *mnuSecondHand, *mnuMinuteNumbers, *mnuRoman, *mnuClearHands,
        *mnu24Hour, *mnuFollowReadout, *mnuSnapFive;

  private:
    void addScreenChoices();
    void addTimeChoices();
    void addFaceChoices();
    QAction* addOption(const char* name, const QString& key, const QString& text,
                       bool face::Options::*option);
    // Greyed out, saying why, when no speech engine has a voice for the program's language.
    void refreshSayTime();

    Reactions react;
    face::Options chosen;
};
