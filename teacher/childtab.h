// The teacher's view, the Child tab: one child's page, the mistakes they make most, ranked and in
// the teacher's words, and a chart of their right answers per day or week.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/teacherview.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QHBoxLayout;

namespace teacher {

class ChildLevels;

class ChildTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    ChildTab(const TeacherView& view, QWidget* parent);

    QComboBox* cboChild;
    QListWidget* lstMistakes;
    QChartView* chtRight;
    QLabel* lblChildSummary;
    QPushButton* cmdSheetFor; // "Worksheet for NAME..."
    ChildLevels* levels;      // the child's own level and its moves

    void fillChildren(const std::vector<platform::ChildEntry>& children);
    void fillChild();

  private:
    // A worksheet aimed at the child shown: the button beside "Report...", named for them.
    void addSheetButton(QHBoxLayout* top);
    void nameSheetButton();

    const TeacherView& view;
};

} // namespace teacher
