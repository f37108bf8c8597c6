/*
 * Sets short stories about a start, a length and an end, one of which is to be found, and marks
 * the answer, explains mistakes and prints them with a number line. An exercise stores only a
 * level and a draw; the problem is built again from those two wherever it is needed, so they must
 * stay together. Screen and paper share the same story and answer texts. Hints are worded from the
 * jumps of the problem's own number line.
 */
#include "teaching/wordproblem.h"

#include "platform/random.h"
#include "platform/translations.h"
#include "teaching/lengthdiagnosis.h"
#include "teaching/numberlinepainter.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace teaching {
namespace {

// The default of -1 means there is no count, so a text with %n needs its number passed in.
QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("teaching", text, nullptr, n);
}

// Each story told three ways: the end, the length or the start to find. %1 is the time the story
// gives (the start, or the end when the start is asked), %2 the end, %n the minutes.
constexpr const char* kTold[kStories][3] = {
    {QT_TRANSLATE_NOOP("teaching", "You leave home at %1. The walk to school takes %n minute(s). "
                                   "When do you get to school?"),
     QT_TRANSLATE_NOOP("teaching", "You leave home at %1 and get to school at %2. How many "
                                   "minutes is the walk?"),
     QT_TRANSLATE_NOOP("teaching", "School starts at %1. The walk takes %n minute(s). When must "
                                   "you leave?")},
    {QT_TRANSLATE_NOOP("teaching", "The bus leaves at %1. The ride to town takes %n minute(s). "
                                   "When does the bus get to town?"),
     QT_TRANSLATE_NOOP("teaching", "The bus leaves at %1 and gets to town at %2. How many "
                                   "minutes is the ride?"),
     QT_TRANSLATE_NOOP("teaching", "The bus gets to town at %1. The ride takes %n minute(s). "
                                   "When did the bus leave?")},
    {QT_TRANSLATE_NOOP("teaching", "Lunch starts at %1. It lasts %n minute(s). When does lunch "
                                   "end?"),
     QT_TRANSLATE_NOOP("teaching", "Lunch starts at %1 and ends at %2. How many minutes is "
                                   "lunch?"),
     QT_TRANSLATE_NOOP("teaching", "Lunch ends at %1. It lasts %n minute(s). When does lunch "
                                   "start?")},
    {QT_TRANSLATE_NOOP("teaching", "The film starts at %1. It lasts %n minute(s). When does it "
                                   "end?"),
     QT_TRANSLATE_NOOP("teaching", "The film starts at %1 and ends at %2. How many minutes is "
                                   "the film?"),
     QT_TRANSLATE_NOOP("teaching", "The film ends at %1. It lasts %n minute(s). When does it "
                                   "start?")},
    {QT_TRANSLATE_NOOP("teaching", "Football practice starts at %1. It lasts %n minute(s). When "
                                   "does it end?"),
     QT_TRANSLATE_NOOP("teaching", "Football practice starts at %1 and ends at %2. How many "
                                   "minutes is it?"),
     QT_TRANSLATE_NOOP("teaching", "Football practice ends at %1. It lasts %n minute(s). When "
                                   "does it start?")},
};

QString minutesText(int minutes) {
    return tr("%1 min").arg(minutes);
}

// For lessons on screen; printed texts take their language as a parameter instead.
QString at(int time) {
    return Paper::written(platform::programLanguage(), time);
}

// The jumps as the key writes them: "20 + 15 min".
QString jumpsText(const NumberLine& line) {
    QStringList parts;
    for (const Jump& j : line.jumps())
        parts << QString::number(j.minutes);
    return tr("%1 min").arg(parts.join(QStringLiteral(" + ")));
}

} // namespace

QString WordProblem::name() const {
    return tr("Word problems");
}

Problem WordProblem::problemOf(const Exercise& e) {
    // The namespace is needed: this static member hides the free function of the same name.
    return teaching::problemOf(e.level, e.draw);
}

