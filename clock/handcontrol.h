// Lets the hands be moved on the dial widget: dragged by mouse, finger or pen, and stepped by
// the keyboard while the dial has focus. The readout boxes follow, as the only store of the time.
#pragma once

#include "clock/handdrag.h"

#include <QObject>
#include <QPointF>

class DialView;
class QKeyEvent;

namespace platform {
class Canvas;
}

class HandControl : public QObject {
    Q_OBJECT
  public:
    HandControl(DialView& view, platform::Canvas& dial);

    void setSnapToFive(bool on) { snapFive = on; }
    drag::Hand held() const { return hand; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool press(QPointF pixels);
    void moveTo(QPointF pixels, bool shift);
    bool key(const QKeyEvent& event);
    dial::Point twipsAt(QPointF pixels) const;

    DialView& view;
    platform::Canvas& canvas;
    drag::Hand hand = drag::Hand::None;
    bool snapFive = false;
};

// The time the hands show: in the afternoon half when the 24-hour hour box says so.
TimeOfDay timeOnHands(DialView& view);
