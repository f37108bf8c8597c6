// Which speech engine, and which of its locales, says a language: plain rules over what the
// installed engines offer, so that they can be checked without any engine.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What one engine offers: the locales it has voices for (none when it could not start).
struct EngineVoices {
    QString engine;
    QList<QLocale> locales;
};

struct VoiceChoice {
    QString engine;
    QLocale locale;
};

// The engines in the order they are best asked in: flite first, as it starts at once and needs
// no speech server, then speechd, then the others by name.
QStringList engineOrder(QStringList engines);

// The first engine with a voice for the language ("en", "de", "fr"); of its locales the
// language's own country comes first (de_DE before de_AT), then the first the engine lists.
std::optional<VoiceChoice> chooseVoice(const QString& language, const QList<EngineVoices>& engines);

} // namespace platform
