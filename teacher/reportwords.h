// The words of the report for parents, in the program's language, as a primary teacher writes to
// a child's parents: kinds and levels by the names the program gives them everywhere else.
#pragma once

#include "teacher/assessment.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace teacher {

class ReportWords {
    Q_DECLARE_TR_FUNCTIONS(teacher::ReportWords)
  public:
    static QString subtitle();
    static QString secureHeading();
    // "Set the clock: O'clock, Half past", a line for each kind the child is secure at; one line
    // saying there is none yet when there is none.
    static QStringList secureLines(const std::vector<Step>& secure, const QString& language);
    static QString secureRule();
    static QString practiseHeading();
    // "Set the clock, Quarter hours".
    static QString stepName(Step step);
    // "Most of all: Quarter to." for the time types a child is not yet secure at.
    static QString weakTypes(const std::vector<TimeType>& types, const QString& language);
    // What to do at home and what to look at, with the child's name.
    static QString advice(Step step, const QString& child);
    static QString allSecure(const QString& child);
    static QString chartHeading(int weeks);
    static QString rightFirst();
    static QString notRightFirst();
    static QString noAnswers();
    // The Monday under a week's bar, and the day the report was made, in the language's way.
    static QString weekLabel(QDate monday, const QString& language);
    static QString madeOn(QDate day, const QString& language);

  private:
    static QString doing(int kind, const QString& child);
    static QString looking(Step step);
};

} // namespace teacher
