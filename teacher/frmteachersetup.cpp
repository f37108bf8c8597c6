// The teacher's view, setting up the class: the Children tab (adding, renaming and removing
// children), and what the school's server says while the view is open.
#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "draw/childpicture.h"
#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"
#include "teacher/frmteacher.h"
#include "teacher/picturechooser.h"
#include "teacher/progress.h"
#include "teacher/serveraddress.h"
#include "teacher/serverbox.h"
#include "teacher/settingstab.h"
#include "teacher/teachercode.h"
#include "teacher/teacherwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

using platform::ChildEntry;
using platform::resultsStore;
using platform::settings;
using teacher::Names;
using teacher::TeacherCode;
using teacher::widgets::button;
using teacher::widgets::codeBox;
using teacher::widgets::holdWhenFixed;

// Works in two stages: a moved change count reloads the class and the lock, then any difference in
// the state redraws the labels. A failed try can thus change the labels without reloading the
// class.
void frmTeacher::pollServer() {
    const platform::ServerState server = resultsStore().serverState();
    if (server.changes != seenChanges) {
        seenChanges = server.changes;
        refresh();
        settingsTab->fillLock();
    }
    // Every two seconds: the labels, and the count of what waits, only when the state moved.
    if (const std::optional<QString> said = settingsTab->server->sendEnded(server)) say(*said);
    // Compares the fields one by one; of the last try only the error text counts. A new field that
    // the labels show must be added here, or its changes would not appear.
    const auto same = [](const platform::ServerState& a, const platform::ServerState& b) {
        return a.set == b.set && a.lastTry.error == b.lastTry.error &&
               a.lastReached == b.lastReached && a.changes == b.changes && a.sending == b.sending &&
               a.unreadable == b.unreadable && a.refused == b.refused && a.refusal == b.refusal;
    };
    // shownState is empty at the first poll, so the labels are filled then whatever the state is.
    if (shownState && same(*shownState, server)) return;
    shownState = server;
    settingsTab->server->showServerState(server);
    lblClassFrom->setVisible(server.set);
    QString from = classFrom(server);
    if (server.unreadable > 0)
        from += QLatin1Char(' ') +
                tr("%n rows on the school's server could not be read.", nullptr, server.unreadable);
    lblClassFrom->setText(from);
}

// Chooses by two questions: did the last try succeed, and was the server ever reached. The time is
// worked out first but used only in the branches that have checked lastReached.
QString frmTeacher::classFrom(const platform::ServerState& server) {
    const QString at = teacher::ServerBox::localTime(server.lastReached);
    if (!server.lastTry.ok())
        return server.lastReached.isValid()
                   ? tr("The school's server cannot be reached: the class as it was at %1, and "
                        "what was answered on this computer since.")
                         .arg(at)
                   : tr("The school's server cannot be reached: only what was answered on this "
                        "computer.");
    if (server.lastReached.isValid())
        return tr("The whole class, as the school's server had it at %1.").arg(at);
    // No try has failed and none has got through yet, so this stands until the first result.
    return tr("Reaching the school's server...");
}
