// A box in twips (left, top, width, height): where a window's layout table puts a control.
#pragma once

namespace draw {

struct Twips {
    double left, top, width, height;
};

} // namespace draw
