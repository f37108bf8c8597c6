// The clock window's buttons in their frames, each a command on the readout and the hands, or
// the running clock's start and stop. Positions in twips.
#pragma once

#include <QCoreApplication>
#include <functional>

class DialView;
class QGroupBox;
class QPushButton;
class QWidget;

class DialButtons {
    // The buttons' texts are the clock window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmDial)
  public:
    // Made once the window's layout and dial are there: stacked above the dial, and the frames
    // first, so that the buttons placed over them stack above too.
    void build(QWidget& window);
    // Each button does its command on the view; the Real Time pair starts and stops the clock.
    void connectTo(DialView& view, std::function<void()> start, std::function<void()> stop);

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QPushButton *Ihour = nullptr, *cmdInc2 = nullptr, *Isecond = nullptr, *RealClock = nullptr,
                *cmdStop = nullptr, *SetTime = nullptr, *RandomTime = nullptr, *HShow = nullptr;
};
