// The teacher's view, Settings: the school's server (where it is, what it last said, how many
// rows wait for it) and Send Now, which asks the sending thread and never waits for the server.
#pragma once

#include "platform/resultsstore.h"
#include "teacher/teacherview.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace teacher {

class ServerBox : public QGroupBox {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    ServerBox(const TeacherView& view, QWidget* parent);

    QLineEdit *txtHost, *txtPort, *txtDatabase, *txtUser;
    QPushButton *cmdSaveServer, *cmdSync;
    QLabel* lblServer;

    // The fields as horavio.conf has them, greyed where IT fixed them.
    void fillServer();
    void showServerState(const platform::ServerState& server);
    // After Send Now: what the attempt it asked for said, once it has ended.
    std::optional<QString> sendEnded(const platform::ServerState& server);
    static QString refusedRows(const platform::ServerState& server);
    static QString localTime(const QDateTime& when);

  private:
    void saveServer();
    void syncNow();

    const TeacherView& view;
    std::optional<quint64> sendAsked; // the attempts that end before the one Send Now asked for
};

} // namespace teacher
