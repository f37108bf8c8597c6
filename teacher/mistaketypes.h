// Where a child's mistake happens: the time types (o'clock, half past...) it comes up at most,
// for the child's page ("gets the hour one out (7 times), at quarter to").
#pragma once

#include "clock/timeofday.h"
#include "platform/resultsstore.h"

#include <QString>
#include <vector>

namespace teacher {

// The time types the mistake was made at most often, at most two (a tie keeps the earlier types
// a child learns); none when no time read or set is counted ("How long?" counts lengths).
std::vector<TimeType> mistakeTypes(const platform::MistakeTally& mistake);

// The mistake, how often, and where it happens most, in the program's language.
QString mistakeWithTypes(const platform::MistakeTally& mistake);

} // namespace teacher
