// Every test starts speaking as the program does: English, with the plural forms of its counts.
#include "platform/translations.h"

#include <QCoreApplication>

namespace {

void speakEnglish() {
    platform::installTranslations({QStringLiteral("en")});
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(speakEnglish)
