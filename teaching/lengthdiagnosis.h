// What an answer about lengths of time shows: a word problem's answer, the jumps a child wrote on
// its number line, and which of some events takes longer. Each rule is a mistake children make
// with elapsed time; the mistakes and their codes are those of diagnosis.h.
#pragma once

#include "teaching/diagnosis.h"
#include "teaching/problem.h"

#include <vector>

namespace teaching {

// `answered`: the time found (minutes past twelve) or, when the length is asked, its minutes.
// The diagnosis's `jump` names the jump of the problem's line the mistake is in.
Diagnosis checkProblem(const Problem& problem, int answered);
// The jumps written on the line, in the order they are counted, and then the answer: the first
// jump that is wrong names the mistake.
Diagnosis checkJumps(const Problem& problem, const std::vector<int>& jumps, int answered);

// One event to compare: when it starts and how long it lasts.
struct Span {
    int start = 0;   // minutes past twelve
    int minutes = 0; // how long it lasts
    int end() const;
    bool operator==(const Span&) const = default;
};

// The event picked as the one that takes longest.
Diagnosis checkLongest(const std::vector<Span>& spans, int picked);
// The events in the order given, meant from the shortest to the longest.
Diagnosis checkOrder(const std::vector<Span>& spans, const std::vector<int>& order);

} // namespace teaching
