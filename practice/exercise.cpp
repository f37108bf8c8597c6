#include "practice/exercise.h"

#include "platform/random.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace practice {
namespace {

constexpr int kDay = 720;
// How far the hour hand may stand from its place and still be right: a quarter of the space
// between two of the hour hand's keyboard steps, or a little more than a minute's travel.
constexpr double kHourSlack = 1.0 / 24 + 1e-9; // hours

int wrap(int value, int cycle) {
    const int r = value % cycle;
    return r < 0 ? r + cycle : r;
}

// Circular distance between two positions on a dial of `period` units.
double apart(double a, double b, double period) {
    return std::fabs(std::remainder(a - b, period));
}

int pickFrom(std::vector<int>& pool, platform::Random& random) {
    const auto n = static_cast<int>(pool.size());
    const int i = std::min(n - 1, static_cast<int>(std::floor(random.next() * n)));
    const int value = pool[i];
    pool.erase(pool.begin() + i);
    return value;
}

std::vector<int> timesOf(Level level) {
    std::vector<int> out;
    for (int t = 0; t < kDay; t += stepOf(level))
        out.push_back(t);
    return out;
}

// The reading a child makes who takes the minute hand for the hour hand and the other way round.
int swappedReading(int time) {
    const int hour = minuteOf(time) / 5;
    const double hourHandAt = (time / 60 + minuteOf(time) / 60.0) * 5; // in minutes
    return hour * 60 + wrap(static_cast<int>(std::lround(hourHandAt)), 60);
}

std::array<int, 4> choicesFor(int time, Level level, platform::Random& random) {
    std::vector<int> wrong{swappedReading(time), wrap(time + 60, kDay), wrap(time - 60, kDay)};
    if (minuteOf(time) % 5 == 0 && minuteOf(time) > 0)
        wrong.push_back(time / 60 * 60 + minuteOf(time) / 5);
    std::vector<int> options{time};
    for (int t : wrong)
        if (std::find(options.begin(), options.end(), t) == options.end() && options.size() < 4)
            options.push_back(t);
    std::vector<int> pool = timesOf(level);
    while (options.size() < 4) {
        const int t = pickFrom(pool, random);
        if (std::find(options.begin(), options.end(), t) == options.end()) options.push_back(t);
    }
    std::array<int, 4> out{};
    for (int& slot : out)
        slot = pickFrom(options, random);
    return out;
}

} // namespace

int stepOf(Level level) {
    switch (level) {
    case Level::OClock: return 60;
    case Level::HalfPast: return 30;
    case Level::Quarters: return 15;
    case Level::FiveMinutes: return 5;
    case Level::AnyMinute: return 1;
    }
    return 1;
}

bool ofLevel(int time, Level level) {
    return time >= 0 && time < kDay && minuteOf(time) % stepOf(level) == 0;
}

bool withChoices(Level level) {
    return level == Level::OClock || level == Level::HalfPast;
}

Unit unitOf(Level level) {
    switch (level) {
    case Level::OClock: return Unit::Hours;
    case Level::HalfPast: return Unit::HalfHours;
    default: return Unit::Minutes;
    }
}

int Exercise::answer() const {
    return kind == Kind::HowLong ? wrap(time + minutes, kDay) : time;
}

std::vector<Exercise> makeRound(Kind kind, Level level, platform::Random& random) {
    std::vector<int> pool = timesOf(level);
    const int step = stepOf(level);
    // Up to three steps at the first levels, up to an hour from quarter hours on.
    const int longest = std::max(3 * step, 60);
    std::vector<Exercise> round;
    for (int i = 0; i < kRoundLength; ++i) {
        if (pool.empty()) pool = timesOf(level);
        Exercise e;
        e.kind = kind;
        e.time = pickFrom(pool, random);
        if (kind == Kind::HowLong) {
            const int steps = longest / step;
            e.minutes = step * (1 + std::min(steps - 1, static_cast<int>(random.next() * steps)));
            e.askMinutes = i % 2 == 0;
            e.unit = unitOf(level);
            // Counted in hours, the child picks one of four lengths, shortest first.
            if (e.askMinutes && e.unit != Unit::Minutes) {
                e.offersChoices = true;
                for (int k = 0; k < 4; ++k)
                    e.choices[k] = step * (k + 1);
            }
        }
        if (kind == Kind::ReadClock && withChoices(level)) {
            e.offersChoices = true;
            e.choices = choicesFor(e.time, level, random);
        }
        round.push_back(e);
    }
    return round;
}

