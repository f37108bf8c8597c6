#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 22050;
constexpr double kRing = 0.45; // seconds each note sounds

struct Note {
    double at, hertz; // seconds from the start
};

void append16(QByteArray& out, quint16 value) {
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), 2);
}

void append32(QByteArray& out, quint32 value) {
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), 4);
}

// Bell-like notes: a quick rise, a fading tone with a little of its octave, mixed where they meet.
QByteArray wave(const std::vector<Note>& notes) {
    const double length = notes.back().at + kRing;
    std::vector<double> mix(static_cast<size_t>(length * kRate), 0.0);
    for (const Note& note : notes) {
        const auto first = static_cast<size_t>(note.at * kRate);
        for (size_t i = first; i < mix.size(); ++i) {
            const double t = double(i - first) / kRate;
            if (t > kRing) break;
            const double rise = std::min(1.0, t / 0.004);
            // Reaches silence at the end of the ring, so the file ends without a click.
            const double fade = std::exp(-t * 7) * (1 - t / kRing);
            const double w = 2 * M_PI * note.hertz * t;
            mix[i] += rise * fade * (std::sin(w) + 0.3 * std::exp(-t * 12) * std::sin(2 * w));
        }
    }
    double peak = 1e-9;
    for (double s : mix)
        peak = std::max(peak, std::fabs(s));
    QByteArray pcm;
    pcm.reserve(int(mix.size() * 2));
    for (double s : mix)
        append16(pcm,
                 static_cast<quint16>(static_cast<qint16>(std::lround(s / peak * 0.5 * 32767))));
    QByteArray out("RIFF");
    append32(out, 36 + pcm.size());
    out += "WAVEfmt ";
    append32(out, 16); // the format block's size
    append16(out, 1);  // PCM
    append16(out, 1);  // mono
    append32(out, kRate);
    append32(out, kRate * 2); // bytes a second
    append16(out, 2);         // bytes a sample
    append16(out, 16);        // bits a sample
    out += "data";
    append32(out, pcm.size());
    return out + pcm;
}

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
        if (!folder) folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid()) return nullptr;
        const QString path = folder->filePath(cue == Cue::Right ? QStringLiteral("right.wav")
                                                                : QStringLiteral("done.wav"));
        QFile file(path);
        const QByteArray bytes = chimeWave(cue);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return nullptr;
        file.close();
        // Owned by the application, so that it goes before the application does.
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(0.7f);
        return effect;
    }

    std::unique_ptr<QTemporaryDir> folder;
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

QByteArray chimeWave(Sound::Cue cue) {
    // E5 and A5 rising; for the end of a round C5, E5, G5 and C6.
    if (cue == Sound::Cue::Right) return wave({{0, 659.26}, {0.11, 880.0}});
    return wave({{0, 523.25}, {0.12, 659.26}, {0.24, 783.99}, {0.36, 1046.5}});
}

Sound& Sound::real() {
    static DesktopSound sound;
    return sound;
}

} // namespace platform
