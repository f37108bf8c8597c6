#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <array>

namespace platform {
namespace {

QtMessageHandler before = nullptr;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!isAudioBackendNoise(type, text)) before(type, context, text);
}

bool hasOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

// Made on first use, so that the program starts without loading audio; quiet without an output,
// and whatever goes wrong with the audio is no concern of the child's.
class DesktopSound : public Sound {
  public:
    void play(Cue cue) override {
        if (!hasOutput()) return;
        if (QSoundEffect* effect = effectFor(cue)) effect->play();
    }

  private:
    QSoundEffect* effectFor(Cue cue) {
        QPointer<QSoundEffect>& effect = effects[cue == Cue::Right ? 0 : 1];
        if (effect) return effect;
        // Owned by the application, so that it goes before the application does.
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(chimeSource(cue));
        effect->setVolume(0.7f);
        return effect;
    }

    std::array<QPointer<QSoundEffect>, 2> effects;
};

} // namespace

bool isAudioBackendNoise(QtMsgType type, const QString& text) {
    return type == QtWarningMsg && text.startsWith(QLatin1String("PulseAudioService: "));
}

void holdBackAudioBackendNoise() {
    static const bool installed = [] {
        before = qInstallMessageHandler(passOn);
        return true;
    }();
    Q_UNUSED(installed);
}

QUrl chimeSource(Sound::Cue cue) {
    return QUrl(cue == Sound::Cue::Right ? QStringLiteral("qrc:/chimes/right.wav")
                                         : QStringLiteral("qrc:/chimes/done.wav"));
}

Sound& Sound::real() {
    static DesktopSound sound;
    return sound;
}

} // namespace platform
