// The pictures that stand for children in the class list: simple shapes in clear colours, drawn
// by the program, so that a child who cannot read yet still finds their own button.
#pragma once

#include <QRectF>

class QPainter;

namespace platform {

// A guest, whose results are not kept.
inline constexpr int kGuestPicture = -1;

// Draws picture 0 to ResultsStore::kPictures - 1 (others wrap round), or the guest's, centred in
// a square inside the box.
void paintChildPicture(QPainter& painter, const QRectF& box, int picture);

} // namespace platform
