// What Practice gives the class record to keep, in the order it was given: written at once when
// the store takes it; otherwise held here and tried again, oldest first, with the next one and
// every few seconds, so that a lock held a moment or a disk full for a while loses nothing.
#pragma once

#include "platform/resultsstore.h"

#include <QObject>
#include <deque>
#include <variant>

class QTimer;

namespace practice {

class PendingResults : public QObject {
    Q_OBJECT
  public:
    // A try against a file another program holds waits for its lock, on the window's thread:
    // often enough to lose nothing, seldom enough not to freeze a child's answers.
    static constexpr int kRetryMilliseconds = 10 * 1000;

    explicit PendingResults(QObject* parent = nullptr);

    void keep(const platform::AnswerEntry& answer);
    void keep(const platform::RoundEntry& round);
    // Writes what waits, oldest first, up to the first the store refuses.
    void retry();

    bool empty() const { return waiting.empty(); }
    int answers() const;
    int rounds() const;
    // Why the oldest still waits.
    const QString& trouble() const { return why; }
    // Tries again on its own while something waits.
    QTimer* timer() const { return again; }

  signals:
    // Something has to wait, the first time since everything was last kept.
    void refused(const QString& error);
    // Everything that waited is kept now.
    void caughtUp();

  private:
    using Entry = std::variant<platform::AnswerEntry, platform::RoundEntry>;
    void add(Entry entry);

    std::deque<Entry> waiting;
    QString why;
    QTimer* again;
};

} // namespace practice
