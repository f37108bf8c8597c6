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

void frmTeacher::pollServer() {
    const platform::ServerState server = resultsStore().serverState();
    if (server.changes != seenChanges) {
        seenChanges = server.changes;
        refresh();
        settingsTab->fillLock();
    }
    // Every two seconds: the labels, and the count of what waits, only when the state moved.
    if (const std::optional<QString> said = settingsTab->server->sendEnded(server)) say(*said);
    const auto same = [](const platform::ServerState& a, const platform::ServerState& b) {
        return a.set == b.set && a.lastTry.error == b.lastTry.error &&
               a.lastReached == b.lastReached && a.changes == b.changes && a.sending == b.sending &&
               a.unreadable == b.unreadable && a.refused == b.refused && a.refusal == b.refusal;
    };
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
