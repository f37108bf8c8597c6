/*
 * Turns pointer and key events on the dial's canvas into new times shown through the view. A press
 * picks a hand, which stays held until the release or loss of focus, and moves in between turn it
 * to the pointer's angle. The time is not kept here: it is read back from the hands before a
 * change, so each step builds on what the dial shows.
 */
#include "clock/handcontrol.h"

#include "clock/dialview.h"
#include "clock/readout.h"
#include "draw/canvas.h"
#include "draw/pointer.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

// Being a child of the canvas, the control is deleted with it. Without the focus policy the key
// steps would get no events.
HandControl::HandControl(DialView& v, platform::Canvas& dial)
    : QObject(&dial), view(v), canvas(dial) {
    canvas.setFocusPolicy(Qt::StrongFocus);
    canvas.setAttribute(Qt::WA_AcceptTouchEvents);
    canvas.installEventFilter(this);
}

// The hands tell only the time within twelve hours; the hour box supplies the half. Hands at 3:20
// give 200, and 15 in the box makes it 920, which is 15:20. The double fmod brings negative hours
// into range: -1 counts as 23. A value that is not finite leaves the morning half.
TimeOfDay timeOnHands(DialView& v) {
    int time = drag::timeShown(v.hourHand(), v.minuteHand()).minutes();
    if (v.twentyFourHour()) {
        const double h = readout::valueOf(v.hours());
        if (std::isfinite(h) && std::fmod(std::fmod(h, 24) + 24, 24) >= 12)
            time += TimeOfDay::kHalfDay;
    }
    return TimeOfDay(time, v.twentyFourHour());
}

dial::Point HandControl::twipsAt(QPointF pixels) const {
    const QPointF t = canvas.mapping().toTwips(pixels);
    return {t.x(), t.y()};
}

bool HandControl::press(QPointF pixels) {
    hand = drag::handAt(twipsAt(pixels), view.hourHand(), view.minuteHand(),
                        drag::grabTolerance(canvas.mapping().scale()));
    return hand != drag::Hand::None;
}

// With the hands at 10:58, dragging the minute hand to 12 degrees gives minute 2, four minutes
// ahead, so the time becomes 11:02; snapped to five it becomes 11:00.
void HandControl::moveTo(QPointF pixels, bool shift) {
    if (hand == drag::Hand::None) return;
    const double angle = drag::angleAt(twipsAt(pixels));
    const int snap = shift || snapFive ? 5 : 1;
    const TimeOfDay before = timeOnHands(view);
    const TimeOfDay after = hand == drag::Hand::Minute ? drag::turnMinuteHand(before, angle, snap)
                                                       : drag::turnHourHand(before, angle, snap);
    if (after != before) showTime(view, after);
}

// Returns false for a key it does not use, so that the event goes on to the canvas.
bool HandControl::key(const QKeyEvent& event) {
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const TimeOfDay now = timeOnHands(view);
    int step = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        step = shift ? -5 : -1;
        break;
    case Qt::Key_Right:
        step = shift ? 5 : 1;
        break;
    case Qt::Key_PageUp:
        step = 60;
        break;
    case Qt::Key_PageDown:
        step = -60;
        break;
    case Qt::Key_Home:
        showTime(view, TimeOfDay(TimeOfDay::kHalfDay, now.twentyFourHour()));
        return true;
    default:
        return false;
    }
    showTime(view, now.plus(step));
    return true;
}

bool HandControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &canvas) return false;
    const platform::Pointer pointer = platform::pointerOf(*event);
    switch (pointer.phase) {
    case platform::Pointer::Phase::Press:
        canvas.setFocus(Qt::MouseFocusReason);
        return platform::pointerHandled(*event, pointer, press(pointer.position));
    case platform::Pointer::Phase::Move:
        if (hand == drag::Hand::None) return false;
        moveTo(pointer.position, pointer.shift);
        return platform::pointerHandled(*event, pointer, true);
    case platform::Pointer::Phase::Release:
        hand = drag::Hand::None;
        return platform::pointerHandled(*event, pointer, false);
    case platform::Pointer::Phase::None:
        break;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return key(*static_cast<QKeyEvent*>(event));
    // The release may go elsewhere once focus is lost, so the hand is let go here.
    case QEvent::FocusOut:
        hand = drag::Hand::None;
        return false;
    default:
        return false;
    }
}
