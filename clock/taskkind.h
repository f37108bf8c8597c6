// The kinds of task a child is given, by the number the class record keeps them under: the one
// list Practice, the worksheets, the teacher's view and Practice's lock count with. What each
// kind does is its class in teaching/.
#pragma once

namespace teaching {

enum class TaskKind {
    SetClock = 0,
    ReadClock = 1,
    HowLong = 2,
    DayTime = 3,          // a.m. and p.m., and the part of the day
    ToTwentyFour = 4,     // a face with its part of the day: the 24-hour time
    FromTwentyFour = 5,   // a 24-hour time: set on the dial
    TimeFacts = 6,        // minutes in an hour, hours in a day, ...
    WordProblem = 7,      // word problems on a number line
    CompareDurations = 8, // which takes longer
};
inline constexpr int kTaskKinds = 9;
// The kinds Practice offers, and so the kinds its lock can keep the class on: every kind.
inline constexpr int kPracticeKinds = kTaskKinds;
// The first three: Practice's radio buttons, and the columns the teacher's grid always shows.
inline constexpr int kFirstKinds = 3;

} // namespace teaching
