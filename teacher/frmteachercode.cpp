// The teacher's view, behind its code: the code page, which asks for the code kept with the
// class (or for a new one, for a new class), waits longer and longer after wrong codes, and
// opens the tabs behind it.
#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "platform/clock.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/childrentab.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/progress.h"
#include "teacher/serverbox.h"
#include "teacher/settingstab.h"
#include "teacher/teacherwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using platform::resultsStore;
using platform::settings;
using teacher::CodeKeeper;
using teacher::TeacherCode;
using teacher::widgets::button;
using teacher::widgets::codeBox;

// Builds the code page and its two timers, both idle at first: showWait() runs `waiting` while a
// wait lasts, and lock() runs `fetchWait` while the class is still to be fetched.
QWidget* frmTeacher::makeCodePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    lblCode = new QLabel(page);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    lblCode->setWordWrap(true);
    lblCode->setAlignment(Qt::AlignHCenter);
    layout->addWidget(lblCode);
    txtCode = codeBox(page, "txtCode");
    txtCode->setAccessibleName(tr("Teacher code"));
    txtCodeAgain = codeBox(page, "txtCodeAgain");
    txtCodeAgain->setAccessibleName(tr("The same code again"));
    cmdOpen = button(page, "cmdOpen", tr("Open"));
    // The list's type is spelled out because line edits and a button have no common type the
    // compiler would work out by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCode, txtCodeAgain, cmdOpen})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    lblCodeTrouble = new QLabel(page);
    lblCodeTrouble->setObjectName(QStringLiteral("lblCodeTrouble"));
    lblCodeTrouble->setAlignment(Qt::AlignHCenter);
    lblCodeTrouble->setWordWrap(true);
    lblCodeTrouble->setStyleSheet(QStringLiteral("color: #b00020"));
    layout->addWidget(lblCodeTrouble);
    layout->addStretch();
    // The button and Enter in either box lead to the same check, so enterCode() cannot count on
    // the button being enabled.
    connect(cmdOpen, &QPushButton::clicked, this, &frmTeacher::enterCode);
    connect(txtCode, &QLineEdit::returnPressed, this, &frmTeacher::enterCode);
    connect(txtCodeAgain, &QLineEdit::returnPressed, this, &frmTeacher::enterCode);
    waiting = new QTimer(this);
    waiting->setInterval(kWaitTickMilliseconds);
    connect(waiting, &QTimer::timeout, this, &frmTeacher::showWait);
    fetchWait = new QTimer(this);
    fetchWait->setInterval(kPollMilliseconds);
    connect(fetchWait, &QTimer::timeout, this, &frmTeacher::recheckCode);
    return page;
}

void frmTeacher::setUp() {
    lock();
    txtCode->setFocus();
}

// Asks CodeKeeper what the class record wants now and lays out the page for that answer. In the
// three closed states no code would help, so the label explains why and the boxes are hidden.
void frmTeacher::lock() {
    QString trouble;
    const CodeKeeper::Ask ask = CodeKeeper(settings(), resultsStore()).ask(&trouble);
    const bool closed = ask == CodeKeeper::Ask::Missing || ask == CodeKeeper::Ask::Unread ||
                        ask == CodeKeeper::Ask::Waiting;
    // Kept so that recheckCode() and enterCode() can tell when the record's answer is no longer
    // the one on the page.
    shownAsk = int(ask);
    // Without trouble the class has simply not been fetched yet; with it, the error becomes part
    // of the text, where recheckCode() looks for it.
    if (ask == CodeKeeper::Ask::Waiting)
        lblCode->setText(
            trouble.isEmpty()
                ? tr("The teacher code is kept with the class on the school's server, and this "
                     "computer has not fetched the class from it yet. The teacher's view opens "
                     "as soon as it has.")
                : tr("The teacher code is kept with the class on the school's server, which "
                     "cannot be reached: %1 The teacher's view opens once this computer has "
                     "fetched the class from it.")
                      .arg(trouble));
    else if (ask == CodeKeeper::Ask::Unread)
        lblCode->setText(tr("The teacher's view stays closed until the class record can be read, "
                            "in case it holds children: %1")
                             .arg(trouble));
    else if (ask == CodeKeeper::Ask::Missing && resultsStore().serverState().set)
        // A results file moved away would only fetch the same children again.
        lblCode->setText(
            tr("This class holds children but no teacher code, neither on this computer nor on "
               "the school's server, so the teacher's view stays closed. To open it, open the "
               "teacher's view once on a computer of the class whose horavio.conf still holds "
               "the teacher code: it gives the code to the class, and this computer fetches it."));
    else if (ask == CodeKeeper::Ask::Missing)
        lblCode->setText(
            tr("This class record holds children but no teacher code, and horavio.conf holds "
               "none either, so the teacher's view stays closed. To open it, put back the "
               "horavio.conf that held the teacher code. Or move the results file %1 somewhere "
               "else: Horavio then starts a new, empty class, and the view asks for a new code.")
                .arg(QDir::toNativeSeparators(teacher::resultsFilePath())));
    else
        lblCode->setText(ask == CodeKeeper::Ask::Choose
                             ? tr("Choose a four-digit teacher code, and type it twice. The "
                                  "class should not know it.")
                             : tr("Type the teacher code."));
    // Choosing a code shows both boxes, entering one shows only the first, and a closed view shows
    // neither, nor the button.
    txtCode->setVisible(!closed);
    cmdOpen->setVisible(!closed);
    txtCodeAgain->setVisible(ask == CodeKeeper::Ask::Choose);
    // Digits typed for the last question must not stand as an answer to this one.
    txtCode->clear();
    txtCodeAgain->clear();
    lblCodeTrouble->clear();
    pages->setCurrentIndex(0);
    poll->stop();
    // Only this state can end by itself through a fetch, so a sync is asked for and the timer
    // checks for the result. Any other answer stops the timer.
    if (ask == CodeKeeper::Ask::Waiting) {
        resultsStore().syncSoon();
        fetchWait->start();
    } else {
        fetchWait->stop();
    }
    // Comes after the trouble label is cleared: a wait still running from earlier wrong codes is
    // shown again and the boxes are held.
    showWait();
}

