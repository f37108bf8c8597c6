/*
 * Makes the one speech object on first use, owned by the application; the QPointer turns null once
 * that deletes it.
 */
#include "platform/speech.h"

#include "platform/desktopspeech.h"
#include "platform/qtspeechengines.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform {

Speech& Speech::real() {
    static QPointer<DesktopSpeech> speech;
    if (!speech)
        speech =
            new DesktopSpeech(std::make_unique<QtSpeechEngines>(), QCoreApplication::instance());
    return *speech;
}

} // namespace platform
