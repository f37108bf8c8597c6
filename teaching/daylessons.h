// What Practice says about the mistakes of the whole day (a.m. and p.m., the 24-hour clock) and
// of the time facts: each a short lesson a child can act on, and the mistake's name for the end
// of a round.
#pragma once

#include "teaching/diagnosis.h"
#include "teaching/exercise.h"

#include <QString>

namespace teaching {

// The lesson for the answer, or empty where the lessons of the hands and readings say it.
QString dayLesson(const Diagnosis& diagnosis, const Exercise& e);
// The name of one of these mistakes, or empty for another.
QString dayMistakeName(Mistake mistake);

} // namespace teaching
