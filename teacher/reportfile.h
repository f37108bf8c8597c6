// Children's reports for parents onto paper, one page each: a PDF document, a PDF file, or a
// printer. Each reads the dial's numerals and throws platform::Failure naming the file when it
// cannot.
#pragma once

#include "teacher/parentreport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPageSize>
#include <QString>
#include <vector>

class QPrinter;

namespace teacher {

class ReportFile {
    Q_DECLARE_TR_FUNCTIONS(teacher::ReportFile)
  public:
    // Every report as one PDF document; empty if it could not be made. language: "en", "de" or
    // "fr".
    static QByteArray pdfOf(const std::vector<ParentReport>& reports, const QString& language,
                            const QPageSize& size);
    // The document written to the file at path, replaced whole (nothing is left at the path when
    // the writing fails). Empty when written; otherwise what went wrong, naming the file.
    static QString writePdf(const std::vector<ParentReport>& reports, const QString& language,
                            const QString& path, const QPageSize& size);
    // Every report onto the printer as it is set up; false when the printer could not start.
    static bool print(const std::vector<ParentReport>& reports, const QString& language,
                      QPrinter& printer);
    // The document's title: the child's, or the class's for several.
    static QString titleOf(const std::vector<ParentReport>& reports);
};

} // namespace teacher
