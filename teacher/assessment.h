// What a child is secure at and what they should practise next, decided from their answers as the
// class record keeps them (kinds and levels by their stored numbers, times in minutes past
// twelve). The report for parents shows it; nothing here draws or knows a widget.
#pragma once

#include "clock/timeofday.h"
#include "platform/resultsstore.h"

#include <array>
#include <optional>
#include <vector>

namespace teacher {

// One kind at one level, as the class record numbers them.
struct Step {
    int kind = 0;
    int level = 0;
    bool operator==(const Step&) const = default;
};

struct Assessment {
    // Every step the child is secure at, kind by kind in the teacher's order, levels upwards.
    std::vector<Step> secure;
    // What to practise next; none once the child is secure at every level of every kind.
    std::optional<Step> next;
    // Two times to practise `next` with (minutes past twelve): those the child got wrong there,
    // of the time type they get wrong most first, else the level's own. For "How long?" the two
    // ends of one length.
    std::array<int, 2> examples{};
    // The time types of `next` the child has answered and is not yet secure at, those the level
    // adds first (the others only when none of those): what a parent should practise most
    // ("quarter to").
    std::vector<TimeType> weakTypes;
};

// The kind the child practised last (Set the clock for a child without answers) is worked through
// first, then the others in the teacher's order. Within a kind, the level to practise is the
// first one above the highest secure one at which the child is still learning; failing that, the
// level after the highest secure one. A level left untried below one the child has shown is
// passed over: each level takes in the times of the ones before it.
Assessment assess(const std::vector<platform::AnswerEntry>& answers);

} // namespace teacher
