/*
 * Passes answers and rounds to the results store through one queue, so a new entry can't overtake
 * one still waiting. Both kinds go through add to retry, which the timer also calls. The error
 * text in `why` doubles as the memory of whether the last pass failed, and the signals fire only
 * when that changes.
 */
#include "practice/pendingresults.h"

#include <QTimer>
#include <algorithm>

using platform::AnswerEntry;
using platform::RoundEntry;
using platform::StoreStatus;

namespace practice {

PendingResults::PendingResults(QObject* parent) : QObject(parent), again(new QTimer(this)) {
    again->setObjectName(QStringLiteral("retryTimer"));
    again->setInterval(kRetryMilliseconds);
    connect(again, &QTimer::timeout, this, &PendingResults::retry);
}

void PendingResults::keep(const AnswerEntry& answer) {
    add(answer);
}

void PendingResults::keep(const RoundEntry& round) {
    add(round);
}

void PendingResults::add(Entry entry) {
    waiting.push_back(std::move(entry));
    retry();
}

// The entry keeps the id the store gave it at the first try, so a row the store did take
// after all is not taken twice.
void PendingResults::retry() {
    const bool wasWaiting = !why.isEmpty();
    StoreStatus s;
    while (!waiting.empty() && s.ok()) {
        // The entry is visited by reference, so what the store writes into it is still there at
        // the next try.
        s = std::visit(
            [](auto& entry) {
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, AnswerEntry>)
                    return platform::resultsStore().recordAnswer(entry);
                else
                    return platform::resultsStore().recordRound(entry);
            },
            waiting.front());
        // Removed only once taken: a refused entry stays at the front and ends the loop.
        if (s.ok()) waiting.pop_front();
    }
    why = s.error;
    if (s.ok()) {
        again->stop();
        if (wasWaiting) emit caughtUp();
        return;
    }
    // Starting a running timer would begin its interval again, and answers coming quickly could
    // keep putting the timed try off.
    if (!again->isActive()) again->start();
    if (!wasWaiting) emit refused(why);
}

int PendingResults::answers() const {
    return int(std::count_if(waiting.begin(), waiting.end(), [](const Entry& e) {
        return std::holds_alternative<AnswerEntry>(e);
    }));
}

int PendingResults::rounds() const {
    return int(waiting.size()) - answers();
}

} // namespace practice
