// The teacher's view, the Children tab: the class list (adding, renaming, removing and bringing
// back children), and importing a class list: a file chosen with Import..., or a column of names
// pasted into the name box, previewed (who will be added, with which picture, and which lines are
// skipped and why) before anything is added.
#include "teacher/childrentab.h"

#include "draw/childpicture.h"
#include "platform/resultsstore.h"
#include "teacher/childname.h"
#include "teacher/classimport.h"
#include "teacher/picturechooser.h"
#include "teacher/teacherwidgets.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ChildEntry;
using platform::resultsStore;
using teacher::ClassImport;
using teacher::widgets::button;
constexpr auto kPasted = teacher::ClassList::From::Paste;

namespace teacher {

namespace {

// Trimmed first, so that one name copied with its line end, "Ann\n", still counts as a single name
// and is pasted as usual, while "Ann\nBen" is a class list.
bool severalLines(const QString& text) {
    return text.trimmed().contains(QLatin1Char('\n')) || text.trimmed().contains(QLatin1Char('\r'));
}

} // namespace

// Builds the tab in an order that matters: the name box must exist before makeImportBox, which
// connects to its menu. The slots that change the class write to the store and then ask the view
// to refresh; `children` is the tab's copy of the class, used for the selection, the pictures and
// the judging of imports.
ChildrenTab::ChildrenTab(const TeacherView& view, QWidget* parent) : QWidget(parent), view(view) {
    QWidget* page = this;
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
    // Makes a right click emit customContextMenuRequested instead of opening the built-in menu;
    // makeImportBox answers it.
    txtName->setContextMenuPolicy(Qt::CustomContextMenu);
    form->addRow(tr("Name:"), txtName);
    cboPicture = new QComboBox(page);
    cboPicture->setObjectName(QStringLiteral("cboPicture"));
    cboPicture->setIconSize(QSize(32, 32));
    // Added in number order, so that the row chosen is the picture number given to the store.
    for (int p = 0; p < platform::ResultsStore::kPictures; ++p)
        cboPicture->addItem(draw::childPictureIcon(p), draw::childPictureName(p));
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
    connect(cmdAdd, &QPushButton::clicked, this, &ChildrenTab::addChild);
    connect(txtName, &QLineEdit::returnPressed, this, &ChildrenTab::addChild); // as Add does
    connect(cmdImport, &QPushButton::clicked, this, &ChildrenTab::importFile);
    connect(cmdRename, &QPushButton::clicked, this, &ChildrenTab::renameChild);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { removeOrRestore(true); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { removeOrRestore(false); });
    // Also runs when fillChildren selects a row again, so a refresh puts the recorded name and
    // picture back over anything typed. While the list is being cleared no child matches, and the
    // boxes stay as they are.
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
}

// Sets `children` before touching the list, because selecting a row below runs the handler that
// looks the child up there.
void ChildrenTab::fillChildren(const std::vector<ChildEntry>& shown) {
    children = shown;
    // Read before clear(), which drops the current item; the selection is carried over by id,
    // since rows may have moved.
    const QString kept = selectedChild();
    lstChildren->clear();
    for (const ChildEntry& c : children) {
        auto* item = new QListWidgetItem(draw::childPictureIcon(c.picture),
                                         c.removed ? tr("%1 (removed)").arg(c.name) : c.name);
        item->setData(Qt::UserRole, c.id);
        if (c.removed) item->setForeground(QColor(0x70, 0x70, 0x70));
        lstChildren->addItem(item);
        if (c.id == kept) lstChildren->setCurrentItem(item);
    }
    // The child selected before is gone or there was none. The row handler finds no child then, so
    // the buttons are turned off here.
    if (!lstChildren->currentItem()) {
        cmdRemove->setEnabled(false);
        cmdRestore->setEnabled(false);
    }
}

// An empty string means no selection; the callers test for it before they go to the store.
QString ChildrenTab::selectedChild() const {
    const QListWidgetItem* item = lstChildren->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ChildrenTab::addChild() {
    // Text with line breaks that is already in the box goes to the preview as well, instead of
    // becoming one child's name.
    if (txtName->text().contains(QLatin1Char('\n')) ||
        txtName->text().contains(QLatin1Char('\r'))) {
        previewImport(teacher::ClassList::ofText(txtName->text(), teacher::ClassList::From::Paste));
        return;
    }
    // boundedName drops control characters and simplified() then closes the gaps: "Ann \t Lee"
    // becomes "Ann  Lee" and then "Ann Lee". Simplifying can only shorten, so the length limit
    // still holds.
    const QString name = teacher::boundedName(txtName->text()).simplified();
    if (name.isEmpty()) {
        view.say(tr("Type the child's name first."));
        return;
    }
    QString id;
    view.say(resultsStore().addChild(name, cboPicture->currentIndex(), &id).error);
    // The refresh comes before the search, as the new child has no row until the list is filled
    // again.
    view.refresh();
    for (int i = 0; i < lstChildren->count(); ++i)
        if (lstChildren->item(i)->data(Qt::UserRole).toString() == id)
            lstChildren->setCurrentRow(i);
    // The next name typed replaces this one, for a teacher adding the class one after another.
    txtName->selectAll();
    txtName->setFocus();
    // Last, because selecting the new row has just put that child's own picture in the box.
    nextPicture();
}

// The next child gets a picture fewest have: children who cannot read yet find their button by
// it.
void ChildrenTab::nextPicture() {
    // Works from `children` as last filled, so addChild and addImported refresh before they call
    // this.
    cboPicture->setCurrentIndex(teacher::PictureChooser(children).peek());
}

// Does nothing without a selected child or a usable name. Only the name is sent to the store; the
// picture box plays no part.
void ChildrenTab::renameChild() {
    const QString id = selectedChild();
    const QString name = teacher::boundedName(txtName->text()).simplified();
    if (id.isEmpty() || name.isEmpty()) return;
    view.say(resultsStore().renameChild(id, name).error);
    view.refresh();
}

void ChildrenTab::removeOrRestore(bool remove) {
    const QString id = selectedChild();
    if (id.isEmpty()) return;
    view.say((remove ? resultsStore().removeChild(id) : resultsStore().restoreChild(id)).error);
    view.refresh();
}

// Builds the preview box and leaves it hidden until previewImport has something to show. It also
// connects the name box's menu, so txtName must have been created already.
QGroupBox* ChildrenTab::makeImportBox(QWidget* page) {
    grpImport = new QGroupBox(tr("Before the children are added"), page);
    grpImport->setObjectName(QStringLiteral("grpImport"));
    auto* layout = new QVBoxLayout(grpImport);
    lblImport = new QLabel(grpImport);
    lblImport->setObjectName(QStringLiteral("lblImport"));
    lblImport->setWordWrap(true);
    layout->addWidget(lblImport);
    lstImport = new QListWidget(grpImport);
    lstImport->setObjectName(QStringLiteral("lstImport"));
    lstImport->setIconSize(QSize(24, 24));
    layout->addWidget(lstImport);
    auto* buttons = new QHBoxLayout;
    cmdImportAdd = button(grpImport, "cmdImportAdd", QString()); // says how many
    cmdImportCancel = button(grpImport, "cmdImportCancel", tr("Cancel"));
    buttons->addWidget(cmdImportAdd);
    buttons->addWidget(cmdImportCancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    grpImport->hide();
    connect(cmdImportAdd, &QPushButton::clicked, this, &ChildrenTab::addImported);
    connect(cmdImportCancel, &QPushButton::clicked, this, [this] {
        endImport();
        view.say(tr("Nothing was added."));
    });
    // The box's own menu, with its Paste taking a column of names as a class list too.
    connect(txtName, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = txtName->createStandardContextMenu();
        // The standard menu's Paste is found by its object name. It is changed only if the
        // clipboard holds several lines as the menu opens; otherwise it pastes into the box as
        // usual.
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("edit-paste") &&
                severalLines(QGuiApplication::clipboard()->text())) {
                // Takes away the line edit's own paste, which would otherwise put the text in the
                // box as well as opening the preview.
                disconnect(action, nullptr, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] {
                    previewImport(
                        teacher::ClassList::ofText(QGuiApplication::clipboard()->text(), kPasted));
                });
            }
        // The caller owns a menu made by createStandardContextMenu, and popup() returns while it
        // is still open, so the menu deletes itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(txtName->mapToGlobal(at));
    });
    return grpImport;
}

