// What the program's windows share of their look: the area in twips they are laid out for, as
// the clock window was first drawn, and the font of their buttons and small labels.
#pragma once

#include "draw/fonts.h"

#include <QRectF>

namespace windowlook {

inline const QRectF kWindowArea(0, 0, 11340, 9015);
inline const draw::FontSpec kButtonFont{draw::kSansFace, 9.75, true};

} // namespace windowlook
