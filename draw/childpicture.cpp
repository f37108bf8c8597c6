#include "draw/childpicture.h"

#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <map>

namespace platform {
namespace {

// Each picture a shape and a colour of its own, so that either alone tells them apart.
void sun(QPainter& p) {
    p.setBrush(QColor(0xF5, 0xB0, 0x00));
    p.setPen(QPen(QColor(0xF5, 0xB0, 0x00), 6, Qt::SolidLine, Qt::RoundCap));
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
        points << QPointF(r * std::cos(a), r * std::sin(a) + 8);
    }
    p.setBrush(QColor(0xE8, 0x6A, 0x10));
    p.drawPolygon(points);
}

void heart(QPainter& p) {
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
    p.drawPolygon(QPolygonF{QPointF(0, -90), QPointF(70, 50), QPointF(-70, 50)});
}

void fish(QPainter& p) {
    p.setBrush(QColor(0x1F, 0x6F, 0xD0));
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

void moon(QPainter& p) {
    QPainterPath full, bite;
    full.addEllipse(QPointF(0, 0), 80, 80);
    bite.addEllipse(QPointF(40, -25), 70, 70);
    p.setBrush(QColor(0x3A, 0x3A, 0x9A));
    p.drawPath(full.subtracted(bite));
}

void house(QPainter& p) {
    p.setBrush(QColor(0x8C, 0x5A, 0x2B));
    p.drawRect(QRectF(-60, -10, 120, 95));
    p.setBrush(QColor(0xB8, 0x2E, 0x1E));
    p.drawPolygon(QPolygonF{QPointF(0, -90), QPointF(85, -5), QPointF(-85, -5)});
    p.setBrush(QColor(0xF5, 0xD5, 0x70));
    p.drawRect(QRectF(-18, 30, 36, 55));
}

// A plain smiling face in grey: anyone at all.
void guest(QPainter& p) {
    const QColor grey(0x70, 0x70, 0x70);
    p.setPen(QPen(grey, 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 80, 80);
    p.drawArc(QRectF(-42, -30, 84, 80), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawEllipse(QPointF(-28, -22), 10, 10);
    p.drawEllipse(QPointF(28, -22), 10, 10);
}

} // namespace

void paintChildPicture(QPainter& painter, const QRectF& box, int picture) {
    const double side = std::min(box.width(), box.height());
    if (side <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(side / 200.0, side / 200.0);
    painter.setPen(Qt::NoPen);
    using Draw = void (*)(QPainter&);
    static constexpr Draw kinds[] = {sun, star, heart, tree, fish, flower, moon, house};
    static_assert(std::size(kinds) == ResultsStore::kPictures);
    if (picture < 0)
        guest(painter);
    else
        kinds[picture % ResultsStore::kPictures](painter);
    painter.restore();
}

// Each picture is drawn once per size and then shared: a class list of hundreds of children,
// removed ones included, has only a handful of different pictures.
QIcon childPictureIcon(int picture, int side) {
    if (picture >= 0) picture %= ResultsStore::kPictures;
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
    QIcon& icon = (*drawn)[{std::max(picture, kGuestPicture), side}];
    if (!icon.isNull()) return icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(side * scale, side * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintChildPicture(painter, QRectF(0, 0, side * scale, side * scale), picture);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString childPictureName(int picture) {
    // In the order paintChildPicture draws them.
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Sun"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Star"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Heart"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Tree"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Fish"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Flower"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "Moon"),
        QT_TRANSLATE_NOOP("platform::ChildPicture", "House"),
    };
    static_assert(std::size(kNames) == ResultsStore::kPictures);
    if (picture < 0) return {};
    return QCoreApplication::translate("platform::ChildPicture",
                                       kNames[picture % ResultsStore::kPictures]);
}

} // namespace platform
