#include "teacher/assessment.h"

#include "clock/level.h"
#include "clock/timeofday.h"
#include "teacher/progress.h"
#include "teaching/secure.h"
#include "teaching/timetypes.h"

#include <algorithm>

namespace teacher {
namespace {

using platform::AnswerEntry;
using teaching::Level;

constexpr int kHowLong = 2;
constexpr int kDialMinutes = 12 * 60;

// The times a parent practises a level with when the child's own mistakes give none: each new
// at its level (a quarter past and a quarter to at quarter hours). For "How long?" the two ends
// of one length the level counts: two whole hours, then minutes.
constexpr std::array<std::array<int, 2>, kLevels> kOwnTimes{{
    {3 * 60, 7 * 60},
    {2 * 60 + 30, 8 * 60 + 30},
    {4 * 60 + 15, 9 * 60 + 45},
    {1 * 60 + 20, 10 * 60 + 55},
    {6 * 60 + 12, 11 * 60 + 48},
}};
constexpr std::array<std::array<int, 2>, kLevels> kOwnLengths{{
    {3 * 60, 5 * 60},
    {4 * 60, 4 * 60 + 30},
    {9 * 60 + 15, 10 * 60},
    {2 * 60 + 20, 2 * 60 + 55},
    {6 * 60 + 12, 6 * 60 + 40},
}};

using Answers = std::vector<const AnswerEntry*>;

// The secure rule at one step, over the child's answers there, oldest first: secure at each time
// type the level teaches (teaching/secure.h), each by its own last answers.
Sureness surenessAt(int level, const Answers& there) {
    std::vector<teaching::Answered> answered;
    answered.reserve(there.size());
    for (const AnswerEntry* a : there)
        answered.push_back({a->asked, a->mistake == kRight});
    return surenessOf(teaching::secureAt(Level(level), teaching::typeTalliesOf(answered)));
}

// Within one kind: the first level above the highest secure one that the child is learning, else
// the one after the highest secure one; none past the last level.
std::optional<int> levelToPractise(const std::array<Sureness, kLevels>& levels) {
    int highest = -1;
    for (int l = 0; l < kLevels; ++l)
        if (levels[size_t(l)] == Sureness::Secure) highest = l;
    for (int l = highest + 1; l < kLevels; ++l)
        if (levels[size_t(l)] == Sureness::Learning) return l;
    if (highest + 1 < kLevels) return highest + 1;
    return std::nullopt;
}

// A time is new at its level when the level before cannot ask it.
bool newAt(int level, int time) {
    return level == 0 || time % teaching::stepOf(Level(level - 1)) != 0;
}

// The times the child got wrong at the step, new at its level, drawn from the time types they get
// wrong: the type wrong most often first (a tie to the one wrong latest), the latest times of a
// type first, each once. The level's own times after them.
std::array<int, 2> examplesOf(Step step, const Answers& there) {
    if (step.kind == kHowLong) return kOwnLengths[size_t(step.level)];
    struct Wrong {
        TimeType type;
        int count = 0;
        std::vector<int> times; // the latest first, each once
    };
    std::vector<Wrong> types; // in the order last met, the latest first
    for (auto a = there.rbegin(); a != there.rend(); ++a) {
        const int time = ((*a)->asked % kDialMinutes + kDialMinutes) % kDialMinutes;
        if ((*a)->mistake == kRight || !newAt(step.level, time)) continue;
        const TimeType type = TimeOfDay(time).type();
        auto w = std::find_if(types.begin(), types.end(),
                              [type](const Wrong& x) { return x.type == type; });
        if (w == types.end()) w = types.insert(types.end(), Wrong{type, 0, {}});
        ++w->count;
        if (std::find(w->times.begin(), w->times.end(), time) == w->times.end())
            w->times.push_back(time);
    }
    std::stable_sort(types.begin(), types.end(),
                     [](const Wrong& x, const Wrong& y) { return x.count > y.count; });
    std::vector<int> times;
    for (const Wrong& w : types)
        for (const int time : w.times)
            if (times.size() < 2) times.push_back(time);
    for (const int own : kOwnTimes[size_t(step.level)])
        if (times.size() < 2 && std::find(times.begin(), times.end(), own) == times.end())
            times.push_back(own);
    return {times[0], times[1]};
}

} // namespace

Assessment assess(const std::vector<AnswerEntry>& answers) {
    std::array<std::array<Answers, kLevels>, kKinds> steps;
    int last = 0; // the kind practised last
    for (const AnswerEntry& a : answers) {
        if (a.kind < 0 || a.kind >= kKinds || a.level < 0 || a.level >= kLevels) continue;
        steps[size_t(a.kind)][size_t(a.level)].push_back(&a);
        last = a.kind;
    }
    Assessment out;
    Grid grid;
    for (int k = 0; k < kKinds; ++k)
        for (int l = 0; l < kLevels; ++l) {
            grid[size_t(k)][size_t(l)] = surenessAt(l, steps[size_t(k)][size_t(l)]);
            if (grid[size_t(k)][size_t(l)] == Sureness::Secure) out.secure.push_back({k, l});
        }
    for (int turn = 0; turn < kKinds && !out.next; ++turn) {
        const int kind = (last + turn) % kKinds;
        if (const std::optional<int> level = levelToPractise(grid[size_t(kind)]))
            out.next = Step{kind, *level};
    }
    if (!out.next) return out;
    const Answers& there = steps[size_t(out.next->kind)][size_t(out.next->level)];
    out.examples = examplesOf(*out.next, there);
    // "How long?" counts between two times: its start's type says little about the mistake.
    if (out.next->kind == 2) return out;
    std::vector<teaching::Answered> answered;
    for (const AnswerEntry* a : there)
        answered.push_back({a->asked, a->mistake == kRight});
    const teaching::Secureness s =
        teaching::secureAt(Level(out.next->level), teaching::typeTalliesOf(answered));
    std::vector<TimeType> weak;
    for (const TimeType type : s.missing)
        for (const teaching::TypeTally& t : s.types)
            if (t.type == type && t.answered > 0) weak.push_back(type);
    // What the level adds comes first: a child secure at O'clock is not told to practise it
    // again beside half past, unless it is all they get wrong there.
    for (const TimeType type : weak)
        if (int(teaching::levelOf(type)) == out.next->level) out.weakTypes.push_back(type);
    if (out.weakTypes.empty()) out.weakTypes = weak;
    return out;
}

} // namespace teacher
