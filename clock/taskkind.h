// The kinds of task a child is given, by the number the class record keeps them under: the one
// list Practice, the worksheets, the teacher's view and Practice's lock count with. What each
// kind does is its class in teaching/.
#pragma once

namespace teaching {

enum class TaskKind { SetClock = 0, ReadClock = 1, HowLong = 2 };
inline constexpr int kTaskKinds = 3;

} // namespace teaching
