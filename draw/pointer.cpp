/*
 * Reduces mouse and touch events to one Pointer, then settles whether a touch is accepted.
 * pointerHandled needs the Pointer made from the same event, since its touch flag and phase decide
 * the answer.
 */
#include "draw/pointer.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace draw {

Pointer pointerOf(const QEvent& event) {
    Pointer p;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& e = static_cast<const QMouseEvent&>(event);
        p.position = e.position();
        p.shift = e.modifiers() & Qt::ShiftModifier;
        // A move has no button of its own, so the held buttons tell a drag from a hover.
        if (event.type() == QEvent::MouseMove)
            p.phase = e.buttons() & Qt::LeftButton ? Pointer::Phase::Move : Pointer::Phase::None;
        else if (e.button() == Qt::LeftButton)
            p.phase = event.type() == QEvent::MouseButtonPress ? Pointer::Phase::Press
                                                               : Pointer::Phase::Release;
        return p;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        // One finger drives; a second one is ignored.
        const auto& e = static_cast<const QTouchEvent&>(event);
        p.touch = true;
        p.shift = e.modifiers() & Qt::ShiftModifier;
        if (!e.points().isEmpty()) p.position = e.points().first().position();
        p.phase = event.type() == QEvent::TouchBegin    ? Pointer::Phase::Press
                  : event.type() == QEvent::TouchUpdate ? Pointer::Phase::Move
                                                        : Pointer::Phase::Release;
        // A cancel without points still ends the drag as a Release, with the position left at (0,
        // 0).
        if (event.type() != QEvent::TouchCancel && e.points().isEmpty())
            p.phase = Pointer::Phase::None;
        return p;
    }
    default:
        return p;
    }
}

bool pointerHandled(QEvent& event, const Pointer& pointer, bool taken) {
    if (!pointer.touch) return taken;
    // Only an untaken press is given up; a touch's later phases are accepted even when the caller
    // did not take them.
    if (pointer.phase == Pointer::Phase::Press && !taken) return false;
    event.accept();
    return true;
}

} // namespace draw
