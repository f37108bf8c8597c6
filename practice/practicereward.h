// Practice's feedback and reward: the sentence under the dial in its colour (praise or a hint),
// the cheering star for a right answer, the round's stars grown in over the face, and the chimes.
// Its labels are drawn items stacked on the window's dial; positions in twips.
#pragma once

#include "draw/displaylist.h"

#include <QObject>
#include <QRectF>

class Dial;
class QVariantAnimation;

namespace draw {
class Canvas;
}

class PracticeReward : public QObject {
    Q_OBJECT
  public:
    explicit PracticeReward(draw::Canvas& canvas);

    // Over the dial's items, before the dial is built.
    void stackOn(Dial& dial) const;

    // A new exercise: nothing said, no star.
    void clear();
    void praise(const QString& text);
    void hint(const QString& text);
    // Said after what is there already.
    void add(const QString& text);
    // A right answer: the cheering star, and its chime when the sound is on.
    void cheer(bool sound);
    // The end of a round: its stars (0 to 3) grown in, and the round's chime.
    void roundDone(int stars, bool sound);

    // Grows the stars or the cheering star in; tests move it by its current time.
    QVariantAnimation* animation() const { return grow; }

    draw::LabelItem Feedback;
    draw::LabelItem Stars, Cheer; // the end of a round's stars; a star for a right answer

  private:
    void growIn(draw::LabelItem& label, double points, int milliseconds);
    void growTo(double share);

    draw::Canvas& canvas;
    QVariantAnimation* grow;
    draw::LabelItem* growing = nullptr; // and its full size:
    double grownPoints = 0;
    QRectF grownBox;
};
