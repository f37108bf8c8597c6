#include "info/programicon.h"

#include <QPainter>
#include <QtMath>

QImage programIcon() {
    QImage image(83, 71, QImage::Format_RGB888);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(41.5, 35.5);
    const double r = 31;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xFF, 0xFF, 0xC0));
    p.drawEllipse(centre, r, r);
    for (int k = 0; k < 12; ++k) {
        const double a = qDegreesToRadians(30.0 * k);
        const QPointF dir(std::sin(a), -std::cos(a));
        p.setPen(QPen(Qt::black, k % 3 == 0 ? 3 : 1.5));
        p.drawLine(centre + dir * (r - 7), centre + dir * (r - 2));
    }
    const auto hand = [&](double degrees, double length, QColor colour, double width) {
        const double a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * length);
    };
    hand(300, 16, QColor(0, 0xA0, 0), 4); // hour: ten o'clock
    hand(60, 24, QColor(0xE0, 0, 0), 3);  // minute: ten past
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 2.5, 2.5);
    return image;
}
