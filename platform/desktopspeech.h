// The program's speech over the installed engines. An engine is opened for a language only when
// a text in it is first to be said; until then whether it can be said is judged from the engines
// installed and from what an earlier start found, kept in the settings.
#pragma once

#include "platform/speech.h"
#include "platform/speechengines.h"

#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class SpeechQueue;

class DesktopSpeech : public Speech {
  public:
    explicit DesktopSpeech(std::unique_ptr<SpeechEngines> engines, QObject* parent = nullptr);
    ~DesktopSpeech() override;

    bool available(const QString& language) override;
    QString unavailableReason(const QString& language) override;
    void say(const QString& text, const QString& language) override;

    // The setting that keeps whether the engine has a voice for the language: "yes" or "no".
    static QString keptKey(const QString& engine, const QString& language);

  private:
    struct Voice {
        QString reason; // why there is none, once known
        SpeechQueue* queue = nullptr;
    };
    Voice& voice(const QString& language);
    void opened(const QString& language, OpenedVoice found);
    // Why the language cannot be said, judged without opening any engine; empty when it may be.
    QString expectedReason(const QString& language);
    const QStringList& engineNames();

    std::unique_ptr<SpeechEngines> engines;
    std::optional<QStringList> names;
    std::map<QString, Voice> voices;
};

} // namespace platform
