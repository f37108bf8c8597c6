// What the tasks of the whole day share: their times, a face beside its picture of the day on
// paper, and the rules that read a 24-hour time given for a time on the dial. Times in minutes
// past midnight (0 to 1439).
#pragma once

#include "clock/level.h"
#include "teaching/diagnosis.h"

#include <QString>
#include <vector>

class QPainter;
class QRectF;

namespace teaching {

class Paper;

// Every time of the level's kinds (o'clock, half past, ...) through the whole day.
std::vector<int> dayTimesOf(Level level);
// The language Practice speaks, for the parts of the day it names.
QString spokenLanguage();
// A face and, beside it, its picture of the day; a line to write on below. Returns the line's
// height from the cell's top.
double paintFaceAndDay(QPainter& painter, const Paper& paper, const QRectF& cell, int time);
// A 24-hour time given for a time of the day, hour 0 to 24.
Diagnosis checkTwentyFour(int asked, int hour, int minute);

} // namespace teaching
