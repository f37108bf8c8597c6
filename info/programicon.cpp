#include "info/programicon.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The icon is set before the first window maps, so it is drawn here by hand rather than with
// QPainter: an antialiased QPainter fill of this size hands its spans to Qt's thread pool, and
// starting those threads (and the trigonometry) cost more memory and start-up time than the
// whole picture. Each shape is a distance from the pixel's centre; a one-pixel ramp at its edge
// gives the antialiasing.
namespace {

struct Point {
    double x, y;
};

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
double length(Point a) {
    return std::sqrt(dot(a, a));
}

// Direction of the mark k (0 to 11) clockwise from twelve, in screen axes (y grows down).
Point markDirection(int k) {
    constexpr double h = 0.86602540378443865; // sin 60 degrees
    constexpr std::array<double, 12> sine{0, 0.5, h, 1, h, 0.5, 0, -0.5, -h, -1, -h, -0.5};
    return {sine[k % 12], -sine[(k + 3) % 12]};
}

// Distance outside a segment drawn with round caps.
double roundSegment(Point p, Point a, Point b, double width) {
    const Point ab = b - a;
    const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return length(p - (a + ab * t)) - width / 2;
}

// Distance outside a segment drawn with square caps (the pen's own width past each end).
double squareSegment(Point p, Point a, Point b, double width) {
    const Point ab = b - a;
    const double len = length(ab);
    const Point along = ab * (1 / len);
    const Point rel = p - (a + ab * 0.5);
    const double u = std::abs(dot(rel, along)) - (len + width) / 2;
    const double v = std::abs(rel.x * along.y - rel.y * along.x) - width / 2;
    return std::max(u, v);
}

// One shape of the picture: a disc or ring around a point, or a segment with round or square caps.
struct Shape {
    enum Kind { Disc, Ring, RoundSegment, SquareSegment } kind;
    Point a, b;
    double size; // radius of a disc or ring, width of a segment
    QColor colour;

    double distance(Point p) const {
        switch (kind) {
        case Disc:
            return length(p - a) - size;
        case Ring:
            return std::abs(length(p - a) - size) - 1;
        case RoundSegment:
            return roundSegment(p, a, b, size);
        case SquareSegment:
            return squareSegment(p, a, b, size);
        }
        return 1;
    }
    // Pixels further than this from the shape's points are untouched by it.
    double reach() const {
        return kind == Disc || kind == Ring ? size + 2 : length(b - a) + size + 1;
    }
};

} // namespace

QImage programIcon() {
    QImage image(83, 71, QImage::Format_RGB888);
    const Point centre{41.5, 35.5};
    const double r = 31;

    std::vector<Shape> shapes{{Shape::Disc, centre, centre, r, QColor(0xFF, 0xFF, 0xC0)},
                              {Shape::Ring, centre, centre, r, QColor(Qt::black)}};
    for (int k = 0; k < 12; ++k) {
        const Point dir = markDirection(k);
        shapes.push_back({Shape::SquareSegment, centre + dir * (r - 7), centre + dir * (r - 2),
                          k % 3 == 0 ? 3.0 : 1.5, QColor(Qt::black)});
    }
    const auto hand = [&](int mark, double len, QColor colour, double width) {
        shapes.push_back(
            {Shape::RoundSegment, centre, centre + markDirection(mark) * len, width, colour});
    };
    hand(10, 16, QColor(0, 0xA0, 0), 4); // hour: ten o'clock
    hand(2, 24, QColor(0xE0, 0, 0), 3);  // minute: ten past
    shapes.push_back({Shape::Disc, centre, centre, 2.5, QColor(Qt::black)});

    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const Point p{x + 0.5, y + 0.5};
            double rgb[3] = {0xC0, 0xC0, 0xC0};
            for (const Shape& s : shapes) {
                const double reach = s.reach();
                if (std::abs(p.x - s.a.x) > reach || std::abs(p.y - s.a.y) > reach) continue;
                const double cover = std::clamp(0.5 - s.distance(p), 0.0, 1.0);
                if (cover == 0) continue;
                const int src[3] = {s.colour.red(), s.colour.green(), s.colour.blue()};
                for (int c = 0; c < 3; ++c)
                    rgb[c] += (src[c] - rgb[c]) * cover;
            }
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<uchar>(rgb[c] + 0.5);
        }
    }
    return image;
}
