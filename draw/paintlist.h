// Painting a display list with a painter, and where each kind of item paints (pixels).
#pragma once

#include "draw/displaylist.h"
#include "draw/twips.h"

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <cstdint>

namespace draw {

class VisibleParts;

// Paints the list's items within the exposed pixels, bottom to top; only their visible parts
// (kept between paints when given somewhere to keep them) unless told to paint everything (the
// same picture, slower). On paper (a PDF, a printer) lines in one pen go out as one path where no
// two of them touch, and a label's text is clipped to its box only where it reaches past it.
void paintList(QPainter& p, const DisplayList& list, const TwipsMapping& map, uint32_t backColor,
               const QRegion& exposed, bool onlyVisibleParts = true, VisibleParts* kept = nullptr);

// Where an item paints, in pixels under the mapping (pen and antialiasing included).
QRect paintedBounds(const LineItem& line, const TwipsMapping& map);
QRect paintedBounds(const CircleItem& circle, const TwipsMapping& map);
QRect paintedBounds(const LabelItem& label, const TwipsMapping& map);
QRect paintedBounds(const SectorItem& sector, const TwipsMapping& map);
// Where a line paints, closer than its bounds: a slanted line's box is mostly empty.
QRegion lineRegion(const LineItem& line, const TwipsMapping& map);

} // namespace draw
