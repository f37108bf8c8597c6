// The teacher's view, importing a class list: a file chosen with Import..., or a column of names
// pasted into the name box, previewed (who will be added, with which picture, and which lines are
// skipped and why) before anything is added.
#include "draw/childpicture.h"
#include "platform/resultsstore.h"
#include "teacher/classimport.h"
#include "teacher/frmteacher.h"
#include "teacher/teacherwidgets.h"

#include <QClipboard>
#include <QFileDialog>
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

using platform::resultsStore;
using teacher::ClassImport;
using teacher::widgets::button;
// Passed by both paste routes, the key and the menu, so that a pasted column is read the same way
// whichever is used.
constexpr auto kPasted = teacher::ClassList::From::Paste;

namespace {

// Trimmed first, so that one name copied together with its line end still counts as one line:
// "Anna\n" gives false, "Anna\nBen" gives true. A bare carriage return separates lines too.
bool severalLines(const QString& text) {
    return text.trimmed().contains(QLatin1Char('\n')) || text.trimmed().contains(QLatin1Char('\r'));
}

} // namespace

QGroupBox* frmTeacher::makeImportBox(QWidget* page) {
    // Held as a function that importFile calls, so the way of asking for a path can be exchanged
    // without touching the import. An empty path means the dialog was cancelled.
    chooseImportPath = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Import a class list"), QString(),
                                            tr("Class lists (*.csv *.txt);;All files (*)"));
    };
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
    // Hidden until previewImport has something to show; endImport hides it again.
    grpImport->hide();
    connect(cmdImportAdd, &QPushButton::clicked, this, &frmTeacher::addImported);
    connect(cmdImportCancel, &QPushButton::clicked, this, [this] {
        endImport();
        say(tr("Nothing was added."));
    });
    // The box's own menu, with its Paste taking a column of names as a class list too.
    connect(txtName, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu is made anew for each request and belongs to the caller, hence WA_DeleteOnClose
        // below: without it every right click would leave a menu behind.
        QMenu* menu = txtName->createStandardContextMenu();
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("edit-paste") &&
                severalLines(QGuiApplication::clipboard()->text())) {
                // Cuts the action off from the line edit's own paste, which would otherwise also
                // run and put the whole column into the name box.
                disconnect(action, nullptr, nullptr, nullptr);
                // The clipboard is read again when Paste is chosen, so what is previewed is its
                // content then, not when the menu opened.
                connect(action, &QAction::triggered, this, [this] {
                    previewImport(
                        teacher::ClassList::ofText(QGuiApplication::clipboard()->text(), kPasted));
                });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(txtName->mapToGlobal(at));
    });
    return grpImport;
}

// Sees the paste key before the name box does, provided this object is installed as a filter on
// txtName. Returning true keeps a column of names out of the box; a single line falls through and
// is pasted as usual.
bool frmTeacher::eventFilter(QObject* watched, QEvent* event) {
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

void frmTeacher::importFile() {
    const QString path = chooseImportPath(this);
    if (path.isEmpty()) return;
    // Only the list is taken from the result: previewImport judges it against the class itself, as
    // it does for pasted text.
    previewImport(ClassImport::ofFile(path, children).list);
}

void frmTeacher::previewImport(const teacher::ClassList& list) {
    const ClassImport judged(list, children);
    lstImport->clear();
    lblImport->setText(judged.preview());
    if (!judged.trouble.isEmpty()) {
        // Drops a list from an earlier preview, so that addImported cannot add children who are no
        // longer on the screen.
        importing.reset();
        cmdImportAdd->setEnabled(false);
        grpImport->show();
        say(tr("Nothing was added. %1").arg(judged.trouble));
        return;
    }
    // The list is kept, not the judgement: addImported judges it afresh against the class of that
    // moment.
    importing = list;
    // Those to add first, each with its picture, then what is skipped and why.
    for (const ClassImport::Row& row : judged.rows)
        if (row.skip == ClassImport::Skip::None)
            lstImport->addItem(
                new QListWidgetItem(platform::childPictureIcon(row.picture, 24), row.name));
    for (const ClassImport::Row& row : judged.rows)
        if (row.skip != ClassImport::Skip::None) {
            auto* item = new QListWidgetItem(ClassImport::skippedLine(row));
            item->setForeground(QColor(0x70, 0x70, 0x70));
            lstImport->addItem(item);
        }
    cmdImportAdd->setText(tr("Add %n Child(ren)", nullptr, judged.adding()));
    // With nothing but skipped lines the box still opens to show the reasons, and only Cancel can
    // be used.
    cmdImportAdd->setEnabled(judged.adding() > 0);
    grpImport->show();
    say(QString());
}

void frmTeacher::addImported() {
    if (!importing) return;
    refresh(); // the class as it is now: another computer may have added some meanwhile
    // Judged a second time, so the number added can differ from the one on the button.
    const ClassImport judged(*importing, children);
    int added = 0;
    const platform::StoreStatus status = judged.addTo(resultsStore(), &added);
    endImport();
    refresh();
    txtName->clear();
    nextPicture();
    QString said = tr("%n child(ren) added.", nullptr, added);
    if (judged.skipping() > 0)
        said += QLatin1Char(' ') + tr("%n line(s) skipped.", nullptr, judged.skipping());
    // After a failure the number added is still said, followed by the store's error.
    say(status.ok() ? said : said + QLatin1Char(' ') + status.error);
}

// Shared by Cancel and Add. The label and button texts stay as they are, since previewImport sets
// the label before each showing.
void frmTeacher::endImport() {
    importing.reset();
    lstImport->clear();
    grpImport->hide();
}
