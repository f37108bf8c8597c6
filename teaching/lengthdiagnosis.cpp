#include "teaching/lengthdiagnosis.h"

#include "clock/timeofday.h"
#include "teaching/exercise.h"

#include <algorithm>
#include <numeric>

namespace teaching {
namespace {

int signOf(int v) {
    return (v > 0) - (v < 0);
}

// A time written as a number: 2:45 as 245, twelve as 12.
int asNumber(int time) {
    const TimeOfDay t(time);
    return 100 * t.hour() + t.minute();
}

Diagnosis named(Mistake mistake, int jump, int over) {
    Diagnosis d{mistake, over};
    d.jump = jump;
    return d;
}

// The length the child's answer stands for, counted along the line.
int lengthFound(const Problem& p, int answered) {
    switch (p.unknown) {
    case Unknown::End:
        return minutesBetween(p.start, answered);
    case Unknown::Start:
        return minutesBetween(answered, p.end());
    case Unknown::Length:
        break;
    }
    return answered;
}

// A length one jump of the line explains: the jump to the o'clock left out, or counted as the
// minutes on the other side of the o'clock (8:40 to 9:00 as 40) or as a whole hour; the jump on
// left out, an hour of it left out or added, or its minutes counted from the other side.
Diagnosis jumpMiscounted(const NumberLine& line, int found) {
    const std::vector<Jump> jumps = line.jumps();
    const int length = line.length();
    const int first = jumps.front().minutes, rest = length - first;
    const int over = signOf(found - length);
    if (found == rest || found == rest + 60 - first || found == rest + 60)
        return named(Mistake::JumpToHour, 0, over);
    const int last = jumps.back().minutes;
    const bool hourBetween = jumps.size() > 2;
    if (found == first || (hourBetween && std::abs(found - length) == 60) ||
        found == length - last + 60 - last)
        return named(Mistake::JumpOn, found == length - 60 ? 1 : int(jumps.size()) - 1, over);
    return {Mistake::Wrong, over};
}

} // namespace

int Span::end() const {
    return TimeOfDay(start).plus(minutes).minutes();
}

Diagnosis checkProblem(const Problem& p, int answered) {
    if (answered == p.answer()) return {};
    const NumberLine line = p.line();
    if (p.unknown == Unknown::Start && answered == TimeOfDay(p.end()).plus(p.minutes).minutes())
        return {Mistake::AddedNotSubtracted, 1};
    if (p.unknown == Unknown::End && answered == TimeOfDay(p.start).plus(-p.minutes).minutes())
        return {Mistake::SubtractedNotAdded, -1};
    const int found = lengthFound(p, answered);
    if (p.unknown == Unknown::Length && line.acrossTheHour() &&
        answered == asNumber(p.end()) - asNumber(p.start))
        return {Mistake::TimesAsNumbers, signOf(answered - p.minutes)};
    if (line.acrossTheHour()) return jumpMiscounted(line, found);
    return {Mistake::Wrong, signOf(found - p.minutes)};
}

Diagnosis checkJumps(const Problem& p, const std::vector<int>& jumps, int answered) {
    const NumberLine line = p.line();
    const std::vector<Jump> right = line.jumps();
    for (size_t i = 0; i < right.size(); ++i) {
        const int given = i < jumps.size() ? jumps[i] : 0;
        if (given == right[i].minutes) continue;
        const bool toTheHour = i == 0 && line.acrossTheHour();
        return named(toTheHour ? Mistake::JumpToHour : Mistake::JumpOn, int(i),
                     signOf(given - right[i].minutes));
    }
    return checkProblem(p, answered);
}

Diagnosis checkLongest(const std::vector<Span>& spans, int picked) {
    if (picked < 0 || picked >= int(spans.size())) return {Mistake::Wrong, 0};
    const auto longest = std::max_element(spans.begin(), spans.end(),
                                          [](auto& a, auto& b) { return a.minutes < b.minutes; });
    if (spans[size_t(picked)].minutes == longest->minutes) return {};
    // The one that ends latest, taken for the one that lasts longest: only when it does end
    // later than every other, not at the same time as one.
    const auto endsAt = [](const Span& s) { return s.start + s.minutes; };
    const Span& chosen = spans[size_t(picked)];
    const bool endsLatest = std::all_of(spans.begin(), spans.end(), [&](const Span& s) {
        return &s == &chosen || endsAt(s) < endsAt(chosen);
    });
    return {endsLatest ? Mistake::EndsLater : Mistake::Wrong, -1};
}

Diagnosis checkOrder(const std::vector<Span>& spans, const std::vector<int>& order) {
    std::vector<int> sorted(order);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(spans.size());
    std::iota(all.begin(), all.end(), 0);
    if (sorted != all) return {Mistake::Wrong, 0};
    const auto by = [&](auto key) {
        std::vector<int> o(all);
        std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return key(a) < key(b); });
        return o;
    };
    const auto length = [&](int i) { return spans[size_t(i)].minutes; };
    const std::vector<int> right = by(length);
    if (order == right) return {};
    if (order == std::vector<int>(right.rbegin(), right.rend())) return {Mistake::OrderReversed, 0};
    if (order == by([&](int i) { return spans[size_t(i)].start + spans[size_t(i)].minutes; }))
        return {Mistake::EndsLater, 0};
    return {Mistake::Wrong, 0};
}

} // namespace teaching
