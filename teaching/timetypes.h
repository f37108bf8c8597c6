// The kinds of time a child learns (TimeOfDay::type()), named as a teacher names them in the
// program's language, and the ones each level teaches: for results by time type in the teacher's
// view and the reports.
#pragma once

#include "clock/level.h"
#include "clock/timeofday.h"

#include <QString>
#include <vector>

namespace teaching {

QString timeTypeName(TimeType type);
// The time types among the level's times, in the order they are learnt: each level teaches its
// own and those of the levels before it.
std::vector<TimeType> timeTypesOf(Level level);
// The first level whose times hold the type.
Level levelOf(TimeType type);

} // namespace teaching
