/*
 * Shows the page that stands before the teacher's view: it asks for the code, lets a new one be
 * chosen, or explains why the view stays closed. ask() lays the page out from CodeKeeper's answer
 * and remembers that answer in shownAsk; enterCode acts on typed digits only while CodeKeeper
 * still gives the same one. A right or newly chosen code ends in the opened callback, while a
 * changed question goes to askAgain. One timer counts down the wait after wrong codes, the other
 * looks again while the class is still to be fetched.
 */
#include "teacher/codepage.h"

#include "platform/clock.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/classrecord.h"
#include "teacher/codekeeper.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/teacherwidgets.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using platform::resultsStore;
using platform::settings;
using teacher::CodeKeeper;
using teacher::TeacherCode;
using teacher::widgets::button;
using teacher::widgets::codeBox;

namespace teacher {

// Makes the widgets for every question at once; ask() then fills in the text and shows or hides
// them. Both timers are only prepared here: showWait starts the one, ask() the other.
CodePage::CodePage(CodeTries& tries, std::function<void()> askAgain,
                   std::function<void(const QString&)> opened, QWidget* parent)
    : QWidget(parent), tries(tries), askAgain(std::move(askAgain)), opened(std::move(opened)) {
    QWidget* page = this;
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
    // The list's type is spelled out because line edits and a button have no common type the loop
    // could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCode, txtCodeAgain, cmdOpen})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    lblCodeTrouble = new QLabel(page);
    lblCodeTrouble->setObjectName(QStringLiteral("lblCodeTrouble"));
    lblCodeTrouble->setAlignment(Qt::AlignHCenter);
    lblCodeTrouble->setWordWrap(true);
    lblCodeTrouble->setStyleSheet(QStringLiteral("color: #b00020"));
    layout->addWidget(lblCodeTrouble);
    layout->addStretch();
    connect(cmdOpen, &QPushButton::clicked, this, &CodePage::enterCode);
    // While a code is being chosen, Return after four digits here, with the second box still
    // empty, finds the codes unequal, and enterCode moves the focus to the second box.
    connect(txtCode, &QLineEdit::returnPressed, this, &CodePage::enterCode);
    connect(txtCodeAgain, &QLineEdit::returnPressed, this, &CodePage::enterCode);
    waiting = new QTimer(this);
    waiting->setInterval(frmTeacher::kWaitTickMilliseconds);
    connect(waiting, &QTimer::timeout, this, &CodePage::showWait);
    fetchWait = new QTimer(this);
    fetchWait->setInterval(frmTeacher::kPollMilliseconds);
    connect(fetchWait, &QTimer::timeout, this, &CodePage::recheckCode);
}

void CodePage::ask() {
    QString trouble;
    const CodeKeeper::Ask ask = CodeKeeper(settings(), resultsStore()).ask(&trouble);
    // The answers for which no code can be typed; the box and the button are hidden for them.
    const bool closed = ask == CodeKeeper::Ask::Missing || ask == CodeKeeper::Ask::Unread ||
                        ask == CodeKeeper::Ask::Waiting;
    // Kept so that recheckCode and enterCode can tell when the page no longer fits the record.
    shownAsk = int(ask);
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
    txtCode->setVisible(!closed);
    cmdOpen->setVisible(!closed);
    txtCodeAgain->setVisible(ask == CodeKeeper::Ask::Choose);
    // Digits typed for an earlier question must not be left standing under a new one.
    txtCode->clear();
    txtCodeAgain->clear();
    lblCodeTrouble->clear();
    if (ask == CodeKeeper::Ask::Waiting) {
        // Asks for a fetch now, while the timer looks for its result. Any other answer stops the
        // timer, as there is nothing left to look for.
        resultsStore().syncSoon();
        fetchWait->start();
    } else {
        fetchWait->stop();
    }
    // Comes after the clearing above: if a wait is still running, its text and the locked boxes
    // have to be put back.
    showWait();
}

// Calls askAgain only if the answer, or the reason shown for waiting, has changed, so that an
// unchanged page is not laid out again at each tick. An empty reason counts as contained in the
// text and so changes nothing by itself.
void CodePage::recheckCode() {
    QString trouble;
    const CodeKeeper::Ask ask = CodeKeeper(settings(), resultsStore()).ask(&trouble);
    if (int(ask) != shownAsk ||
        (ask == CodeKeeper::Ask::Waiting && !lblCode->text().contains(trouble)))
        askAgain();
}

// Called at each tick and also directly. While a wait runs it locks the input and shows the
// seconds; the first call after it ends unlocks, stops the timer and drops the seconds from the
// message. With no wait and no timer running, the message is left alone, so one set by a caller
// stays.
void CodePage::showWait() {
    const double left = tries.waitLeft(platform::clock().secondsSinceMidnight());
    const bool wait = left > 0;
    // Read-only rather than disabled: the box keeps the keyboard for when the wait is over.
    txtCode->setReadOnly(wait);
    txtCodeAgain->setReadOnly(wait);
    cmdOpen->setEnabled(!wait);
    if (wait) {
        lblCodeTrouble->setText(
            tr("That is not the teacher code. Wait %n second(s) before the next try.", nullptr,
               int(std::ceil(left))));
        // Starting a running timer would begin its interval again. That it runs is also how the
        // branch below knows a wait was on show.
        if (!waiting->isActive()) waiting->start();
    } else if (waiting->isActive()) {
        waiting->stop();
        lblCodeTrouble->setText(tr("That is not the teacher code."));
    }
}

void CodePage::enterCode() {
    // Checked before the code is looked at, so an entry made during a wait is neither compared nor
    // counted as a wrong try.
    if (tries.waitLeft(platform::clock().secondsSinceMidnight()) > 0) {
        showWait();
        return;
    }
    const QString code = txtCode->text();
    CodeKeeper keeper(settings(), resultsStore());
    QString trouble;
    // No reason is asked for: if the page has to change, laying it out again finds the reason
    // itself.
    const CodeKeeper::Ask ask = keeper.ask();
    // A question the record has moved on from is asked afresh, costing no try.
    if (int(ask) != shownAsk) {
        askAgain();
        return;
    }
    switch (ask) {
    case CodeKeeper::Ask::Missing:
    case CodeKeeper::Ask::Unread:
    case CodeKeeper::Ask::Waiting:
        // Nothing typed can help in these three cases, so the page is asked afresh and no try is
        // counted.
        askAgain();
        return;
    case CodeKeeper::Ask::Choose:
        if (!TeacherCode::wellFormed(code)) {
            lblCodeTrouble->setText(tr("The code is four digits."));
            return;
        }
        if (txtCodeAgain->text() != code) {
            lblCodeTrouble->setText(tr("The two codes are not the same."));
            txtCodeAgain->clear();
            txtCodeAgain->setFocus();
            return;
        }
        // A refusal leaves both boxes as typed, so the same code can be tried again. Mistakes
        // while choosing do not count as wrong tries.
        if (!keeper.choose(code, &trouble)) {
            lblCodeTrouble->setText(trouble);
            return;
        }
        break;
    case CodeKeeper::Ask::Enter:
        // False means the digits did not match. A right code that the record could not keep still
        // returns true, with the reason in trouble.
        if (!keeper.open(code, &trouble)) {
            // Counted before showWait, which reads the wait that follows from it. If there is one,
            // the countdown replaces the message set below; if not, that message stays.
            tries.wrong(platform::clock().secondsSinceMidnight());
            lblCodeTrouble->setText(tr("That is not the teacher code."));
            txtCode->clear();
            txtCode->setFocus();
            showWait();
            return;
        }
        break;
    }
    // Reached only with a right or newly chosen code.
    tries.right();
    txtCode->clear();
    txtCodeAgain->clear();
    lblCodeTrouble->clear();
    // Otherwise a later tick could call askAgain after the view has opened.
    fetchWait->stop();
    // trouble may hold text even now, when the record could not keep the code, so it is passed on
    // and not dropped.
    opened(trouble);
}

} // namespace teacher
