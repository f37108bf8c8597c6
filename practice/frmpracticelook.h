// What the files of the Practice window share of its look: the area it is laid out for, in
// twips, and the font of its buttons and small labels, both the program's windows' own.
#pragma once

#include "clock/windowlook.h"

namespace practicelook {

using windowlook::kButtonFont;
using windowlook::kWindowArea;

} // namespace practicelook
