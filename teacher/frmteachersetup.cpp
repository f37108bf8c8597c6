// The teacher's view, setting up the class: the Children tab (adding, renaming and removing
// children) and the Settings tab (Practice's lock, the teacher code, the school's server, the
// export).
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

QWidget* frmTeacher::makeChildrenTab() {
    auto* page = new QWidget(this);
    auto* whole = new QVBoxLayout(page);
    auto* layout = new QHBoxLayout;
    whole->addLayout(layout, 1);
    lstChildren = new QListWidget(page);
    lstChildren->setObjectName(QStringLiteral("lstChildren"));
    lstChildren->setIconSize(QSize(32, 32));
    layout->addWidget(lstChildren, 2);
    auto* side = new QVBoxLayout;
    auto* form = new QFormLayout;
    txtName = new QLineEdit(page);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(teacher::kNameLength);
    // A column of names pasted here is a class list: it would not fit in the box.
    txtName->installEventFilter(this);
    txtName->setContextMenuPolicy(Qt::CustomContextMenu);
    form->addRow(tr("Name:"), txtName);
    cboPicture = new QComboBox(page);
    cboPicture->setObjectName(QStringLiteral("cboPicture"));
    cboPicture->setIconSize(QSize(32, 32));
    for (int p = 0; p < platform::ResultsStore::kPictures; ++p)
        cboPicture->addItem(platform::childPictureIcon(p), platform::childPictureName(p));
    form->addRow(tr("Picture:"), cboPicture);
    side->addLayout(form);
    cmdAdd = button(page, "cmdAdd", tr("Add"));
    cmdRename = button(page, "cmdRename", tr("Rename"));
    cmdRemove = button(page, "cmdRemove", tr("Remove"));
    cmdRestore = button(page, "cmdRestore", tr("Bring Back"));
    cmdImport = button(page, "cmdImport", tr("Import..."));
    cmdImport->setToolTip(tr("Adds the children of a class list: a CSV file from a spreadsheet, "
                             "or a text file with one name a line."));
    for (QPushButton* b : {cmdAdd, cmdRename, cmdRemove, cmdRestore, cmdImport})
        side->addWidget(b);
    auto* note = new QLabel(tr("A child who is removed keeps their results and can be brought "
                               "back."),
                            page);
    note->setWordWrap(true);
    side->addWidget(note);
    side->addStretch();
    layout->addLayout(side, 1);
    whole->addWidget(makeImportBox(page));
    connect(cmdAdd, &QPushButton::clicked, this, &frmTeacher::addChild);
    connect(cmdImport, &QPushButton::clicked, this, &frmTeacher::importFile);
    connect(cmdRename, &QPushButton::clicked, this, &frmTeacher::renameChild);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { removeOrRestore(true); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { removeOrRestore(false); });
    connect(lstChildren, &QListWidget::currentRowChanged, this, [this] {
        const QString id = selectedChild();
        for (const ChildEntry& c : children)
            if (c.id == id) {
                txtName->setText(c.name);
                cboPicture->setCurrentIndex(c.picture);
                cmdRemove->setEnabled(!c.removed);
                cmdRestore->setEnabled(c.removed);
            }
    });
    return page;
}

QWidget* frmTeacher::makeSettingsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(makeLockBox(page));
    layout->addWidget(makeCodeBox(page));
    layout->addWidget(makeServerBox(page));
    layout->addWidget(makeClassBox(page));
    layout->addLayout(makeExportRow(page));
    layout->addStretch();
    return page;
}

