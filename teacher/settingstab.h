// The teacher's view, the Settings tab: Practice's lock, a new teacher code, the school's server,
// this computer's class, and the export of the class's answers.
#pragma once

#include "teacher/teacherview.h"

#include <QCoreApplication>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace teacher {

class ServerBox;

class SettingsTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    SettingsTab(const TeacherView& view, QWidget* parent);

    QCheckBox* chkLock;
    QComboBox *cboLockKind, *cboLockLevel;
    // Each child's level: moves on by itself, or asks the teacher first (a class setting).
    QRadioButton *optMovesAlone, *optMovesAsk;
    QLineEdit *txtNewCode, *txtNewCodeAgain;
    QPushButton* cmdChangeCode;
    ServerBox* server;
    // This computer's class: the one shown, those known to choose from, and the name to give it.
    QLabel* lblClassName;
    QComboBox* cboClass;
    QPushButton *cmdUseClass, *cmdNameClass;
    QComboBox* cboSeparator; // the export's: comma, or semicolon with decimal commas
    QPushButton* cmdExport;

    // The class record's lock as it is now: at opening, and whenever a fetch brings another.
    void fillLock();
    void fillClass();
    void followClasses();

  private:
    QWidget* makeLockBox();
    QWidget* makeMovesBox();
    void movesChanged();
    QWidget* makeCodeBox();
    QWidget* makeClassBox();
    QHBoxLayout* makeExportRow();
    void lockChanged();
    void changeCode();
    void fillClassList(const QString& typed);
    void useClass();
    void nameClass();
    void classChanged(const QString& said);
    void exportClass();

    const TeacherView& view;
};

} // namespace teacher
