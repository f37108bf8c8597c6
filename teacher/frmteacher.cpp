// The teacher's view: the code page in front, and behind it one tab for each part (the class,
// a child's page, the children, the settings), which it reads the class into and polls the
// school's server for.
#include "teacher/frmteacher.h"

#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/childrentab.h"
#include "teacher/childtab.h"
#include "teacher/classtab.h"
#include "teacher/codepage.h"
#include "teacher/serverbox.h"
#include "teacher/settingstab.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using platform::ChildEntry;
using platform::resultsStore;

// Builds the code page and the tabs into one stack, with the code page first because lock() goes
// back to it by index 0. The tabs talk to the window only through the callbacks in `view`. `tries`
// is held by reference and must outlive the window.
frmTeacher::frmTeacher(teacher::CodeTries& tries, QWidget* parent) : QWidget(parent), tries(tries) {
    setObjectName(QStringLiteral("frmTeacher"));
    setWindowTitle(tr("Teacher"));
    chooseImportPath = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Import a class list"), QString(),
                                            tr("Class lists (*.csv *.txt);;All files (*)"));
    };
    chooseExportPath = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, tr("Export the class's answers"),
                                            tr("answers.csv"), tr("CSV files (*.csv)"));
    };
    pages = new QStackedWidget(this);
    codePage = new teacher::CodePage(
        tries, [this] { lock(); }, [this](const QString& trouble) { opened(trouble); }, this);
    pages->addWidget(codePage);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The callbacks go by position, so their order must match the members of TeacherView. The two
    // path choosers are looked up when called, so a function put in their place later is the one
    // that runs.
    view = {[this](const QString& text) { say(text); },
            [this] { refresh(); },
            [this] { setUp(); },
            [this] {
                // With no shown state to compare with, pollServer() writes the labels again at
                // once instead of finding nothing changed.
                shownState.reset();
                pollServer();
            },
            [this] { return chooseExportPath(this); },
            [this] { return chooseImportPath(this); },
            [this](const QString& id) { showChild(id); }};
    // Set before the tabs are built, so that `view` is complete when they receive it.
    view.sheetFor = [this](const QString& id) { emit worksheetWanted(id); };
    classTab = new teacher::ClassTab(view, this);
    tabs->addTab(classTab, tr("Class"));
    childTab = new teacher::ChildTab(view, this);
    // The second tab: showChild() opens it by index 1, so moving it means changing the number
    // there.
    tabs->addTab(childTab, tr("Child"));
    childrenTab = new teacher::ChildrenTab(view, this);
    tabs->addTab(childrenTab, tr("Children"));
    settingsTab = new teacher::SettingsTab(view, this);
    tabs->addTab(settingsTab, tr("Settings"));
    pages->addWidget(tabs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);
    // Must follow the making of the code page and every tab, whose controls it reads. refresh(),
    // showChild() and others then use these members.
    exposeControls();
    resize(900, 600);
    // Only set up here: opened() starts it and lock() stops it, so the server is not polled while
    // the code page is in front.
    poll = new QTimer(this);
    poll->setInterval(kPollMilliseconds);
    connect(poll, &QTimer::timeout, this, &frmTeacher::pollServer);
}

// The tabs' controls as the view's own members, by the names the window has always had.
void frmTeacher::exposeControls() {
    // These are copies of pointers, not ownership. A page or tab that replaced one of its controls
    // later would leave the view pointing at the old one.
    lblCode = codePage->lblCode;
    lblCodeTrouble = codePage->lblCodeTrouble;
    txtCode = codePage->txtCode;
    txtCodeAgain = codePage->txtCodeAgain;
    cmdOpen = codePage->cmdOpen;
    grdClass = classTab->grdClass;
    lblClassFrom = classTab->lblClassFrom;
    cboChild = childTab->cboChild;
    lstMistakes = childTab->lstMistakes;
    chtRight = childTab->chtRight;
    lblChildSummary = childTab->lblChildSummary;
    lstChildren = childrenTab->lstChildren;
    txtName = childrenTab->txtName;
    cboPicture = childrenTab->cboPicture;
    cmdAdd = childrenTab->cmdAdd;
    cmdRename = childrenTab->cmdRename;
    cmdRemove = childrenTab->cmdRemove;
    cmdRestore = childrenTab->cmdRestore;
    cmdImport = childrenTab->cmdImport;
    grpImport = childrenTab->grpImport;
    lblImport = childrenTab->lblImport;
    lstImport = childrenTab->lstImport;
    cmdImportAdd = childrenTab->cmdImportAdd;
    cmdImportCancel = childrenTab->cmdImportCancel;
    chkLock = settingsTab->chkLock;
    cboLockKind = settingsTab->cboLockKind;
    cboLockLevel = settingsTab->cboLockLevel;
    txtNewCode = settingsTab->txtNewCode;
    txtNewCodeAgain = settingsTab->txtNewCodeAgain;
    cmdChangeCode = settingsTab->cmdChangeCode;
    txtHost = settingsTab->server->txtHost;
    txtPort = settingsTab->server->txtPort;
    txtDatabase = settingsTab->server->txtDatabase;
    txtUser = settingsTab->server->txtUser;
    cmdSaveServer = settingsTab->server->cmdSaveServer;
    cmdSync = settingsTab->server->cmdSync;
    lblServer = settingsTab->server->lblServer;
    lblClassName = settingsTab->lblClassName;
    cboClass = settingsTab->cboClass;
    cmdUseClass = settingsTab->cmdUseClass;
    cmdNameClass = settingsTab->cmdNameClass;
    cboSeparator = settingsTab->cboSeparator;
    cmdExport = settingsTab->cmdExport;
}

