#include "platform/desktopspeech.h"

#include "platform/settings.h"
#include "platform/speechqueue.h"
#include "platform/voicechoice.h"

#include <QCoreApplication>
#include <QLocale>

namespace platform {
namespace {

QString noEngine() {
    return QCoreApplication::translate("platform::Speech",
                                       "No speech engine is installed on this computer.");
}

QString noVoice(const QStringList& problems) {
    if (problems.isEmpty())
        return QCoreApplication::translate(
            "platform::Speech", "No speech engine on this computer has a voice for this language.");
    return QCoreApplication::translate(
               "platform::Speech",
               "No speech engine on this computer can speak this language (%1).")
        .arg(problems.join(QStringLiteral("; ")));
}

const QLatin1String kYes("yes"), kNo("no");

} // namespace

DesktopSpeech::DesktopSpeech(std::unique_ptr<SpeechEngines> engines, QObject* parent)
    : engines(std::move(engines)) {
    setParent(parent);
}

DesktopSpeech::~DesktopSpeech() {
    // The queues hold the engines' voices; they go before the engines.
    for (auto& [language, v] : voices)
        delete v.queue;
    engines.reset();
}

QString DesktopSpeech::keptKey(const QString& engine, const QString& language) {
    return QStringLiteral("Speech/Voices/%1/%2").arg(engine, language);
}

bool DesktopSpeech::available(const QString& language) {
    return unavailableReason(language).isEmpty();
}

// While the engines are being looked over the answer is yes; they tell when they are done.
QString DesktopSpeech::unavailableReason(const QString& language) {
    if (const auto it = voices.find(language); it != voices.end()) return it->second.reason;
    return expectedReason(language);
}

void DesktopSpeech::say(const QString& text, const QString& language) {
    voice(language).queue->say(text);
}

const QStringList& DesktopSpeech::engineNames() {
    if (!names) names = engineOrder(engines->installed());
    return *names;
}

// No engine installed, a language no voice speaks, or every engine found without a voice for it
// by an earlier start. An engine not yet asked may have one.
QString DesktopSpeech::expectedReason(const QString& language) {
    if (engineNames().isEmpty()) return noEngine();
    if (language.isEmpty() || QLocale(language).language() == QLocale::C) return noVoice({});
    for (const QString& engine : engineNames())
        if (settings().text(keptKey(engine, language), QString()) != kNo) return QString();
    return noVoice({});
}

// Made the first time a text in the language is to be said.
DesktopSpeech::Voice& DesktopSpeech::voice(const QString& language) {
    if (const auto it = voices.find(language); it != voices.end()) return it->second;
    const QString reason = expectedReason(language);
    Voice& v = voices[language];
    v.queue = new SpeechQueue(this);
    if (!reason.isEmpty()) {
        v.reason = reason;
        v.queue->refuse(reason);
        return v;
    }
    engines->open(language, engineNames(),
                  [this, language](OpenedVoice found) { opened(language, std::move(found)); });
    return v;
}

void DesktopSpeech::opened(const QString& language, OpenedVoice found) {
    // Kept for the next start; an engine that could not start may yet, and keeps its answer.
    for (const QString& engine : found.voiceless)
        settings().setText(keptKey(engine, language), kNo);
    Voice& v = voices[language];
    if (found.voice) {
        settings().setText(keptKey(found.engine, language), kYes);
        v.queue->setEngine(std::move(found.voice));
    } else {
        v.reason = noVoice(found.problems);
        v.queue->refuse(v.reason);
    }
    emit availabilityChanged();
}

} // namespace platform
