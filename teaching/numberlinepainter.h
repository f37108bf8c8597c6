// Paints a word problem's number line on paper: the line, a mark at its start, at each o'clock
// and at its end with the times written under them (the time asked left as a box to write in),
// and an arc for each jump with a blank for its minutes. Arrows point the way the jumps are
// counted. Sizes through the paper, in millimetres.
#pragma once

#include "teaching/problem.h"

class QPainter;
class QRectF;

namespace teaching {

class Paper;

class NumberLinePainter {
  public:
    explicit NumberLinePainter(const Paper& paper) : paper(paper) {}
    void paint(QPainter& painter, const QRectF& box, const Problem& problem) const;

    // Where each mark of the line stands across it, 0 to 1: every jump at least a fifth of the
    // line, so that a jump of a few minutes still has room for its number.
    static std::vector<double> placesOf(const NumberLine& line);

  private:
    const Paper& paper;
};

} // namespace teaching
