// The menu of a report button in the teacher's view: the reports for parents of the children it
// is given, one page each, saved as one PDF file or printed, on the paper of the user's country
// and in the program's language.
#pragma once

#include "teacher/parentreport.h"

#include <QMenu>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QPushButton;

namespace teacher {

class ReportMenu : public QMenu {
    Q_OBJECT
  public:
    // `children` gives the ids whose reports are made, asked each time, in the class's order.
    ReportMenu(QWidget* parent, const QString& name,
               std::function<std::vector<QString>()> children);
    // The menu the button opens, named after it ("cmdReport" opens "mnuReport").
    static ReportMenu* onButton(QPushButton* button,
                                std::function<std::vector<QString>()> children);

    // Where the PDF goes, given the name offered; a file dialog unless a test answers. Empty:
    // not saved.
    std::function<QString(QWidget* parent, const QString& offered)> choosePath;
    // Sets the printer up; the print dialog unless a test answers. False: not printed.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;

    QAction *actSavePdf, *actPrint;

    void savePdf();
    void print();

  signals:
    // What was done, or what went wrong, for the view's status line.
    void said(const QString& text);

  private:
    // The reports asked for; none, with what went wrong said, when they cannot be read.
    std::optional<std::vector<ParentReport>> reports();

    std::function<std::vector<QString>()> children;
};

} // namespace teacher
