/*
 * Sorts a child's first tries into calendar weeks and puts them together with the child's name,
 * picture and assessment; both the weeks and the assessment come from one reading of the store.
 */
#include "teacher/parentreport.h"

#include "teacher/childname.h"
#include "teacher/progress.h"

namespace teacher {

std::vector<WeekTally> firstTriesByWeek(const std::vector<platform::AnswerEntry>& answers,
                                        QDate today) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday adds 1 - 3 = -2 days.
    const QDate thisWeek = today.addDays(1 - today.dayOfWeek());
    const QDate first = thisWeek.addDays(-7 * (kReportWeeks - 1));
    std::vector<WeekTally> weeks(kReportWeeks);
    for (int i = 0; i < kReportWeeks; ++i)
        weeks[size_t(i)].monday = first.addDays(7 * i);
    for (const platform::AnswerEntry& a : answers) {
        // A second try is the same question again: the chart counts questions.
        if (a.tries > 1) continue;
        const qint64 days = first.daysTo(a.when.toLocalTime().date());
        // Must come before the division: -3 / 7 is 0 and would land in the oldest week.
        if (days < 0 || days >= 7 * kReportWeeks) continue;
        WeekTally& week = weeks[size_t(days / 7)];
        ++week.asked;
        week.rightFirst += a.mistake == kRight ? 1 : 0;
    }
    return weeks;
}

platform::StoreStatus reportOf(platform::ResultsStore& store, const platform::ChildEntry& child,
                               QDate today, ParentReport& out) {
    std::vector<platform::AnswerEntry> answers;
    const platform::StoreStatus status = store.answers(child.id, answers);
    // Filled even when reading failed, so the caller must look at the status.
    out = {boundedName(child.name), child.picture, assess(answers),
           firstTriesByWeek(answers, today), today};
    return status;
}

} // namespace teacher
