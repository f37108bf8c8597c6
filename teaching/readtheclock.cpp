#include "teaching/readtheclock.h"

#include "teaching/feedback.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace teaching {
namespace {

// The reading a child makes who takes the minute hand for the hour hand and the other way round.
int swappedReading(int time) {
    const TimeOfDay t(time);
    const double hourHandAt = t.hourAngle() / 6; // in minutes of the dial
    return t.minute() / 5 * 60 + wrapped(static_cast<int>(std::lround(hourHandAt)), 60);
}

} // namespace

QString ReadTheClock::name() const {
    return QCoreApplication::translate("teaching", "Read the clock");
}

std::array<int, 4> ReadTheClock::choicesFor(int time, Level level, platform::Random& random) {
    const TimeOfDay t(time);
    std::vector<int> wrong{swappedReading(time), t.plus(60).minutes(), t.plus(-60).minutes()};
    // On a number other than the 12, the number taken for the minutes.
    if (const TimeType type = t.type(); type != TimeType::OClock && type != TimeType::AnyMinute)
        wrong.push_back(time / 60 * 60 + t.minute() / 5);
    std::vector<int> options{time};
    for (int w : wrong)
        if (std::find(options.begin(), options.end(), w) == options.end() && options.size() < 4)
            options.push_back(w);
    std::vector<int> pool = timesOf(level);
    while (options.size() < 4) {
        const int other = pickFrom(pool, random);
        if (std::find(options.begin(), options.end(), other) == options.end())
            options.push_back(other);
    }
    std::array<int, 4> out{};
    for (int& slot : out)
        slot = pickFrom(options, random);
    return out;
}

void ReadTheClock::fill(Exercise& e, Level level, int, platform::Random& random) const {
    if (!withChoices(level)) return;
    e.offersChoices = true;
    e.choices = choicesFor(e.time, level, random);
}

QString ReadTheClock::question(const Exercise&, bool) const {
    return Feedback::whatTimeIsIt();
}

std::optional<int> ReadTheClock::shownWrong(const Exercise&, const Given& given) const {
    return TimeOfDay(given.hour * 60 + given.minute).minutes();
}

QString ReadTheClock::rightAnswer(const Exercise& e) const {
    return Feedback::clockShows(e.time);
}

QString ReadTheClock::instruction(Level) const {
    return QCoreApplication::translate("teaching", "Write the time under each clock.");
}

// A face, and a line under it to write the time on.
void ReadTheClock::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                             int) const {
    const double writing = paper.mm(10);
    const double side = std::min(cell.width() - paper.mm(8), cell.height() - writing);
    const QRectF box(cell.center().x() - side / 2, cell.top(), side, side);
    paper.paintFace(p, box, time, true, paper.hourHelp());
    paper.writingLine(p, cell, box.bottom() + paper.mm(8),
                      std::min(cell.width() * 0.6, paper.mm(40)));
}

} // namespace teaching
