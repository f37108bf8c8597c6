/*
 * Asks for the 24-hour form of a time shown on a dial with its part of the day. The exercise's
 * time counts minutes through the whole day, and the choice of times, the marking and the printed
 * face are passed on to the helpers shared by whole-day tasks. Practice words times in the spoken
 * language, while paper uses the language it is given.
 */
#include "teaching/totwentyfour.h"

#include "teaching/daypart.h"
#include "teaching/paper.h"
#include "teaching/wholeday.h"

#include <QCoreApplication>
#include <QPainter>

namespace teaching {

QString ToTwentyFour::name() const {
    return QCoreApplication::translate("teaching", "24-hour time");
}

std::vector<int> ToTwentyFour::itemsOf(Level level) const {
    return dayTimesOf(level);
}

QString ToTwentyFour::question(const Exercise& e, bool) const {
    // The part of the day is what tells the two readings of one dial apart, such as 3:00 and
    // 15:00.
    return QCoreApplication::translate("teaching",
                                       "It is %1. What time is it on the 24-hour clock?")
        .arg(dayPartText(dayPartOf(e.time, spokenLanguage())));
}

QString ToTwentyFour::placeholder() const {
    return QStringLiteral("??:??");
}

Diagnosis ToTwentyFour::check(const Exercise& e, const Given& given) const {
    return checkTwentyFour(e.time, given.hour, given.minute);
}

QString ToTwentyFour::rightAnswer(const Exercise& e) const {
    const QString language = spokenLanguage();
    return QCoreApplication::translate("teaching", "%1 is %2 on the 24-hour clock.")
        .arg(twelveHourText(language, e.time), twentyFourText(language, e.time));
}

QString ToTwentyFour::instruction(Level) const {
    return QCoreApplication::translate("teaching", "Write the 24-hour time under each clock.");
}

QString ToTwentyFour::keyText(int time, int, Level, const QString& language) const {
    return QStringLiteral("%1 = %2").arg(twelveHourText(language, time),
                                         twentyFourText(language, time));
}

// The face, its picture and the part of the day in words, a line to write the time on.
void ToTwentyFour::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                             int) const {
    // The result is the writing line's height on the page, not an offset within the cell. The line
    // lies 8 mm below the face, so the words, from 7 to 2 mm above it, fit between the two.
    const double line = paintFaceAndDay(p, paper, cell, time);
    p.setPen(Qt::black);
    p.setFont(paper.font(9));
    p.drawText(QRectF(cell.left(), line - paper.mm(7), cell.width(), paper.mm(5)),
               Qt::AlignCenter | Qt::TextSingleLine,
               dayPartText(dayPartOf(time, paper.language())));
}

} // namespace teaching