// Asks the record again and calls lock() only if the answer has changed, or if a new error has
// come while waiting. Calling it each time would empty the boxes while someone types.
void frmTeacher::recheckCode() {
    if (unlocked()) return;
    QString trouble;
    const CodeKeeper::Ask ask = CodeKeeper(settings(), resultsStore()).ask(&trouble);
    if (int(ask) != shownAsk ||
        (ask == CodeKeeper::Ask::Waiting && !lblCode->text().contains(trouble)))
        lock();
}

bool frmTeacher::unlocked() const {
    return pages->currentWidget() == tabs;
}

// Works out the wait afresh from `tries` and the clock at each call, so a late or missed tick does
// no harm.
void frmTeacher::showWait() {
    const double left = tries.waitLeft(platform::clock().secondsSinceMidnight());
    const bool wait = left > 0;
    // Read-only rather than disabled: the box keeps the keyboard for when the wait is over.
    txtCode->setReadOnly(wait);
    txtCodeAgain->setReadOnly(wait);
    cmdOpen->setEnabled(!wait);
    if (wait) {
        // Rounded up, so 1.2 seconds left reads as 2 and the count does not show 0 while the box
        // is still held.
        lblCodeTrouble->setText(
            tr("That is not the teacher code. Wait %n second(s) before the next try.", nullptr,
               int(std::ceil(left))));
        // Starting a running timer would begin its interval again, so it is started only when
        // idle.
        if (!waiting->isActive()) waiting->start();
    } else if (waiting->isActive()) {
        waiting->stop();
        lblCodeTrouble->setText(tr("That is not the teacher code."));
    }
}

// Takes what is typed through the wait, the record's current question and the code itself, in that
// order. Only a refused code in the Enter case counts as a wrong try.
void frmTeacher::enterCode() {
    if (tries.waitLeft(platform::clock().secondsSinceMidnight()) > 0) {
        showWait();
        return;
    }
    const QString code = txtCode->text();
    CodeKeeper keeper(settings(), resultsStore());
    QString trouble;
    const CodeKeeper::Ask ask = keeper.ask();
    // A question the record has moved on from is asked afresh, costing no try.
    if (int(ask) != shownAsk) {
        lock();
        return;
    }
    // The question is the one on the page from here on. The closed states accept no code; the
    // other two leave the switch only when the code was accepted.
    switch (ask) {
    case CodeKeeper::Ask::Missing:
    case CodeKeeper::Ask::Unread:
    case CodeKeeper::Ask::Waiting:
        lock();
        return;
    case CodeKeeper::Ask::Choose:
        if (!TeacherCode::wellFormed(code)) {
            lblCodeTrouble->setText(tr("The code is four digits."));
            return;
        }
        if (txtCodeAgain->text() != code) {
            lblCodeTrouble->setText(tr("The two codes are not the same."));
            // Only the second box is emptied, so a slip there does not cost typing the first
            // again.
            txtCodeAgain->clear();
            txtCodeAgain->setFocus();
            return;
        }
        // On failure the trouble says why and the page stays. On success it may still hold
        // something, which is said after the tabs open.
        if (!keeper.choose(code, &trouble)) {
            lblCodeTrouble->setText(trouble);
            return;
        }
        break;
    case CodeKeeper::Ask::Enter:
        if (!keeper.open(code, &trouble)) {
            // Counted before showWait(), which reads the new wait. The first four wrong codes set
            // none, so the plain message stays; from the fifth, the countdown replaces it.
            tries.wrong(platform::clock().secondsSinceMidnight());
            lblCodeTrouble->setText(tr("That is not the teacher code."));
            txtCode->clear();
            txtCode->setFocus();
            showWait();
            return;
        }
        break;
    }
    // Reached by the right code and by a newly chosen one, and both clear the count of wrong
    // tries.
    tries.right();
    opened();
    // Said after opened(), whose refresh() may write to the status line itself.
    if (!trouble.isEmpty()) say(trouble);
}

// Empties the code boxes before they go out of sight, then fills the tabs. The timers change over
// here: fetchWait has nothing left to ask, and `poll` runs until lock() stops it.
void frmTeacher::opened() {
    txtCode->clear();
    txtCodeAgain->clear();
    lblCodeTrouble->clear();
    pages->setCurrentWidget(tabs);
    fetchWait->stop();
    settingsTab->fillLock();
    settingsTab->server->fillServer();
    settingsTab->fillClass();
    refresh();
    childrenTab->nextPicture();
    resultsStore().syncSoon();
    poll->start();
}
