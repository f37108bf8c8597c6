/*
 * Draws a problem's line from left to right in time order, whichever way it is counted. paint()
 * takes the marks from the NumberLine and their places from placesOf(), two lists that share one
 * index, then draws the axis, the ticks with their times, and last the arcs. Counting back moves
 * only the arrowheads.
 */
#include "teaching/numberlinepainter.h"

#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace teaching {
namespace {

constexpr double kLeast = 0.2; // the share of the line the shortest jump gets at least

} // namespace

std::vector<double> NumberLinePainter::placesOf(const NumberLine& line) {
    const std::vector<int> marks = line.marks();
    // A start of 12:55 and 45 minutes give jumps of 5 and 40: least is 0.2 and rest 0.6, so the
    // middle mark stands at 0.2 + 0.6 * 5 / 45, about 0.27. Past five jumps 1 / jumps is the
    // smaller, rest is 0 and the jumps are equally wide.
    const auto jumps = double(marks.size() - 1);
    // Each jump its least share, the rest of the line shared by the minutes.
    const double least = std::min(kLeast, 1 / jumps), rest = 1 - least * jumps;
    std::vector<double> places{0};
    for (size_t i = 1; i < marks.size(); ++i)
        places.push_back(places.back() + least +
                         rest * (line.placeOf(marks[i]) - line.placeOf(marks[i - 1])));
    return places;
}

void NumberLinePainter::paint(QPainter& p, const QRectF& box, const Problem& problem) const {
    const auto mm = [this](double v) { return paper.mm(v); };
    const NumberLine line = problem.line();
    const std::vector<int> marks = line.marks();
    const std::vector<double> places = placesOf(line);
    const double left = box.left() + mm(6), width = box.width() - mm(12);
    const double tick = mm(1.6), labelWidth = mm(16), labelHeight = mm(4.5);
    // From the top: the jumps' minutes, their arcs, the line, the times under it.
    const double rise = std::clamp(box.height() - 2 * labelHeight - 2 * tick - mm(4), mm(2), mm(7));
    const double y = box.top() + labelHeight + mm(2) + rise + tick;
    const auto xOf = [&](size_t i) { return left + width * places[i]; };
    p.save();
    p.setPen(QPen(Qt::black, mm(0.35)));
    p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    p.setFont(paper.font(8));
    for (size_t i = 0; i < marks.size(); ++i) {
        const double x = xOf(i);
        p.drawLine(QPointF(x, y - tick), QPointF(x, y + tick));
        const QRectF label(x - labelWidth / 2, y + tick + mm(0.5), labelWidth, labelHeight);
        // Neither holds when the length is asked, so both ends are written.
        const bool asked = (problem.unknown == Unknown::Start && i == 0) ||
                           (problem.unknown == Unknown::End && i + 1 == marks.size());
        if (asked) {
            p.drawRect(label.adjusted(mm(2), 0, -mm(2), 0));
            continue;
        }
        p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine,
                   Paper::written(paper.language(), marks[i]));
    }
    // Each jump an arc over its stretch of the line, its arrow the way it is counted.
    for (size_t i = 1; i < marks.size(); ++i) {
        const double a = xOf(i - 1), b = xOf(i);
        QPainterPath arc(QPointF(a, y - tick));
        // A quadratic curve rises half as high as its control point, so 2 * rise puts the top at
        // rise, just under the label.
        arc.quadTo(QPointF((a + b) / 2, y - tick - 2 * rise), QPointF(b, y - tick));
        // The last arrowhead left a black brush, which would fill this arc.
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const double tip = line.countedBack() ? a : b;
        // Lays the arrowhead's body on the side of its tip towards the arc's middle: to the right
        // when counting back, else to the left.
        const double away = line.countedBack() ? 1 : -1;
        const QPointF head(tip, y - tick);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{head, head + QPointF(away * mm(1.6), -mm(1.4)),
                                head + QPointF(away * mm(0.4), -mm(2.0))});
        const QString minutes =
            Paper::withRoom(QCoreApplication::translate("teaching", "____ min"), 6);
        const QRectF over((a + b) / 2 - mm(10), y - tick - rise - labelHeight - mm(1.5), mm(20),
                          labelHeight);
        p.drawText(over, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, minutes);
    }
    p.restore();
}

} // namespace teaching
