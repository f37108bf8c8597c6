/*
 * Builds the Settings tab and carries out what the teacher does in it. The constructor makes the
 * boxes and connects their signals; fillLock() and fillClass() then load the current values, with
 * signals blocked so that showing a value does not save it again. Lock, level and class changes
 * are saved as soon as they are made or their button is pressed, and the outcome is reported
 * through view.say(). A change of class or of its name ends in classChanged(), which reloads what
 * depends on the class.
 */
#include "teacher/settingstab.h"

#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "teacher/childname.h"
#include "teacher/classexport.h"
#include "teacher/codekeeper.h"
#include "teacher/progress.h"
#include "teacher/serverbox.h"
#include "teacher/teachercode.h"
#include "teacher/teacherwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

using platform::resultsStore;
using platform::settings;
using Separator = teacher::CsvSeparator;
using teacher::Names;
using teacher::TeacherCode;
using teacher::widgets::button;
using teacher::widgets::codeBox;
using teacher::widgets::holdWhenFixed;

namespace teacher {

namespace {

// The words stored in the settings for the export's separator. They are separate from the
// translated labels in the box, so a stored choice still reads correctly after a change of
// language.
const QLatin1String kComma("comma"), kSemicolon("semicolon");

// Any stored text other than the two known words, nothing at all included, gives the separator
// that suits the program's language.
Separator keptSeparator() {
    const QString kept = settings().text(settingkeys::kExportSeparator, QString());
    if (kept == kComma) return Separator::Comma;
    if (kept == kSemicolon) return Separator::Semicolon;
    return teacher::ClassExport::separatorFor(platform::programLanguage());
}

} // namespace

// The boxes hold only their initial values after this; the class's lock and name appear once
// fillLock() and fillClass() have run. The view is kept by reference and must outlive the tab.
SettingsTab::SettingsTab(const TeacherView& view, QWidget* parent) : QWidget(parent), view(view) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLockBox());
    layout->addWidget(makeMovesBox());
    layout->addWidget(makeCodeBox());
    server = new ServerBox(view, this);
    layout->addWidget(server);
    layout->addWidget(makeClassBox());
    layout->addLayout(makeExportRow());
    layout->addStretch();
}

QWidget* SettingsTab::makeLockBox() {
    auto* practice = new QGroupBox(tr("Practice"), this);
    auto* practiceLayout = new QHBoxLayout(practice);
    chkLock = new QCheckBox(tr("Keep the class on"), practice);
    chkLock->setObjectName(QStringLiteral("chkLock"));
    cboLockKind = new QComboBox(practice);
    cboLockKind->setObjectName(QStringLiteral("cboLockKind"));
    // Items go in by number, because lockChanged() saves the row's index as the kind and
    // fillLock() selects the row by it. Sorting or skipping items would change which exercise a
    // saved lock means; the levels below follow the same rule.
    for (int k = 0; k < teaching::kPracticeKinds; ++k)
        cboLockKind->addItem(Names::kind(k));
    cboLockLevel = new QComboBox(practice);
    cboLockLevel->setObjectName(QStringLiteral("cboLockLevel"));
    for (int l = 0; l < teacher::kLevels; ++l)
        cboLockLevel->addItem(Names::level(l));
    practiceLayout->addWidget(chkLock);
    practiceLayout->addWidget(cboLockKind);
    practiceLayout->addWidget(cboLockLevel);
    practiceLayout->addStretch();
    // Connected only after the boxes are filled: the first item added to an empty combo box moves
    // its index from -1 to 0, and that signal would make lockChanged() save a lock nobody chose.
    connect(chkLock, &QCheckBox::toggled, this, &SettingsTab::lockChanged);
    connect(cboLockKind, &QComboBox::currentIndexChanged, this, &SettingsTab::lockChanged);
    connect(cboLockLevel, &QComboBox::currentIndexChanged, this, &SettingsTab::lockChanged);
    return practice;
}

