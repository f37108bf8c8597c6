/*
 * Shows and edits where the school's server is, and tells how the exchange with it goes.
 * fillServer loads the fields from the settings and then refreshes the state line; saveServer
 * writes the fields back, gives the new address to a running ClassRecord and fills the box again.
 * Send Now does no sending itself: syncNow notes in sendAsked which attempt to wait for and asks
 * the store for it, and sendEnded, given a later state, returns the outcome once that attempt is
 * over.
 */
#include "teacher/serverbox.h"

#include "clock/settingkeys.h"
#include "platform/settings.h"
#include "teacher/classrecord.h"
#include "teacher/serveraddress.h"
#include "teacher/teacherwidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using platform::resultsStore;
using platform::settings;
using teacher::widgets::button;
using teacher::widgets::holdWhenFixed;

namespace teacher {

ServerBox::ServerBox(const TeacherView& view, QWidget* parent)
    : QGroupBox(tr("The school's server"), parent), view(view) {
    auto* serverLayout = new QFormLayout(this);
    const auto box = [this](const char* name) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromLatin1(name));
        return line;
    };
    txtHost = box("txtHost");
    txtPort = box("txtPort");
    // A validator lets unfinished input stand in the field, such as nothing at all, so saveServer
    // still checks the number it reads.
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtDatabase = box("txtDatabase");
    txtUser = box("txtUser");
    serverLayout->addRow(tr("Server:"), txtHost);
    serverLayout->addRow(tr("Port:"), txtPort);
    serverLayout->addRow(tr("Database:"), txtDatabase);
    serverLayout->addRow(tr("User:"), txtUser);
    auto* password = new QLabel(tr("The password is never kept here: put it in ~/.pgpass (or the "
                                   "file PGPASSFILE names)."),
                                this);
    password->setWordWrap(true);
    serverLayout->addRow(password);
    lblServer = new QLabel(this);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    lblServer->setWordWrap(true);
    serverLayout->addRow(lblServer);
    auto* serverButtons = new QHBoxLayout;
    cmdSaveServer = button(this, "cmdSaveServer", tr("Save"));
    cmdSync = button(this, "cmdSync", tr("Send Now"));
    serverButtons->addWidget(cmdSaveServer);
    serverButtons->addWidget(cmdSync);
    serverButtons->addStretch();
    serverLayout->addRow(serverButtons);
    connect(cmdSaveServer, &QPushButton::clicked, this, &ServerBox::saveServer);
    connect(cmdSync, &QPushButton::clicked, this, &ServerBox::syncNow);
}

void ServerBox::fillServer() {
    const ServerAddress address = ServerAddress::fromSettings(settings());
    txtHost->setText(address.host);
    txtPort->setText(QString::number(address.port));
    txtDatabase->setText(address.database);
    txtUser->setText(address.user);
    holdWhenFixed(txtHost, settingkeys::kResultsHost);
    holdWhenFixed(txtPort, settingkeys::kResultsPort);
    holdWhenFixed(txtDatabase, settingkeys::kResultsDatabase);
    holdWhenFixed(txtUser, settingkeys::kResultsUser);
    // Save stays usable while at least one field can still be edited; with all four held there is
    // nothing to save.
    cmdSaveServer->setEnabled(txtHost->isEnabled() || txtPort->isEnabled() ||
                              txtDatabase->isEnabled() || txtUser->isEnabled());
    showServerState(resultsStore().serverState());
}

QString ServerBox::localTime(const QDateTime& when) {
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

std::optional<QString> ServerBox::sendEnded(const platform::ServerState& server) {
    // Nothing to tell while no click is pending, while the count has not passed the noted one, or
    // while an attempt is running.
    if (!sendAsked || server.attempts <= *sendAsked || server.sending) return std::nullopt;
    // Cleared before the answer is given, so the same attempt is reported once and later calls
    // return nothing until the next click.
    sendAsked.reset();
    // A failed attempt is told before refused rows, and success only when there was neither.
    return !server.lastTry.ok() ? server.lastTry.error
           : server.refused > 0 ? refusedRows(server)
                                : tr("Sent, and the class brought up to date.");
}

QString ServerBox::refusedRows(const platform::ServerState& server) {
    // The count goes in as the %n number, so a translation can choose its plural form by it.
    return tr("The school's server refused %n rows, which wait on this computer:", nullptr,
              server.refused) +
           QLatin1Char(' ') + server.refusal;
}

void ServerBox::showServerState(const platform::ServerState& server) {
    const platform::StoreStatus status = resultsStore().status();
    // The first sentence is about the store on this computer; what concerns the server follows it,
    // so a server that fails does not hide whether results are being kept.
    QStringList text{status.ok() ? tr("Results are kept.") : status.error};
    if (!server.set) {
        text << tr("No server is set: results stay on this computer.");
    } else {
        if (server.sending) text << tr("Sending waits for the school's server to answer.");
        if (!server.lastTry.ok()) text << server.lastTry.error;
        if (server.refused > 0) text << refusedRows(server);
        // The time is null until the server has been reached, and then the sentence is left out.
        if (server.lastReached.isValid())
            text << tr("Last in touch with the server at %1.").arg(localTime(server.lastReached));
        text << tr("Answers and rounds waiting for the server: %1.").arg(resultsStore().waiting());
    }
    lblServer->setText(text.join(QLatin1Char(' ')));
    // Only a store with a server has anything to send to.
    cmdSync->setEnabled(server.set);
}

void ServerBox::saveServer() {
    // All four settings are written before the address is read back from them below; reading it
    // back also brings in the class, which has no field here.
    settings().setText(settingkeys::kResultsHost, txtHost->text().trimmed());
    // Empty text converts to 0, which is replaced by the default port, 5432.
    const int port = txtPort->text().toInt();
    settings().setNumber(settingkeys::kResultsPort, port > 0 ? port : ServerAddress().port);
    settings().setText(settingkeys::kResultsDatabase, txtDatabase->text().trimmed());
    settings().setText(settingkeys::kResultsUser, txtUser->text().trimmed());
    // The program's own record changes server at once; another store (a test's) at the next start.
    auto* record = dynamic_cast<ClassRecord*>(&resultsStore());
    if (record) {
        record->useServer(ServerAddress::fromSettings(settings()));
        // Asked for after the address has changed, so the new server need not wait for the next
        // regular attempt.
        resultsStore().syncSoon();
    }
    // Shows what the settings now hold, trimmed and with the default port filled in, instead of
    // what was typed.
    fillServer();
    view.say(record ? tr("Saved, and used from now on.")
                    : tr("Saved. The server is used from the next start."));
}

// Asked of the sending thread: the window never waits for the server, and the poll says how it
// went.
void ServerBox::syncNow() {
    // An attempt under way started before the click: the one asked for comes after it.
    const platform::ServerState now = resultsStore().serverState();
    // With 7 attempts counted and none running, the outcome is told at 8; with one running, 8 is
    // noted and the outcome is told at 9.
    sendAsked = now.attempts + (now.sending ? 1 : 0);
    resultsStore().syncSoon();
    view.say(tr("Sending to the school's server..."));
    view.pollNow();
}

} // namespace teacher
