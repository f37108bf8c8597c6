#include "practice/practicerecord.h"

#include "platform/messages.h"
#include "platform/statusline.h"
#include "practice/pendingresults.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

using namespace platform;

namespace practice {

PracticeRecord::PracticeRecord(QWidget& window, QLabel& notKept)
    : notKept(notKept), pending(new PendingResults(&window)) {
    QObject::connect(pending, &PendingResults::refused, &window,
                     [this](const QString& error) { waitingToKeep(error); });
    QObject::connect(pending, &PendingResults::caughtUp, &window, [this] { keptAgain(); });
}

PracticeRecord::~PracticeRecord() {
    delete pending;
}

void PracticeRecord::keepFor(const ChildEntry& chosen) {
    child = chosen.id;
    picked = true;
    notKept.setVisible(!child.isEmpty() && (!why.isEmpty() || !pending->empty()));
    notKept.setToolTip(why);
}

void PracticeRecord::keep(AnswerEntry answer) {
    if (child.isEmpty()) return;
    answer.child = child;
    pending->keep(answer);
}

void PracticeRecord::keep(RoundEntry round) {
    if (child.isEmpty()) return;
    round.child = child;
    pending->keep(round);
}

// Said once, in the status line, never in the child's way; a quiet line stays in the window.
void PracticeRecord::troubled(const QString& error) {
    if (!why.isEmpty()) return;
    why = error;
    statusLine().show(error + QLatin1Char(' ') + tr("Practice goes on without keeping results."));
    notKept.setText(tr("Results are not being kept."));
    notKept.setToolTip(why);
    notKept.setVisible(keeping());
}

// A store that cannot keep anything any more is in trouble for good; one that refused a write
// (a lock, a full disk) takes it later, and what waits is held until then.
void PracticeRecord::waitingToKeep(const QString& error) {
    if (!resultsStore().status().ok()) {
        troubled(error);
        return;
    }
    statusLine().show(
        error + QLatin1Char(' ') +
        tr("Practice goes on, and its results will be kept as soon as the file takes them again."));
    notKept.setText(tr("Results are kept later."));
    notKept.setToolTip(error);
    notKept.setVisible(keeping());
}

void PracticeRecord::keptAgain() {
    if (!why.isEmpty()) return;
    statusLine().show(tr("The results that waited are kept now."));
    notKept.hide();
}

void PracticeRecord::close() {
    pending->retry();
    pending->timer()->stop();
    if (pending->empty()) return;
    QStringList said;
    if (const int n = pending->answers())
        said << tr("%n answers given in Practice were not kept.", nullptr, n);
    if (const int n = pending->rounds()) said << tr("%n rounds were not kept.", nullptr, n);
    said << pending->trouble();
    messageBox(said.join(QLatin1Char(' ')));
}

} // namespace practice
