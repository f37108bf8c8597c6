#include "platform/speechqueue.h"

#include "platform/statusline.h"

#include <QTimer>

namespace platform {

namespace {
// A short text is said within seconds; a speech server starting its voices may take a while.
constexpr int kPatienceMs = 30000;
} // namespace

SpeechQueue::SpeechQueue(QObject* parent) : QObject(parent), patience(new QTimer(this)) {
    patience->setSingleShot(true);
    patience->setInterval(kPatienceMs);
    connect(patience, &QTimer::timeout, this, [this] {
        enter(Phase::Idle);
        failed(tr("the speech engine did not answer"));
        scheduleStep();
    });
}

SpeechQueue::~SpeechQueue() {
    // The engine's callback refers to the queue; it goes first.
    engine.reset();
}

void SpeechQueue::setEngine(std::unique_ptr<SpeechEngine> e) {
    engine = std::move(e);
    engine->stateChanged = [this](int utterance, SpeechEngine::State state, const QString& error) {
        answered(utterance, state, error);
    };
    scheduleStep();
}

void SpeechQueue::refuse(const QString& reason) {
    refusal = reason;
    if (waiting) {
        waiting.reset();
        statusLine().show(reason);
    }
}

void SpeechQueue::setPatience(int ms) {
    patience->setInterval(ms);
}

void SpeechQueue::say(const QString& text) {
    if (!refusal.isEmpty()) {
        statusLine().show(refusal);
        return;
    }
    // Asked again for what is being said: it goes on, and what was waiting is no longer wanted.
    if ((phase == Phase::Asked || phase == Phase::Speaking) && text == speaking) {
        waiting.reset();
        return;
    }
    waiting = text;
    scheduleStep();
}

// Called by the engine, perhaps from within say() or stop(): only noted here.
void SpeechQueue::answered(int utterance, SpeechEngine::State state, const QString& error) {
    answers.push_back({utterance, state, error});
    scheduleStep();
}

void SpeechQueue::scheduleStep() {
    if (stepQueued) return;
    stepQueued = true;
    QMetaObject::invokeMethod(this, &SpeechQueue::step, Qt::QueuedConnection);
}

void SpeechQueue::step() {
    stepQueued = false;
    const std::vector<Answer> taken = std::exchange(answers, {});
    for (const Answer& a : taken) {
        // Told late, about a text that has been left behind.
        if (a.utterance != current || phase == Phase::Idle) continue;
        switch (a.state) {
        case SpeechEngine::State::Error:
            // A text cut short may end in an error; that is no failure. The engine may still
            // be busy with the text (flite reports a failed write while it goes on
            // synthesising): the next text waits for its Ready.
            if (phase != Phase::Ending) failed(a.error);
            enter(Phase::Ending);
            break;
        case SpeechEngine::State::Speaking:
            if (phase == Phase::Asked) enter(Phase::Speaking);
            break;
        case SpeechEngine::State::Ready:
            // Before the engine has begun, Ready is only the end of what it did before.
            if (phase != Phase::Asked) enter(Phase::Idle);
            break;
        }
    }
    if (!engine) return;
    if (phase == Phase::Idle && waiting) {
        speaking = *std::exchange(waiting, std::nullopt);
        enter(Phase::Asked);
        engine->say(++current, speaking);
    } else if (phase == Phase::Speaking && waiting && engine->canStop()) {
        // Stopped only once it speaks: cutting an engine short while it is still starting
        // tears down its audio under its feet.
        enter(Phase::Ending);
        engine->stop();
    }
}

void SpeechQueue::enter(Phase next) {
    phase = next;
    if (next == Phase::Idle)
        patience->stop();
    else
        patience->start();
}

// Said once for each text that fails.
void SpeechQueue::failed(const QString& error) {
    if (told == current) return;
    told = current;
    statusLine().show(error.isEmpty() ? tr("The text could not be said aloud.")
                                      : tr("The text could not be said aloud: %1").arg(error));
}

} // namespace platform
