// What the files of the Practice window share of its look: the area it is laid out for, in
// twips, and the font of its buttons and small labels.
#pragma once

#include "draw/fonts.h"

#include <QRectF>

namespace practicelook {

inline const QRectF kWindowArea(0, 0, 11340, 9015);
inline const platform::FontSpec kButtonFont{platform::kSansFace, 9.75, true};

} // namespace practicelook
