// The installed speech engines as the program's speech opens them: their names at no cost, a
// voice only when asked. Opening one can cost a second of work and start a speech server that
// outlives the program, so it waits until something is to be said.
#pragma once

#include "platform/speechengine.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

// What looking the engines over for one language found.
struct OpenedVoice {
    QString engine; // the engine with a voice for the language; empty when none has one
    std::unique_ptr<SpeechEngine> voice;
    QStringList voiceless; // engines that started and have no voice for the language
    QStringList problems;  // "engine: why" for each engine that could not start
};

class SpeechEngines {
  public:
    virtual ~SpeechEngines() = default;
    // The engines installed, by name; nothing is loaded or started.
    virtual QStringList installed() = 0;
    // Looks the engines over in the order given until one has a voice for the language; done is
    // called later, on the calling thread.
    virtual void open(const QString& language, const QStringList& engines,
                      std::function<void(OpenedVoice)> done) = 0;
};

} // namespace platform
