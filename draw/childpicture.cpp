/*
 * Turns a picture number into a drawing, a cached icon or a translated name. The shape functions
 * draw around the origin in a square of 200 units, y growing downwards, and rely on
 * paintChildPicture to set that scale and to switch the pen off first. Numbers 0 to 7 pick a
 * function of their own, and the rest pick a shape and one of its two colours from tables. The
 * icons are made by the same painting function, so both look alike. Tables and names share one
 * order, which has to be kept when a picture is added.
 */
#include "draw/childpicture.h"

#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <map>

namespace draw {
namespace {

// Each picture a shape and a colour of its own, so that either alone tells them apart.
void sun(QPainter& p) {
    p.setBrush(QColor(0xF5, 0xB0, 0x00));
    p.setPen(QPen(QColor(0xF5, 0xB0, 0x00), 6, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, 45 degrees apart, run from radius 62 to 88; the disc of radius 48 leaves a gap
    // inside them.
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        p.drawLine(QPointF(62 * std::cos(a), 62 * std::sin(a)),
                   QPointF(88 * std::cos(a), 88 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 48, 48);
}

void star(QPainter& p) {
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? 38 : 90;
        // Outer and inner corners alternate, starting with a point straight up. The upper point
        // reaches -90 but the lower ones only about 73, so moving all by 8 gives about -82 to 81
        // and the star looks centred.
        points << QPointF(r * std::cos(a), r * std::sin(a) + 8);
    }
    p.setBrush(QColor(0xE8, 0x6A, 0x10));
    p.drawPolygon(points);
}

void heart(QPainter& p) {
    // Starts at the bottom tip, goes up the left side to the notch at (0, -35) and comes back down
    // the right as its mirror image.
    QPainterPath path(QPointF(0, 80));
    path.cubicTo(-110, 10, -60, -85, 0, -35);
    path.cubicTo(60, -85, 110, 10, 0, 80);
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    p.drawPath(path);
}

void tree(QPainter& p) {
    p.setBrush(QColor(0x7A, 0x4A, 0x20));
    p.drawRect(QRectF(-14, 40, 28, 50));
    p.setBrush(QColor(0x1E, 0x8C, 0x3A));
    // Painted after the trunk, whose top 10 units it covers, so that no gap shows between them.
    p.drawPolygon(QPolygonF{QPointF(0, -90), QPointF(70, 50), QPointF(-70, 50)});
}

void fish(QPainter& p) {
    p.setBrush(QColor(0x1F, 0x6F, 0xD0));
    // The tail goes first: its tip at x = 40 is hidden by the body, which reaches x = 55.
    p.drawPolygon(QPolygonF{QPointF(40, 0), QPointF(90, -40), QPointF(90, 40)});
    p.drawEllipse(QPointF(-15, 0), 70, 45);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-50, -10), 10, 10);
}

void flower(QPainter& p) {
    p.setBrush(QColor(0xC0, 0x30, 0xB0));
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        p.drawEllipse(QPointF(50 * std::cos(a), 50 * std::sin(a)), 36, 36);
    }
    p.setBrush(QColor(0xF5, 0xC8, 0x00));
    p.drawEllipse(QPointF(0, 0), 30, 30);
}

// The crescent is a circle less another; working that out costs more than drawing it, so it is
// worked out once, in the picture's own units.
const QPainterPath& crescent() {
    static const QPainterPath shape = [] {
        QPainterPath full, bite;
        full.addEllipse(QPointF(0, 0), 80, 80);
        bite.addEllipse(QPointF(40, -25), 70, 70);
        // The bite lies up and to the right, so the crescent that is left bulges to the lower
        // left.
        return full.subtracted(bite);
    }();
    return shape;
}

void moon(QPainter& p) {
    p.setBrush(QColor(0x3A, 0x3A, 0x9A));
    p.drawPath(crescent());
}

void house(QPainter& p) {
    p.setBrush(QColor(0x8C, 0x5A, 0x2B));
    p.drawRect(QRectF(-60, -10, 120, 95));
    p.setBrush(QColor(0xB8, 0x2E, 0x1E));
    p.drawPolygon(QPolygonF{QPointF(0, -90), QPointF(85, -5), QPointF(-85, -5)});
    p.setBrush(QColor(0xF5, 0xD5, 0x70));
    p.drawRect(QRectF(-18, 30, 36, 55));
}

// The pictures after the first eight: eight more shapes, each in two colours, so that a class of
// 24 needs no picture twice and the shape alone still tells most of them apart.
void balloon(QPainter& p, const QColor& colour) {
    // The string needs a pen, but the balloon must have no outline, so the pen is switched off
    // again before the body. The body reaches y = 45 and covers the string's upper end.
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 4));
    p.drawLine(QPointF(0, 40), QPointF(6, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, -20), 55, 65);
    p.drawPolygon(QPolygonF{QPointF(0, 40), QPointF(-12, 54), QPointF(12, 54)});
}

