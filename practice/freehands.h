// The practice dial's hands, turned one at a time as on a toy clock: the minute hand in whole
// minutes, the hour hand in a minute's worth of its travel; by pointer and by keys. Geared, the
// other hand follows as on a real clock. Degrees clockwise from twelve.
#pragma once

#include "draw/displaylist.h"
#include "practice/exercise.h"

#include <QObject>
#include <functional>

namespace platform {
class Canvas;
}

class FreeHands : public QObject {
    Q_OBJECT
  public:
    // `allowed` says whether the hands may be turned now.
    FreeHands(platform::Canvas& dial, std::function<bool()> allowed);

    practice::Hands hands() const { return at; }
    // Moves the hands (any angle, brought into 0 to 360) and says so.
    void setHands(practice::Hands hands);
    // Whether turning one hand turns the other as on a real clock.
    void setGeared(bool on) { geared = on; }
    bool isGeared() const { return geared; }

  signals:
    void turned(practice::Hands hands);
    // Enter on the dial.
    void checkWanted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void turn(bool minute, double degrees);
    bool grab(QPointF pixels);
    bool key(int key, bool shift);

    platform::Canvas& canvas;
    std::function<bool()> allowed;
    practice::Hands at{0, 0};
    bool holding = false, holdingMinute = false;
    bool geared = false;
};
