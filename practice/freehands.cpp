/*
 * Holds the angles of the two hands and changes them from the pointer and key events it filters
 * out of the canvas's stream. A press picks a hand through grab(), moves turn that hand until the
 * release, and keys go through key(). Both ways lead to setHands(), mostly by way of turn(); it
 * alone stores new angles and emits turned(), and the listener does the drawing.
 */
#include "practice/freehands.h"

#include "clock/handdrag.h"
#include "draw/canvas.h"
#include "draw/pointer.h"

#include <QKeyEvent>
#include <cmath>

FreeHands::FreeHands(platform::Canvas& dial, std::function<bool()> canTurn)
    : QObject(&dial), canvas(dial), allowed(std::move(canTurn)) {
    // Key events need the focus, which StrongFocus lets the canvas take by Tab or click; touch
    // events need the attribute below.
    canvas.setFocusPolicy(Qt::StrongFocus);
    canvas.setAttribute(Qt::WA_AcceptTouchEvents);
    canvas.installEventFilter(this);
}

void FreeHands::setHands(practice::Hands hands) {
    // Emits even when nothing changed, so a slot on turned() that called setHands() again would
    // never end.
    at = {dial::wrapDegrees(hands.hour), dial::wrapDegrees(hands.minute)};
    emit turned(at);
}

void FreeHands::turn(bool minute, double degrees) {
    if (geared) {
        // The time the hands show, turned by the clock window's rules: past twelve the hour
        // moves on, and the hour hand stands between the numbers.
        platform::LineItem hour, minuteHand;
        dial::placeAt(hour, dial::HourLength, at.hour);
        dial::placeAt(minuteHand, dial::MinuteLength, at.minute);
        const TimeOfDay now = drag::timeShown(hour, minuteHand);
        const TimeOfDay after =
            minute ? drag::turnMinuteHand(now, degrees, 1) : drag::turnHourHand(now, degrees, 1);
        setHands(practice::handsOf(after.minutes()));
        return;
    }
    // The angle given is the one to reach, not the amount to turn; the other hand stays put.
    practice::Hands h = at;
    (minute ? h.minute : h.hour) = degrees;
    setHands(h);
}

bool FreeHands::grab(QPointF pixels) {
    if (!allowed()) return false;
    platform::LineItem hour, minute;
    dial::placeAt(hour, dial::HourLength, at.hour);
    dial::placeAt(minute, dial::MinuteLength, at.minute);
    const QPointF t = canvas.mapping().toTwips(pixels);
    const drag::Hand hand =
        drag::handAt({t.x(), t.y()}, hour, minute, drag::grabTolerance(canvas.mapping().scale()));
    holding = hand != drag::Hand::None;
    // Means something only while holding is true.
    holdingMinute = hand == drag::Hand::Minute;
    return holding;
}

bool FreeHands::key(int key, bool shift) {
    if (!allowed()) return false;
    // Steps start from the nearest whole minute, 6 degrees each: a hand at 92 counts as 90, and
    // Left takes it to 84. Shift makes it five minutes.
    const double minute = std::round(at.minute / 6) * 6;
    switch (key) {
    case Qt::Key_Left:
        turn(true, minute - (shift ? 30 : 6));
        return true;
    case Qt::Key_Right:
        turn(true, minute + (shift ? 30 : 6));
        return true;
    case Qt::Key_Up:
        // The hour hand travels half a degree a minute, so 2.5 is five minutes and the 30 of Page
        // Up a whole hour.
        turn(false, at.hour + 2.5);
        return true;
    case Qt::Key_Down:
        turn(false, at.hour - 2.5);
        return true;
    case Qt::Key_PageUp:
        turn(false, at.hour + 30);
        return true;
    case Qt::Key_PageDown:
        turn(false, at.hour - 30);
        return true;
    case Qt::Key_Home:
        setHands({0, 0});
        return true;
    default:
        return false;
    }
}

bool FreeHands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &canvas) return false;
    using platform::Pointer;
    const Pointer pointer = platform::pointerOf(*event);
    switch (pointer.phase) {
    case Pointer::Phase::Press:
        canvas.setFocus(Qt::MouseFocusReason);
        return platform::pointerHandled(*event, pointer, grab(pointer.position));
    case Pointer::Phase::Move: {
        if (!holding) return false;
        const QPointF t = canvas.mapping().toTwips(pointer.position);
        const double angle = drag::angleAt({t.x(), t.y()});
        // Snaps each hand to a minute of its own travel, 6 degrees or half a degree: an hour hand
        // at 47.3 goes to 47.5.
        turn(holdingMinute, holdingMinute ? std::round(angle / 6) * 6 : std::round(angle * 2) / 2);
        return platform::pointerHandled(*event, pointer, true);
    }
    case Pointer::Phase::Release:
        holding = false;
        return platform::pointerHandled(*event, pointer, false);
    case Pointer::Phase::None:
        break;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* e = static_cast<QKeyEvent*>(event);
    // Sent without asking allowed(), so the receiver must decide whether a check is due.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit checkWanted();
        return true;
    }
    return key(e->key(), e->modifiers() & Qt::ShiftModifier);
}
