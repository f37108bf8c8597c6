#include "clock/handinput.h"

#include "clock/dial.h"
#include "clock/dialview.h"
#include "clock/readout.h"
#include "draw/canvas.h"
#include "draw/pointer.h"

#include <QKeyEvent>
#include <cmath>

namespace {

// A key's turn: which hand, and by how many degrees of its own travel. The minute hand steps a
// minute (five with Shift), the hour hand an hour; Up and Down, on the free dial only, turn the
// hour hand by five minutes' worth.
struct KeyTurn {
    drag::Hand hand = drag::Hand::None;
    double degrees = 0;
    bool freeOnly = false;
};

// Other keys give a turn with no hand, which key() takes as not handled.
KeyTurn keyTurn(int key, bool shift) {
    switch (key) {
    case Qt::Key_Left:
        return {drag::Hand::Minute, shift ? -30.0 : -6.0};
    case Qt::Key_Right:
        return {drag::Hand::Minute, shift ? 30.0 : 6.0};
    case Qt::Key_Up:
        return {drag::Hand::Hour, 2.5, true};
    case Qt::Key_Down:
        return {drag::Hand::Hour, -2.5, true};
    case Qt::Key_PageUp:
        return {drag::Hand::Hour, 30};
    case Qt::Key_PageDown:
        return {drag::Hand::Hour, -30};
    default:
        return {};
    }
}

} // namespace

HandInput::HandInput(Dial& on, DialView& readout) : HandInput(on, &readout, [] { return true; }) {}

HandInput::HandInput(Dial& on, std::function<bool()> canTurn)
    : HandInput(on, nullptr, std::move(canTurn)) {}

HandInput::HandInput(Dial& on, DialView* readout, std::function<bool()> canTurn)
    : QObject(&on.canvas()), onDial(on), canvas(on.canvas()), view(readout),
      allowed(std::move(canTurn)), geared(readout != nullptr) {
    // Tab reaches the dial; a click gives it the keyboard only on the dial itself (below), so a
    // click beside it leaves the keyboard where it was: in the readout, say.
    canvas.setFocusPolicy(Qt::TabFocus);
    canvas.setAttribute(Qt::WA_AcceptTouchEvents);
    canvas.installEventFilter(this);
}

// The hour box decides the half of the day: hands at 12:30 read as 30 minutes, which stays 0:30
// with 0 or 24 in the box and becomes 750 with 12.
TimeOfDay timeOnHands(DialView& v) {
    int time = drag::timeShown(v.hourHand(), v.minuteHand()).minutes();
    if (v.twentyFourHour()) {
        const double h = readout::valueOf(v.hours());
        if (std::isfinite(h) && std::fmod(std::fmod(h, 24) + 24, 24) >= 12)
            time += TimeOfDay::kHalfDay;
    }
    return TimeOfDay(time, v.twentyFourHour());
}

// Only the kept angles change here; the dial's lines are not moved, and listeners learn the new
// position from the signal.
void HandInput::setHands(dial::Hands hands) {
    at = {dial::wrapDegrees(hands.hour), dial::wrapDegrees(hands.minute)};
    emit turned(at);
}

TimeOfDay HandInput::now() const {
    return view ? timeOnHands(*view) : drag::timeShown(onDial.HourHand, onDial.MinuteHand);
}

void HandInput::show(TimeOfDay time) {
    if (view)
        showTime(*view, time);
    else
        setHands(dial::handsAt(time));
}

void HandInput::turn(drag::Hand which, double angle, int snap) {
    if (geared) {
        // Past twelve the hour moves on, and the hour hand stands between the numbers.
        const TimeOfDay before = now();
        const TimeOfDay after = which == drag::Hand::Minute
                                    ? drag::turnMinuteHand(before, angle, snap)
                                    : drag::turnHourHand(before, angle, snap);
        // Free hands, turned geared, go to where a clock shows their time even when it is the
        // same time.
        if (after != before || !view) show(after);
        return;
    }
    // Free hands turn one at a time: the other keeps its angle, even if no clock could show the
    // pair.
    dial::Hands h = at;
    (which == drag::Hand::Minute ? h.minute : h.hour) = angle;
    setHands(h);
}

dial::Point HandInput::twipsAt(QPointF pixels) const {
    const QPointF t = canvas.mapping().toTwips(pixels);
    return {t.x(), t.y()};
}

bool HandInput::press(QPointF pixels) {
    if (!allowed()) return false;
    const double tolerance = drag::grabTolerance(canvas.mapping().scale());
    hand = drag::handAt(twipsAt(pixels), onDial.HourHand, onDial.MinuteHand, tolerance);
    return hand != drag::Hand::None;
}

// Needs a held hand, which eventFilter checks; turn would take None for the hour hand.
void HandInput::moveTo(QPointF pixels, bool shift) {
    const double angle = drag::angleAt(twipsAt(pixels));
    if (view) {
        turn(hand, angle, shift || snapFive ? 5 : 1);
    } else {
        const bool minute = hand == drag::Hand::Minute;
        // Free hands settle on whole minutes of their own travel: at 100 degrees the minute hand
        // goes to 102, and at 100.3 the hour hand goes to 100.5. Shift and the five-minute snap
        // count only with a readout.
        turn(hand, minute ? std::round(angle / 6) * 6 : std::round(angle * 2) / 2, 1);
    }
}

bool HandInput::key(const QKeyEvent& event) {
    // Comes before the allowed() test, so a check can be asked for even while the hands may not be
    // turned.
    if (!view && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
        emit checkWanted();
        return true;
    }
    if (!allowed()) return false;
    if (event.key() == Qt::Key_Home) {
        show(TimeOfDay(TimeOfDay::kHalfDay, now().twentyFourHour()));
        return true;
    }
    const KeyTurn step = keyTurn(event.key(), event.modifiers() & Qt::ShiftModifier);
    if (step.hand == drag::Hand::None || (step.freeOnly && view)) return false;
    const bool minute = step.hand == drag::Hand::Minute;
    // From the mark the minute hand is nearest, so that a step lands on a mark.
    const dial::Hands from = view ? dial::handsAt(now()) : at;
    // A minute hand at 32 degrees counts as 30, so Right takes it to 36. The hour hand is not
    // rounded and keeps its place between the numbers.
    const double base = minute ? std::round(from.minute / 6) * 6 : from.hour;
    // The angle may fall outside one turn. Left at 3:00 asks for -6 degrees, which geared hands
    // read as minute 59, one minute back, giving 2:59; free hands are wrapped in setHands.
    turn(step.hand, base + step.degrees, 1);
    return true;
}

bool HandInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &canvas) return false;
    using draw::Pointer;
    const Pointer pointer = draw::pointerOf(*event);
    switch (pointer.phase) {
    case Pointer::Phase::Press: {
        const bool onDial = dial::onDial(twipsAt(pointer.position));
        if (onDial) canvas.setFocus(Qt::MouseFocusReason);
        return draw::pointerHandled(*event, pointer, onDial && press(pointer.position));
    }
    case Pointer::Phase::Move:
        if (hand == drag::Hand::None) return false;
        moveTo(pointer.position, pointer.shift);
        return draw::pointerHandled(*event, pointer, true);
    case Pointer::Phase::Release:
        hand = drag::Hand::None;
        return draw::pointerHandled(*event, pointer, false);
    case Pointer::Phase::None:
        break;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return key(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        hand = drag::Hand::None;
        return false;
    default:
        return false;
    }
}
