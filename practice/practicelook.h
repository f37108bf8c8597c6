// What the Practice window and its parts share of its look: the area it is laid out for, in
// twips, and the font of its buttons and small labels, both the program's windows' own; and the
// typed answer's full size and its box.
#pragma once

#include "clock/windowlook.h"
#include "draw/twipsbox.h"

namespace practicelook {

using windowlook::kButtonFont;
using windowlook::kWindowArea;
inline const draw::FontSpec kAnswerFont{draw::kSansFace, 24, true};
// The smallest a long answer shrinks to: a little larger than the buttons' words.
inline constexpr double kSmallestAnswerPoints = 10.5;
// The answer box over Check for digits and minutes; for a time that may be typed in words
// ("quatre heures moins le quart"), wider, in the room between the dial's top right and the
// window's edge, under the round's progress.
inline const draw::Twips kAnswerBox{9240, 1440, 1695, 660};
inline const draw::Twips kWordsAnswerBox{7440, 840, 3780, 630};

} // namespace practicelook
