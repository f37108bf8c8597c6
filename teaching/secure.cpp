/*
 * Judges a child's hold on a level in two steps: typeTalliesOf() counts the latest answers by time
 * type, and secureAt() holds those counts against the types the level teaches.
 */
#include "teaching/secure.h"

#include "teaching/timetypes.h"

#include <algorithm>
#include <array>

namespace teaching {

std::vector<TypeTally> typeTalliesOf(const std::vector<Answered>& answers) {
    std::array<TypeTally, kTimeTypes> counted{};
    // Newest first, so the cap keeps the latest: of twelve answers of one type, the two oldest are
    // passed over.
    for (auto a = answers.rbegin(); a != answers.rend(); ++a) {
        const TimeType type = TimeOfDay(a->asked).type();
        TypeTally& t = counted[size_t(type)];
        t.type = type;
        if (t.answered == kRecent) continue;
        ++t.answered;
        t.right += a->right ? 1 : 0;
    }
    std::vector<TypeTally> out;
    for (const TypeTally& t : counted)
        if (t.answered > 0) out.push_back(t);
    return out;
}

Secureness secureAt(Level level, const std::vector<TypeTally>& tallies) {
    Secureness out;
    out.tried = std::any_of(tallies.begin(), tallies.end(),
                            [](const TypeTally& t) { return t.answered > 0; });
    for (const TimeType type : timeTypesOf(level)) {
        const auto found = std::find_if(tallies.begin(), tallies.end(),
                                        [type](const TypeTally& t) { return t.type == type; });
        // A type without a tally stays at zero right, so it counts as missing and the level is not
        // secure.
        TypeTally t{type, 0, 0};
        if (found != tallies.end()) t = {type, std::min(found->answered, kRecent), found->right};
        if (t.right < kSecureRight) out.missing.push_back(type);
        out.types.push_back(t);
    }
    out.secure = out.missing.empty();
    return out;
}

} // namespace teaching
