// Saying a text aloud through the desktop's speech engine, when there is one.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Speech {
  public:
    virtual ~Speech() = default;
    // Whether anything can be said; when not, why not, in words for a tooltip.
    virtual bool available() = 0;
    virtual QString unavailableReason() = 0;
    // Starts saying the text in the language ("en", "de", "fr") where the engine has a voice for
    // it; returns at once. A text still being said is cut short.
    virtual void say(const QString& text, const QString& language) = 0;
    static Speech& real();
};

inline Speech& speech() {
    return Seam<Speech>::get();
}

} // namespace platform
