#include "teaching/readtheclock.h"

#include "teaching/feedback.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace teaching {
namespace {

// The readings children make of a clock at a time, most telling first: the hands swapped (the
// hour from the number the long hand is nearest, the minutes in fives from the number the short
// hand has passed), the hour one out either way, and the number the long hand points at taken
// for the minutes.
std::vector<int> misreadingsOf(int time) {
    const TimeOfDay t(time);
    const int hour = time / 60 % 12, minute = t.minute();
    const int longNumber = wrapped(static_cast<int>(std::lround(minute / 5.0)), 12);
    std::vector<int> out{longNumber * 60 + 5 * hour, t.plus(60).minutes(), t.plus(-60).minutes()};
    // On a number other than the 12: at o'clock the long hand's 12 is no count of minutes.
    if (const TimeType type = t.type(); type != TimeType::OClock && type != TimeType::AnyMinute)
        out.push_back(hour * 60 + minute / 5);
    return out;
}

} // namespace

QString ReadTheClock::name() const {
    return QCoreApplication::translate("teaching", "Read the clock");
}

std::array<int, 4> ReadTheClock::choicesFor(int time, Level level, platform::Random& random) {
    std::vector<int> options{time};
    const auto add = [&options](int w) {
        if (options.size() < 4 && std::find(options.begin(), options.end(), w) == options.end())
            options.push_back(w);
    };
    // The misreadings that are times of the level first, so that a choice never gives itself
    // away by looking unlike the others; then the rest of them.
    const std::vector<int> wrong = misreadingsOf(time);
    for (int w : wrong)
        if (ofLevel(w, level)) add(w);
    for (int w : wrong)
        add(w);
    // Where the hands lie together (twelve o'clock), too few misreadings differ.
    std::vector<int> pool = timesOf(level);
    while (options.size() < 4 && !pool.empty())
        add(pickFrom(pool, random));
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
