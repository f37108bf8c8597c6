// Short sounds that cheer a child on: a chime for a right answer and one for the end of a round,
// through the desktop's audio output. Silent where there is none.
#pragma once

#include "platform/seam.h"

#include <QByteArray>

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

// The cue as a WAV file: a few notes of a soft chime, 16-bit mono PCM, well under a second.
QByteArray chimeWave(Sound::Cue cue);

} // namespace platform
