// The pictures that stand for children in the class list: simple shapes in clear colours, drawn
// by the program, so that a child who cannot read yet still finds their own button.
#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace draw {

// A guest, whose results are not kept.
inline constexpr int kGuestPicture = -1;

// Draws picture 0 to ResultsStore::kPictures - 1 (others wrap round), or the guest's, centred in
// a square inside the box.
void paintChildPicture(QPainter& painter, const QRectF& box, int picture);
// The picture as an icon, for lists; sharp on dense screens too.
QIcon childPictureIcon(int picture, int side = 32);
// "Sun", for screen readers and the teacher's list of pictures.
QString childPictureName(int picture);

} // namespace draw
