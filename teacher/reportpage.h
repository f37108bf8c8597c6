// Paints a child's report for parents as one page onto any painter (a PDF, a printer): the
// child's picture and name, what they are secure at, what to practise next with two example
// times on small faces painted by the dial every window shows, and their answers over the last
// weeks as a small chart. The paper is given in the painter's units and its size in millimetres;
// everything scales from there, and a page holds everything on A4 and Letter alike.
#pragma once

#include "teacher/parentreport.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QRectF>
#include <memory>

class Dial;
class QPainter;
class QWidget;

namespace teacher {

class ReportPage {
  public:
    // Reads the dial's numerals: throws platform::Failure naming the file. language: "en", "de"
    // or "fr", for the times and dates written out.
    explicit ReportPage(const QString& language);
    ~ReportPage();

    void paint(QPainter& painter, const QRectF& paper, const QPageSize& size,
               const ParentReport& report) const;

  private:
    struct Frame;
    double paintHeader(QPainter& p, const Frame& f, QRectF area, const ParentReport& r) const;
    double paintSecure(QPainter& p, const Frame& f, QRectF area, const ParentReport& r) const;
    double paintPractice(QPainter& p, const Frame& f, QRectF area, const ParentReport& r) const;
    void paintExamples(QPainter& p, const Frame& f, QRectF area, const Assessment& a) const;
    void paintChart(QPainter& p, const Frame& f, QRectF area, const ParentReport& r) const;

    QString language;
    std::unique_ptr<QWidget> host; // the dial's canvas needs a parent; it is never shown
    std::unique_ptr<Dial> dial;
};

} // namespace teacher
