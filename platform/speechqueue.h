// Says texts through one speech engine, one at a time. A newer text while one is being said
// stops that one (once, where the engine can be stopped safely, else lets it finish) and is said
// when the engine is ready again; of the texts waiting only the newest is kept, and the text
// being said is not started over. The engine's answers are
// taken up later from the event loop, so the queue never calls into the engine from within one
// of the engine's own calls.
#pragma once

#include "platform/speechengine.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace platform {

class SpeechQueue : public QObject {
    Q_OBJECT
  public:
    explicit SpeechQueue(QObject* parent = nullptr);
    ~SpeechQueue() override;

    // The engine to speak through, once it is known; a text asked for before waits for it.
    void setEngine(std::unique_ptr<SpeechEngine> engine);
    // No engine will come: a waiting text is dropped, and the reason shown.
    void refuse(const QString& reason);
    void say(const QString& text);

    // How long the engine may leave a text unanswered before it is taken as failed (ms).
    void setPatience(int ms);

  private:
    // Ending: stopped, or failed, and the engine not yet ready again.
    enum class Phase { Idle, Asked, Speaking, Ending };
    struct Answer {
        int utterance;
        SpeechEngine::State state;
        QString error;
    };

    void answered(int utterance, SpeechEngine::State state, const QString& error);
    void scheduleStep();
    void step();
    void enter(Phase next);
    void failed(const QString& error);

    std::unique_ptr<SpeechEngine> engine;
    Phase phase = Phase::Idle;
    int current = 0;  // the number of the text last handed to the engine
    QString speaking; // that text
    std::optional<QString> waiting;
    std::vector<Answer> answers;
    bool stepQueued = false;
    QString refusal;
    int told = 0; // the text whose failure was last shown
    QTimer* patience;
};

} // namespace platform
