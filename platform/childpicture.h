// The pictures a child picks to find their name by (ResultsStore::kPictures of them), drawn
// with QPainter in a box of any size, for the teacher's view and Practice's name buttons alike.
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace platform {

class ChildPicture {
    Q_DECLARE_TR_FUNCTIONS(platform::ChildPicture)
  public:
    // A number outside 0 to kPictures - 1 is drawn as the one it wraps to.
    static void paint(QPainter& painter, const QRectF& box, int picture);
    static QIcon icon(int picture, int side = 32);
    // "Sun", for screen readers and the picture's list.
    static QString name(int picture);
};

} // namespace platform
