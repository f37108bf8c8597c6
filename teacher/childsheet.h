// What a worksheet aimed at one child takes from their answers: the kind and level they are at,
// and the time types they get wrong. Plain numbers, so that the worksheet needs nothing of the
// teacher's view.
#pragma once

#include "clock/timeofday.h"
#include "platform/resultsstore.h"

#include <array>
#include <optional>
#include <vector>

namespace teacher {

struct ChildSheet {
    int kind = 0;  // the kind practised most lately (Set the clock without answers)
    int level = 0; // of the child's latest answer at that kind, or the level the record keeps
    // Of the last kRecent answers of each time type (the times read or set, not "How long?"),
    // how many were wrong.
    std::array<int, kTimeTypes> wrong{};
};

// From the answers alone, oldest first; `kind`, when given, is the sheet's own kind.
ChildSheet childSheetOf(const std::vector<platform::AnswerEntry>& answers,
                        std::optional<int> kind = std::nullopt);

// The same from the class record, the child's stored level at the kind winning over their
// latest answers when the record keeps one.
platform::StoreStatus childSheetFor(platform::ResultsStore& store, const QString& child,
                                    ChildSheet& out, std::optional<int> kind = std::nullopt);

} // namespace teacher
