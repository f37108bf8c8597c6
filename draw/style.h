// The look every window is drawn with: the desktop's style, with small changes of our own.
#pragma once

namespace draw {

// Call once, after the application is made and before the first window.
void installStyle();

} // namespace draw
