// The clock window's face as its View options draw it: the classroom face's numerals and hands,
// the Roman numerals, the second hand, the clear hands, the minute numbers and the 13 to 24 ring
// for the room the window has, and the time in words under the dial.
#pragma once

#include "clock/dialface.h"
#include "draw/displaylist.h"

class Dial;
class QString;

namespace draw {
class Canvas;
}

class FaceLook {
  public:
    // The options are read whenever the face is drawn anew; the words line is the window's.
    FaceLook(Dial& dial, const face::Options& options, draw::LabelItem& words);

    // The numerals, the 13 to 24 ring and the hands of the classroom face, or of the plain one.
    void applyClassroomFace();
    void applyRomanNumerals();
    void showSecondHand();
    void restyleHands();
    // A hand was placed with the plain face's look and length: it is kept as placed, and given
    // the look and length the options draw.
    void handPlaced(const draw::LineItem& hand);
    // Shows and places the optional parts for the options and the room the window has. The
    // words show with the readout, so that the class reads the hands when it is hidden.
    void update(bool dialOnly, bool readoutOverDial, bool wordsShown);
    // The time in words and the dial's description, after the hands moved.
    void describe(const QString& said);

  private:
    Dial& dial;
    const face::Options& options;
    draw::LabelItem& words;
    draw::Canvas& canvas;
    // The hands as last placed, before the classroom face drew them in.
    draw::LineItem placedHour, placedMinute;
};
