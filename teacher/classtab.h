// The teacher's view, the Class tab: the class as a grid of exercise x level, and where the class
// shown comes from, with a school's server.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/teacherview.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

class QLabel;
class QTableWidget;

namespace teacher {

class ClassTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    ClassTab(const TeacherView& view, QWidget* parent);

    QTableWidget* grdClass;
    // A cell's time types not yet secure, by name (a QStringList), beside its tooltip.
    static constexpr int kMissingRole = Qt::UserRole + 1;
    // True in the cell of the child's own level at its kind.
    static constexpr int kLevelRole = Qt::UserRole + 2;
    QLabel* lblClassFrom; // where the class shown comes from, with a school's server

    // A row per child on the list (not the removed), counted for the cells shown only.
    void fillGrid(const std::vector<platform::ChildEntry>& children);

  private:
    void markLevels(int row, const QString& child);
    // The columns of the kinds shown (teacher::kindsShown), five levels each, and their headings.
    void showKinds(const std::vector<int>& kinds);
    void headKinds();

    const TeacherView& view;
    std::vector<int> kindsOnGrid;
    std::vector<QString> listed; // the children on the grid, for their reports
};

} // namespace teacher
