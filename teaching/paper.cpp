/*
 * Writes times and blanks as text without needing a sheet, and draws writing lines at the scale a
 * sheet's mm() gives.
 */
#include "teaching/paper.h"

#include "clock/timewords.h"

#include <QPainter>

namespace teaching {

QString Paper::written(const QString& language, int time) {
    const TimeOfDay t(time);
    return words::writtenTime(language, t.hour(), t.minute());
}

QString Paper::withRoom(QString text, int length) {
    static const QString blank = QStringLiteral("____");
    // Text without four underscores in a row comes back unchanged.
    return text.replace(blank, QString(length, QLatin1Char('_')));
}

void Paper::writingLine(QPainter& p, const QRectF& cell, double y, double width) const {
    p.setPen(QPen(Qt::black, mm(0.3)));
    const double x = cell.center().x() - width / 2;
    p.drawLine(QPointF(x, y), QPointF(x + width, y));
}

} // namespace teaching
