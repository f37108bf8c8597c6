// The face's optional parts, in twips: minute numbers outside the tick ring, the 13 to 24 ring
// inside the numerals, the time in words under the dial, hands told apart by more than red and
// green, and the classroom face's large numerals. The window lists these items and decides when
// they show.
#pragma once

#include "draw/displaylist.h"

#include <QRectF>
#include <array>

namespace face {

// The View menu's choices for the face; the defaults are the plain face.
struct Options {
    bool secondHand = true;
    bool minuteNumbers = false;
    bool clearHands = false;
    bool twentyFourHour = false;
    bool timeInWords = false;
    bool handsFollowReadout = false;
    bool snapToFive = false;
    bool romanNumerals = false; // I to XII in place of 1 to 12
    // Large numerals and words, clear hands and no second hand, whatever the two say, for a
    // projector; the user's own choices of those two are kept for when it is turned off.
    bool classroomFace = false;
    // The classroom face, the dial alone and the full screen at once, whatever those say; the
    // user's own choices of them are kept for when it is turned off.
    bool projector = false;
};

// What the face shows, with the classroom face's (and the projector's) say over the user's
// choices.
bool classroomFaceShown(const Options& options);
bool secondHandShown(const Options& options);
bool clearHandsShown(const Options& options);

// Colours of the clear hands: each at least 4.5 : 1 on white.
inline constexpr uint32_t kClearHourColour = 0x00993300;   // dark blue
inline constexpr uint32_t kClearMinuteColour = 0x001A1A1A; // near black
inline constexpr int kClearHourWidth = 9;
inline constexpr int kClearMinuteWidth = 4;

using MinuteNumbers = std::array<draw::LabelItem, 61>; // [m] for minute m, 1 to 60
using DayHours = std::array<draw::LabelItem, 13>;      // [n] says n + 12, at n o'clock

using Numerals = std::array<draw::LabelItem, 13>; // [n] says n; [0] unused

// Reads cNumbers.dat and places the twelve numerals; throws platform::Failure naming the file.
void readNumerals(Numerals& numerals);
void buildMinuteNumbers(MinuteNumbers& numbers);
void buildDayHours(DayHours& hours);
draw::LabelItem wordsLine();

// A numeral of the classroom face: twice the size, moved in toward the centre in proportion so
// that its box keeps clear of the tick ring.
draw::LabelItem classroomNumeral(const draw::LabelItem& plain);
// The numeral for n, 1 to 12, as Roman numerals write it: IV for four, as school books do.
QString romanNumeral(int n);
// The twelve Roman numerals in place of the plain ones (whose font they keep): each box as wide
// as its letters and pulled in from the ring until its farthest corner is inside the white
// spokes. On the classroom face they are larger, though not twice the size: the widest (VIII)
// must stay clear of the 13 to 24 ring moved in and of the shorter minute hand's tip.
void placeRomanNumerals(Numerals& numerals, bool classroom);
// The 13 to 24 ring, moved in on the classroom face to keep clear of the larger numerals.
void placeDayHours(DayHours& hours, bool classroom);
draw::FontSpec wordsFont(bool classroom);

// Whether minute m's number shows: every fifth, or every one where there is room for all.
bool minuteNumberShown(int m, bool everyMark);
// All sixty need a readable size and the top of the dial clear of the readout boxes.
bool roomForEveryMark(double zoom, bool readoutOverDial);

// The hands' look: the plain face's colours and widths, or the clear ones.
void styleHourHand(draw::LineItem& hand, bool clear);
void styleMinuteHand(draw::LineItem& hand, bool clear);

// The classroom face's hands, shorter than the plain face's so that no tip reaches a numeral:
// the minute hand's stops short of the large numerals' boxes, the hour hand's short of the 13 to
// 24 ring moved in, whose boxes the minute hand's tip passes. Twips.
inline constexpr double kClassroomHourLength = 1050;
inline constexpr double kClassroomMinuteLength = 1700;
// A hand placed from the centre as the options draw it: their look, and under the classroom
// face its shorter length at the same angle.
void shapeHourHand(draw::LineItem& hand, const Options& options);
void shapeMinuteHand(draw::LineItem& hand, const Options& options);

// Dial Only shows this much of the window: the dial, with room for the minute numbers and the
// words when they show (wider than the dial for the classroom face's large words).
QRectF dialOnlyArea(bool minuteNumbers, bool words, bool classroom);
// Where the words stand: under the notice in the full window, right under the dial in Dial Only.
QRectF wordsBox(bool dialOnly, bool minuteNumbers, bool classroom);

} // namespace face
