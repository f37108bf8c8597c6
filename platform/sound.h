// Short sounds that cheer a child on: a chime for a right answer and one for the end of a round,
// through the desktop's audio output. Silent where there is none.
#pragma once

#include "platform/seam.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace platform {

class Sound {
  public:
    enum class Cue { Right, RoundDone };
    virtual ~Sound() = default;
    // Starts the cue and returns at once; never reports a failure.
    virtual void play(Cue cue) = 0;
    static Sound& real();
};

inline Sound& sound() {
    return Seam<Sound>::get();
}

// Qt's audio back end warns on the console when there is no sound server; without one the
// program is simply quiet. Those warnings, and nothing else (its errors still show).
bool isAudioBackendNoise(QtMsgType type, const QString& text);
// Puts a handler that drops them in front of the one in place. Once, at start, before any
// other thread logs: the handler is never swapped while the program runs.
void holdBackAudioBackendNoise();

// The cue's WAV, built into the program (made by tools/make-chimes.py): a few notes of a soft
// chime, 16-bit mono PCM, well under a second.
QUrl chimeSource(Sound::Cue cue);

} // namespace platform
