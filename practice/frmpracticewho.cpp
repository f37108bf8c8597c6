// Who is practising, and their answers and rounds kept in the class record.
#include "practice/frmpractice.h"

#include "draw/childpicture.h"
#include "draw/windows.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/resultsstore.h"
#include "platform/statusline.h"
#include "practice/childbutton.h"
#include "practice/diagnosis.h"
#include "practice/pendingresults.h"
#include "practice/whoispractising.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using namespace platform;
using practice::Diagnosis;
using practice::Exercise;
using practice::PendingResults;

namespace {

// As often as the teacher's view looks: a class arriving shows within moments.
constexpr int kClassPollMilliseconds = 2000;

} // namespace

void frmPractice::askWho() {
    seenChanges = resultsStore().serverState().changes;
    std::vector<ChildEntry> children;
    if (trouble.isEmpty()) {
        if (const StoreStatus s = resultsStore().children(children); !s.ok()) troubled(s.error);
    }
    std::erase_if(children, [](const ChildEntry& c) { return c.removed; });
    whoPage->ask(children, trouble);
    orderNames();
    whoPage->show();
    whoPage->raise();
    whoPage->buttons().front()->setFocus(Qt::OtherFocusReason);
}

// The names come first, so that a window opened from the menu starts at the first of them.
void frmPractice::orderNames() {
    QList<QWidget*> order(whoPage->buttons().begin(), whoPage->buttons().end());
    setKeyboardOrder(this, order + keyboardOrder);
}

void frmPractice::followClass() {
    const quint64 changes = resultsStore().serverState().changes;
    if (changes == seenChanges) return;
    seenChanges = changes;
    showClass();
}

void frmPractice::catchUp() {
    seenChanges = resultsStore().serverState().changes;
    showClass();
}

// The exercise under way is the child's: only their name in the corner follows a rename.
void frmPractice::showClass() {
    std::vector<ChildEntry> children;
    if (trouble.isEmpty()) {
        if (const StoreStatus s = resultsStore().children(children); !s.ok()) troubled(s.error);
    }
    std::erase_if(children, [](const ChildEntry& c) { return c.removed; });
    if (!whoPage->isHidden() && whoPage->follow(children, trouble)) orderNames();
    if (!childPicked || child.id.isEmpty()) return;
    const auto same = std::find_if(children.begin(), children.end(),
                                   [this](const ChildEntry& c) { return c.id == child.id; });
    if (same == children.end() || (same->name == child.name && same->picture == child.picture))
        return;
    child.name = same->name;
    child.picture = same->picture;
    cmdWho->setChild(child.name, child.picture);
}

// A new child starts afresh; a round nobody has answered yet is theirs as it stands.
void frmPractice::picked(const ChildEntry& chosen) {
    const bool another = !childPicked || chosen.id != child.id;
    child = chosen;
    childPicked = true;
    cmdWho->setChild(child.name, child.id.isEmpty() ? kGuestPicture : child.picture);
    lblNotKept->setVisible(!child.id.isEmpty() && (!trouble.isEmpty() || !pending->empty()));
    lblNotKept->setToolTip(trouble);
    whoPage->hide();
    const std::optional<practice::Place> own = another ? levels.startFor(child.id) : std::nullopt;
    if (own) showChoice(own->kind, own->level);
    if (own && own->level != roundLevel) gearsFollow(own->level);
    if (another && (underWay() || index >= int(exercises.size()) ||
                    (own && (own->kind != roundKind || own->level != roundLevel))))
        startRound();
    else if (tries == 0)
        shownAt = platform::clock().secondsSinceMidnight(); // the time on the names was not theirs
    focusAnswer();
}

// Someone else's turn: half a round is the child's work, so only when the teacher says so.
void frmPractice::changeWho() {
    if (underWay() && !platform::askYesNo(tr("Start a new round?"))) return;
    askWho();
}

// Each answer is kept as it is checked, every try of it; a guest's are not.
void frmPractice::record(const Diagnosis& diagnosis, const QString& given) {
    if (child.id.isEmpty()) return;
    const Exercise& e = exercises[index];
    AnswerEntry answer;
    answer.child = child.id;
    answer.when = QDateTime::currentDateTimeUtc();
    answer.kind = int(e.kind);
    answer.level = int(roundLevel);
    answer.asked = e.time;
    answer.answered = given;
    answer.mistake = QString::fromLatin1(practice::mistakeCode(diagnosis.mistake));
    answer.tries = tries + 1;
    double taken = platform::clock().secondsSinceMidnight() - shownAt;
    if (taken < 0) taken += 24 * 60 * 60; // past midnight
    answer.seconds = taken;
    pending->keep(answer);
}

void frmPractice::recordRound(int stars) {
    if (child.id.isEmpty()) return;
    RoundEntry round;
    round.child = child.id;
    round.when = QDateTime::currentDateTimeUtc();
    round.kind = int(roundKind);
    round.level = int(roundLevel);
    round.stars = stars;
    pending->keep(round);
}

void frmPractice::buildRecord() {
    classPoll = new QTimer(this);
    classPoll->setInterval(kClassPollMilliseconds);
    connect(classPoll, &QTimer::timeout, this, &frmPractice::followClass);
    classPoll->start();
    pending = new PendingResults(this);
    connect(pending, &PendingResults::refused, this, &frmPractice::waitingToKeep);
    connect(pending, &PendingResults::caughtUp, this, &frmPractice::keptAgain);
}

// A store that cannot keep anything any more is in trouble for good; one that refused a write
// (a lock, a full disk) takes it later, and what waits is held until then.
void frmPractice::waitingToKeep(const QString& error) {
    if (!resultsStore().status().ok()) {
        troubled(error);
        return;
    }
    platform::statusLine().show(
        error + QLatin1Char(' ') +
        tr("Practice goes on, and its results will be kept as soon as the file takes them again."));
    lblNotKept->setText(tr("Results are kept later."));
    lblNotKept->setToolTip(error);
    lblNotKept->setVisible(childPicked && !child.id.isEmpty());
}

void frmPractice::keptAgain() {
    if (!trouble.isEmpty()) return;
    platform::statusLine().show(tr("The results that waited are kept now."));
    lblNotKept->hide();
}

void frmPractice::closeEvent(QCloseEvent* event) {
    pending->retry();
    pending->timer()->stop();
    if (!pending->empty()) {
        QStringList said;
        if (const int n = pending->answers())
            said << tr("%n answers given in Practice were not kept.", nullptr, n);
        if (const int n = pending->rounds()) said << tr("%n rounds were not kept.", nullptr, n);
        said << pending->trouble();
        platform::messageBox(said.join(QLatin1Char(' ')));
    }
    QWidget::closeEvent(event);
}

// Said once, in the status line, never in the child's way; a quiet line stays in the window.
void frmPractice::troubled(const QString& error) {
    if (!trouble.isEmpty()) return;
    trouble = error;
    platform::statusLine().show(error + QLatin1Char(' ') +
                                tr("Practice goes on without keeping results."));
    lblNotKept->setText(tr("Results are not being kept."));
    lblNotKept->setToolTip(trouble);
    lblNotKept->setVisible(childPicked && !child.id.isEmpty());
}
