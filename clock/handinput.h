// Moves a dial's hands by mouse, finger, pen and keys while its canvas has focus, under one of
// two policies. Geared, the hands show a time of day kept in the clock window's readout, which
// follows every turn, snapped to one or five minutes. Free, as on Practice's toy clock, the hands
// are kept here as angles and each turns on its own, the minute hand in whole minutes and the
// hour hand in a minute's worth of its travel; gearing can be asked for. Degrees clockwise from
// twelve.
#pragma once

#include "clock/dialgeometry.h"
#include "clock/handdrag.h"
#include "clock/timeofday.h"

#include <QObject>
#include <QPointF>
#include <functional>

class Dial;
class DialView;
class QKeyEvent;

namespace draw {
class Canvas;
}

class HandInput : public QObject {
    Q_OBJECT
  public:
    // Geared: the time lives in the view's readout.
    HandInput(Dial& on, DialView& readout);
    // Free: `allowed` says whether the hands may be turned now.
    HandInput(Dial& on, std::function<bool()> allowed);

    // Geared: a dragged hand stops on five-minute marks only.
    void setSnapToFive(bool on) { snapFive = on; }
    drag::Hand held() const { return hand; }

    // Free: the hands as they stand; moving them (any angle, brought into 0 to 360) says so.
    dial::Hands hands() const { return at; }
    void setHands(dial::Hands hands);
    // Free: whether turning one hand turns the other as on a real clock.
    void setGeared(bool on) { geared = on; }
    bool isGeared() const { return geared; }

  signals:
    // Free: the hands moved.
    void turned(dial::Hands hands);
    // Free: Enter on the dial.
    void checkWanted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HandInput(Dial& on, DialView* readout, std::function<bool()> allowed);
    bool press(QPointF pixels);
    void moveTo(QPointF pixels, bool shift);
    bool key(const QKeyEvent& event);
    // Turns one hand to an angle; geared, the other follows, and the time is snapped.
    void turn(drag::Hand which, double angle, int snap);
    TimeOfDay now() const;
    void show(TimeOfDay time);
    dial::Point twipsAt(QPointF pixels) const;

    Dial& onDial;
    // Kept apart from the dial: the canvas outlives it while the window is taken down.
    draw::Canvas& canvas;
    DialView* view; // geared with a readout; none for free hands
    std::function<bool()> allowed;
    dial::Hands at{0, 0};
    drag::Hand hand = drag::Hand::None;
    bool snapFive = false;
    bool geared;
};

// The time the clock window's hands show: in the afternoon half when the 24-hour hour box says
// so.
TimeOfDay timeOnHands(DialView& view);
