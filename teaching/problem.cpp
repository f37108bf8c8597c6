#include "teaching/problem.h"

#include "clock/timeofday.h"
#include "teaching/itemdraw.h"

#include <algorithm>

namespace teaching {
namespace {

// When each event starts, in hours of the day: leaving for school between 7 and 8, a bus at any
// daytime hour, lunch at 11 or 12, a film in the afternoon, football practice after school.
struct Hours {
    int from, to;
};
constexpr Hours kHoursOf[kStories] = {{7, 8}, {7, 17}, {11, 12}, {14, 18}, {15, 17}};

} // namespace

int Problem::end() const {
    return TimeOfDay(start).plus(minutes).minutes();
}

int Problem::answer() const {
    switch (unknown) {
    case Unknown::End:
        return end();
    case Unknown::Start:
        return start;
    case Unknown::Length:
        break;
    }
    return minutes;
}

NumberLine Problem::line() const {
    return NumberLine(start, minutes, unknown == Unknown::Start);
}

ProblemRules rulesOf(Level level) {
    switch (level) {
    case Level::OClock:
        return {{Unknown::End}, 60, 5, 10, 50, false};
    case Level::HalfPast:
        return {{Unknown::End, Unknown::Length}, 30, 5, 10, 55, false};
    case Level::Quarters:
        return {{Unknown::End, Unknown::Length, Unknown::Start}, 15, 5, 10, 55, false};
    case Level::FiveMinutes:
        return {{Unknown::End, Unknown::Length, Unknown::Start}, 5, 5, 15, 90, true};
    case Level::AnyMinute:
        break;
    }
    return {{Unknown::End, Unknown::Length, Unknown::Start}, 1, 1, 12, 90, true};
}

Problem problemOf(Level level, std::uint32_t number) {
    const ProblemRules rules = rulesOf(level);
    ItemDraw draw(number);
    Problem p;
    p.story = Story(draw.below(kStories));
    p.unknown = rules.unknowns[size_t(draw.below(int(rules.unknowns.size())))];
    const Hours hours = kHoursOf[int(p.story)];
    const int hour = draw.stepped(hours.from, hours.to, 1);
    // A line that must pass an o'clock starts after one.
    const int minute = rules.acrossTheHour
                           ? draw.stepped(rules.startStep, 60 - rules.startStep, rules.startStep)
                           : draw.stepped(0, 60 - rules.startStep, rules.startStep);
    p.start = TimeOfDay(hour * 60 + minute).minutes();
    int shortest = rules.shortest;
    if (rules.acrossTheHour) {
        const int past = 60 - minute + 1; // one minute past the o'clock at least
        shortest =
            std::max(shortest, (past + rules.lengthStep - 1) / rules.lengthStep * rules.lengthStep);
    }
    p.minutes = draw.stepped(shortest, std::max(shortest, rules.longest), rules.lengthStep);
    return p;
}

} // namespace teaching
