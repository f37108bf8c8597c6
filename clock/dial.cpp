/*
 * Builds one clock face from items it holds and draws it on a window's canvas or a given painter.
 * The constructor gives the items their look and resting place, setUp() fills in numerals and
 * ticks, and listDial() sets the stacking order, with the window's own items for the canvas and
 * without them for paint(). Later calls change the items in place, and the list is made again only
 * where the order may change, as with Roman numerals.
 */
#include "clock/dial.h"

#include "draw/canvas.h"

#include <QPainter>
#include <algorithm>

using namespace draw;

namespace {

const FontSpec kNumeralFont{kSansFace, 12, true};
// Just outside the tick ring, round all of the dial that takes a press.
const QRectF kFocusArea(dial::CenterX - dial::FaceReach, dial::CenterY - dial::FaceReach,
                        2 * dial::FaceReach, 2 * dial::FaceReach);
// The light pair shows the other answer, easy to tell from the hands.
constexpr uint32_t kLightHourColour = 0x00F0C88C, kLightMinuteColour = 0x0000C8FF;
constexpr uint32_t kSweepColour = 0x00D77800;
constexpr double kSecondHandRest = 2200;
constexpr uint32_t kSecondHandColour = colour::Magenta;

void atCentre(LineItem& hand) {
    hand.X1 = hand.X2 = static_cast<float>(dial::CenterX);
    hand.Y1 = hand.Y2 = static_cast<float>(dial::CenterY);
}

// Straight up from the centre, as the clock window has always shown its hands before the first
// time is set.
void atTwelve(LineItem& hand, double length) {
    atCentre(hand);
    hand.Y2 = static_cast<float>(dial::CenterY - length);
}

} // namespace

Dial::Dial(QWidget& window, Parts p, const QString& accessibleName) : parts(p) {
    Rim.Left = 3180;
    Rim.Top = 1010;
    Rim.Width = 5655;
    Rim.Height = 6015;
    Rim.BorderColor = colour::WindowText;
    Rim.BorderWidth = 1;
    // The font is set once, here: readNumerals() fills in places, sizes and captions but no font,
    // and the larger faces scale the size they find in plainNumerals.
    for (auto& numeral : plainNumerals)
        numeral.Font = kNumeralFont;
    Numeral = plainNumerals;
    face::buildMinuteNumbers(MinuteNumber);
    face::buildDayHours(DayHour);
    atTwelve(HourHand, dial::HourLength);
    atTwelve(MinuteHand, dial::MinuteLength);
    face::styleHourHand(HourHand, false);
    face::styleMinuteHand(MinuteHand, false);
    // Resting short of its sweep's length until the clock first runs.
    atTwelve(SecondHand, kSecondHandRest);
    SecondHand.BorderColor = kSecondHandColour;
    SecondHand.BorderWidth = 3;
    atCentre(LightHour);
    atCentre(LightMinute);
    LightHour.BorderColor = kLightHourColour;
    LightHour.BorderWidth = 5;
    LightMinute.BorderColor = kLightMinuteColour;
    LightMinute.BorderWidth = 2;
    LightHour.Visible = LightMinute.Visible = false;
    Sweep.CenterX = dial::CenterX;
    Sweep.CenterY = dial::CenterY;
    Sweep.Radius = dial::MinuteLength;
    Sweep.FillColor = kSweepColour;
    Sweep.Opacity = 70;
    Sweep.Visible = false;
    HourSweep = Sweep;
    HourSweep.Radius = dial::HourLength;
    HourSweep.FillColor = face::kClearHourColour;
    HourSweep.Opacity = 60;
    paper = new Canvas(list, colour::White, &window);
    paper->setAccessibleName(accessibleName);
    paper->setFocusArea(kFocusArea);
}

// Only the item's address is kept, and setRoman() walks the layers again, so the item must stay
// where it is for as long as the dial may be listed.
void Dial::stack(Layer layer, const LabelItem& item) {
    layers[static_cast<size_t>(layer)].push_back(&item);
}

void Dial::build() {
    built = true;
    listDial(list, true);
}