QWidget* SettingsTab::makeMovesBox() {
    auto* box = new QGroupBox(tr("Each child's level"), this);
    auto* boxLayout = new QHBoxLayout(box);
    optMovesAlone = new QRadioButton(tr("Moves on by itself"), box);
    optMovesAlone->setObjectName(QStringLiteral("optMovesAlone"));
    optMovesAsk = new QRadioButton(tr("Asks the teacher first"), box);
    optMovesAsk->setObjectName(QStringLiteral("optMovesAsk"));
    optMovesAlone->setChecked(true);
    boxLayout->addWidget(optMovesAlone);
    boxLayout->addWidget(optMovesAsk);
    boxLayout->addStretch();
    // One connection is enough. The two buttons share a parent and exclude each other, so choosing
    // either one toggles this one; connecting both would save each choice twice.
    connect(optMovesAsk, &QRadioButton::toggled, this, &SettingsTab::movesChanged);
    return box;
}

// Saves the choice as "1" or "0" in the class's settings, so it holds for the class and not just
// for this computer. The confirmation is shown only after the store has accepted it.
void SettingsTab::movesChanged() {
    const bool asks = optMovesAsk->isChecked();
    const platform::StoreStatus s = resultsStore().setClassSettings(
        {{practicelock::kAsksName, asks ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!s.ok()) {
        view.say(s.error);
        return;
    }
    view.say(asks ? tr("A child ready to move on waits for you, on their page.")
                  : tr("A child moves on by themselves when ready."));
}

QWidget* SettingsTab::makeCodeBox() {
    auto* code = new QGroupBox(tr("Teacher code"), this);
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
    connect(cmdChangeCode, &QPushButton::clicked, this, &SettingsTab::changeCode);
    return code;
}

// Runs for a change in any of the three controls and saves all three values together. Kind and
// level are therefore written even while the lock is off. An empty string from write() means
// success.
void SettingsTab::lockChanged() {
    const QString error = practicelock::write(
        settings(), resultsStore(),
        {chkLock->isChecked(), cboLockKind->currentIndex(), cboLockLevel->currentIndex()});
    if (!error.isEmpty()) {
        view.say(error);
        return;
    }
    view.say(chkLock->isChecked()
                 ? tr("Practice keeps the class on %1, %2 from its next round.")
                       .arg(cboLockKind->currentText(), cboLockLevel->currentText())
                 : tr("The class chooses the exercise and level in Practice."));
}

// The checks run from cheap to final: four digits, then both entries equal, and only then is the
// keeper asked to store the code. A mistyped code never reaches choose().
void SettingsTab::changeCode() {
    const QString code = txtNewCode->text();
    if (!TeacherCode::wellFormed(code))
        view.say(tr("The code is four digits."));
    else if (txtNewCodeAgain->text() != code)
        view.say(tr("The two codes are not the same."));
    else if (QString trouble;
             !teacher::CodeKeeper(settings(), resultsStore()).choose(code, &trouble))
        view.say(tr("The teacher code is not changed: %1").arg(trouble));
    else
        view.say((tr("The teacher code is changed.") + QLatin1Char(' ') + trouble).trimmed());
    // Both boxes are emptied whatever the outcome, so no code stays in them and another attempt
    // starts with typing it twice again.
    txtNewCode->clear();
    txtNewCodeAgain->clear();
}

// The class record's lock as it is now: at opening, and whenever a fetch brings another.
void SettingsTab::fillLock() {
    {
        // Without the blockers, each setter that changes a value would call lockChanged(). Going
        // from off to on with another kind, the first call would already save the new "on" with
        // the old kind and level, overwriting the record that is being shown.
        const QSignalBlocker a(chkLock), b(cboLockKind), c(cboLockLevel);
        const practicelock::Lock lock = practicelock::read(settings(), resultsStore());
        chkLock->setChecked(lock.on);
        cboLockKind->setCurrentIndex(lock.kind);
        cboLockLevel->setCurrentIndex(lock.level);
        const QSignalBlocker d(optMovesAsk), e(optMovesAlone);
        const bool asks = practicelock::asksTeacherFirst(resultsStore());
        optMovesAsk->setChecked(asks);
        // Needed besides the line above, because Qt does not let the checked button of an
        // exclusive pair be unchecked directly. If "asks" was checked and the record now says no,
        // setChecked(false) does nothing there, and it is checking this one that clears the other.
        optMovesAlone->setChecked(!asks);
    }
    holdWhenFixed(chkLock, settingkeys::kPracticeLocked);
    holdWhenFixed(cboLockKind, settingkeys::kPracticeKind);
    holdWhenFixed(cboLockLevel, settingkeys::kPracticeLevel);
}

QWidget* SettingsTab::makeClassBox() {
    auto* box = new QGroupBox(tr("This computer's class"), this);
    auto* layout = new QVBoxLayout(box);
    lblClassName = new QLabel(box);
    lblClassName->setObjectName(QStringLiteral("lblClassName"));
    lblClassName->setWordWrap(true);
    layout->addWidget(lblClassName);
    auto* row = new QHBoxLayout;
    cboClass = new QComboBox(box);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    // Editable, so that a class not on the list can be typed. NoInsert keeps Enter from adding the
    // typed text as an item; the list is filled by fillClassList() alone.
    cboClass->setEditable(true);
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
    connect(cmdUseClass, &QPushButton::clicked, this, &SettingsTab::useClass);
    connect(cmdNameClass, &QPushButton::clicked, this, &SettingsTab::nameClass);
    return box;
}

// Run again after each change of class, as the label, the list and the enabled state can all
// differ then. An unnamed class has an empty name, which gets its own sentence in the label.
void SettingsTab::fillClass() {
    const QString shown = resultsStore().className();
    lblClassName->setText(shown.isEmpty()
                              ? tr("The class shown has no name. A school with several classes "
                                   "gives each its name.")
                              : tr("This computer shows the class %1.").arg(shown));
    fillClassList(shown);
    holdWhenFixed(cboClass, settingkeys::kResultsClass);
    // Both buttons copy the state the box has after holdWhenFixed(), so these lines must follow
    // it. When the box is disabled, neither button can act on its text.
    cmdUseClass->setEnabled(cboClass->isEnabled());
    cmdNameClass->setEnabled(cboClass->isEnabled());
}

// The classes this computer's record holds and those on the school's server, by name; `typed`
// stays in the box.
void SettingsTab::fillClassList(const QString& typed) {
    // Merges the two sources into one sorted list. Record names 3B and 1A with server names 1A and
    // an empty one give 1A, 3B. The empty name of an unnamed class is dropped, as it would be a
    // blank row.
    std::vector<QString> names;
    resultsStore().classNames(names);
    const std::vector<QString> onServer = resultsStore().serverState().classes;
    names.insert(names.end(), onServer.begin(), onServer.end());
    std::erase_if(names, [](const QString& n) { return n.isEmpty(); });
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    // std::unique removes only neighbours that are equal, so it has to come after the sort; a
    // class found both here and on the server is then listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    const QSignalBlocker quiet(cboClass);
    cboClass->clear();
    for (const QString& n : names)
        cboClass->addItem(n);
    // findText() gives -1 for a name not on the list, which selects nothing. The text is set last
    // because clear() and setCurrentIndex() both replace what stands in the edit field.
    cboClass->setCurrentIndex(cboClass->findText(typed));
    cboClass->setEditText(typed);
}

// The school's server told of other classes: the list grows, what the teacher typed stays.
void SettingsTab::followClasses() {
    // currentText() returns a copy, so the typed text outlives the clear() inside fillClassList().
    fillClassList(cboClass->currentText());
}

// Another class is another teacher's: the view asks for that class's code.
void SettingsTab::useClass() {
    const QString name = teacher::boundedName(cboClass->currentText());
    // Nothing is done only when the class is both shown and stored in the settings. If 1A is shown
    // while the setting is still empty, choosing 1A goes on and stores it, so this computer is
    // tied to that class by name from then on.
    if (name == resultsStore().className() &&
        name == settings().text(settingkeys::kResultsClass, QString()))
        return;
    settings().setText(settingkeys::kResultsClass, name);
    resultsStore().useClass(name);
    // An empty name is allowed here, unlike in nameClass(): it takes away this computer's choice
    // of class. The code is asked for last, when the view already shows the newly chosen class.
    classChanged(name.isEmpty() ? tr("This computer names no class: it shows the one class "
                                     "its record holds.")
                                : tr("This computer shows the class %1 from now on.").arg(name));
    view.askCode();
}

// Renames the class shown instead of switching to another, so its children and results stay and no
// code is asked for. An empty name is turned away before the store is touched.
void SettingsTab::nameClass() {
    const QString name = teacher::boundedName(cboClass->currentText());
    if (name.isEmpty()) {
        view.say(tr("Type the class's name first."));
        return;
    }
    const platform::StoreStatus s = resultsStore().nameClass(name);
    if (!s.ok()) {
        view.say(s.error);
        return;
    }
    // The setting follows only after the store has accepted the name. Written earlier, a failed
    // renaming would leave this computer pointing to a class by a name it does not have.
    settings().setText(settingkeys::kResultsClass, name);
    classChanged(tr("The class is called %1 from now on.").arg(name));
}

// The lock and the level rule belong to the class's record, so they are read again along with the
// name and the list. Callers must have switched or renamed the class in the store before this.
void SettingsTab::classChanged(const QString& said) {
    view.refresh();
    fillLock();
    fillClass();
    view.say(said);
}

QHBoxLayout* SettingsTab::makeExportRow() {
    auto* row = new QHBoxLayout;
    cmdExport = teacher::widgets::button(this, "cmdExport", tr("Export Answers (CSV)..."));
    cboSeparator = new QComboBox(this);
    cboSeparator->setObjectName(QStringLiteral("cboSeparator"));
    // In the order of the Separator values.
    cboSeparator->addItem(tr("Comma (numbers like 2.5)"));
    cboSeparator->addItem(tr("Semicolon (numbers like 2,5)"));
    // The rows match the enum's numbers, so the value converts straight to an index. Selecting it
    // in code does not emit activated(), so a separator derived from the language is not stored as
    // if the teacher had picked it.
    cboSeparator->setCurrentIndex(int(keptSeparator()));
    auto* label = new QLabel(tr("Separator:"), this);
    label->setBuddy(cboSeparator);
    row->addWidget(label);
    row->addWidget(cboSeparator);
    row->addWidget(cmdExport);
    row->addStretch();
    connect(cmdExport, &QPushButton::clicked, this, &SettingsTab::exportClass);
    // Kept only once chosen: untouched, it follows the program's language.
    connect(cboSeparator, &QComboBox::activated, this, [](int index) {
        settings().setText(settingkeys::kExportSeparator,
                           Separator(index) == Separator::Semicolon ? kSemicolon : kComma);
    });
    return row;
}

// An empty path ends the export without a message and writes nothing. The separator is taken from
// the box as it stands, whether it was chosen or follows the language, and a failed write shows
// the store's own error instead of the path.
void SettingsTab::exportClass() {
    const QString path = view.exportPath();
    if (path.isEmpty()) return;
    teacher::CsvStyle style;
    style.separator = Separator(cboSeparator->currentIndex());
    const platform::StoreStatus status =
        teacher::ClassExport::write(platform::resultsStore(), path, style);
    view.say(status.ok() ? tr("Exported to %1.").arg(path) : status.error);
}

} // namespace teacher
