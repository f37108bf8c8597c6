// One language's speech engine, made, asked and driven on the speech thread: making an engine
// can take seconds (a speech server starting its voices), which the windows must not wait for.
// Its slots run on that thread; its signals reach the windows' thread queued.
#pragma once

#include "platform/speechengine.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QTextToSpeech;

namespace platform {

class SpeechHost : public QObject {
    Q_OBJECT
  public:
    explicit SpeechHost(QString language);

    // Looks at the engines in turn until one has a voice for the language, and keeps it.
    void open(const QStringList& engines);
    void say(int utterance, const QString& text);
    void stop();

  signals:
    // engine is empty when none has a voice; problems lists the engines that could not start,
    // voiceless those that started without a voice for the language.
    void opened(const QString& engine, const QStringList& problems, const QStringList& voiceless);
    // state is a SpeechEngine::State.
    void stateChanged(int utterance, int state, const QString& error);

  private:
    QString language;
    QTextToSpeech* engine = nullptr;
    int utterance = 0;
};

} // namespace platform
