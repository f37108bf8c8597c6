// A time of day on the dial: minutes past twelve on the 12-hour clock (0 to 719) or past
// midnight on the 24-hour one (0 to 1439), and where its hands stand, in degrees clockwise from
// twelve. No widgets: the readout, the dragging, the words and practice all count with it.
#pragma once

#include <QString>

#include <cmath>

// A value brought into 0 to cycle - 1, whatever its sign.
constexpr int wrapped(int value, int cycle) {
    const int r = value % cycle;
    return r < 0 ? r + cycle : r;
}

namespace dial {
// Where the two hands stand, in degrees clockwise from twelve.
struct Hands {
    double hour, minute;
};
} // namespace dial

// The kinds of time a child learns in turn, as teachers name them: by where the long hand
// stands. Five-minute times are those on a number other than the 12, 3, 6 and 9.
enum class TimeType { OClock, HalfPast, QuarterPast, QuarterTo, FivePast, FiveTo, AnyMinute };
inline constexpr int kTimeTypes = 7;

class TimeOfDay {
  public:
    static constexpr int kHalfDay = 720;
    static constexpr int kDay = 1440;
    // Minutes in one turn of the readout's hours.
    static constexpr int cycleOf(bool twentyFourHour) { return twentyFourHour ? kDay : kHalfDay; }
    // The 12-hour dial has no 0: its hour 0 is twelve, as are 12 and 24.
    static constexpr int twelveHour(int hour) {
        const int h = wrapped(hour, 12);
        return h == 0 ? 12 : h;
    }

    constexpr TimeOfDay() = default;
    // Any number of minutes, wrapped into the dial's day.
    constexpr explicit TimeOfDay(int minutes, bool twentyFourHour = false)
        : total(wrapped(minutes, cycleOf(twentyFourHour))), h24(twentyFourHour) {}

    constexpr int minutes() const { return total; }
    constexpr bool twentyFourHour() const { return h24; }
    constexpr int cycle() const { return cycleOf(h24); }
    // The hour as the readout writes it: 1 to 12 on the 12-hour clock, 0 to 23 on the 24-hour.
    constexpr int hour() const { return h24 ? total / 60 : twelveHour(total / 60); }
    constexpr int minute() const { return total % 60; }

    // Moved on (or back) by some minutes, wrapping round the day.
    constexpr TimeOfDay plus(int minutes) const {
        return TimeOfDay(total + minutes % cycle(), h24);
    }
    // The minutes from this time on to another, going forward round the dial.
    constexpr int minutesTo(TimeOfDay later) const { return wrapped(later.total - total, cycle()); }

    // Where a geared clock's hands stand: the hour hand between the numbers.
    constexpr double hourAngle() const { return 30 * (total / 60 % 12 + minute() / 60.0); }
    constexpr double minuteAngle() const { return 6.0 * minute(); }
    // Where the number of its hour stands, as if the minutes had not moved the hour hand on.
    constexpr double hourNumberAngle() const { return 30.0 * (total / 60 % 12); }
    // The number the long hand stands on or has last passed: 12 on the hour, 1 to 11 after.
    constexpr int minuteNumber() const { return minute() < 5 ? 12 : minute() / 5; }

    constexpr TimeType type() const {
        const int m = minute();
        if (m == 0) return TimeType::OClock;
        if (m == 30) return TimeType::HalfPast;
        if (m == 15) return TimeType::QuarterPast;
        if (m == 45) return TimeType::QuarterTo;
        if (m % 5 != 0) return TimeType::AnyMinute;
        return m < 30 ? TimeType::FivePast : TimeType::FiveTo;
    }

    // "h:mm", the hour as the readout writes it: "3:05", "12:00", "15:30" on the 24-hour clock.
    QString text() const {
        return QStringLiteral("%1:%2").arg(hour()).arg(minute(), 2, 10, QLatin1Char('0'));
    }

    // The time a child reads off hands standing anywhere (degrees, 0 to 360): the minute hand to
    // its nearest mark; the hour hand, less the minutes' share of its way, to the nearest number,
    // so that a short hand a little behind its place still reads as that hour.
    static TimeOfDay fromHands(double hourAngle, double minuteAngle) {
        const int minute = wrapped(int(std::lround(minuteAngle / 6)), 60);
        const int hour = int(std::floor((hourAngle - minute / 2.0 + 15) / 30));
        return TimeOfDay(wrapped(hour, 12) * 60 + minute);
    }
    static TimeOfDay fromHands(dial::Hands hands) { return fromHands(hands.hour, hands.minute); }

    constexpr bool operator==(const TimeOfDay&) const = default;

  private:
    int total = 0;
    bool h24 = false;
};
