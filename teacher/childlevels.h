// The teacher's view, on a child's page: the child's own level at each of Practice's kinds, a
// move waiting for the teacher (while the class asks the teacher first), pinning the level by
// hand or letting it move on again, and every move with when.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace teacher {

struct TeacherView;

class ChildLevels : public QGroupBox {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    ChildLevels(const TeacherView& view, QWidget* parent);

    QLabel* lblLevels;      // the level at each kind, and whether it is pinned
    QLabel* lblWaiting;     // a move waiting for the teacher; hidden when none
    QPushButton* cmdAccept; // takes the waiting move
    QComboBox *cboPinKind, *cboPinLevel;
    QPushButton *cmdPin, *cmdUnpin; // pins the level; lets it move on by itself again
    QListWidget* lstMoves;          // every move, the latest first, with when

    void showChild(const QString& id);

  private:
    void pin();
    void unpin();
    void accept();
    void record(int kind, int level, QLatin1String how);

    const TeacherView& view;
    QString child;
    int waitingKind = -1, waitingLevel = -1;
    QDateTime latest; // of the child's moves shown
};

} // namespace teacher