void apple(QPainter& p, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(QPointF(-28, 15), 52, 65);
    p.drawEllipse(QPointF(28, 15), 52, 65);
    p.setBrush(QColor(0x6A, 0x40, 0x1A));
    p.drawRect(QRectF(-5, -85, 10, 45));
    p.setBrush(QColor(0x2E, 0x9E, 0x40));
    p.drawEllipse(QPointF(26, -70), 24, 12);
}

void boat(QPainter& p, const QColor& colour) {
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{QPointF(-90, 30), QPointF(90, 30), QPointF(60, 80), QPointF(-60, 80)});
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(-4, -90, 8, 120));
    // The sail is a lighter tint of the hull, so the colour table needs just one colour for each
    // boat.
    p.setBrush(colour.lighter(150));
    p.drawPolygon(QPolygonF{QPointF(8, -85), QPointF(75, 20), QPointF(8, 20)});
}

void kite(QPainter& p, const QColor& colour) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 4));
    p.drawPolyline(QPolygonF{QPointF(0, 60), QPointF(-20, 75), QPointF(10, 85), QPointF(-5, 95)});
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{QPointF(0, -90), QPointF(60, -20), QPointF(0, 60), QPointF(-60, -20)});
}

void drop(QPainter& p, const QColor& colour) {
    QPainterPath path(QPointF(0, -90));
    path.cubicTo(30, -40, 70, 0, 65, 30);
    // The arc starts at (65, 27.5), and arcTo joins it to the end of the curve with a short line.
    // The negative sweep runs clockwise on screen, through the bottom at y = 90, to the left side.
    path.arcTo(QRectF(-65, -35, 130, 125), 0, -180);
    path.cubicTo(-70, 0, -30, -40, 0, -90);
    p.setBrush(colour);
    p.drawPath(path);
}

void cloud(QPainter& p, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(QPointF(-45, 15), 45, 40);
    p.drawEllipse(QPointF(5, -15), 55, 52);
    p.drawEllipse(QPointF(55, 20), 38, 35);
    // Fills the hollows between the puffs and, reaching y = 60 where they stop at 55, gives the
    // cloud a flat base.
    p.drawRoundedRect(QRectF(-88, 15, 178, 45), 20, 20);
}

void leaf(QPainter& p, const QColor& colour) {
    QPainterPath path(QPointF(-70, 70));
    path.cubicTo(-90, -20, -20, -90, 80, -80);
    path.cubicTo(90, 20, 20, 90, -70, 70);
    p.setBrush(colour);
    p.drawPath(path);
    p.setPen(QPen(colour.darker(160), 5, Qt::SolidLine, Qt::RoundCap));
    // The vein starts beyond the blade's lower tip at (-70, 70), so its end shows as a stalk.
    p.drawLine(QPointF(-85, 85), QPointF(55, -55));
    p.setPen(Qt::NoPen);
}

void mushroom(QPainter& p, const QColor& colour) {
    p.setBrush(QColor(0xF0, 0xE6, 0xD0));
    p.drawRoundedRect(QRectF(-25, -5, 50, 85), 12, 12);
    QPainterPath cap(QPointF(-90, 5));
    // Clockwise from the left end over the top to the right, a half circle; closing the path makes
    // the flat underside at y = 5, which hides the top of the stem.
    cap.arcTo(QRectF(-90, -85, 180, 180), 180, -180);
    cap.closeSubpath();
    p.setBrush(colour);
    p.drawPath(cap);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-40, -25), 12, 12);
    p.drawEllipse(QPointF(25, -50), 10, 10);
    p.drawEllipse(QPointF(45, -15), 9, 9);
}

using Shape = void (*)(QPainter&, const QColor&);
// The position counts: shape i takes column i of kColours and the names at 8 + i and 16 + i in
// childPictureName.
constexpr Shape kShapes[] = {balloon, apple, boat, kite, drop, cloud, leaf, mushroom};
// Each shape's two colours, as 0xRRGGBB: the first set of eight comes before the second.
constexpr unsigned kColours[2][std::size(kShapes)] = {
    {0xD8283C, 0x4CAF2A, 0x1F5FC0, 0x8E3CC8, 0x2A8FE0, 0x7FB8F0, 0x2E9E40, 0xD02A20},
    {0x2A9E58, 0xF2C200, 0xF07C10, 0x2AA6A0, 0x9050D0, 0xF29AC0, 0xE88A10, 0x9A6A3A},
};
constexpr int kFirstShapes = 8; // the eight drawn on their own above