QWidget* frmTeacher::makeLockBox(QWidget* page) {
    auto* practice = new QGroupBox(tr("Practice"), page);
    auto* practiceLayout = new QHBoxLayout(practice);
    chkLock = new QCheckBox(tr("Keep the class on"), practice);
    chkLock->setObjectName(QStringLiteral("chkLock"));
    cboLockKind = new QComboBox(practice);
    cboLockKind->setObjectName(QStringLiteral("cboLockKind"));
    for (int k = 0; k < teacher::kKinds; ++k)
        cboLockKind->addItem(Names::kind(k));
    cboLockLevel = new QComboBox(practice);
    cboLockLevel->setObjectName(QStringLiteral("cboLockLevel"));
    for (int l = 0; l < teacher::kLevels; ++l)
        cboLockLevel->addItem(Names::level(l));
    practiceLayout->addWidget(chkLock);
    practiceLayout->addWidget(cboLockKind);
    practiceLayout->addWidget(cboLockLevel);
    practiceLayout->addStretch();
    connect(chkLock, &QCheckBox::toggled, this, &frmTeacher::lockChanged);
    connect(cboLockKind, &QComboBox::currentIndexChanged, this, &frmTeacher::lockChanged);
    connect(cboLockLevel, &QComboBox::currentIndexChanged, this, &frmTeacher::lockChanged);
    return practice;
}

QWidget* frmTeacher::makeCodeBox(QWidget* page) {
    auto* code = new QGroupBox(tr("Teacher code"), page);
    auto* codeLayout = new QHBoxLayout(code);
    txtNewCode = codeBox(code, "txtNewCode");
    txtNewCode->setAccessibleName(tr("New code"));
    txtNewCodeAgain = codeBox(code, "txtNewCodeAgain");
    txtNewCodeAgain->setAccessibleName(tr("The same code again"));
    cmdChangeCode = button(code, "cmdChangeCode", tr("Change Code"));
    codeLayout->addWidget(new QLabel(tr("New code, twice:"), code));
    codeLayout->addWidget(txtNewCode);
    codeLayout->addWidget(txtNewCodeAgain);
    codeLayout->addWidget(cmdChangeCode);
    codeLayout->addStretch();
    connect(cmdChangeCode, &QPushButton::clicked, this, &frmTeacher::changeCode);
    return code;
}

QWidget* frmTeacher::makeServerBox(QWidget* page) {
    auto* server = new QGroupBox(tr("The school's server"), page);
    auto* serverLayout = new QFormLayout(server);
    const auto box = [server](const char* name) {
        auto* line = new QLineEdit(server);
        line->setObjectName(QString::fromLatin1(name));
        return line;
    };
    txtHost = box("txtHost");
    txtPort = box("txtPort");
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtDatabase = box("txtDatabase");
    txtUser = box("txtUser");
    serverLayout->addRow(tr("Server:"), txtHost);
    serverLayout->addRow(tr("Port:"), txtPort);
    serverLayout->addRow(tr("Database:"), txtDatabase);
    serverLayout->addRow(tr("User:"), txtUser);
    auto* password = new QLabel(tr("The password is never kept here: put it in ~/.pgpass (or the "
                                   "file PGPASSFILE names)."),
                                server);
    password->setWordWrap(true);
    serverLayout->addRow(password);
    lblServer = new QLabel(server);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    lblServer->setWordWrap(true);
    serverLayout->addRow(lblServer);
    auto* serverButtons = new QHBoxLayout;
    cmdSaveServer = button(server, "cmdSaveServer", tr("Save"));
    cmdSync = button(server, "cmdSync", tr("Send Now"));
    serverButtons->addWidget(cmdSaveServer);
    serverButtons->addWidget(cmdSync);
    serverButtons->addStretch();
    serverLayout->addRow(serverButtons);
    connect(cmdSaveServer, &QPushButton::clicked, this, &frmTeacher::saveServer);
    connect(cmdSync, &QPushButton::clicked, this, &frmTeacher::syncNow);
    return server;
}

void frmTeacher::fillChildren() {
    const QString kept = selectedChild();
    lstChildren->clear();
    for (const ChildEntry& c : children) {
        auto* item = new QListWidgetItem(platform::childPictureIcon(c.picture),
                                         c.removed ? tr("%1 (removed)").arg(c.name) : c.name);
        item->setData(Qt::UserRole, c.id);
        if (c.removed) item->setForeground(QColor(0x70, 0x70, 0x70));
        lstChildren->addItem(item);
        if (c.id == kept) lstChildren->setCurrentItem(item);
    }
    if (!lstChildren->currentItem()) {
        cmdRemove->setEnabled(false);
        cmdRestore->setEnabled(false);
    }
}

