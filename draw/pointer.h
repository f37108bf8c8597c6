// One pointer on a widget, whether a mouse with its left button or the first finger of a touch:
// what dragging something needs of either kind of event.
#pragma once

#include <QPointF>

class QEvent;

namespace draw {

struct Pointer {
    enum class Phase { None, Press, Move, Release };
    Phase phase = Phase::None;
    QPointF position; // in the widget's pixels
    bool shift = false;
    bool touch = false;
};

// The pointer an event speaks of; Phase::None for any other event.
Pointer pointerOf(const QEvent& event);

// Tells Qt what became of a pointer event: taken, or left to whoever comes next. An untaken
// first touch lets Qt make mouse events of it.
bool pointerHandled(QEvent& event, const Pointer& pointer, bool taken);

} // namespace draw
