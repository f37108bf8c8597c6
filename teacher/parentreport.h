// One child's report for parents as data: who the child is, what the assessment found, how they
// answered over the last weeks, and the day it was made. Read from the class record; ReportPage
// paints it.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/assessment.h"

#include <QDate>
#include <QString>
#include <vector>

namespace teacher {

// The weeks the report's chart shows, the current one last.
inline constexpr int kReportWeeks = 8;

// A week from its Monday: the questions the child answered (each counted at its first try, not
// again at a second), and how many of them were right at the first try.
struct WeekTally {
    QDate monday;
    int asked = 0;
    int rightFirst = 0;
};
// The kReportWeeks weeks up to the one holding `today`, by the local calendar, oldest first; a
// week without answers is there with zeros.
std::vector<WeekTally> firstTriesByWeek(const std::vector<platform::AnswerEntry>& answers,
                                        QDate today);

struct ParentReport {
    QString name;
    int picture = 0;
    Assessment assessment;
    std::vector<WeekTally> weeks;
    QDate made;
};

// The child's report, from their answers in the store; the status says why they could not be
// read (the report is then not to be given).
platform::StoreStatus reportOf(platform::ResultsStore& store, const platform::ChildEntry& child,
                               QDate today, ParentReport& out);

} // namespace teacher
