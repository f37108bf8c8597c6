// How much of the screen the clock window takes: Dial Only hides all but the dial and fits the
// dial to the window, Full Screen asks the frame to fill the screen, and the projector asks for
// both whatever the user chose. The user's own choices are kept for when the projector goes off.
#pragma once

#include "clock/dialface.h"
#include "draw/displaylist.h"

#include <vector>

class QWidget;

class DialScreen {
  public:
    DialScreen(QWidget& window, const face::Options& options);
    // The window's parts that Dial Only hides, and shows again as they were.
    void setParts(std::vector<QWidget*> widgets, std::vector<draw::LabelItem*> labels);

    bool dialOnly() const { return shown; }
    bool dialOnlyChosen() const { return chosenDialOnly; }
    bool fullScreenChosen() const { return chosenFullScreen; }
    bool fullScreenShown() const { return chosenFullScreen || options.projector; }
    // Whether the readout showed when Dial Only hid it.
    bool readoutBefore() const { return readoutBeforeDialOnly; }

    void chooseDialOnly(bool on) { chosenDialOnly = on; }
    void chooseFullScreen(bool on) { chosenFullScreen = on; }
    // Dial Only as the user's choice and the projector say it: false if it was so already.
    bool showDialOnly(bool readoutShown);
    // Dial Only shown or left, whatever the choices say: false if it was so already.
    bool showDialOnly(bool on, bool readoutShown);
    // The dial's area after an option changed how much of it there is, while Dial Only is on.
    void fitDial();

    // The window is closing: what the frame does from now on is not the user's choice.
    void leave() { leaving = true; }
    bool left() const { return leaving; }

  private:
    QRectF dialArea() const;

    QWidget& window;
    const face::Options& options;
    std::vector<QWidget*> widgets;
    std::vector<draw::LabelItem*> labels;
    bool shown = false;
    bool chosenDialOnly = false, chosenFullScreen = false;
    bool leaving = false;
    std::vector<bool> shownBefore; // what Dial Only hid, to show it again
    bool readoutBeforeDialOnly = true;
};
