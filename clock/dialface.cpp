#include "clock/dialface.h"

#include "clock/dialgeometry.h"
#include "platform/filechannel.h"
#include "platform/programdir.h"

#include <cmath>

using platform::LabelItem;

namespace face {
namespace {

constexpr double kMinuteRadius = 2970; // just outside the tick ring (2800)
constexpr double kDayHourRadius = 1760; // inside the numerals, beyond the hour hand's tip
constexpr double kDialHalf = 2900;      // the ring with a little room around it
constexpr double kDialHalfWithMinutes = 3200;
constexpr double kWordsHeight = 555;
const platform::FontSpec kMinuteFont{platform::kSansFace, 8, true};
const platform::FontSpec kDayHourFont{platform::kSansFace, 9, true};
const platform::FontSpec kWordsFont{platform::kSansFace, 14, true};
constexpr uint32_t kRingTextColour = 0x00404040;
// The smallest size, in pixels at the window's zoom, at which sixty numbers stay readable.
constexpr int kEveryMarkPixels = 14;

LabelItem around(double radius, double degrees, double width, double height) {
    const double a = degrees * M_PI / 180;
    LabelItem l;
    l.Width = width;
    l.Height = height;
    l.Left = dial::CenterX + radius * std::sin(a) - width / 2;
    l.Top = dial::CenterY - radius * std::cos(a) - height / 2;
    l.Alignment = Qt::AlignHCenter;
    l.BackColor = platform::colour::White;
    l.Visible = false;
    return l;
}

// The 24 numbers lie within this much; notes after them may run on, unread.
constexpr qint64 kNumeralsMaxBytes = 64 * 1024;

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
        numerals[n].BackColor = platform::colour::White;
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

LabelItem wordsLine() {
    LabelItem l;
    l.Font = kWordsFont;
    l.Alignment = Qt::AlignHCenter;
    l.BackColor = platform::colour::White;
    l.Visible = false;
    return l;
}

bool minuteNumberShown(int m, bool everyMark) {
    if (everyMark) return m >= 1 && m <= 60;
    return m % 5 == 0 && m >= 5 && m <= 55;
}

bool roomForEveryMark(double zoom, bool readoutOverDial) {
    return !readoutOverDial &&
           std::lround(kMinuteFont.points * 96 / 72 * zoom) >= kEveryMarkPixels;
}

void styleHourHand(platform::LineItem& hand, bool clear) {
    hand.BorderColor = clear ? kClearHourColour : platform::colour::Green;
    hand.BorderWidth = clear ? kClearHourWidth : 5;
}

void styleMinuteHand(platform::LineItem& hand, bool clear) {
    hand.BorderColor = clear ? kClearMinuteColour : platform::colour::Red;
    hand.BorderWidth = clear ? kClearMinuteWidth : 5;
}

QRectF dialOnlyArea(bool minuteNumbers, bool words) {
    const double half = minuteNumbers ? kDialHalfWithMinutes : kDialHalf;
    return QRectF(dial::CenterX - half, dial::CenterY - half, 2 * half,
                  2 * half + (words ? kWordsHeight : 0));
}

QRectF wordsBox(bool dialOnly, bool minuteNumbers) {
    if (!dialOnly) return QRectF(2340, 8220, 7320, kWordsHeight);
    const QRectF dialArea = dialOnlyArea(minuteNumbers, false);
    return QRectF(dialArea.left(), dialArea.bottom(), dialArea.width(), kWordsHeight);
}

} // namespace face
