// How a sheet aimed at one child's mistakes shares its faces among the time types: the types the
// child gets wrong take most of them, the level's other types the rest, so that the sheet still
// asks a little of everything the level teaches.
#pragma once

#include "clock/level.h"
#include "clock/timeofday.h"

#include <array>

namespace worksheet {

// Wrong answers by time type (TimeOfDay::type()), as the class record counts them for a child.
using TypeCounts = std::array<int, kTimeTypes>;
// The share of the sheet's times each type takes, from 0 to 1, summing to 1; all 0 when the child
// gets none of the level's types wrong (the sheet is then drawn evenly, as any other).
using TypeShares = std::array<double, kTimeTypes>;

// The types the child gets wrong at the level take kWrongShare in proportion to how often each
// is wrong, and the level's other types the rest evenly; types the level does not teach none.
inline constexpr double kWrongShare = 0.75;
TypeShares sharesOf(const TypeCounts& wrong, teaching::Level level);

// The shares as whole faces of a page of `faces`: the largest remainders rounded up, and never
// fewer than half the faces (rounded up) on the wrong types. All 0 when the shares are.
TypeCounts facesOf(const TypeShares& shares, const TypeCounts& wrong, int faces);

} // namespace worksheet
