/*
 * Builds the wording of the report from steps, time types and dates. Fixed sentences go through
 * tr() and so follow the translation installed in the program, while lists and dates follow the
 * language passed in; the page reads as one language only if the two agree, as they do when
 * ReportMenu passes the program's language. Advice is put together from one part chosen by kind
 * and one chosen mainly by level.
 */
#include "teacher/reportwords.h"

#include "teacher/progress.h"
#include "teaching/timetypes.h"

#include <QLocale>

namespace teacher {

QString ReportWords::subtitle() {
    return tr("Learning to tell the time: a report for parents");
}

QString ReportWords::secureHeading() {
    return tr("Already secure");
}

// One line for each kind that has a secure level, in order of kind, with the levels in the order
// given. Steps (0, 0), (2, 1) and (0, 2) give a line for kind 0 with levels 0 and 2, none for kind
// 1, and one for kind 2 with level 1. Steps at kinds from kKinds on are left out.
QStringList ReportWords::secureLines(const std::vector<Step>& secure, const QString& language) {
    QStringList lines;
    for (int kind = 0; kind < kKinds; ++kind) {
        QStringList levels;
        for (const Step& s : secure)
            if (s.kind == kind) levels << Names::level(s.level);
        if (levels.isEmpty()) continue;
        //: An exercise, then the levels the child is secure at in it: "Set the clock: O'clock,
        //: Half past and Quarter hours".
        const QString name = Names::kind(kind);
        const QString list = QLocale(language).createSeparatedList(levels);
        // A name that is a question ("How long?") takes no colon after its question mark.
        lines << (name.endsWith(QLatin1Char('?')) ? name + QLatin1Char(' ') + list
                                                  : tr("%1: %2").arg(name, list));
    }
    // Keeps the section from standing empty under its heading.
    if (lines.isEmpty()) lines << tr("Not yet secure at any exercise.");
    return lines;
}

QString ReportWords::secureRule() {
    // tr() puts kRecent in place of %n and picks the plural form by it, then arg() fills in
    // kSecureRight. Both come from the constants of the secure rule, so the sentence changes with
    // them.
    return tr("Secure means: at least %1 of the last %n answer(s) of each kind of time (o'clock, "
              "half past...) at that exercise and level were right.",
              nullptr, kRecent)
        .arg(kSecureRight);
}

QString ReportWords::practiseHeading() {
    return tr("What to practise next");
}

// The names keep the order of `types`. An empty list would leave the sentence without an ending,
// so the page asks for it only when there are weak types.
QString ReportWords::weakTypes(const std::vector<TimeType>& types, const QString& language) {
    QStringList names;
    for (const TimeType type : types)
        names << teaching::timeTypeName(type);
    //: The kinds of time, named as on the teacher's view ("Quarter to"), that the child gets
    //: wrong at the level to practise next.
    return tr("Most of all: %1.").arg(QLocale(language).createSeparatedList(names));
}

QString ReportWords::stepName(Step step) {
    //: An exercise and its level: "Set the clock, Quarter hours".
    return tr("%1, %2").arg(Names::kind(step.kind), Names::level(step.level));
}

// What the parent does with the child, by kind. The texts point to the clocks "below", so they
// rely on the page painting the examples after the advice. A kind outside 0 to 2 gives an empty
// string.
QString ReportWords::doing(int kind, const QString& child) {
    switch (kind) {
    case 0:
        return tr("Say a time and ask %1 to set the hands of a clock to it: the two times below "
                  "are examples.")
            .arg(child);
    case 1:
        return tr("Point to a clock and ask %1 what time it shows: the two clocks below are "
                  "examples.")
            .arg(child);
    case 2:
        return tr("Ask %1 how much time passes from the first clock below to the second, and "
                  "then from one moment of your day to the next.")
            .arg(child);
    }
    return {};
}

QString ReportWords::looking(Step step) {
    // For kind 2 the child works out a length of time, so the hint is about counting on instead of
    // where the hands point. Each level from 0 to 4 returns here; the switch below serves the
    // other kinds.
    if (step.kind == 2) switch (step.level) {
        case 0:
            return tr("Count the whole hours, one at a time.");
        case 1:
            return tr("Count on in half hours: half an hour is 30 minutes.");
        case 2:
            return tr("Count on in quarter hours: a quarter of an hour is 15 minutes.");
        case 3:
            return tr("Count on in fives, from one number on the clock to the next.");
        case 4:
            return tr("Count on in fives, then the single minutes that are left.");
        }
    switch (step.level) {
    case 0:
        return tr("Full hours: the long hand points straight up to the 12, the short hand to the "
                  "hour.");
    case 1:
        return tr("Half past: the long hand points down to the 6, the short hand halfway between "
                  "two numbers.");
    case 2:
        return tr("Quarter past and quarter to: the long hand points to the 3 or to the 9. At "
                  "quarter to, the short hand is almost at the next number.");
    case 3:
        return tr("Times in steps of five minutes: count in fives from the 12 to the long hand.");
    case 4:
        return tr("Any minute: count in fives to the last number before the long hand, then the "
                  "small marks one by one.");
    }
    return {};
}

// Three parts in a fixed order, joined by spaces: what to do, what to look out for, and how much
// is enough. Each part is a whole sentence or more, so a translation need not fit them together.
QString ReportWords::advice(Step step, const QString& child) {
    return doing(step.kind, child) + QLatin1Char(' ') + looking(step) + QLatin1Char(' ') +
           tr("A few minutes a day with a real clock at home are enough.");
}

QString ReportWords::allSecure(const QString& child) {
    return tr("%1 is secure at everything Horavio practises. Keep reading clocks together in "
              "everyday life.")
        .arg(child);
}

QString ReportWords::chartHeading(int weeks) {
    // The count goes in as a number for %n, so that each translation can choose its own plural
    // form.
    return tr("Answers over the last %n week(s)", nullptr, weeks);
}

QString ReportWords::rightFirst() {
    return tr("Right at the first try");
}

QString ReportWords::notRightFirst() {
    return tr("Not right at the first try");
}

QString ReportWords::noAnswers() {
    return tr("No answers in these weeks.");
}

QString ReportWords::weekLabel(QDate monday, const QString& language) {
    //: How a week's Monday is written under its bar (a QDate format): "2 Nov".
    return QLocale(language).toString(monday, tr("d MMM"));
}

QString ReportWords::madeOn(QDate day, const QString& language) {
    return QLocale(language).toString(day, QLocale::LongFormat);
}

} // namespace teacher
