// What an answer shows about a child's reading of the clock: one ordered list of rules, each a
// mistake children make. Times in minutes past twelve (0 to 719), hand angles in degrees
// clockwise from twelve.
#pragma once

#include "teaching/answer.h"
#include "teaching/exercise.h"

#include <optional>

namespace teaching {

// How far the short hand may stand from its place and still be right: five minutes of its
// travel, which is also one Up or Down step. The short hand is short, and a child dragging it on
// a projected dial cannot place it closer. The long hand needs no allowance: it snaps to whole
// minutes when dragged or stepped, and is read to the nearest minute.
inline constexpr double kShortHandTolerance = 2.5; // degrees

enum class Mistake {
    Right,
    HandsSwapped,    // the long hand taken for the hour, the short hand for the minutes
    AcrossTheHour,   // "How long?": the hour not counted on past the 12
    HourNotGeared,   // the short hand on a number, though the minutes have moved it on
    HourOffByOne,    // the minutes right, the hour one off
    HourHandOff,     // the minutes right, the short hand a little off its place
    MinutesAsNumber, // the number the long hand points at taken for minutes, or the other way
    OffByFive,       // the long hand one number too far or short
    OffByOne,        // one little mark too far or short
    TooFar,          // a few minutes too many
    NotFarEnough,    // a few minutes too few
    InHours,         // "How long?": the right length, said in hours where minutes are asked
    HoursMiscounted, // "How long?" in hours or half hours: the short hand's steps miscounted
    TurnedBack,      // "How long?" on the hands: the length turned back from the start, not on
    // The whole day: a.m. and p.m., the 24-hour clock.
    AmPmSwapped,          // the time right, but in the other half of the day
    WrongPartOfDay,       // another part of the day than the time falls in
    TenNotTwelve,         // 10 added to the afternoon hour (or taken away) instead of 12
    HourAsOnDial,         // an afternoon hour left as the dial shows it: 3 p.m. as 3:00
    MidnightAsTwelve,     // a time after midnight kept at 12: 12:30 a.m. as 12:30, not 00:30
    MidnightAsTwentyFour, // midnight, which starts the day, as 24:00 instead of 00:00
    NoonAsMidnight,       // a time after noon taken for one after midnight: 12:30 p.m. as 00:30
    // Time facts.
    HundredNotSixty, // counted in hundreds: 100 minutes in an hour, 50 in half an hour
    HalfDayNotDay,   // 12 hours in a day: the hours the dial shows, not the day's
    OtherFact,       // the number of another fact: 60 hours in a day
    // Word problems on a number line (lengthdiagnosis.h).
    JumpToHour,         // the jump to the o'clock miscounted or left out
    JumpOn,             // the jump on from the o'clock miscounted or left out
    TimesAsNumbers,     // the written times taken away as numbers: 2:45 to 3:15 as 70
    AddedNotSubtracted, // the start asked, the length added to the end
    SubtractedNotAdded, // the end asked, the length taken from the start
    // Comparing how long events take.
    EndsLater,     // the event that ends later taken for the one that takes longer
    OrderReversed, // put in order from the longest, not the shortest
    // Readings.
    LongHandWrongWay,     // the minutes counted back from the 12: 8:40 read as 8:20
    QuartersSwapped,      // quarter past read as quarter to, or the other way: 3:45 as 3:15 or 4:15
    ToReadAsPast,         // "ten to three" read as 3:10: the minutes to the hour taken as past it
    MinutesFromShortHand, // the minutes counted from the short hand's number, not from the 12
    HourRoundedUp,        // just before the hour, the next hour read: 8:55 as 9:55
    // "How long?" counted in minutes.
    SubtractedAsNumbers, // the written times taken from each other as numbers: 2:45 to 3:15 as 70
    CountedTheStart,     // the starting mark counted too: one step of five too many
    // Readings said in words that name the next hour ("to", "halb", "moins").
    PassedHourNamed, // the hour passed named where the words say the next: 12:30 as "halb zwölf"
    PastReadAsTo,    // "twenty-five past six" said as "twenty-five to seven": the minutes turned
    Wrong
};

struct Diagnosis {
    Mistake mistake = Mistake::Right;
    // Which way the hand the mistake is about is off: +1 too far round (or too many minutes),
    // -1 not far enough (too few), 0 when no way is meant.
    int over = 0;
    // Set on the hands: each hand where it belongs, whatever the other does. Read: the hour
    // right, the minutes right.
    bool shortRight = false, longRight = false;
    // On a number line: the jump the mistake is in, in the order the jumps are counted.
    int jump = -1;
    // Set on the hands: the hands as the child left them, and whether they turn together (the
    // feedback's instruction must be one the child can carry out with them).
    Hands hands{};
    bool geared = false;
    // Read: how the child said the hour (typed in words, or digits).
    words::TypedForm said = words::TypedForm::Digits;
};

// The mistake's code in the class record: stable, never translated, so that results kept by
// one version read the same in the next.
const char* mistakeCode(Mistake mistake);

// The hands as the child set them, geared or each on its own; `from`, for "How long?", the time
// they started at.
Diagnosis checkHands(int asked, Hands hands, std::optional<int> from = std::nullopt,
                     bool geared = false);
// A time typed or picked, hour 1 to 12 (0 reads as 12), said in the form given: digits are judged
// as the dial shows them, words that name the next hour by what they name.
Diagnosis checkReading(int asked, int hour, int minute,
                       words::TypedForm said = words::TypedForm::Digits);
// Minutes answered for "How long?" from the time `from`; `step` 60 or 30 when the length is
// counted in hours or half hours, where the rules for miscounted minutes say nothing.
Diagnosis checkMinutes(int asked, int from, int answered, int step = 1);

} // namespace teaching
