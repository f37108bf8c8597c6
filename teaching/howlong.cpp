/*
 * Sets exercises on lengths of time, in turn asking for the length and for the end. fill makes
 * that choice in askMinutes, and the form of the answer, the dial's shading and the right answer
 * all follow it, so an exercise must be filled before the rest is asked. On paper only the length
 * is asked, between two drawn clocks, in hours or minutes as countsHours decides for the level.
 */
#include "teaching/howlong.h"

#include "platform/random.h"
#include "teaching/feedback.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace teaching {

QString HowLong::name() const {
    return QCoreApplication::translate("teaching", "How long?");
}

bool HowLong::countsHours(Level level) {
    return level == Level::OClock;
}

void HowLong::fill(Exercise& e, Level level, int index, platform::Random& random) const {
    const int step = stepOf(level);
    const int steps = longestLengthOf(level) / step;
    // Picks one of the lengths from one step to the longest. With a step of 5 and a longest of 60
    // there are 12, and a random 0.5 gives 5 * (1 + 6) = 35. The min keeps the top of the random
    // range from going one step too far.
    e.minutes = step * (1 + std::min(steps - 1, static_cast<int>(random.next() * steps)));
    e.askMinutes = index % 2 == 0;
    e.unit = unitOf(level);
    // Lengths in hours or half hours are picked, not typed. The choices are the first four steps,
    // for a step of 30 the lengths 30, 60, 90 and 120, so the longest length of such a level must
    // not exceed four steps.
    if (e.askMinutes && e.unit != Unit::Minutes) {
        e.offersChoices = true;
        for (int k = 0; k < 4; ++k)
            e.choices[k] = step * (k + 1);
    }
}

QString HowLong::question(const Exercise& e, bool) const {
    return Feedback::howLong(e);
}

Form HowLong::formOf(const Exercise& e) const {
    return e.askMinutes ? Form::Count : Form::Hands;
}

QString HowLong::choiceText(const Exercise& e, int choice) const {
    return Feedback::durationText(e.choices[choice]);
}

QString HowLong::placeholder() const {
    return QCoreApplication::translate("teaching", "min");
}

DialSetUp HowLong::dialFor(const Exercise& e) const {
    const Hands start = handsOf(e.time);
    DialSetUp d{.hands = start};
    d.sweep = true;
    d.sweepFrom = start.minute;
    // The long hand turns 6 degrees a minute: 45 minutes shade 270. Longer than an hour stays at
    // one full circle. When the end is asked the shading starts empty and follows the child's
    // hand, as a ready one would give the answer away.
    d.sweepSpan = e.askMinutes ? std::min(360, 6 * e.minutes) : 0;
    // From a full turn on, the long hand's shading no longer tells the length, so the short hand
    // gets its own.
    d.hourSweep = e.askMinutes && e.minutes >= 60;
    d.hourSweepFrom = start.hour;
    // The short hand turns half a degree a minute, so 90 minutes shade 45 degrees.
    d.hourSweepSpan = e.minutes / 2.0;
    d.sweepFollowsHand = !e.askMinutes;
    return d;
}

QString HowLong::rightAnswer(const Exercise& e) const {
    return e.askMinutes ? Feedback::lengthTaken(e) : Feedback::lookAtTheLightHands(e.answer());
}

QString HowLong::instruction(Level level) const {
    return countsHours(level)
               ? QCoreApplication::translate(
                     "teaching", "How many hours pass from the first clock to the second?")
               : QCoreApplication::translate(
                     "teaching", "How many minutes pass from the first clock to the second?");
}

QString HowLong::keyText(int time, int minutes, Level level, const QString& language) const {
    const QString length = countsHours(level)
                               ? QCoreApplication::translate("teaching", "%1 h").arg(minutes / 60)
                               : QCoreApplication::translate("teaching", "%1 min").arg(minutes);
    // The end is worked out just as paintCell does for the second face, so the key matches the
    // sheet.
    return QCoreApplication::translate("teaching", "%1 to %2: %3")
        .arg(Paper::written(language, time),
             Paper::written(language, TimeOfDay(time).plus(minutes).minutes()), length);
}

// The start and the end side by side, an arrow between them, the length to write below.
void HowLong::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                        int minutes) const {
    const auto mm = [&paper](double v) { return paper.mm(v); };
    const double writing = mm(10);
    const double gap = mm(6);
    // Two faces and the gap must fit the width, and one face the height left by the margin above
    // and the writing below.
    const double side = std::min((cell.width() - gap) / 2, cell.height() - writing - mm(4));
    // The pair is two sides and a gap wide, so it starts half of that left of the centre.
    const double left = cell.center().x() - side - gap / 2;
    const double top = cell.top() + mm(4);
    paper.paintFace(p, QRectF(left, top, side, side), time, true, false);
    paper.paintFace(p, QRectF(left + side + gap, top, side, side),
                    TimeOfDay(time).plus(minutes).minutes(), true, false);
    p.setPen(Qt::black);
    p.setFont(paper.font(12, true));
    p.drawText(QRectF(left + side, top, gap, side), Qt::AlignCenter, QStringLiteral("→"));
    p.setFont(paper.font(10));
    // The level comes from the paper, as the cell is not told it.
    const QString question = countsHours(paper.level())
                                 ? QCoreApplication::translate("teaching", "how many hours?")
                                 : QCoreApplication::translate("teaching", "how many minutes?");
    const QRectF line(cell.left(), top + side + mm(2), cell.width(), mm(7));
    p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine,
               Paper::withRoom(question + QStringLiteral(" ____"), 8));
}

} // namespace teaching