frmTeacher::~frmTeacher() = default;

// Reads the class from the store again, cuts it to what can be shown, and hands the same list to
// the three tabs that show children. A failed read is said, and the tabs are still filled with
// whatever the store gave.
void frmTeacher::refresh() {
    children.clear();
    const platform::StoreStatus status = resultsStore().children(children);
    if (!status.ok()) say(status.error);
    for (ChildEntry& c : children)
        c.name = teacher::boundedName(c.name);
    // The bound counts the children on the list: the classes of years past, removed, only fill
    // what room is left, so that they never push today's class out of the view.
    constexpr int most = platform::ResultsStore::kMostShown;
    // Counted before anything is erased, because both the room left for removed children and the
    // message below need the full number.
    const int onList = int(std::count_if(children.begin(), children.end(),
                                         [](const ChildEntry& c) { return !c.removed; }));
    int listed = 0, removed = 0;
    // The lambda counts as it goes, through references, so the first ones in the store's order
    // stay. Were the bound 40, with 30 on the list and 15 removed, all 30 and the first 10 removed
    // would stay. With 45 on the list, 40 would stay and no removed child would.
    std::erase_if(children, [&](const ChildEntry& c) {
        return c.removed ? ++removed > most - std::min(onList, most) : ++listed > most;
    });
    if (onList > most)
        say(tr("%n children are on the class list; the first %1 are shown.", nullptr, onList)
                .arg(most));
    classTab->fillGrid(children);
    childrenTab->fillChildren(children);
    childTab->fillChildren(children);
}

// An id that is not in the box, such as a child cut by the bound in refresh(), changes nothing.
// The child is chosen before the tab comes to the front.
void frmTeacher::showChild(const QString& id) {
    const int index = cboChild->findData(id);
    if (index < 0) return;
    cboChild->setCurrentIndex(index);
    tabs->setCurrentIndex(1);
}

// While the code page is in front this only gives the code box the keyboard, and nothing is read
// from the store.
void frmTeacher::catchUp() {
    if (!unlocked()) {
        txtCode->setFocus();
        return;
    }
    refresh();
    resultsStore().syncSoon();
    shownState.reset(); // answers may be waiting that were recorded meanwhile
    pollServer();
}

void frmTeacher::say(const QString& text) {
    lblStatus->setText(text);
}

void frmTeacher::setUp() {
    lock();
    txtCode->setFocus();
}

// Sends the view back to the code page and stops the polling, which would otherwise go on
// refreshing the tabs behind it. It leaves the keyboard focus to setUp().
void frmTeacher::lock() {
    pages->setCurrentIndex(0);
    poll->stop();
    codePage->ask();
}

void frmTeacher::recheckCode() {
    if (!unlocked()) codePage->recheckCode();
}

// The page in front is the only record of being unlocked. There is no separate flag, so whatever
// changes the page also locks or unlocks the view.
bool frmTeacher::unlocked() const {
    return pages->currentWidget() == tabs;
}

void frmTeacher::showWait() {
    codePage->showWait();
}

// Runs after the right code. The tabs come to the front first, so unlocked() is true for
// everything that follows, and the timer's first poll comes one interval later. The trouble is
// said last, since refresh() may write to the same status line.
void frmTeacher::opened(const QString& trouble) {
    pages->setCurrentWidget(tabs);
    settingsTab->fillLock();
    settingsTab->server->fillServer();
    settingsTab->fillClass();
    refresh();
    childrenTab->nextPicture();
    resultsStore().syncSoon();
    poll->start();
    if (!trouble.isEmpty()) say(trouble);
}

void frmTeacher::pollServer() {
    const platform::ServerState server = resultsStore().serverState();
    // The class is read again only when the store's count of changes has moved, not at each tick.
    // The lock settings are filled again too, as they may have come with the news.
    if (server.changes != seenChanges) {
        seenChanges = server.changes;
        refresh();
        settingsTab->fillLock();
    }
    // Every two seconds: the labels, and the count of what waits, only when the state moved.
    if (const std::optional<QString> said = settingsTab->server->sendEnded(server)) say(*said);
    // Whatever the labels show of the state has to be compared here. A field left out could change
    // without the labels following.
    const auto same = [](const platform::ServerState& a, const platform::ServerState& b) {
        return a.set == b.set && a.lastTry.error == b.lastTry.error &&
               a.lastReached == b.lastReached && a.changes == b.changes && a.sending == b.sending &&
               a.unreadable == b.unreadable && a.refused == b.refused && a.refusal == b.refusal &&
               a.classes == b.classes;
    };
    if (shownState && same(*shownState, server)) return;
    // Compares with the state shown before, so it must come before shownState is replaced.
    if (!shownState || shownState->classes != server.classes) settingsTab->followClasses();
    shownState = server;
    settingsTab->server->showServerState(server);
    lblClassFrom->setVisible(server.set);
    QString from = classFrom(server);
    if (server.unreadable > 0)
        from += QLatin1Char(' ') +
                tr("%n rows on the school's server could not be read.", nullptr, server.unreadable);
    lblClassFrom->setText(from);
}

// The last try is looked at first: after a failed one, an earlier success only dates the class
// shown. The time is used only where lastReached is valid; with no failure and no success yet, the
// server is still being reached.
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
    return tr("Reaching the school's server...");
}
