/*
 * Makes rounds of clock exercises and reads typed times. A round draws its times from a pool
 * holding the level's whole grid, then adds a length or a set of choices as the kind and level
 * ask. Randomness comes only from the generator passed in, so the order of draws is part of the
 * result: an added or moved draw changes the rounds that follow from the same numbers.
 */
#include "practice/exercise.h"

#include "platform/random.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace practice {
namespace {

// Times live on a twelve-hour dial, so sums wrap here: 11:30 plus an hour is 12:30, kept as 30.
constexpr int kDay = TimeOfDay::kHalfDay;

// Draws without putting back, so a value comes up once per filling. The pool must not be empty.
// The cap at n - 1 keeps the index in range even if the generator returns 1.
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
    const int minute = TimeOfDay(time).minute();
    const int hour = minute / 5;
    const double hourHandAt = (time / 60 + minute / 60.0) * 5; // in minutes
    // At 3:30 the long hand on 6 reads as hour 6 and the short hand at 17.5 as minute 18, giving
    // 6:18. Just before an hour the rounding can reach 60, which wraps to 0.
    return hour * 60 + wrapped(static_cast<int>(std::lround(hourHandAt)), 60);
}

std::array<int, 4> choicesFor(int time, Level level, platform::Random& random) {
    std::vector<int> wrong{swappedReading(time), wrapped(time + 60, kDay),
                           wrapped(time - 60, kDay)};
    // The number under the long hand taken for minutes: 3:30 read as 3:06.
    if (const int minute = TimeOfDay(time).minute(); minute % 5 == 0 && minute > 0)
        wrong.push_back(time / 60 * 60 + minute / 5);
    std::vector<int> options{time};
    // Earlier mistakes have priority, as only three fit beside the right time. At 12:00 the
    // swapped reading is 12:00 again and is skipped, leaving a place to fill from the level's
    // times.
    for (int t : wrong)
        if (std::find(options.begin(), options.end(), t) == options.end() && options.size() < 4)
            options.push_back(t);
    std::vector<int> pool = timesOf(level);
    while (options.size() < 4) {
        const int t = pickFrom(pool, random);
        if (std::find(options.begin(), options.end(), t) == options.end()) options.push_back(t);
    }
    std::array<int, 4> out{};
    // Drawing the options in random order shuffles them, so the right time has no fixed place.
    for (int& slot : out)
        slot = pickFrom(options, random);
    return out;
}

} // namespace

bool ofLevel(int time, Level level) {
    return time >= 0 && time < kDay && TimeOfDay(time).minute() % stepOf(level) == 0;
}

bool withChoices(Level level) {
    return level == Level::OClock || level == Level::HalfPast;
}

Unit unitOf(Level level) {
    switch (level) {
    case Level::OClock:
        return Unit::Hours;
    case Level::HalfPast:
        return Unit::HalfHours;
    default:
        return Unit::Minutes;
    }
}

int minutesOf(Unit unit) {
    return unit == Unit::Hours ? 60 : unit == Unit::HalfHours ? 30 : 1;
}

int Exercise::answer() const {
    return kind == Kind::HowLong ? wrapped(time + minutes, kDay) : time;
}

std::vector<Exercise> makeRound(Kind kind, Level level, platform::Random& random) {
    std::vector<int> pool = timesOf(level);
    const int step = stepOf(level);
    const int longest = teaching::longestLengthOf(level);
    std::vector<Exercise> round;
    for (int i = 0; i < kRoundLength; ++i) {
        // Refilled only when used up, so a time repeats only after the level's others have had
        // their turn.
        if (pool.empty()) pool = timesOf(level);
        Exercise e;
        e.kind = kind;
        e.time = pickFrom(pool, random);
        if (kind == Kind::HowLong) {
            const int steps = longest / step;
            // One to `steps` whole steps, never zero: a step of 30 and a longest of 120 give 30,
            // 60, 90 or 120.
            e.minutes = step * (1 + std::min(steps - 1, static_cast<int>(random.next() * steps)));
            // Length questions alternate through the round, beginning with one that asks for the
            // minutes.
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

std::optional<Reading> parseTime(QStringView text) {
    static const QRegularExpression withMark(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[:.h ]\s*(\d{1,2})\s*$)"));
    static const QRegularExpression digits(QStringLiteral(R"(^\s*(\d{1,2})(\d{2})\s*$)"));
    QRegularExpressionMatch match = withMark.match(text.toString());
    // Tried second, for times without a mark: "930" splits into 9 and 30, "1530" into 15 and 30.
    // One or two digits alone match neither pattern.
    if (!match.hasMatch()) match = digits.match(text.toString());
    if (!match.hasMatch()) return std::nullopt;
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    // Hours up to 23 are let through, then folded onto the twelve-hour dial.
    if (hour > 23 || minute > 59) return std::nullopt;
    return Reading{TimeOfDay::twelveHour(hour), minute};
}

Hands handsOf(int time) {
    return dial::handsAt(TimeOfDay(time));
}

int minutesBetween(int from, int to) {
    return TimeOfDay(from).minutesTo(TimeOfDay(to));
}

} // namespace practice