QString frmTeacher::selectedChild() const {
    const QListWidgetItem* item = lstChildren->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmTeacher::addChild() {
    if (txtName->text().contains(QLatin1Char('\n')) ||
        txtName->text().contains(QLatin1Char('\r'))) {
        previewImport(teacher::ClassList::ofText(txtName->text(), teacher::ClassList::From::Paste));
        return;
    }
    const QString name = teacher::boundedName(txtName->text()).simplified();
    if (name.isEmpty()) {
        say(tr("Type the child's name first."));
        return;
    }
    QString id;
    say(resultsStore().addChild(name, cboPicture->currentIndex(), &id).error);
    refresh();
    for (int i = 0; i < lstChildren->count(); ++i)
        if (lstChildren->item(i)->data(Qt::UserRole).toString() == id)
            lstChildren->setCurrentRow(i);
    // The next name typed replaces this one, for a teacher adding the class one after another.
    txtName->selectAll();
    txtName->setFocus();
    nextPicture();
}

// The next child gets a picture fewest have: children who cannot read yet find their button by
// it.
void frmTeacher::nextPicture() {
    cboPicture->setCurrentIndex(teacher::PictureChooser(children).peek());
}

void frmTeacher::renameChild() {
    const QString id = selectedChild();
    const QString name = teacher::boundedName(txtName->text()).simplified();
    if (id.isEmpty() || name.isEmpty()) return;
    say(resultsStore().renameChild(id, name).error);
    refresh();
}

void frmTeacher::removeOrRestore(bool remove) {
    const QString id = selectedChild();
    if (id.isEmpty()) return;
    say((remove ? resultsStore().removeChild(id) : resultsStore().restoreChild(id)).error);
    refresh();
}

void frmTeacher::lockChanged() {
    const QString error = practicelock::write(
        settings(), resultsStore(),
        {chkLock->isChecked(), cboLockKind->currentIndex(), cboLockLevel->currentIndex()});
    if (!error.isEmpty()) {
        say(error);
        return;
    }
    say(chkLock->isChecked() ? tr("Practice keeps the class on %1, %2 from its next round.")
                                   .arg(cboLockKind->currentText(), cboLockLevel->currentText())
                             : tr("The class chooses the exercise and level in Practice."));
}

void frmTeacher::changeCode() {
    const QString code = txtNewCode->text();
    if (!TeacherCode::wellFormed(code))
        say(tr("The code is four digits."));
    else if (txtNewCodeAgain->text() != code)
        say(tr("The two codes are not the same."));
    else if (QString trouble;
             !teacher::CodeKeeper(settings(), resultsStore()).choose(code, &trouble))
        say(tr("The teacher code is not changed: %1").arg(trouble));
    else
        say((tr("The teacher code is changed.") + QLatin1Char(' ') + trouble).trimmed());
    txtNewCode->clear();
    txtNewCodeAgain->clear();
}

void frmTeacher::fillServer() {
    const teacher::ServerAddress address = teacher::ServerAddress::fromSettings(settings());
    txtHost->setText(address.host);
    txtPort->setText(QString::number(address.port));
    txtDatabase->setText(address.database);
    txtUser->setText(address.user);
    holdWhenFixed(txtHost, settingkeys::kResultsHost);
    holdWhenFixed(txtPort, settingkeys::kResultsPort);
    holdWhenFixed(txtDatabase, settingkeys::kResultsDatabase);
    holdWhenFixed(txtUser, settingkeys::kResultsUser);
    cmdSaveServer->setEnabled(txtHost->isEnabled() || txtPort->isEnabled() ||
                              txtDatabase->isEnabled() || txtUser->isEnabled());
    showServerState(resultsStore().serverState());
}

QString frmTeacher::localTime(const QDateTime& when) {
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

void frmTeacher::pollServer() {
    const platform::ServerState server = resultsStore().serverState();
    if (server.changes != seenChanges) {
        seenChanges = server.changes;
        refresh();
        fillLock();
    }
    // Every two seconds: the labels, and the count of what waits, only when the state moved.
    if (sendAsked && server.attempts > *sendAsked && !server.sending) {
        sendAsked.reset();
        say(!server.lastTry.ok() ? server.lastTry.error
            : server.refused > 0 ? refusedRows(server)
                                 : tr("Sent, and the class brought up to date."));
    }
    const auto same = [](const platform::ServerState& a, const platform::ServerState& b) {
        return a.set == b.set && a.lastTry.error == b.lastTry.error &&
               a.lastReached == b.lastReached && a.changes == b.changes && a.sending == b.sending &&
               a.unreadable == b.unreadable && a.refused == b.refused && a.refusal == b.refusal;
    };
    if (shownState && same(*shownState, server)) return;
    shownState = server;
    showServerState(server);
    lblClassFrom->setVisible(server.set);
    QString from = classFrom(server);
    if (server.unreadable > 0)
        from += QLatin1Char(' ') +
                tr("%n rows on the school's server could not be read.", nullptr, server.unreadable);
    lblClassFrom->setText(from);
}

QString frmTeacher::classFrom(const platform::ServerState& server) {
    const QString at = localTime(server.lastReached);
    if (!server.lastTry.ok())
        return server.lastReached.isValid()
                   ? tr("The school's server cannot be reached: the class as it was at %1, and "
                        "what was answered on this computer since.")
                         .arg(at)
                   : tr("The school's server cannot be reached: only what was answered on this "
                        "computer.");
    if (server.lastReached.isValid())
        return tr("The whole class, as the school's server had it at %1.").arg(at);
    return tr("Reaching the school's server...");
}

QString frmTeacher::refusedRows(const platform::ServerState& server) {
    return tr("The school's server refused %n rows, which wait on this computer:", nullptr,
              server.refused) +
           QLatin1Char(' ') + server.refusal;
}

void frmTeacher::showServerState(const platform::ServerState& server) {
    const platform::StoreStatus status = resultsStore().status();
    QStringList text{status.ok() ? tr("Results are kept.") : status.error};
    if (!server.set) {
        text << tr("No server is set: results stay on this computer.");
    } else {
        if (server.sending) text << tr("Sending waits for the school's server to answer.");
        if (!server.lastTry.ok()) text << server.lastTry.error;
        if (server.refused > 0) text << refusedRows(server);
        if (server.lastReached.isValid())
            text << tr("Last in touch with the server at %1.").arg(localTime(server.lastReached));
        text << tr("Answers and rounds waiting for the server: %1.").arg(resultsStore().waiting());
    }
    lblServer->setText(text.join(QLatin1Char(' ')));
    // Only a store with a server has anything to send to.
    cmdSync->setEnabled(server.set);
}

void frmTeacher::saveServer() {
    settings().setText(settingkeys::kResultsHost, txtHost->text().trimmed());
    const int port = txtPort->text().toInt();
    settings().setNumber(settingkeys::kResultsPort,
                         port > 0 ? port : teacher::ServerAddress().port);
    settings().setText(settingkeys::kResultsDatabase, txtDatabase->text().trimmed());
    settings().setText(settingkeys::kResultsUser, txtUser->text().trimmed());
    // The program's own record changes server at once; another store (a test's) at the next start.
    auto* record = dynamic_cast<teacher::ClassRecord*>(&resultsStore());
    if (record) {
        record->useServer(teacher::ServerAddress::fromSettings(settings()));
        resultsStore().syncSoon();
    }
    fillServer();
    say(record ? tr("Saved, and used from now on.")
               : tr("Saved. The server is used from the next start."));
}

// Asked of the sending thread: the window never waits for the server, and the poll says how it
// went.
void frmTeacher::syncNow() {
    // An attempt under way started before the click: the one asked for comes after it.
    const platform::ServerState now = resultsStore().serverState();
    sendAsked = now.attempts + (now.sending ? 1 : 0);
    resultsStore().syncSoon();
    say(tr("Sending to the school's server..."));
    shownState.reset();
    pollServer();
}
