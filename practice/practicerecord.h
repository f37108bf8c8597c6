// What Practice keeps in the class record for the child practising: each answer as it is checked,
// every try of it, and each round as it ends (a guest's are not kept); what the record refuses
// waits and is tried again. The quiet line in the window, and the status line for the teacher, say
// when results are not being kept or are kept later.
#pragma once

#include "platform/resultsstore.h"

#include <QCoreApplication>
#include <QString>

class QLabel;
class QWidget;

namespace practice {

class PendingResults;

class PracticeRecord {
    // Its texts are the Practice window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmPractice)
  public:
    // `notKept`: the window's quiet line; what waits belongs to `window`.
    PracticeRecord(QWidget& window, QLabel& notKept);
    // What still waits goes with it: close() is the last chance to keep it.
    ~PracticeRecord();
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    // Whose results are kept from now on; no id for a guest.
    void keepFor(const platform::ChildEntry& child);
    void keep(platform::AnswerEntry answer);
    void keep(platform::RoundEntry round);
    // The record cannot be read or written any more: said once, never in the child's way.
    void troubled(const QString& error);
    // Why results are not being kept; empty while they are.
    const QString& trouble() const { return why; }
    const PendingResults& waiting() const { return *pending; }
    // The window goes: what waits is tried once more, and what still cannot be kept is said.
    void close();

  private:
    // A store that refused a write (a lock, a full disk) takes it later.
    void waitingToKeep(const QString& error);
    void keptAgain();
    bool keeping() const { return picked && !child.isEmpty(); }

    QLabel& notKept;
    PendingResults* pending;
    QString why;
    QString child; // the id of the child practising; empty for a guest
    bool picked = false;
};

} // namespace practice
