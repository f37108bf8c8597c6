// A worksheet as data: what the teacher chose, and the items of each page drawn from a seed, so
// that the same seed and choices give the same sheet. Times are minutes past twelve (0 to 719).
#pragma once

#include "clock/level.h"
#include "clock/taskkind.h"
#include "teaching/itemdraw.h"
#include "worksheet/sheetshares.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace worksheet {

// The tasks of a sheet, taken in turn face by face: one task, or all of them (a mixed sheet).
using Tasks = std::vector<teaching::TaskKind>;
// The sheets the Worksheets window and the command line offer, by the number the settings keep
// the choice under: each task alone in the order tasks come on paper (read, draw, how long),
// then all of them in that order; then the sheets never mixed: times of day ("daytime"), 12- and
// 24-hour time in turn ("convert"), time facts ("facts"); then the tasks that are only given
// alone (word problems, comparing durations).
std::vector<Tasks> sheetKinds();
// The choice's number, or the first (reading) for tasks that are not one.
int sheetKindOf(const Tasks& tasks);
// Its name on the command line: its one task's ("read", "draw", "howlong"), "mixed", or a sheet
// of its own's ("daytime", "convert", "facts").
QString sheetKindKey(const Tasks& tasks);
inline constexpr std::array<int, 4> kFaceCounts{4, 6, 9, 12};
inline constexpr int kMaxPages = 10;

struct Settings {
    Tasks tasks{teaching::TaskKind::ReadClock};
    teaching::Level level = teaching::Level::OClock;
    int faces = 6; // items on a page: one of kFaceCounts
    int pages = 1;
    std::uint32_t seed = 1;
    QString title; // empty: the sheet's name
    bool nameLine = true;
    bool hourHelp = false;      // the hour hand's sector shaded, at the first levels
    bool minuteNumbers = false; // 5 to 55 around the faces
    bool answers = false;       // the answer key as the last page
    bool words = false;         // "Draw the hands" under times in words instead of digits
    bool roman = false;         // I to XII on the faces instead of 1 to 12
    // A sheet for one child: their name on the name line, and their wrong answers by time type,
    // which then take most of the sheet's times (sharesOf). Empty and none: a sheet for anyone.
    QString child;
    TypeCounts wrong{};

    bool operator==(const Settings&) const = default;
};

// One item of a page: a face to read, a face to draw the hands on, or a pair of faces for "How
// long?".
struct Item {
    teaching::TaskKind kind = teaching::TaskKind::ReadClock;
    int time = 0;    // shown, asked for, or the first face of a pair; for a task of the whole
                     // day, minutes past midnight; for the time facts, the fact's number
    int minutes = 0; // "How long?": from the first face to the second
    // The number a task whose items are more than a time makes its item from (a word problem,
    // events to compare).
    std::uint32_t draw = 0;
    int end() const; // the second face of a pair
    bool operator==(const Item&) const = default;
};

struct Sheet {
    Settings settings;
    std::vector<std::vector<Item>> pages;
};

bool validFaces(int faces);
// Whether the hour hand's help shows at the level: while the hour hand's place is being learnt.
bool hourHelpAt(teaching::Level level);
// Whether any of the sheet's tasks shows the hour hand's help, or times in words.
bool hourHelpFor(const Tasks& tasks);
bool wordsFor(const Tasks& tasks);

// The items of every page, from the same times a Practice round draws from. No time stands twice
// on a page; a mixed sheet takes the tasks in turn.
Sheet makeSheet(const Settings& settings);

// A seed for a new sheet, through the random seam reseeded from the clock.
std::uint32_t newSeed();

using teaching::below;

} // namespace worksheet
