// A text-to-speech engine as the speech queue drives it: one text at a time, numbered by the
// queue, and its state told afterwards, possibly late and possibly for an earlier text.
#pragma once

#include <QString>
#include <functional>

namespace platform {

class SpeechEngine {
  public:
    enum class State { Ready, Speaking, Error };

    virtual ~SpeechEngine() = default;
    // Starts saying the text; utterance numbers the answers that belong to it.
    virtual void say(int utterance, const QString& text) = 0;
    // Cuts the text being said short; the engine answers Ready (or Error) when it is done.
    virtual void stop() = 0;
    // Whether stop() is safe. Qt 6.4's flite engine tears down its audio output from the wrong
    // thread when stopped, and crashes on the next text; its texts are left to finish.
    virtual bool canStop() const { return true; }

    // Set by the queue. The engine calls it for each change of state, naming the utterance it
    // last started and, for an error, what went wrong; it may call it from within say() or stop().
    std::function<void(int utterance, State state, const QString& error)> stateChanged;
};

} // namespace platform
