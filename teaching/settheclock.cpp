#include "teaching/settheclock.h"

#include "clock/timewords.h"
#include "platform/translations.h"
#include "teaching/feedback.h"
#include "teaching/lesson.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace teaching {

QString SetTheClock::name() const {
    return QCoreApplication::translate("teaching", "Set the clock");
}

QString SetTheClock::paperName() const {
    return QCoreApplication::translate("teaching", "Draw the hands");
}

QString SetTheClock::question(const Exercise& e, bool timeInWords) const {
    const QString language = platform::programLanguage();
    const QString said = words::timeInWords(language, TimeOfDay(e.time));
    // Where the words name the next hour, they are what the child must learn to set: the
    // question offers them on its second line.
    if (!timeInWords && Lesson::namedByNextHour(language, e.time))
        return Feedback::setTheClock(e.time) + QLatin1Char('\n') + said;
    if (!timeInWords) return Feedback::setTheClock(e.time);
    // The words on one line, as the digits are.
    return Feedback::setTheClock(e.time, QString(said).replace(' ', QChar(0xa0)));
}

// The time itself, in words: the digits read out would say less.
QString SetTheClock::spoken(const Exercise& e, const QString&) const {
    return words::timeInWords(platform::programLanguage(), TimeOfDay(e.time));
}

// From twelve o'clock, or from six when the answer lies near twelve.
DialSetUp SetTheClock::dialFor(const Exercise& e) const {
    return DialSetUp{.hands = handsOf(std::fabs(std::remainder(e.time, 720.0)) <= 30 ? 360 : 0)};
}

QString SetTheClock::rightAnswer(const Exercise& e) const {
    return Feedback::lookAtTheLightHands(e.answer());
}

QString SetTheClock::instruction(Level) const {
    return QCoreApplication::translate("teaching", "Draw the hands to show the time.");
}

// The time over an empty face.
void SetTheClock::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                            int) const {
    const auto mm = [&paper](double v) { return paper.mm(v); };
    const double prompt = mm(10);
    p.setFont(paper.font(paper.inWords() ? 10 : 13, true));
    p.setPen(Qt::black);
    // A line may break between the words, never inside "vingt-cinq".
    const QString shown = paper.inWords()
                              ? words::timeInWords(paper.language(), TimeOfDay(time))
                                    .replace(QLatin1Char('-'), QStringLiteral("\u2060-\u2060"))
                              : paper.written(time);
    p.drawText(QRectF(cell.left() + mm(6), cell.top(), cell.width() - mm(12), prompt),
               Qt::AlignCenter | Qt::TextWordWrap, shown);
    const double side = std::min(cell.width() - mm(8), cell.height() - prompt - mm(2));
    const QRectF box(cell.center().x() - side / 2, cell.top() + prompt + mm(1), side, side);
    paper.paintFace(p, box, time, false, paper.hourHelp());
}

} // namespace teaching