Mistake checkHands(int asked, Hands hands) {
    const int m = minuteOf(asked);
    const double right = asked / 60 % 12 + m / 60.0; // where the hour hand belongs, in hours
    const double hourAt = std::fmod(hands.hour / 30 + 12, 12);
    const double minuteAt = std::fmod(hands.minute / 6 + 60, 60);
    const int minute = wrap(static_cast<int>(std::lround(minuteAt)), 60);
    const bool hourRight = apart(hourAt, right, 12) <= kHourSlack;
    if (minute == m && hourRight) return Mistake::Right;
    // The long hand where the short one belongs, and the short one where the long one does.
    if (apart(minuteAt / 5, right, 12) <= 0.1 && apart(hourAt * 5, m, 60) <= 1.5)
        return Mistake::HandsSwapped;
    const bool onAnHour = apart(hourAt, std::round(hourAt), 12) <= kHourSlack;
    if (minute == m && m != 0 && onAnHour &&
        (apart(std::round(hourAt), right, 12) < 1))
        return Mistake::HourNotGeared;
    if (minute == m && (apart(hourAt, right + 1, 12) <= kHourSlack ||
                        apart(hourAt, right - 1, 12) <= kHourSlack))
        return Mistake::HourOffByOne;
    const bool hourNear = hourRight || apart(hourAt, right, 12) < 1;
    if (hourNear && ((m >= 1 && m <= 11 && minute == 5 * m) ||
                     (m % 5 == 0 && m > 0 && minute == m / 5)))
        return Mistake::MinutesAsNumber;
    if (hourNear && apart(minute, m, 60) <= 3) return Mistake::Close;
    return Mistake::Wrong;
}

Mistake checkReading(int asked, int hour, int minute) {
    if (hour < 0 || minute < 0 || minute > 59) return Mistake::Wrong;
    const int read = hour % 12 * 60 + minute;
    const int m = minuteOf(asked);
    if (read == asked) return Mistake::Right;
    if (read == swappedReading(asked)) return Mistake::HandsSwapped;
    const bool hourRight = hour % 12 == asked / 60 % 12;
    if (minute == m && !hourRight && apart(hour % 12, asked / 60 % 12, 12) == 1)
        return Mistake::HourOffByOne;
    if (hourRight && m % 5 == 0 && m > 0 && minute == m / 5) return Mistake::MinutesAsNumber;
    if (hourRight && apart(minute, m, 60) <= 3) return Mistake::Close;
    return Mistake::Wrong;
}

Mistake checkMinutes(int asked, int from, int answered) {
    if (answered == asked) return Mistake::Right;
    if (asked % 5 == 0 && asked >= 5 && answered == asked / 5) return Mistake::MinutesAsNumber;
    const int to = wrap(from + asked, kDay);
    const bool acrossTheHour = minuteOf(to) < minuteOf(from) || asked >= 60;
    if (acrossTheHour && answered == std::abs(minuteOf(to) - minuteOf(from)) && answered != asked)
        return Mistake::AcrossTheHour;
    if (std::abs(answered - asked) <= 3) return Mistake::Close;
    return Mistake::Wrong;
}

std::optional<Reading> parseTime(QStringView text) {
    static const QRegularExpression withMark(QStringLiteral(R"(^\s*(\d{1,2})\s*[:.h ]\s*(\d{1,2})\s*$)"));
    static const QRegularExpression digits(QStringLiteral(R"(^\s*(\d{1,2})(\d{2})\s*$)"));
    QRegularExpressionMatch match = withMark.match(text.toString());
    if (!match.hasMatch()) match = digits.match(text.toString());
    if (!match.hasMatch()) return std::nullopt;
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    if (hour > 23 || minute > 59) return std::nullopt;
    return Reading{hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour), minute};
}

Hands handsOf(int time) {
    return {30 * (time / 60 % 12 + minuteOf(time) / 60.0), 6.0 * minuteOf(time)};
}

int minutesBetween(int from, int to) {
    return wrap(to - from, kDay);
}

int hourOf(int time) {
    const int h = wrap(time, kDay) / 60;
    return h == 0 ? 12 : h;
}

int minuteOf(int time) {
    return wrap(time, 60);
}

} // namespace practice
