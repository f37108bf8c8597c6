/*
 * Draws a small set of simple pictures chosen by number, and gives each an icon and a translated
 * name. paint() holds the drawings, icon() renders them into pixmaps, and name() has a switch of
 * its own whose cases must stay in step with those of paint(). Both switches pass the number
 * through wrapped() first, so numbers outside the range, negative ones included, come round again.
 */
#include "platform/childpicture.h"

#include "platform/resultsstore.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace platform {

namespace {

// In C++ the remainder of a negative number is negative or zero, hence the addition and second
// remainder: with eight pictures, -1 gives (-1 + 8) % 8 = 7.
int wrapped(int picture) {
    return ((picture % ResultsStore::kPictures) + ResultsStore::kPictures) %
           ResultsStore::kPictures;
}

// Corners alternate between the outer and inner radius, 180 / points degrees apart, which is 36
// for five points. As y grows down, the default turn of -90 puts the first tip straight up.
QPolygonF star(QPointF centre, double outer, double inner, int points, double turn = -90) {
    QPolygonF p;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = qDegreesToRadians(turn + 180.0 * i / points);
        p << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

} // namespace

// Drawn on a 100 by 100 square, scaled into the box and centred.
void ChildPicture::paint(QPainter& painter, const QRectF& box, int picture) {
    // In a 200 by 100 box the side is 100 and the drawing starts 50 from the left.
    const double side = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 100.0, side / 100.0);
    const QPen outline(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    switch (wrapped(picture)) {
    case 0: // sun
        // The rays start at 30, clear of the disc's radius of 24, and need the thick pen only
        // until the outline pen is put back.
        painter.setPen(QPen(QColor(230, 150, 0), 6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(45.0 * i);
            painter.drawLine(QPointF(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)),
                             QPointF(50 + 44 * std::cos(a), 50 + 44 * std::sin(a)));
        }
        painter.setPen(outline);
        painter.setBrush(QColor(255, 205, 40));
        painter.drawEllipse(QPointF(50, 50), 24, 24);
        break;
    case 1: // star
        // The centre lies at 54 because the lower tips reach down less than the top one reaches
        // up; this leaves about 10 free at both ends.
        painter.setBrush(QColor(255, 150, 30));
        painter.drawPolygon(star({50, 54}, 44, 19, 5));
        break;
    case 2: { // heart
        QPainterPath heart;
        heart.moveTo(50, 88);
        // The right half mirrors the left about x = 50 (10 and 90, 4 and 96), so change control
        // points in pairs.
        heart.cubicTo(10, 60, 4, 30, 26, 18);
        heart.cubicTo(38, 12, 48, 20, 50, 30);
        heart.cubicTo(52, 20, 62, 12, 74, 18);
        heart.cubicTo(96, 30, 90, 60, 50, 88);
        painter.setBrush(QColor(220, 40, 60));
        painter.drawPath(heart);
        break;
    }
    case 3: { // moon
        QPainterPath disc, bite;
        disc.addEllipse(QPointF(50, 50), 40, 40);
        bite.addEllipse(QPointF(68, 38), 34, 34);
        painter.setBrush(QColor(70, 110, 220));
        // Subtracting the paths, rather than painting over the disc, leaves the background visible
        // in the cut and outlines its edge.
        painter.drawPath(disc.subtracted(bite));
        break;
    }
    case 4: // flower
        painter.setBrush(QColor(235, 110, 190));
        for (int i = 0; i < 6; ++i) {
            const double a = qDegreesToRadians(60.0 * i);
            painter.drawEllipse(QPointF(50 + 24 * std::cos(a), 50 + 24 * std::sin(a)), 16, 16);
        }
        // Petals reach to within 24 - 16 = 8 of the centre, so this disc of radius 14 covers their
        // inner ends.
        painter.setBrush(QColor(255, 215, 50));
        painter.drawEllipse(QPointF(50, 50), 14, 14);
        break;
    case 5: { // fish
        QPainterPath fish;
        fish.moveTo(14, 50);
        fish.cubicTo(30, 22, 64, 22, 76, 50);
        fish.cubicTo(64, 78, 30, 78, 14, 50);
        painter.setBrush(QColor(20, 160, 160));
        // The tail goes first so that the body, which ends at x = 76, covers its tip at 70.
        painter.drawPolygon(QPolygonF({{70, 50}, {94, 30}, {94, 70}}));
        painter.drawPath(fish);
        painter.setBrush(QColor(30, 30, 30));
        painter.drawEllipse(QPointF(30, 45), 4, 4);
        break;
    }
    case 6: // tree
        painter.setBrush(QColor(140, 90, 40));
        painter.drawRect(QRectF(43, 58, 14, 34));
        // Painted after the trunk, the crown reaches down to y = 70 and hides the trunk's top at
        // 58.
        painter.setBrush(QColor(40, 150, 60));
        painter.drawEllipse(QPointF(50, 40), 32, 30);
        break;
    case 7: // house
        painter.setBrush(QColor(240, 200, 120));
        painter.drawRect(QRectF(20, 46, 60, 44));
        painter.setBrush(QColor(190, 60, 40));
        painter.drawPolygon(QPolygonF({{10, 50}, {50, 12}, {90, 50}}));
        painter.setBrush(QColor(110, 70, 40));
        painter.drawRect(QRectF(42, 64, 16, 26));
        break;
    }
    painter.restore();
}

QIcon ChildPicture::icon(int picture, int side) {
    QIcon icon;
    // A side of 32 gives pixmaps of 32 and 64 pixels, so the icon has a sharper one for dense
    // screens.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(side * scale, side * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, QRectF(0, 0, side * scale, side * scale), picture);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString ChildPicture::name(int picture) {
    switch (wrapped(picture)) {
    case 0:
        return tr("Sun");
    case 1:
        return tr("Star");
    case 2:
        return tr("Heart");
    case 3:
        return tr("Moon");
    case 4:
        return tr("Flower");
    case 5:
        return tr("Fish");
    case 6:
        return tr("Tree");
    case 7:
        return tr("House");
    }
    return {};
}

} // namespace platform