void WordProblem::fill(Exercise& e, Level level, int, platform::Random& random) const {
    e.level = level;
    // Spreads a random fraction over the 32-bit range: 0.5 becomes 2147483648. The fraction must
    // be from 0 to below 1, or the result would not fit the type.
    e.draw = static_cast<std::uint32_t>(random.next() * 4294967296.0);
    // Level and draw have to be set by now, as the problem is built from them. The fields below
    // are copied from it so that they agree with the story.
    const Problem p = problemOf(e);
    e.time = p.start;
    e.minutes = p.minutes;
    e.askMinutes = !p.asksTime();
}

// The language passed in words only the times; the sentence itself comes from the program's
// installed translation.
QString WordProblem::story(const Problem& p, const QString& language) {
    // The rows follow the order of the story enum, and the columns that of Unknown: end, length,
    // start. A change to either enum must be made in the table too.
    const char* text = kTold[int(p.story)][int(p.unknown)];
    if (p.unknown == Unknown::Length)
        return tr(text).arg(Paper::written(language, p.start), Paper::written(language, p.end()));
    // For a start of 8:10 and 25 minutes, the story gives 8:10 when the end is asked and 8:35 when
    // the start is asked.
    const int given = p.unknown == Unknown::Start ? p.end() : p.start;
    return tr(text, p.minutes).arg(Paper::written(language, given));
}

QString WordProblem::answerText(const Problem& p, const QString& language) {
    return p.asksTime() ? Paper::written(language, p.answer()) : minutesText(p.minutes);
}

QString WordProblem::question(const Exercise& e, bool) const {
    return story(problemOf(e), platform::programLanguage());
}

// Decides which fields of the answer check reads: hour and minute for a time, minutes alone for a
// length.
Form WordProblem::formOf(const Exercise& e) const {
    return problemOf(e).asksTime() ? Form::Reading : Form::Count;
}

QString WordProblem::placeholder() const {
    return QStringLiteral("?:??");
}

Diagnosis WordProblem::check(const Exercise& e, const Given& given) const {
    const Problem p = problemOf(e);
    if (!p.asksTime()) return checkProblem(p, given.minutes);
    // Turned away before the sum below, where minute 75 would otherwise run into the next hour.
    // Hours above 12 are let through and fold onto the dial: 15:20 counts as 200 minutes, like
    // 3:20.
    if (given.hour < 0 || given.minute < 0 || given.minute > 59) return {Mistake::Wrong, 0};
    // A time read on a 12-hour clock: the hour 12 is 0.
    return checkProblem(p, TimeOfDay(given.hour % 12 * 60 + given.minute).minutes());
}

QString WordProblem::lesson(const Exercise& e, const Diagnosis& d) const {
    return lessonFor(problemOf(e), d);
}

QString WordProblem::rightAnswer(const Exercise& e) const {
    const Problem p = problemOf(e);
    return tr("The answer is %1.").arg(answerText(p, platform::programLanguage()));
}

QString WordProblem::instruction(Level) const {
    return tr("Read the story. Write the jumps on the number line, then the answer.");
}

// keyOf reads only the item's draw, so the time and minutes given here do not change the text.
QString WordProblem::keyText(int time, int minutes, Level level, const QString& language) const {
    return keyOf(PaperItem{time, minutes, 0}, level, language);
}

// The level must be the one the sheet was painted with, since paintItem takes its own from the
// paper; otherwise the key would answer a different problem.
QString WordProblem::keyOf(const PaperItem& item, Level level, const QString& language) const {
    return keyFor(teaching::problemOf(level, item.draw), language);
}

// The jumps follow the answer in brackets: a length of 35 minutes in jumps of 20 and 15 reads "35
// min (20 + 15 min)".
QString WordProblem::keyFor(const Problem& p, const QString& language) {
    return tr("%1 (%2)").arg(answerText(p, language), jumpsText(p.line()));
}

void WordProblem::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                            int minutes) const {
    paintItem(p, paper, cell, PaperItem{time, minutes, 0});
}

