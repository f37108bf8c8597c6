/*
 * Keeps a fixed table of questions about units of time and turns it into exercises: a level picks
 * row numbers, the question and answer are looked up by that number, and a typed number is marked
 * with the kind of mistake it shows. An exercise carries the row number in its time field, so here
 * that field is not a time of day. Lookups by number go through factOf, which bounds it, and the
 * same table serves the screen, the printed cell and the key.
 */
#include "teaching/timefacts.h"

#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace teaching {
namespace {

// Chooses the counted noun in amountOf; Hours also opens the half-day test in check.
enum class FactUnit { Minutes, Hours, Days, Seconds };

struct Fact {
    // Source text, translated only when shown, in the same "teaching" context the table marks it
    // with.
    const char* question;
    int answer;
    FactUnit unit;
    // The number a child gives who counts time in hundreds, or 0.
    int inHundreds;
    Level from; // the first level that asks it
};

// A row's index is the fact's number in itemsOf and in the exercises, so moving a row changes what
// that number asks.
constexpr Fact kFacts[] = {
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in an hour?"), 60, FactUnit::Minutes,
     100, Level::OClock},
    {QT_TRANSLATE_NOOP("teaching", "How many hours are there in a day?"), 24, FactUnit::Hours, 0,
     Level::OClock},
    {QT_TRANSLATE_NOOP("teaching", "How many days are there in a week?"), 7, FactUnit::Days, 0,
     Level::OClock},
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in half an hour?"), 30,
     FactUnit::Minutes, 50, Level::HalfPast},
    {QT_TRANSLATE_NOOP("teaching", "How many hours are there from midnight to noon?"), 12,
     FactUnit::Hours, 0, Level::HalfPast},
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in a quarter of an hour?"), 15,
     FactUnit::Minutes, 25, Level::Quarters},
    {QT_TRANSLATE_NOOP("teaching", "How many seconds are there in a minute?"), 60,
     FactUnit::Seconds, 100, Level::Quarters},
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in three quarters of an hour?"), 45,
     FactUnit::Minutes, 75, Level::FiveMinutes},
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in two hours?"), 120,
     FactUnit::Minutes, 200, Level::FiveMinutes},
    {QT_TRANSLATE_NOOP("teaching", "How many minutes are there in an hour and a half?"), 90,
     FactUnit::Minutes, 150, Level::AnyMinute},
    {QT_TRANSLATE_NOOP("teaching", "How many hours are there in two days?"), 48, FactUnit::Hours, 0,
     Level::AnyMinute},
    {QT_TRANSLATE_NOOP("teaching", "How many seconds are there in half a minute?"), 30,
     FactUnit::Seconds, 50, Level::AnyMinute},
};
constexpr int kFactCount = int(std::size(kFacts));

// A number outside the table gives the nearest row instead of reading past it: -3 gives row 0, 99
// gives row 11.
const Fact& factOf(int fact) {
    return kFacts[std::clamp(fact, 0, kFactCount - 1)];
}

// "60 minutes", "24 hours", "7 days", "60 seconds".
QString amountOf(const Fact& f) {
    const int n = f.answer;
    // Each unit has its own %n text so that a translation can supply the plural forms its language
    // needs.
    switch (f.unit) {
    case FactUnit::Minutes:
        return QCoreApplication::translate("teaching", "%n minute(s)", nullptr, n);
    case FactUnit::Hours:
        return QCoreApplication::translate("teaching", "%n hour(s)", nullptr, n);
    case FactUnit::Days:
        return QCoreApplication::translate("teaching", "%n day(s)", nullptr, n);
    case FactUnit::Seconds:
        return QCoreApplication::translate("teaching", "%n second(s)", nullptr, n);
    }
    return QString::number(n);
}

} // namespace

QString TimeFacts::name() const {
    return QCoreApplication::translate("teaching", "Time facts");
}

int TimeFacts::answerOf(int fact) {
    return factOf(fact).answer;
}

// Relies on Level's values rising with difficulty: OClock gives rows 0 to 2, HalfPast 0 to 4, and
// so on up to all twelve.
std::vector<int> TimeFacts::itemsOf(Level level) const {
    std::vector<int> out;
    for (int k = 0; k < kFactCount; ++k)
        if (kFacts[k].from <= level) out.push_back(k);
    return out;
}

QString TimeFacts::question(const Exercise& e, bool) const {
    return QCoreApplication::translate("teaching", factOf(e.time).question);
}

QString TimeFacts::placeholder() const {
    return QStringLiteral("?");
}

// The dial at twelve: the facts are about the clock, but the question is in words.
DialSetUp TimeFacts::dialFor(const Exercise&) const {
    // The fact's number must not reach handsOf, which would set the hands as if it were a time.
    return DialSetUp{.hands = handsOf(0)};
}

// The tests run from the most telling mistake to the least, and the first match wins.
Diagnosis TimeFacts::check(const Exercise& e, const Given& given) const {
    const Fact& f = factOf(e.time);
    const int n = given.minutes;
    if (n == f.answer) return {};
    // The sign tells which side of the answer the child is on: 100 for 60 gives 1, 50 for 60 gives
    // -1.
    const int over = n > f.answer ? 1 : -1;
    if (f.inHundreds != 0 && n == f.inHundreds) return {Mistake::HundredNotSixty, over};
    // Half of 24 is 12 and half of 48 is 24. Both are also answers in the table, so this has to
    // come before the OtherFact test or it would never be reached.
    if (f.unit == FactUnit::Hours && f.answer % 24 == 0 && n == f.answer / 2)
        return {Mistake::HalfDayNotDay, over};
    // The right answer has already returned, so a match here belongs to a different question: 7
    // for the hours in a day is the days in a week.
    if (std::any_of(std::begin(kFacts), std::end(kFacts),
                    [n](const Fact& other) { return other.answer == n; }))
        return {Mistake::OtherFact, over};
    return {Mistake::Wrong, over};
}

QString TimeFacts::rightAnswer(const Exercise& e) const {
    return QCoreApplication::translate("teaching", "The answer is %1.")
        .arg(amountOf(factOf(e.time)));
}

QString TimeFacts::askedText(int fact) const {
    return QCoreApplication::translate("teaching", factOf(fact).question);
}

QString TimeFacts::instruction(Level) const {
    return QCoreApplication::translate("teaching", "Write the answer to each question.");
}

QString TimeFacts::keyText(int fact, int, Level, const QString&) const {
    return amountOf(factOf(fact));
}

// The question, and a line for the number.
void TimeFacts::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int fact,
                          int) const {
    p.setPen(Qt::black);
    p.setFont(paper.font(12));
    // The text starts 8 mm in and stops 2 mm short of the right edge; the lowest 12 mm stay free
    // for the writing line.
    const QRectF text(cell.left() + paper.mm(8), cell.top(), cell.width() - paper.mm(10),
                      cell.height() - paper.mm(12));
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate("teaching", factOf(fact).question));
    paper.writingLine(p, cell, cell.bottom() - paper.mm(6),
                      std::min(cell.width() * 0.5, paper.mm(30)));
}

} // namespace teaching
