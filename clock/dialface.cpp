#include "clock/dialface.h"

#include "clock/dialgeometry.h"
#include "draw/twips.h"
#include "platform/filechannel.h"
#include "platform/programdir.h"

#include <cmath>

using draw::LabelItem;

namespace face {
namespace {

constexpr double kMinuteRadius = 2970;  // just outside the tick ring (2800)
constexpr double kDayHourRadius = 1760; // inside the numerals, beyond the hour hand's tip
constexpr double kDialHalf = 2900;      // the ring with a little room around it
constexpr double kDialHalfWithMinutes = 3200;
constexpr double kWordsHeight = 555;
const draw::FontSpec kMinuteFont{draw::kSansFace, 8, true};
const draw::FontSpec kDayHourFont{draw::kSansFace, 9, true};
const draw::FontSpec kWordsFont{draw::kSansFace, 14, true};
// The classroom face. Its numerals' boxes fit one or two digits at twice the size, the digits
// about centred; pulled in this much, the farthest corner stays inside the white spokes (2600).
constexpr double kClassroomPull = 0.92;
constexpr double kClassroomDigitWidth = 285;
constexpr double kClassroomNumeralMargin = 90;
constexpr double kClassroomNumeralHeight = 540;
// Clear of the large numerals' boxes and of the shorter hands' tips: inside the minute hand's,
// beyond the hour hand's.
constexpr double kClassroomDayHourRadius = 1400;
// The longest time in words, at twice the size, on one line in every language: German and French
// timetable times ("zweiundzwanzig Uhr siebenundzwanzig") need as much of the window's width as
// the dial's centre leaves on both sides.
constexpr double kClassroomWordsWidth = 10680;
constexpr double kClassroomWordsHeight = 690;
// Roman numerals: the letters' widths at 12 points (twips, as the bold sans face draws them),
// with room for the face's hinting at small sizes; the farthest corner of a box stays this near
// the centre, a little inside the white spokes (2600).
constexpr double kRomanI = 67, kRomanVX = 160;
constexpr double kRomanRoom = 1.15, kRomanMargin = 40;
constexpr double kRomanHeight = 300;
constexpr double kRomanReach = 2580;
constexpr double kClassroomRomanScale = 1.6;
constexpr uint32_t kRingTextColour = 0x00404040;
// The smallest size, in pixels at the window's zoom, at which sixty numbers stay readable.
constexpr int kEveryMarkPixels = 14;

void centreAround(LabelItem& l, double radius, double degrees) {
    const double a = degrees * M_PI / 180;
    l.Left = dial::CenterX + radius * std::sin(a) - l.Width / 2;
    l.Top = dial::CenterY - radius * std::cos(a) - l.Height / 2;
}

LabelItem around(double radius, double degrees, double width, double height) {
    LabelItem l;
    l.Width = width;
    l.Height = height;
    centreAround(l, radius, degrees);
    l.Alignment = Qt::AlignHCenter;
    l.BackColor = draw::colour::White;
    l.Visible = false;
    return l;
}

// The 24 numbers lie within this much; notes after them may run on, unread.
constexpr qint64 kNumeralsMaxBytes = 64 * 1024;

// The plain face's hands are left exactly as placed; the classroom face draws them in.
void drawIn(draw::LineItem& hand, double length, bool classroom) {
    if (!classroom) return;
    const double dx = hand.X2 - hand.X1, dy = hand.Y2 - hand.Y1;
    const double placed = std::hypot(dx, dy);
    if (!(placed > 0) || !std::isfinite(placed)) return;
    hand.X2 = static_cast<float>(hand.X1 + dx * length / placed);
    hand.Y2 = static_cast<float>(hand.Y1 + dy * length / placed);
}

} // namespace

void readNumerals(Numerals& numerals) {
    platform::FileChannel& file = platform::fileChannel();
    file.close();
    file.open(platform::dataFile(QStringLiteral("cNumbers.dat")),
              platform::FileChannel::Mode::Input, kNumeralsMaxBytes,
              platform::FileChannel::Beyond::Ignore);
    for (int n = 1; n <= 12; ++n) {
        numerals[n].Height = 375;
        numerals[n].Width = 375;
        numerals[n].Alignment = Qt::AlignHCenter;
        numerals[n].Caption = QString::number(n);
        numerals[n].BackColor = draw::colour::White;
    }
    try {
        for (int n = 1; n <= 12; ++n) {
            numerals[n].Left = file.readNumber();
            numerals[n].Top = file.readNumber();
        }
    } catch (...) {
        file.close();
        throw;
    }
    file.close();
}

void buildMinuteNumbers(MinuteNumbers& numbers) {
    for (int m = 1; m <= 60; ++m) {
        numbers[m] = around(kMinuteRadius, 6.0 * m, 330, 240);
        numbers[m].Caption = QString::number(m);
        numbers[m].Font = kMinuteFont;
        numbers[m].ForeColor = kRingTextColour;
    }
    numbers[0].Visible = false;
}

void buildDayHours(DayHours& hours) {
    for (int n = 1; n <= 12; ++n) {
        hours[n] = around(kDayHourRadius, 30.0 * n, 360, 270);
        hours[n].Caption = QString::number(n + 12);
        hours[n].Font = kDayHourFont;
        hours[n].ForeColor = kRingTextColour;
    }
    hours[0].Visible = false;
}

QString romanNumeral(int n) {
    // IV rather than the IIII of many clock faces: a child meets IV in school books, on chapter
    // numbers and on monuments, and the clock is where Roman numerals are learnt.
    static const std::array<const char*, 13> numerals{"",    "I",    "II", "III", "IV", "V",  "VI",
                                                      "VII", "VIII", "IX", "X",   "XI", "XII"};
    return n >= 1 && n <= 12 ? QString::fromLatin1(numerals[n]) : QString();
}

void placeRomanNumerals(Numerals& numerals, bool classroom) {
    const double scale = classroom ? kClassroomRomanScale : 1.0;
    for (int n = 1; n <= 12; ++n) {
        LabelItem& l = numerals[n];
        l.Caption = romanNumeral(n);
        double letters = 0;
        for (const QChar c : l.Caption)
            letters += c == QLatin1Char('I') ? kRomanI : kRomanVX;
        l.Font.points *= scale;
        l.Width = letters * l.Font.points / 12 * kRomanRoom + kRomanMargin;
        l.Height = kRomanHeight * scale;
        // The largest radius at which the box's farthest corner is within reach: that corner
        // lies (halfWidth, halfHeight) beyond the centre, turned toward the rim.
        const double a = 30.0 * n * dial::pi / 180;
        const double halfW = l.Width / 2, halfH = l.Height / 2;
        const double p = halfW * std::abs(std::sin(a)) + halfH * std::abs(std::cos(a));
        const double r =
            -p + std::sqrt(p * p - (halfW * halfW + halfH * halfH) + kRomanReach * kRomanReach);
        l.Left = dial::CenterX + r * std::sin(a) - halfW;
        l.Top = dial::CenterY - r * std::cos(a) - halfH;
    }
}

void placeDayHours(DayHours& hours, bool classroom) {
    for (int n = 1; n <= 12; ++n)
        centreAround(hours[n], classroom ? kClassroomDayHourRadius : kDayHourRadius, 30.0 * n);
}

LabelItem classroomNumeral(const LabelItem& plain) {
    LabelItem big = plain;
    const double x =
        dial::CenterX + kClassroomPull * (plain.Left + plain.Width / 2 - dial::CenterX);
    const double y =
        dial::CenterY + kClassroomPull * (plain.Top + plain.Height / 2 - dial::CenterY);
    big.Width = kClassroomDigitWidth * plain.Caption.size() + kClassroomNumeralMargin;
    big.Height = kClassroomNumeralHeight;
    big.Left = x - big.Width / 2;
    big.Top = y - big.Height / 2;
    big.Font.points = 2 * plain.Font.points;
    return big;
}

draw::FontSpec wordsFont(bool classroom) {
    draw::FontSpec font = kWordsFont;
    if (classroom) font.points *= 2;
    return font;
}

LabelItem wordsLine() {
    LabelItem l;
    l.Font = kWordsFont;
    l.Alignment = Qt::AlignHCenter;
    l.BackColor = draw::colour::White;
    l.Visible = false;
    return l;
}

bool minuteNumberShown(int m, bool everyMark) {
    if (everyMark) return m >= 1 && m <= 60;
    return m % 5 == 0 && m >= 5 && m <= 55;
}

bool roomForEveryMark(double zoom, bool readoutOverDial) {
    return !readoutOverDial && draw::pointsToPixels(kMinuteFont.points, zoom) >= kEveryMarkPixels;
}

bool classroomFaceShown(const Options& options) {
    return options.classroomFace || options.projector;
}

bool secondHandShown(const Options& options) {
    return options.secondHand && !classroomFaceShown(options);
}

bool clearHandsShown(const Options& options) {
    return options.clearHands || classroomFaceShown(options);
}

void styleHourHand(draw::LineItem& hand, bool clear) {
    hand.BorderColor = clear ? kClearHourColour : draw::colour::Green;
    hand.BorderWidth = clear ? kClearHourWidth : 5;
}

void styleMinuteHand(draw::LineItem& hand, bool clear) {
    hand.BorderColor = clear ? kClearMinuteColour : draw::colour::Red;
    hand.BorderWidth = clear ? kClearMinuteWidth : 5;
}

void shapeHourHand(draw::LineItem& hand, const Options& options) {
    styleHourHand(hand, clearHandsShown(options));
    drawIn(hand, kClassroomHourLength, classroomFaceShown(options));
}

void shapeMinuteHand(draw::LineItem& hand, const Options& options) {
    styleMinuteHand(hand, clearHandsShown(options));
    drawIn(hand, kClassroomMinuteLength, classroomFaceShown(options));
}

QRectF dialOnlyArea(bool minuteNumbers, bool words, bool classroom) {
    const double half = minuteNumbers ? kDialHalfWithMinutes : kDialHalf;
    const QRectF dialArea(dial::CenterX - half, dial::CenterY - half, 2 * half, 2 * half);
    return words ? dialArea.united(wordsBox(true, minuteNumbers, classroom)) : dialArea;
}

QRectF wordsBox(bool dialOnly, bool minuteNumbers, bool classroom) {
    const double height = classroom ? kClassroomWordsHeight : kWordsHeight;
    const double top = dialOnly ? dialOnlyArea(minuteNumbers, false, false).bottom() : 8220;
    if (classroom)
        return QRectF(dial::CenterX - kClassroomWordsWidth / 2, top, kClassroomWordsWidth, height);
    if (!dialOnly) return QRectF(2340, top, 7320, height);
    const QRectF dialArea = dialOnlyArea(minuteNumbers, false, false);
    return QRectF(dialArea.left(), top, dialArea.width(), height);
}

} // namespace face
