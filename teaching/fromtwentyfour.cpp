/*
 * Asks the child to set a 24-hour time on a dial of twelve hours, on screen and on paper. The
 * question and the paper prompt give the 24-hour form; the right answer and the answer key set the
 * twelve-hour form beside it. Judging the hands is left to checkHands, and check replaces its
 * verdict for one slip in the subtraction.
 */
#include "teaching/fromtwentyfour.h"

#include "teaching/daypart.h"
#include "teaching/paper.h"
#include "teaching/wholeday.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace teaching {

QString FromTwentyFour::name() const {
    return QCoreApplication::translate("teaching", "Set the 24-hour time");
}

std::vector<int> FromTwentyFour::itemsOf(Level level) const {
    return dayTimesOf(level);
}

QString FromTwentyFour::question(const Exercise& e, bool) const {
    return QCoreApplication::translate("teaching", "Set the clock to %1.")
        .arg(twentyFourText(spokenLanguage(), e.time));
}

DialSetUp FromTwentyFour::dialFor(const Exercise& e) const {
    // The remainder is the distance to the nearest noon or midnight, before or after: 11:40 is 700
    // minutes, which gives -20. Hands starting at twelve would then almost show the answer, so
    // they start at six.
    const bool nearTwelve = std::fabs(std::remainder(e.time, 720.0)) <= 30;
    return DialSetUp{.hands = handsOf(nearTwelve ? 360 : 0)};
}

Diagnosis FromTwentyFour::check(const Exercise& e, const Given& given) const {
    const Diagnosis d = checkHands(e.answer(), given.hands);
    const int hour = e.time / 60;
    // Only hours from 13 on need a subtraction, and the long hand must be right before the short
    // hand can be blamed on it.
    if (d.mistake == Mistake::Right || hour <= 12 || !d.longRight) return d;
    const TimeOfDay read = TimeOfDay::fromHands(given.hands);
    // For 15:30 the right hour is 3, but 15 - 10 leaves 5, so hands at 5:30 show the slip. Both
    // sides are taken modulo 12 so that 22 - 10 matches a hand on the 12, which counts as 0.
    if (read.hour() % 12 == (hour - 10) % 12) return {Mistake::TenNotTwelve, 1, false, true};
    return d;
}

QString FromTwentyFour::rightAnswer(const Exercise& e) const {
    const QString language = spokenLanguage();
    return sentence(QCoreApplication::translate("teaching", "%1 is %2. Look at the light hands.")
                        .arg(twentyFourText(language, e.time), twelveHourText(language, e.time)));
}

QString FromTwentyFour::instruction(Level) const {
    return QCoreApplication::translate("teaching", "Draw the hands for each 24-hour time.");
}

QString FromTwentyFour::keyText(int time, int, Level, const QString& language) const {
    return QStringLiteral("%1 = %2").arg(twentyFourText(language, time),
                                         twelveHourText(language, time));
}

// The 24-hour time over an empty face.
void FromTwentyFour::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                               int) const {
    const double prompt = paper.mm(10);
    p.setFont(paper.font(13, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(cell.left(), cell.top(), cell.width(), prompt), Qt::AlignCenter,
               twentyFourText(paper.language(), time));
    // The largest square that fits below the prompt, whichever of width and height is the tighter.
    const double side = std::min(cell.width() - paper.mm(8), cell.height() - prompt - paper.mm(2));
    const QRectF box(cell.center().x() - side / 2, cell.top() + prompt + paper.mm(1), side, side);
    // The face knows half a day only, so 15:30 is folded to 3:30.
    paper.paintFace(p, box, time % (kDay / 2), false, false);
}

} // namespace teaching
