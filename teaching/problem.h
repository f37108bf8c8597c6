// A word problem as data: an everyday event, when it starts, how long it lasts, and which of the
// start, the end and the length the child finds, counted on a number line. What each level asks
// is made here, from one number (itemdraw.h). Times in minutes past twelve (0 to 719).
#pragma once

#include "clock/level.h"
#include "teaching/numberline.h"

#include <cstdint>
#include <vector>

namespace teaching {

enum class Unknown { End, Length, Start };

// The everyday events a problem tells of, each at its own time of day.
enum class Story { School, Bus, Lunch, Film, Football };
inline constexpr int kStories = 5;

struct Problem {
    Story story = Story::School;
    int start = 0;   // minutes past twelve
    int minutes = 0; // how long the event lasts
    Unknown unknown = Unknown::End;

    int end() const;
    // The answer: the time asked, or for the length its minutes.
    int answer() const;
    bool asksTime() const { return unknown != Unknown::Length; }
    // Counted back from the end when the start is asked, else on from the start.
    NumberLine line() const;
    bool operator==(const Problem&) const = default;
};

// What a level asks: at first the end, lengths in fives within the hour; then the length too and
// lines across the hour; from quarter hours on the start too; from five minutes on every line
// passes an o'clock; at any minute, lengths to the minute.
struct ProblemRules {
    std::vector<Unknown> unknowns;
    int startStep = 60; // the start times' minutes: o'clock, half past, quarters, fives, any
    int lengthStep = 5; // lengths to the nearest five minutes, or to the minute
    int shortest = 10, longest = 50;
    bool acrossTheHour = false; // every line passes an o'clock
};
ProblemRules rulesOf(Level level);

Problem problemOf(Level level, std::uint32_t draw);

} // namespace teaching
