// What the commands and the running clock see of the clock window: the readout's texts, the
// hands, and repainting. Nothing else of the window reaches them.
#pragma once

#include "clock/timeofday.h"
#include "draw/displaylist.h"

#include <QString>

class DialView {
  public:
    virtual ~DialView() = default;

    virtual QString hours() const = 0;
    virtual QString minutes() const = 0;
    virtual QString seconds() const = 0;
    virtual void setHours(const QString& text) = 0;
    virtual void setMinutes(const QString& text) = 0;
    virtual void setSeconds(const QString& text) = 0;
    virtual bool readoutShown() const = 0;
    virtual void showReadout(bool shown) = 0;

    virtual draw::LineItem& hourHand() = 0;
    virtual draw::LineItem& minuteHand() = 0;
    virtual draw::LineItem& secondHand() = 0;
    // Repaints where a hand was and where it is now.
    virtual void handMoved(const draw::LineItem& before, const draw::LineItem& now) = 0;

    // The hour box counts 0 to 23 instead of 1 to 12.
    virtual bool twentyFourHour() const = 0;
    // A command changed the hour or minutes box (the running clock moves the hands itself).
    virtual void readoutChanged() = 0;

    // A close was asked for while the clock runs: runs end without touching the window again.
    virtual bool closePending() const = 0;
};

// Places both hands from the readout, as SetTime does, and repaints them.
void placeHandsFromReadout(DialView& view);
// Writes a time to the hour and minutes boxes and places the hands there; the seconds box is
// left alone.
void showTime(DialView& view, TimeOfDay time);
