/*
 * Supplies times through the whole day, a printed face with its day picture, and the marking of a
 * 24-hour answer. Times are minutes past midnight, and the dial sees them modulo twelve hours
 * while the picture and the marking use the full value.
 */
#include "teaching/wholeday.h"

#include "platform/translations.h"
#include "teaching/daypart.h"
#include "teaching/daypicture.h"
#include "teaching/paper.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace teaching {

std::vector<int> dayTimesOf(Level level) {
    std::vector<int> out;
    // The step must be above zero for the loop to end; a step of 30 gives 48 times, from 0 to
    // 1410.
    for (int t = 0; t < kDay; t += stepOf(level))
        out.push_back(t);
    return out;
}

QString spokenLanguage() {
    return platform::programLanguage();
}

double paintFaceAndDay(QPainter& p, const Paper& paper, const QRectF& cell, int time) {
    const double writing = paper.mm(10), gap = paper.mm(3);
    // Clear of the item's number in the cell's corner.
    const double room = cell.width() - paper.mm(6);
    // Face and picture together are 1.55 sides wide, hence the 1.6; the height must also leave 10
    // mm for writing.
    const double side = std::min(room / 1.6, cell.height() - writing);
    const double picture = side * 0.55;
    const double left =
        std::max(cell.left() + paper.mm(6), cell.center().x() - (side + gap + picture) / 2);
    // 15:00 is 900, drawn as 180, three o'clock; the picture below still gets 900.
    paper.paintFace(p, QRectF(left, cell.top(), side, side), time % (kDay / 2), true, false);
    paintDayPicture(
        p, QRectF(left + side + gap, cell.top() + (side - picture) / 2, picture, picture), time);
    const double line = cell.top() + side + paper.mm(8);
    paper.writingLine(p, cell, line, std::min(cell.width() * 0.7, paper.mm(45)));
    return line;
}

// The hours first, each mistake a rule children are known to follow; with the hour right, the
// minutes as any reading's.
Diagnosis checkTwentyFour(int asked, int hour, int minute) {
    const int h = asked / 60, m = asked % 60;
    if (hour == h && minute == m) return {};
    if (minute != m) {
        if (hour != h) return {Mistake::Wrong, 0};
        // Both times are brought onto the 12-hour dial, as checkReading compares a dial reading.
        return checkReading(asked % (kDay / 2), h % 12, minute);
    }
    if (h == 0 && hour == 24) return {Mistake::MidnightAsTwentyFour, 1};
    // Must come before the AmPmSwapped test, which 12 for 0 would also meet.
    if (h == 0 && hour == 12) return {Mistake::MidnightAsTwelve, 1};
    if (h == 12 && (hour == 0 || hour == 24)) return {Mistake::NoonAsMidnight, hour == 0 ? -1 : 1};
    // Adding 10 instead of 12 turns three in the afternoon into 13, two short of 15.
    if (h > 12 && hour == h - 2) return {Mistake::TenNotTwelve, -1};
    if (h > 12 && hour == h - 12) return {Mistake::HourAsOnDial, -1};
    if (h < 12 && hour == h + 12) return {Mistake::AmPmSwapped, 1};
    if (std::abs(hour - h) == 1) return {Mistake::HourOffByOne, hour > h ? 1 : -1};
    return {Mistake::Wrong, 0};
}

} // namespace teaching