// The story at the top, the line with room above its jumps, the answer to write below.
void WordProblem::paintItem(QPainter& p, const Paper& paper, const QRectF& cell,
                            const PaperItem& item) const {
    const Problem problem = teaching::problemOf(paper.level(), item.draw);
    const double indent = paper.mm(7); // past the item's number
    p.setPen(Qt::black);
    p.setFont(paper.font(10));
    // The story takes the lines it needs, up to half the cell; the line has the rest.
    const QRectF room(cell.left() + indent, cell.top(), cell.width() - indent, cell.height() / 2);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString told = story(problem, paper.language());
    // The measured height can exceed the room for a long story, so it is cut to half the cell;
    // without that the number line could be squeezed out.
    const QRectF text = p.boundingRect(room, flags, told).intersected(room);
    p.drawText(room, flags, told);
    const double answerHeight = paper.mm(7);
    // Leaves 1 mm below the story and 1 mm above the answer. In a cell 80 mm high with 20 mm of
    // story, the box runs from 21 to 72 mm and the answer starts at 73.
    const QRectF lineBox(cell.left() + indent, text.bottom() + paper.mm(1),
                         cell.width() - indent - paper.mm(2),
                         cell.bottom() - text.bottom() - answerHeight - paper.mm(2));
    NumberLinePainter(paper).paint(p, lineBox, problem);
    const QString answer = problem.asksTime() ? tr("Answer: ____") : tr("Answer: ____ minutes");
    // Set again because the number line was painted with the same painter and may have left
    // another font.
    p.setFont(paper.font(10));
    p.drawText(QRectF(cell.left() + indent, cell.bottom() - answerHeight, cell.width() - indent,
                      answerHeight),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Paper::withRoom(answer, 10));
}

// Picks the hint by the kind of mistake, and fills it from the correct jumps, not from what the
// child typed. The mistakes without a case of their own get a general hint at the end.
QString WordProblem::lessonFor(const Problem& p, const Diagnosis& d) {
    const NumberLine line = p.line();
    const std::vector<Jump> jumps = line.jumps();
    // A jump's ends in the order it is counted: back from the later when counting back.
    const auto from = [&](const Jump& j) { return at(line.countedBack() ? j.to : j.from); };
    // When counting back, a jump between 9:00 and 9:15 is told as from 9:15 to 9:00.
    const auto to = [&](const Jump& j) { return at(line.countedBack() ? j.from : j.to); };
    // Here and in the next line the number line must have at least one jump, as neither end of an
    // empty list can be read.
    const QString last = to(jumps.back());
    const Jump& first = jumps.front();
    switch (d.mistake) {
    case Mistake::JumpToHour:
        return tr("Count the first jump again: from %1 to %2 is %n minute(s). Then jump on to %3.",
                  first.minutes)
            .arg(from(first), to(first), last);
    case Mistake::JumpOn: {
        // Keeps the diagnosed jump within the list: 5 with two jumps gives the second. The size is
        // made an int before the 1 is taken off, so that the bounds are signed like d.jump.
        const Jump& j = jumps[size_t(std::clamp(d.jump, 0, int(jumps.size()) - 1))];
        // A single jump has no earlier one to call right, so it gets its own wording.
        if (jumps.size() == 1)
            return tr("Count the jump again: from %1 to %2 is %n minute(s).", j.minutes)
                .arg(from(j), to(j));
        return tr("The jump to the o'clock is right. Count the next jump again: from %1 to %2 is "
                  "%n minute(s).",
                  j.minutes)
            .arg(from(j), to(j));
    }
    case Mistake::TimesAsNumbers:
        return tr("An hour has 60 minutes, not 100. Jump from %1 to %2 first, then on to %3.")
            .arg(from(first), to(first), last);
    case Mistake::AddedNotSubtracted:
        // The child knows the end here, so the hint starts from it and goes back the whole length,
        // without splitting it into jumps.
        return tr("You know when it ends, so count back: go back %n minute(s) from %1.", p.minutes)
            .arg(at(p.end()));
    case Mistake::SubtractedNotAdded:
        return tr("You know when it starts, so count on: go on %n minute(s) from %1.", p.minutes)
            .arg(at(p.start));
    default:
        break;
    }
    // With one jump there is no stop on the way, so the hint names only the two ends; otherwise it
    // also names where the first jump lands.
    if (jumps.size() == 1)
        return tr("Count along the number line from %1 to %2.").arg(from(first), last);
    return tr("Jump on the number line: from %1 to the o'clock, %2, then on to %3.")
        .arg(from(first), to(first), last);
}

} // namespace teaching
