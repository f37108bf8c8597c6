/*
 * Builds exercises in which two or three events are compared by how long they last, and supplies
 * their wording, checking, lessons and drawing. An exercise or paper item keeps a level and a draw
 * number, and comparisonOf turns these into spans and events again on each call. Question, check,
 * right answer, key and picture therefore agree only while the same level and number yield the
 * same sequence of draws. Places in spans and events match one to one, and the order lists hold
 * such places, not event numbers.
 */
#include "teaching/comparedurations.h"

#include "platform/random.h"
#include "teaching/itemdraw.h"
#include "teaching/paper.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace teaching {
namespace {

QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("teaching", text, nullptr, n);
}

// The entries are only marked for translation here and are translated in eventName, on each call,
// so the static table does not fix the language. A place in this table is the event number kept in
// Comparison::events.
constexpr const char* kEventNames[kEvents] = {
    QT_TRANSLATE_NOOP("teaching", "Film"),     QT_TRANSLATE_NOOP("teaching", "Football practice"),
    QT_TRANSLATE_NOOP("teaching", "Bus ride"), QT_TRANSLATE_NOOP("teaching", "Swimming"),
    QT_TRANSLATE_NOOP("teaching", "Homework"), QT_TRANSLATE_NOOP("teaching", "Piano lesson"),
};

struct Rules {
    int count;             // events compared
    int timeStep;          // their starts: o'clock, half past, quarters, fives, any minute
    int shortest, longest; // their lengths
    int lengthStep, apart; // lengths in steps, and at least this far apart
};

// Up to FiveMinutes, apart equals lengthStep, so it merely rules out equal lengths. AnyMinute
// leaves the switch for the last return, where lengths go by single minutes but must differ by 3:
// beside 20, a 22 is refused and a 23 accepted.
Rules comparedRulesOf(Level level) {
    switch (level) {
    case Level::OClock:
        return {2, 60, 60, 180, 60, 60};
    case Level::HalfPast:
        return {2, 30, 30, 150, 30, 30};
    case Level::Quarters:
        return {2, 15, 15, 90, 15, 15};
    case Level::FiveMinutes:
        return {3, 5, 10, 60, 5, 5};
    case Level::AnyMinute:
        break;
    }
    return {3, 1, 5, 60, 1, 3};
}

// A start between one and five in the afternoon, on a time of the step.
int startIn(ItemDraw& draw, int step) {
    return draw.stepped(60, 300, step);
}

} // namespace

// Sorts places rather than spans, so that the result can index both spans and events: lengths 45,
// 20, 30 give {1, 2, 0}. Equal lengths would keep their places.
std::vector<int> Comparison::shortestFirst() const {
    std::vector<int> order(spans.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return spans[size_t(a)].minutes < spans[size_t(b)].minutes;
    });
    return order;
}

Comparison comparisonOf(Level level, std::uint32_t number) {
    const Rules rules = comparedRulesOf(level);
    ItemDraw draw(number);
    Comparison c;
    std::vector<int> events(kEvents);
    std::iota(events.begin(), events.end(), 0);
    std::vector<int> lengths;
    // Ends only if the rules leave room for count lengths that are far enough apart. kEvents has
    // to be at least count, because an event is removed once taken so that none appears twice.
    while (int(c.spans.size()) < rules.count) {
        const int length = draw.stepped(rules.shortest, rules.longest, rules.lengthStep);
        // A refused length is dropped before an event or a start is drawn, which keeps lengths,
        // events and spans the same size.
        if (std::any_of(lengths.begin(), lengths.end(),
                        [&](int l) { return std::abs(l - length) < rules.apart; }))
            continue;
        lengths.push_back(length);
        const size_t e = size_t(draw.below(int(events.size())));
        c.events.push_back(events[e]);
        events.erase(events.begin() + long(e));
        c.spans.push_back({startIn(draw, rules.timeStep), length});
    }
    // Half the pairs end the shorter one later, so that a later end is not a sign of the longer.
    if (rules.count == 2 && level != Level::OClock && draw.below(2) == 1) {
        const int shorter = c.spans[0].minutes < c.spans[1].minutes ? 0 : 1;
        const Span& longer = c.spans[size_t(1 - shorter)];
        // The shorter now ends one or two steps after the longer. At Quarters, with the longer at
        // 120 for 60 minutes and the shorter lasting 30, a draw of 0 makes its start 120 + 60 - 30
        // + 15 = 165: it ends at 195, the longer at 180. A start moved this way may lie past
        // startIn's 300.
        c.spans[size_t(shorter)].start = longer.start + longer.minutes -
                                         c.spans[size_t(shorter)].minutes +
                                         rules.timeStep * (1 + draw.below(2));
    }
    return c;
}

