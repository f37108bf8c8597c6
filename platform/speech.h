// Saying a text aloud through the desktop's speech engines, in the program's language.
#pragma once

#include "platform/seam.h"

#include <QObject>
#include <QString>

namespace platform {

class Speech : public QObject {
    Q_OBJECT
  public:
    // Whether a text in the language ("en", "de", "fr") can be said; when not, why not, in words
    // for a tooltip. Asking starts no engine: until a text in the language is first said the
    // answer is yes if an engine is installed that an earlier start did not find voiceless for
    // it; availabilityChanged() tells when the engines have been looked over.
    virtual bool available(const QString& language) = 0;
    virtual QString unavailableReason(const QString& language) = 0;
    // Asks for the text to be said and returns at once. One text is said at a time: a newer one
    // cuts the text being said short where the engine allows, and only the newest of those
    // waiting is said. A failure is shown in the status line.
    virtual void say(const QString& text, const QString& language) = 0;
    static Speech& real();

  signals:
    // What available() answers may have changed.
    void availabilityChanged();
};

inline Speech& speech() {
    return Seam<Speech>::get();
}

} // namespace platform
