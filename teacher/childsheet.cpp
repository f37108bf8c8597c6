#include "teacher/childsheet.h"

#include "teacher/progress.h"

#include <algorithm>

namespace teacher {
namespace {

using platform::AnswerEntry;

// "Lately": the answers a teacher has in mind when asking what a child is working on.
constexpr int kLately = 2 * kRecent;
constexpr int kHowLong = int(teaching::TaskKind::HowLong);

bool known(const AnswerEntry& a) {
    return a.kind >= 0 && a.kind < kKinds && a.level >= 0 && a.level < kLevels;
}

// Of the last kLately answers, the kind most often practised; a tie goes to the latest.
int kindLately(const std::vector<AnswerEntry>& answers) {
    std::array<int, kKinds> count{};
    int latest = -1, most = 0, taken = 0;
    for (auto a = answers.rbegin(); a != answers.rend() && taken < kLately; ++a) {
        if (!known(*a)) continue;
        ++taken;
        if (latest < 0) latest = a->kind;
        most = std::max(most, ++count[size_t(a->kind)]);
    }
    if (latest < 0) return int(teaching::TaskKind::SetClock);
    if (count[size_t(latest)] == most) return latest;
    return int(std::max_element(count.begin(), count.end()) - count.begin());
}

} // namespace

ChildSheet childSheetOf(const std::vector<AnswerEntry>& answers, std::optional<int> kind) {
    ChildSheet out;
    out.kind = kind.value_or(kindLately(answers));
    bool levelFound = false;
    std::array<int, kTimeTypes> seen{};
    for (auto a = answers.rbegin(); a != answers.rend(); ++a) {
        if (!known(*a)) continue;
        if (!levelFound && a->kind == out.kind) {
            out.level = a->level;
            levelFound = true;
        }
        if (a->kind == kHowLong) continue; // a length, not a time of the dial
        const auto type = size_t(TimeOfDay(a->asked).type());
        if (seen[type] == kRecent) continue;
        ++seen[type];
        out.wrong[type] += a->mistake == kRight ? 0 : 1;
    }
    // A kind not practised yet: the level of the latest answer of any kind.
    if (!levelFound)
        for (auto a = answers.rbegin(); a != answers.rend() && !levelFound; ++a)
            if (known(*a)) {
                out.level = a->level;
                levelFound = true;
            }
    return out;
}

platform::StoreStatus childSheetFor(platform::ResultsStore& store, const QString& child,
                                    ChildSheet& out, std::optional<int> kind) {
    std::vector<AnswerEntry> answers;
    if (platform::StoreStatus s = store.answers(child, answers); !s.ok()) return s;
    out = childSheetOf(answers, kind);
    std::optional<platform::LevelEntry> stored;
    if (platform::StoreStatus s = store.currentLevel(child, out.kind, stored); !s.ok()) return s;
    if (stored && stored->level >= 0 && stored->level < kLevels) out.level = stored->level;
    return {};
}

} // namespace teacher
