/*
 * Finds an engine for one language and passes on what it tells. open() comes first and keeps the
 * first engine with a voice; until then say() only notes its number and stop() does nothing. Each
 * state or error goes out with the number say() last stored.
 */
#include "platform/speechhost.h"

#include "platform/voicechoice.h"

#include <QTextToSpeech>

namespace platform {

SpeechHost::SpeechHost(QString language) : language(std::move(language)) {}

void SpeechHost::open(const QStringList& engines) {
    QStringList problems, voiceless;
    for (const QString& name : engines) {
        // The host is the parent, so the engine that is kept is deleted with it.
        auto* tts = new QTextToSpeech(name, this);
        // An engine without an audio device says so in its error text while still "Ready".
        if (tts->state() == QTextToSpeech::Error || !tts->errorString().isEmpty()) {
            problems << QStringLiteral("%1: %2").arg(name, tts->errorString());
            delete tts;
            continue;
        }
        if (const auto choice =
                chooseVoice(language, {EngineVoices{name, tts->availableLocales()}})) {
            tts->setLocale(choice->locale);
            engine = tts;
            connect(engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
                // Errors come with their reason below; the engine sets its text only after
                // telling the state.
                if (s == QTextToSpeech::Error) return;
                // Whatever is not Ready, a pause included, goes out as Speaking.
                const auto state = s == QTextToSpeech::Ready ? SpeechEngine::State::Ready
                                                             : SpeechEngine::State::Speaking;
                emit stateChanged(utterance, int(state), QString());
            });
            connect(engine, &QTextToSpeech::errorOccurred, this,
                    [this](QTextToSpeech::ErrorReason, const QString& text) {
                        emit stateChanged(utterance, int(SpeechEngine::State::Error), text);
                    });
            emit opened(name, problems, voiceless);
            return;
        }
        voiceless << name;
        delete tts;
    }
    // Reached with an empty list too; problems and voiceless are then empty as well.
    emit opened(QString(), problems, voiceless);
}

void SpeechHost::say(int n, const QString& text) {
    // Set before the engine is asked, as it may change state from within its say().
    utterance = n;
    if (engine) engine->say(text);
}

void SpeechHost::stop() {
    if (engine) engine->stop();
}

} // namespace platform
