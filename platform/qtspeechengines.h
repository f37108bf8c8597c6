// The speech engines Qt TextToSpeech finds, each language's opened on a thread of its own:
// opening one can take seconds (a speech server starting its voices), which the windows must
// not wait for.
#pragma once

#include "platform/speechengines.h"

#include <QObject>
#include <vector>

class QThread;

namespace platform {

class SpeechHost;

class QtSpeechEngines : public QObject, public SpeechEngines {
  public:
    QtSpeechEngines() = default;
    ~QtSpeechEngines() override;

    QStringList installed() override;
    void open(const QString& language, const QStringList& engines,
              std::function<void(OpenedVoice)> done) override;

  private:
    QThread* thread = nullptr;
    std::vector<SpeechHost*> hosts;
};

} // namespace platform