QString CompareDurations::name() const {
    return tr("Which takes longer?");
}

Comparison CompareDurations::comparisonOf(const Exercise& e) {
    return teaching::comparisonOf(e.level, e.draw);
}

QString CompareDurations::eventName(int event) {
    return tr(kEventNames[std::clamp(event, 0, kEvents - 1)]);
}

QString CompareDurations::lengths(const Comparison& c, const std::vector<int>& order) {
    QStringList parts;
    for (int i : order)
        parts
            << tr("%1 %2 min").arg(eventName(c.events[size_t(i)])).arg(c.spans[size_t(i)].minutes);
    return parts.join(QStringLiteral(", "));
}

void CompareDurations::fill(Exercise& e, Level level, int, platform::Random& random) const {
    e.level = level;
    // Spreads a fraction from 0 up to, but not including, 1 over the 32-bit numbers: 0.5 becomes
    // 2147483648, while a 1 would not fit the type. Level and draw must both be set before
    // comparisonOf reads them.
    e.draw = static_cast<std::uint32_t>(random.next() * 4294967296.0);
    const Comparison c = comparisonOf(e);
    e.time = c.spans.front().start;
    e.minutes = c.spans.front().minutes;
    e.offersChoices = !c.inOrder();
    // Choices are places in spans, with unused slots at 0: two events give 0, 1, 0, 0.
    for (int k = 0; k < 4; ++k)
        e.choices[size_t(k)] = k < int(c.spans.size()) ? k : 0;
}

QString CompareDurations::question(const Exercise& e, bool) const {
    return questionFor(comparisonOf(e));
}

QString CompareDurations::questionFor(const Comparison& c) {
    if (!c.inOrder())
        return tr("Which takes longer: %1 or %2?")
            .arg(eventName(c.events[0]), eventName(c.events[1]));
    return tr("Put them in order, the shortest first: %1, %2, %3.")
        .arg(eventName(c.events[0]), eventName(c.events[1]), eventName(c.events[2]));
}

QString CompareDurations::choiceText(const Exercise& e, int choice) const {
    return eventName(comparisonOf(e).events[size_t(std::clamp(choice, 0, 1))]);
}

int CompareDurations::choiceCount(const Exercise& e) const {
    return int(comparisonOf(e).spans.size());
}

QString CompareDurations::placeholder() const {
    return QStringLiteral("123");
}

Diagnosis CompareDurations::check(const Exercise& e, const Given& given) const {
    const Comparison c = comparisonOf(e);
    // For a pair the answer is the place of the picked event. For three it is a number whose
    // digits count the events from 1, so 213 becomes {1, 0, 2}.
    if (!c.inOrder()) return checkLongest(c.spans, given.minutes);
    std::vector<int> order;
    for (const QChar d : QString::number(given.minutes))
        order.push_back(d.digitValue() - 1);
    return checkOrder(c.spans, order);
}

QString CompareDurations::lesson(const Exercise& e, const Diagnosis& d) const {
    return lessonFor(comparisonOf(e), d);
}

QString CompareDurations::lessonFor(const Comparison& c, const Diagnosis& d) {
    // Listed in the drawn order, the same as the rows of paintItem, not sorted by length.
    std::vector<int> all(c.spans.size());
    std::iota(all.begin(), all.end(), 0);
    const QString each =
        tr("Count the minutes of each from its start to its end: %1.").arg(lengths(c, all));
    if (d.mistake == Mistake::EndsLater)
        return tr("Ending later does not mean taking longer.") + QLatin1Char(' ') + each;
    if (d.mistake == Mistake::OrderReversed)
        return tr("The shortest comes first and the longest last.") + QLatin1Char(' ') + each;
    return each;
}