void Dial::listDial(DisplayList& into, bool withWindow) const {
    const auto window = [&](Layer layer) {
        if (!withWindow) return;
        for (const LabelItem* item : layers[static_cast<size_t>(layer)])
            into.add(*item);
    };
    into.clear();
    // Beneath the ring, so that the ticks and the circle draw over the numbers' boxes.
    if (parts.minuteNumbers)
        for (int m = 1; m <= 60; ++m)
            into.add(MinuteNumber[m]);
    for (const LineItem& tick : Tick)
        into.add(tick);
    // Cover 0 is left out of the loop because its place varies: it goes in once, either right
    // after these or above the rim when coverOverRim() holds.
    for (int k = 1; k <= 60; ++k)
        into.add(TickCover[k]);
    if (!coverOverRim()) into.add(TickCover[0]);
    for (int n = 1; n <= 12; ++n)
        into.add(Numeral[n]);
    if (parts.minuteNumbers)
        for (int n = 1; n <= 12; ++n)
            into.add(DayHour[n]);
    window(Layer::BeneathRim);
    into.add(Rim);
    window(Layer::OverRim);
    if (coverOverRim()) into.add(TickCover[0]);
    if (parts.answers) {
        into.add(Sweep);
        into.add(HourSweep);
    }
    into.add(MinuteHand);
    into.add(HourHand);
    window(Layer::OverHands);
    if (parts.secondHand) into.add(SecondHand);
    // The other answer lies over the hands, thinner, so that both show where they meet.
    if (parts.answers) {
        into.add(LightMinute);
        into.add(LightHour);
    }
    window(Layer::Top);
}

// A failed read throws before Numeral and the tick ring are touched.
void Dial::setUp() {
    face::readNumerals(plainNumerals);
    placeNumerals();
    dial::BuildTickRing(Tick, TickCover);
}

void Dial::setClassroom(bool on) {
    classroom = on;
    placeNumerals();
    face::placeDayHours(DayHour, on);
}

void Dial::setRoman(bool on) {
    roman = on;
    placeNumerals();
    // The choice can move cover 0 from above the rim to beneath it, which takes a new listing.
    // Before build() nothing is listed yet, and build() will read the choice itself.
    if (built) listDial(list, true);
}

// Starts from the plain numerals each time, because the Roman layout multiplies the font size it
// finds: on the classroom face 12 points become 19.2, and a second pass over that result would
// give 30.72.
void Dial::placeNumerals() {
    Numeral = plainNumerals;
    if (roman) {
        face::placeRomanNumerals(Numeral, classroom);
        return;
    }
    if (classroom)
        for (int n = 1; n <= 12; ++n)
            Numeral[n] = face::classroomNumeral(plainNumerals[n]);
}

void Dial::showTime(TimeOfDay time) {
    showHands(dial::handsAt(time));
}

void Dial::showHands(dial::Hands hands) {
    dial::placeAt(HourHand, dial::HourLength, hands.hour);
    dial::placeAt(MinuteHand, dial::MinuteLength, hands.minute);
}

void Dial::showLightHands(dial::Hands hands) {
    dial::placeAt(LightHour, dial::HourLength, hands.hour);
    dial::placeAt(LightMinute, dial::MinuteLength, hands.minute);
    LightHour.Visible = LightMinute.Visible = true;
}

// Looks at the numbers' Visible flags, since a listed number may still be hidden: with none
// showing the area is 5800 twips square, with at least one it is 6400.
QRectF Dial::area() const {
    const bool numbers =
        parts.minuteNumbers && std::any_of(MinuteNumber.begin(), MinuteNumber.end(),
                                           [](const LabelItem& l) { return l.Visible; });
    return face::dialOnlyArea(numbers, false, false);
}

void Dial::paint(QPainter& painter, const QRectF& target) const {
    DisplayList own;
    listDial(own, false);
    const TwipsMapping map(area(), target.size());
    painter.save();
    // With the origin moved to the target's corner, the mapping and the clip region can both start
    // from (0, 0); restore() takes the shift back for the caller.
    painter.translate(target.topLeft());
    paintList(painter, own, map, colour::White,
              QRegion(QRectF(QPointF(), target.size()).toAlignedRect()), true, &painted);
    painter.restore();
}