// A plain smiling face in grey: anyone at all.
void guest(QPainter& p) {
    const QColor grey(0x70, 0x70, 0x70);
    p.setPen(QPen(grey, 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 80, 80);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 200
    // through 270, the bottom, to 340 degrees makes the smile.
    p.drawArc(QRectF(-42, -30, 84, 80), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawEllipse(QPointF(-28, -22), 10, 10);
    p.drawEllipse(QPointF(28, -22), 10, 10);
}

} // namespace

// The painter is handed back as it came, because state changed by a shape is undone by the final
// restore. An empty box draws nothing.
void paintChildPicture(QPainter& painter, const QRectF& box, int picture) {
    const double side = std::min(box.width(), box.height());
    if (side <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    // In a box 32 wide, one unit is 0.16 pixels, so a sun ray ending at 88 reaches about 14 pixels
    // from the centre.
    painter.scale(side / 200.0, side / 200.0);
    painter.setPen(Qt::NoPen);
    using Draw = void (*)(QPainter&);
    static constexpr Draw kinds[] = {sun, star, heart, tree, fish, flower, moon, house};
    static_assert(std::size(kinds) == kFirstShapes);
    // A shape added to the table brings two pictures, so kPictures must grow by two or this will
    // not compile.
    static_assert(kFirstShapes + 2 * std::size(kShapes) == platform::ResultsStore::kPictures);
    if (picture < 0) {
        guest(painter);
    } else if (const int p = picture % platform::ResultsStore::kPictures; p < kFirstShapes) {
        kinds[p](painter);
    } else {
        // Picture 19 is 11 past the first eight: 11 % 8 = 3 is the kite and 11 / 8 = 1 the second
        // colour, turquoise.
        const int shape = (p - kFirstShapes) % int(std::size(kShapes));
        const int set = (p - kFirstShapes) / int(std::size(kShapes));
        kShapes[shape](painter, QColor::fromRgb(kColours[set][shape]));
    }
    painter.restore();
}

// Each picture is drawn once per size and then shared: a class list of hundreds of children,
// removed ones included, has only a handful of different pictures.
QIcon childPictureIcon(int picture, int side) {
    // Numbers that wrap to the same picture then share one cache entry, as 0 and 24 do. Negative
    // ones are left alone here, since a remainder would not mark them as the guest; the key below
    // folds them into kGuestPicture.
    if (picture >= 0) picture %= platform::ResultsStore::kPictures;
    using Drawn = std::map<std::pair<int, int>, QIcon>;
    static Drawn* drawn = nullptr;
    if (!drawn) {
        // Let go with the application, while pixmaps can still be let go of.
        drawn = new Drawn;
        qAddPostRoutine([] {
            delete drawn;
            drawn = nullptr;
        });
    }
    // A missing entry is created as a null icon and filled through this reference, so the map
    // keeps the result without a second lookup.
    QIcon& icon = (*drawn)[{std::max(picture, kGuestPicture), side}];
    if (!icon.isNull()) return icon;
    // The second pixmap has twice the side, 64 for an icon of 32, and gives QIcon the detail to
    // use on a dense screen.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(side * scale, side * scale);
        // A new pixmap's contents are undefined, so it has to be cleared before anything is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintChildPicture(painter, QRectF(0, 0, side * scale, side * scale), picture);
        // Painting must be finished before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString childPictureName(int picture) {
    // In the order paintChildPicture draws them.
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Sun"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Star"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Heart"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Tree"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Fish"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Flower"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Moon"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "House"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Red Balloon"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Green Apple"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Blue Boat"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Purple Kite"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Blue Drop"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Light Blue Cloud"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Green Leaf"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Red Mushroom"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Green Balloon"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Yellow Apple"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Orange Boat"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Turquoise Kite"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Purple Drop"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Pink Cloud"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Orange Leaf"),
        QT_TRANSLATE_NOOP("draw::ChildPicture", "Brown Mushroom"),
    };
    // This checks the number of names, not their order, which must be matched by hand.
    static_assert(std::size(kNames) == platform::ResultsStore::kPictures);
    // The guest has no name here; the caller gets an empty string.
    if (picture < 0) return {};
    // The context must be the one the names are marked with above, or no translation is found and
    // the English name is returned.
    return QCoreApplication::translate("draw::ChildPicture",
                                       kNames[picture % platform::ResultsStore::kPictures]);
}

} // namespace draw
