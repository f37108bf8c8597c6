// The dial every window shows: rim, tick ring, numerals, the minute numbers and the 13 to 24
// ring, the hands, light (answer) hands and shaded sweeps, listed on one canvas with its focus
// ring. The hands start at twelve in the plain face's look. A window stacks its own drawn items
// among the dial's and places its widgets around it; a printed page asks it to paint onto its
// painter. Twips; angles clockwise from twelve.
#pragma once

#include "clock/dialface.h"
#include "clock/dialgeometry.h"
#include "clock/timeofday.h"
#include "draw/displaylist.h"
#include "draw/visibleparts.h"

#include <QRectF>
#include <array>
#include <vector>

class QPainter;
class QString;
class QWidget;

namespace draw {
class Canvas;
}

class Dial {
  public:
    // Which parts a window lists; unlisted parts are never drawn.
    struct Parts {
        bool minuteNumbers = false; // the minute numbers and the 13 to 24 ring
        bool secondHand = false;
        bool answers = false; // the light hands and the shaded sweeps
        // The clock window has always drawn the twelve o'clock spoke's white cover over the
        // rim and the readout's colon; elsewhere it lies with the rest of the ring.
        bool twelveCoverOverRim = false;
    };
    // Where a window's own items stand among the dial's.
    enum class Layer { BeneathRim, OverRim, OverHands, Top };

    // The canvas becomes a child of the window, laid out and mapped by the window's layout.
    Dial(QWidget& window, Parts parts, const QString& accessibleName);

    // Before build(): a window's own item, stacked at a layer in the order given.
    void stack(Layer layer, const draw::LabelItem& item);
    // Lists the dial's items and the window's, bottom to top.
    void build();
    // Reads cNumbers.dat, places the numerals and the tick ring; throws platform::Failure.
    void setUp();
    // The classroom face's large numerals and the 13 to 24 ring moved in, or the plain face.
    void setClassroom(bool on);
    // I to XII in place of 1 to 12, on the plain face or the classroom face.
    void setRoman(bool on);

    draw::Canvas& canvas() const { return *paper; }
    const draw::DisplayList& displayList() const { return list; }

    // Both hands at a time as a geared clock shows it, drawn as the hands are.
    void showTime(TimeOfDay time);
    // Both hands at angles of their own, as on a toy clock.
    void showHands(dial::Hands hands);
    // The light pair at angles, shown.
    void showLightHands(dial::Hands hands);
    // The area the dial fills: the ring with a little room, and room for the minute numbers
    // when they show.
    QRectF area() const;
    // Paints the dial's own items (not the window's) into the target, fitted and centred. A
    // sheet paints a hundred faces of one size that differ in their hands only: the visible
    // parts of the rest are worked out on the first and kept.
    void paint(QPainter& painter, const QRectF& target) const;

    draw::CircleItem Rim;
    dial::TickRing Tick, TickCover;
    face::Numerals Numeral;
    face::MinuteNumbers MinuteNumber;
    face::DayHours DayHour;
    draw::LineItem HourHand, MinuteHand, SecondHand;
    draw::LineItem LightHour, LightMinute;
    draw::SectorItem Sweep, HourSweep; // what the minute hand and the hour hand sweep

  private:
    void listDial(draw::DisplayList& into, bool withWindow) const;
    // Not over the Roman numerals: its white would cut through the letters of XII.
    bool coverOverRim() const { return parts.twelveCoverOverRim && !roman; }
    void placeNumerals();

    Parts parts;
    bool classroom = false, roman = false;
    bool built = false;
    face::Numerals plainNumerals; // as cNumbers.dat places them
    std::array<std::vector<const draw::LabelItem*>, 4> layers;
    draw::DisplayList list;
    draw::Canvas* paper;
    mutable draw::VisibleParts painted; // for paint(), from one face to the next
};