// Catches the platform's paste keys before the name box sees them. Returning true for several
// lines keeps the text out of the box, where the maximum length would cut it; a single line passes
// through untouched.
bool ChildrenTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (severalLines(pasted)) {
            previewImport(teacher::ClassList::ofText(pasted, kPasted));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChildrenTab::importFile() {
    const QString path = view.importPath();
    if (path.isEmpty()) return;
    // Only the list is taken from the result. previewImport judges it again, so a file and a paste
    // go through the same steps.
    previewImport(ClassImport::ofFile(path, children).list);
}

// Files and pasted text meet here. Nothing is written to the store: the list is judged against the
// class as last read, shown, and kept in `importing` until Add or Cancel.
void ChildrenTab::previewImport(const teacher::ClassList& list) {
    const ClassImport judged(list, children);
    lstImport->clear();
    lblImport->setText(judged.preview());
    if (!judged.trouble.isEmpty()) {
        // Drops a list from an earlier preview too, so that Add cannot bring in children who are
        // no longer shown.
        importing.reset();
        cmdImportAdd->setEnabled(false);
        grpImport->show();
        view.say(tr("Nothing was added. %1").arg(judged.trouble));
        return;
    }
    // The list itself is kept, not the judged rows, because addImported judges it afresh.
    importing = list;
    // Those to add first, each with its picture, then what is skipped and why.
    for (const ClassImport::Row& row : judged.rows)
        if (row.skip == ClassImport::Skip::None)
            lstImport->addItem(
                new QListWidgetItem(draw::childPictureIcon(row.picture, 24), row.name));
    for (const ClassImport::Row& row : judged.rows)
        if (row.skip != ClassImport::Skip::None) {
            auto* item = new QListWidgetItem(ClassImport::skippedLine(row));
            item->setForeground(QColor(0x70, 0x70, 0x70));
            lstImport->addItem(item);
        }
    cmdImportAdd->setText(tr("Add %n Child(ren)", nullptr, judged.adding()));
    // When every line is skipped the box still opens to show the reasons, but there is nothing to
    // add.
    cmdImportAdd->setEnabled(judged.adding() > 0);
    grpImport->show();
    view.say(QString());
}

void ChildrenTab::addImported() {
    if (!importing) return;
    view.refresh(); // the class as it is now: another computer may have added some meanwhile
    // Judged a second time, so the result can differ from the preview if the class has changed
    // since. The children added and the lines reported as skipped come from this judging.
    const ClassImport judged(*importing, children);
    int added = 0;
    const platform::StoreStatus status = judged.addTo(resultsStore(), &added);
    endImport();
    view.refresh();
    // After the refresh, which may select the former child again and so fill the box with that
    // child's name.
    txtName->clear();
    nextPicture();
    QString said = tr("%n child(ren) added.", nullptr, added);
    if (judged.skipping() > 0)
        said += QLatin1Char(' ') + tr("%n line(s) skipped.", nullptr, judged.skipping());
    // An error follows the count instead of replacing it, so the teacher learns how many were
    // added even when the store reports trouble.
    view.say(status.ok() ? said : said + QLatin1Char(' ') + status.error);
}

// Shared by Cancel and a finished import. With `importing` empty, addImported returns at once
// until there is a new preview.
void ChildrenTab::endImport() {
    importing.reset();
    lstImport->clear();
    grpImport->hide();
}

} // namespace teacher
