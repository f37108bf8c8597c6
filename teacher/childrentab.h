// The teacher's view, the Children tab: the class list, one child at a time or a class list
// imported (from a file, or a column of names pasted into the name box) after a preview.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/classlist.h"
#include "teacher/teacherview.h"

#include <QCoreApplication>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace teacher {

class ChildrenTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    ChildrenTab(const TeacherView& view, QWidget* parent);

    QListWidget* lstChildren;
    QLineEdit* txtName;
    QComboBox* cboPicture;
    QPushButton *cmdAdd, *cmdRename, *cmdRemove, *cmdRestore, *cmdImport;
    // The preview of an import or of a pasted column of names, before anything is added.
    QGroupBox* grpImport;
    QLabel* lblImport;
    QListWidget* lstImport;
    QPushButton *cmdImportAdd, *cmdImportCancel;

    // The class list as the view read it, removed children included.
    void fillChildren(const std::vector<platform::ChildEntry>& shown);
    // The next child gets a picture fewest have.
    void nextPicture();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QGroupBox* makeImportBox(QWidget* page);
    QString selectedChild() const;
    void addChild();
    void renameChild();
    void removeOrRestore(bool remove);
    void importFile();
    void previewImport(const ClassList& list);
    void addImported();
    void endImport();

    const TeacherView& view;
    std::vector<platform::ChildEntry> children;
    std::optional<ClassList> importing; // judged again against the class when added
};

} // namespace teacher
