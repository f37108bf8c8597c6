// The teacher's view, behind the teacher's four-digit code: the class as a grid of how sure each
// child is at each exercise and level, one child's page (the mistakes they make most, right
// answers over time), the class list, Practice's lock, the school's server and the export.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/classlist.h"
#include "teacher/teacherview.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;
class QChartView;

namespace teacher {
class ChildTab;
class CodePage;
class ChildrenTab;
class ClassTab;
class CodeTries;
class SettingsTab;
} // namespace teacher

class frmTeacher : public QWidget {
    Q_OBJECT
  public:
    // `tries` outlives the view: closing and opening it again does not forget wrong codes.
    explicit frmTeacher(teacher::CodeTries& tries, QWidget* parent = nullptr);
    ~frmTeacher() override;
    // Asks for the code kept, or for a new one for a new class.
    void setUp();

    // Where the export goes; a file dialog unless a test answers. Empty: not exported.
    std::function<QString(QWidget* parent)> chooseExportPath;
    // The class list to import; a file dialog unless a test answers. Empty: none.
    std::function<QString(QWidget* parent)> chooseImportPath;

    // The code page.
    QStackedWidget* pages;
    QLabel *lblCode, *lblCodeTrouble;
    QLineEdit *txtCode, *txtCodeAgain;
    QPushButton* cmdOpen;
    // Behind it.
    QTabWidget* tabs;
    QTableWidget* grdClass;
    QLabel* lblClassFrom; // where the class shown comes from, with a school's server
    QComboBox* cboChild;
    QListWidget* lstMistakes;
    QChartView* chtRight;
    QLabel* lblChildSummary;
    QListWidget* lstChildren;
    QLineEdit* txtName;
    QComboBox* cboPicture;
    QPushButton *cmdAdd, *cmdRename, *cmdRemove, *cmdRestore, *cmdImport;
    // The preview of an import or of a pasted column of names, before anything is added.
    QGroupBox* grpImport;
    QLabel* lblImport;
    QListWidget* lstImport;
    QPushButton *cmdImportAdd, *cmdImportCancel;
    QCheckBox* chkLock;
    QComboBox *cboLockKind, *cboLockLevel;
    QLineEdit *txtNewCode, *txtNewCodeAgain;
    QPushButton* cmdChangeCode;
    QLineEdit *txtHost, *txtPort, *txtDatabase, *txtUser;
    QPushButton *cmdSaveServer, *cmdSync, *cmdExport;
    QComboBox* cboSeparator; // the export's: comma, or semicolon with decimal commas
    // This computer's class: the one shown, those known to choose from, and the name to give it.
    QLabel* lblClassName;
    QComboBox* cboClass;
    QPushButton *cmdUseClass, *cmdNameClass;
    QLabel *lblServer, *lblStatus;

    bool unlocked() const;
    // The class list as the store gave it, and which child each page shows.
    void refresh();
    // Once unlocked, brought up to date with what was recorded since (when it comes to the front).
    void catchUp();
    // Back to asking for the code, without taking the keyboard.
    void lock();
    // After wrong codes: how long the code box still waits, or that it takes a code again.
    void showWait();
    static constexpr int kWaitTickMilliseconds = 250;
    // While the code page waits for the school's server, or shows a question the class record
    // has moved on from (another machine's code fetched meanwhile): asked again.
    void recheckCode();
    void showChild(const QString& id);
    // While open: what the school's server says, and the class again when it brought news.
    void pollServer();
    static constexpr int kPollMilliseconds = 2000;

  signals:
    // "Worksheet for NAME..." on a child's page: the Worksheets window, aimed at the child.
    void worksheetWanted(const QString& child);

  private:
    void exposeControls();
    void opened(const QString& trouble);
    void say(const QString& text);
    static QString classFrom(const platform::ServerState& server);

    teacher::CodeTries& tries;
    teacher::TeacherView view; // what the tabs ask of the window
    teacher::CodePage* codePage;
    teacher::ClassTab* classTab;
    teacher::ChildTab* childTab;
    teacher::ChildrenTab* childrenTab;
    teacher::SettingsTab* settingsTab;
    std::vector<platform::ChildEntry> children;
    QTimer* poll;
    quint64 seenChanges = 0;
    std::optional<platform::ServerState> shownState; // as the labels show it
};