QString CompareDurations::rightAnswer(const Exercise& e) const {
    return rightAnswerFor(comparisonOf(e));
}

QString CompareDurations::rightAnswerFor(const Comparison& c) {
    const std::vector<int> order = c.shortestFirst();
    if (!c.inOrder()) {
        const int longer = order.back();
        return tr("%1 takes longer: %n minute(s).", c.spans[size_t(longer)].minutes)
            .arg(eventName(c.events[size_t(longer)]));
    }
    return tr("The shortest first: %1.").arg(lengths(c, order));
}

QString CompareDurations::instruction(Level level) const {
    if (comparedRulesOf(level).count == 2) return tr("Which takes longer? Ring its name.");
    return tr("Number them 1, 2 and 3, from the shortest to the longest.");
}

QString CompareDurations::keyText(int time, int minutes, Level level,
                                  const QString& language) const {
    return keyOf(PaperItem{time, minutes, 0}, level, language);
}

// Only the item's draw is used, not its time or minutes, so the key fits the rows of paintItem
// when level equals the paper's level.
QString CompareDurations::keyOf(const PaperItem& item, Level level, const QString&) const {
    return keyFor(teaching::comparisonOf(level, item.draw));
}

QString CompareDurations::keyFor(const Comparison& c) {
    const std::vector<int> order = c.shortestFirst();
    if (c.inOrder()) return lengths(c, order);
    // The longer, then the other.
    const size_t longer = size_t(order.back()), other = size_t(order.front());
    return tr("%1 (%2 min; %3 %4 min)")
        .arg(eventName(c.events[longer]))
        .arg(c.spans[longer].minutes)
        .arg(eventName(c.events[other]))
        .arg(c.spans[other].minutes);
}

void CompareDurations::paintCell(QPainter& p, const Paper& paper, const QRectF& cell, int time,
                                 int minutes) const {
    paintItem(p, paper, cell, PaperItem{time, minutes, 0});
}

// A row for each event: a box for its number when they are put in order, its name, then its
// start and its end face.
void CompareDurations::paintItem(QPainter& p, const Paper& paper, const QRectF& cell,
                                 const PaperItem& item) const {
    const Comparison c = teaching::comparisonOf(paper.level(), item.draw);
    const auto mm = [&paper](double v) { return paper.mm(v); };
    const double indent = mm(7);
    const double rowHeight = (cell.height() - mm(2)) / double(c.spans.size());
    const double gap = mm(6);
    const double nameWidth = (cell.width() - indent) * 0.36;
    // A face is as large as both the row and half of the remaining width allow. In a cell 90 mm
    // wide and 62 mm high with three events, a row is 20 mm, the name takes 29.88 mm and side is
    // min(18, 23.56) = 18 mm.
    const double side = std::min(rowHeight - mm(2), (cell.width() - indent - nameWidth - gap) / 2);
    for (size_t i = 0; i < c.spans.size(); ++i) {
        const double top = cell.top() + mm(1) + double(i) * rowHeight;
        const QRectF name(cell.left() + indent, top, nameWidth, side);
        p.setPen(QPen(Qt::black, mm(0.3)));
        p.setBrush(Qt::NoBrush);
        QRectF label = name;
        if (c.inOrder()) {
            const QRectF box(name.left(), name.center().y() - mm(3), mm(6), mm(6));
            p.drawRect(box);
            // The label gives up 8 mm to the box and the space after it. The name rectangle itself
            // stays whole, since the faces are placed from its right edge.
            label.setLeft(box.right() + mm(2));
        }
        p.setFont(paper.font(10, true));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   eventName(c.events[i]));
        const double faces = name.right() + mm(1);
        paper.paintFace(p, QRectF(faces, top, side, side), c.spans[i].start, true, false);
        paper.paintFace(p, QRectF(faces + side + gap, top, side, side), c.spans[i].end(), true,
                        false);
        p.setPen(Qt::black);
        p.setFont(paper.font(12, true));
        p.drawText(QRectF(faces + side, top, gap, side), Qt::AlignCenter, QStringLiteral("→"));
    }
}

} // namespace teaching
