// The teacher's view, this computer's class: which of the school's classes the grid, the class
// list, "Who is practising?" and the export show, and a name for the class shown. The choice is
// horavio.conf's [Results] class, which the school's IT can set and fix for the machine.
#include "clock/settingkeys.h"
#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/frmteacher.h"
#include "teacher/teacherwidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

using platform::resultsStore;
using platform::settings;
using teacher::widgets::button;
using teacher::widgets::holdWhenFixed;

// Builds the box as a child of `page` and leaves it to the caller to place. Both buttons read the
// name from cboClass: useClass() turns to another class, nameClass() renames the one shown.
QWidget* frmTeacher::makeClassBox(QWidget* page) {
    auto* box = new QGroupBox(tr("This computer's class"), page);
    auto* layout = new QVBoxLayout(box);
    lblClassName = new QLabel(box);
    lblClassName->setObjectName(QStringLiteral("lblClassName"));
    lblClassName->setWordWrap(true);
    layout->addWidget(lblClassName);
    auto* row = new QHBoxLayout;
    cboClass = new QComboBox(box);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    cboClass->setEditable(true);
    // The box is editable so that a class not on the list can be typed. Without this policy, Enter
    // would add the typed text to the list as if it were a known class.
    cboClass->setInsertPolicy(QComboBox::NoInsert);
    cboClass->lineEdit()->setMaxLength(teacher::kNameLength);
    cboClass->setMinimumContentsLength(12);
    cboClass->setAccessibleName(tr("Class"));
    cmdUseClass = button(box, "cmdUseClass", tr("Use This Class"));
    cmdUseClass->setToolTip(tr("This computer shows the class of this name, and only it. A class "
                               "not on the list yet starts empty."));
    cmdNameClass = button(box, "cmdNameClass", tr("Give the Class This Name"));
    cmdNameClass->setToolTip(tr("The class shown now keeps its children and results, under this "
                                "name."));
    row->addWidget(new QLabel(tr("Class:"), box));
    row->addWidget(cboClass);
    row->addWidget(cmdUseClass);
    row->addWidget(cmdNameClass);
    row->addStretch();
    layout->addLayout(row);
    connect(cmdUseClass, &QPushButton::clicked, this, &frmTeacher::useClass);
    connect(cmdNameClass, &QPushButton::clicked, this, &frmTeacher::nameClass);
    return box;
}

// The classes this computer's record holds and those on the school's server, by name.
void frmTeacher::fillClass() {
    const QString shown = resultsStore().className();
    lblClassName->setText(shown.isEmpty()
                              ? tr("The class shown has no name. A school with several classes "
                                   "gives each its name.")
                              : tr("This computer shows the class %1.").arg(shown));
    std::vector<QString> names;
    resultsStore().classNames(names);
    const std::vector<QString> onServer = resultsStore().serverState().classes;
    names.insert(names.end(), onServer.begin(), onServer.end());
    // A class without a name cannot be picked from the list; an empty box stands for it.
    std::erase_if(names, [](const QString& n) { return n.isEmpty(); });
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    // unique() only drops equal neighbours, so the sort has to come first. A and B from the record
    // with B from the server leave A and B.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    {
        // Filling the box would otherwise send its change signals as if the teacher had chosen
        // something.
        const QSignalBlocker quiet(cboClass);
        cboClass->clear();
        for (const QString& n : names)
            cboClass->addItem(n);
        cboClass->setCurrentIndex(cboClass->findText(shown));
        // findText() gives -1 for a name not on the list, which empties the box, so the name is
        // written in afterwards.
        cboClass->setEditText(shown);
    }
    holdWhenFixed(cboClass, settingkeys::kResultsClass);
    // The buttons follow the box: where holdWhenFixed() has left it disabled, the class can be
    // neither changed nor renamed here.
    cmdUseClass->setEnabled(cboClass->isEnabled());
    cmdNameClass->setEnabled(cboClass->isEnabled());
}

// Another class is another teacher's: the view asks for that class's code.
void frmTeacher::useClass() {
    const QString name = teacher::boundedName(cboClass->currentText());
    // Nothing to do only when the record and the setting both hold the name. If the record already
    // shows the class but the setting does not name it, the code goes on and writes the setting.
    if (name == resultsStore().className() &&
        name == settings().text(settingkeys::kResultsClass, QString()))
        return;
    settings().setText(settingkeys::kResultsClass, name);
    resultsStore().useClass(name);
    classChanged(name.isEmpty() ? tr("This computer names no class: it shows the one class "
                                     "its record holds.")
                                : tr("This computer shows the class %1 from now on.").arg(name));
    // Comes last, so the tabs already hold the new class when the code page covers them.
    setUp();
}

void frmTeacher::nameClass() {
    const QString name = teacher::boundedName(cboClass->currentText());
    if (name.isEmpty()) {
        say(tr("Type the class's name first."));
        return;
    }
    // The record is renamed first and the setting follows only on success. After a failure the
    // setting still names the class as before.
    const platform::StoreStatus s = resultsStore().nameClass(name);
    if (!s.ok()) {
        say(s.error);
        return;
    }
    settings().setText(settingkeys::kResultsClass, name);
    classChanged(tr("The class is called %1 from now on.").arg(name));
}

// Brings the list, the lock and the class box in line with the new class. The message is said last
// because refresh() can write its own to the same line.
void frmTeacher::classChanged(const QString& said) {
    refresh();
    fillLock();
    fillClass();
    say(said);
}
