// A small picture of the part of the day a time falls in, for a face that does not say it: the
// morning sun low on the left, the afternoon sun high, the evening sun setting on the right, the
// moon and stars at night. The sun stands at the top at noon. Time in minutes past midnight.
#pragma once

class QPainter;
class QRectF;

namespace teaching {

void paintDayPicture(QPainter& painter, const QRectF& box, int time);

} // namespace teaching
