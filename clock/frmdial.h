// The clock window: dial, readout and the buttons that drive them. Positions in twips.
#pragma once

#include "clock/dial.h"
#include "clock/dialbuttons.h"
#include "clock/dialreadout.h"
#include "clock/dialscreen.h"
#include "clock/dialview.h"
#include "clock/dialviewmenu.h"
#include "clock/facelook.h"
#include "clock/realtimemode.h"
#include "draw/displaylist.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class HandInput;

namespace draw {
class Canvas;
}

class frmDial : public QWidget, public DialView {
    Q_OBJECT
  public:
    explicit frmDial(QWidget* parent = nullptr);
    ~frmDial() override;

    // Reads cNumbers.dat and builds the face; throws platform::Failure naming what failed.
    void setUp();
    const draw::DisplayList& displayList() const { return dialFace.displayList(); }
    Dial& clockDial() { return dialFace; }
    // Repaints the drawn items after their data changed.
    void refresh();
    // A close was asked for while the clock runs; the runs unwind first, then the window closes.
    bool closePending() const override { return closeWanted; }
    bool running() const { return clockRun.running(); }
    realtime::RunningClock& runningClock() { return clockRun; }

  private:
    DialButtons buttons;
    DialReadout readout{Label1, Label5};

  public:
    QPushButton *&Ihour, *&cmdInc2, *&Isecond, *&RealClock, *&cmdStop, *&SetTime, *&RandomTime,
        *&HShow;
    QGroupBox *&Frame1, *&Frame2, *&Frame3;
    QLineEdit *&Text4, *&Text1, *&Text2;
    QAction *mnuHelp, *mnuExit;
    QAction* mnuGuide;

    draw::LabelItem Label1, Label2, Label3, Label4, Label5, Label6;
    draw::LabelItem Words;

  private:
    Dial dialFace;
    DialViewMenu view;

  public:
    // The View menu and its items (the menu's own).
    QMenu*& viewMenu;
    QAction*& mnuView;
    QAction *&mnuProjector, *&mnuFullScreen, *&mnuDialOnly, *&mnuTimeInWords, *&mnuSayTime,
        *&mnuTimeNow;
    QAction *&mnuClassroomFace, *&mnuSecondHand, *&mnuMinuteNumbers, *&mnuRoman, *&mnuClearHands,
        *&mnu24Hour, *&mnuFollowReadout, *&mnuSnapFive;

    // The dial's items under the clock window's own names.
    face::Numerals& Label14; // 1 to 12; [0] unused
    draw::CircleItem& Shape1;
    draw::LineItem &Line2, &Line5, &Line6;
    dial::TickRing &Line3, &Line4;
    face::MinuteNumbers& MinuteNumber;
    face::DayHours& DayHour;

    // The view the commands and the running clock work through.
    QString hours() const override { return readout.hours(); }
    QString minutes() const override { return readout.minutes(); }
    QString seconds() const override { return readout.seconds(); }
    void setHours(const QString& text) override { readout.setHours(text); }
    void setMinutes(const QString& text) override { readout.setMinutes(text); }
    void setSeconds(const QString& text) override { readout.setSeconds(text); }
    bool readoutShown() const override { return readout.shown(); }
    void showReadout(bool shown) override;
    draw::LineItem& hourHand() override { return Line2; }
    draw::LineItem& minuteHand() override { return Line5; }
    draw::LineItem& secondHand() override { return Line6; }
    void handMoved(const draw::LineItem& before, const draw::LineItem& now) override;
    bool twentyFourHour() const override { return view.options().twentyFourHour; }
    void readoutChanged() override;

    // Dial Only: the dial alone fills the window; off, everything shows again as it was. The
    // projector shows the dial alone whatever this says.
    void setDialOnly(bool on);
    bool isDialOnly() const { return screen.dialOnly(); }

    // Whether this window wants the frame to fill the screen: Full Screen, or the projector.
    bool fullScreenShown() const { return screen.fullScreenShown(); }
    // The window joins a frame whose full screen is on or off: that is the window's own Full
    // Screen, and the projector asks for the full screen if it is on.
    void joinFullScreen(bool on);
    // The frame's full screen came or went. Left by the frame itself (Esc), the projector goes
    // off too, and the rest of its view goes back as it was.
    void frameFullScreen(bool on);

    const face::Options& faceOptions() const { return view.options(); }
    // The dial: the widget that paints the face, takes focus and moves the hands.
    QWidget* dialWidget() const;
    HandInput& handControl() const { return *hands; }
    // What the time in words says for the time the hands show.
    QString timeInWords() const;

  signals:
    void helpRequested();
    void guideRequested();
    // Full Screen chosen on the View menu: the frame should fill the screen, or leave it.
    void fullScreenWanted(bool on);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    DialViewMenu::Reactions menuReactions();
    // The buttons, the readout and what they do.
    void buildControls();
    // Help, Guide, View and Exit.
    void buildMenus();
    // A View option changed: the window shows what it now says.
    void setOption(bool face::Options::*option);
    void setTwentyFourHour(bool on);
    void applyClassroomFace();
    // The classroom face, the dial alone and the full screen, or each as the user set it.
    void applyProjector();
    void showProjectorChoices();
    void setFullScreenChoice(bool on);
    // Dial Only as the choice and the projector say: the face fitted anew when it changed.
    void showDialOnly();
    void runRealClock();
    // Shows and places the optional parts of the face for the options and the window's size.
    void updateFace();
    void describeTime();

    const face::Options& options;
    FaceLook look;
    DialScreen screen;
    bool closeWanted = false;
    realtime::RunningClock clockRun{*this};
    HandInput* hands;
    draw::Canvas* canvas;
};
