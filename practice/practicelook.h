// What the Practice window and its parts share of its look: the area it is laid out for, in
// twips, and the font of its buttons and small labels, both the program's windows' own; and the
// typed answer's full size.
#pragma once

#include "clock/windowlook.h"

namespace practicelook {

using windowlook::kButtonFont;
using windowlook::kWindowArea;
inline const platform::FontSpec kAnswerFont{platform::kSansFace, 24, true};

} // namespace practicelook
