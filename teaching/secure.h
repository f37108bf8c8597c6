// The secure rule, time type by time type: a child is secure at a kind and level only when they
// are secure at each time type the level teaches, each by the last answers of that type alone.
// Practice moves a child on by it, the teacher's view colours its grid and the report for parents
// says what a child is secure at. Times are minutes past twelve; no widgets.
#pragma once

#include "clock/level.h"
#include "clock/timeofday.h"

#include <vector>

namespace teaching {

// Secure at one time type: at least kSecureRight of the last kRecent answers of that type right;
// fewer than kSecureRight answers are never secure.
inline constexpr int kRecent = 10;
inline constexpr int kSecureRight = 8;

// One time type's last answers (at most kRecent) and how many of them were right.
struct TypeTally {
    TimeType type = TimeType::OClock;
    int answered = 0;
    int right = 0;
};

// One answer at a kind and level: the time asked and whether it was right.
struct Answered {
    int asked = 0;
    bool right = false;
};

// Each time type's last kRecent answers counted, from answers oldest first; types without
// answers are left out.
std::vector<TypeTally> typeTalliesOf(const std::vector<Answered>& answers);

struct Secureness {
    bool tried = false;  // any answer at all there
    bool secure = false; // at every type the level teaches
    // The level's types the child is not yet secure at, in the order they are learnt.
    std::vector<TimeType> missing;
    // The level's types, each with its count (zeros for a type without answers).
    std::vector<TypeTally> types;
};

// The rule at one level, from the counts of each time type's last answers there.
Secureness secureAt(Level level, const std::vector<TypeTally>& tallies);

} // namespace teaching
