#include "platform/settings.h"

#include "platform/layeredsettings.h"
#include "platform/programdir.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform {

QString Settings::fixedNote() {
    return QCoreApplication::translate("platform::Settings",
                                       "Set by the school's IT for everyone on this computer.");
}

// Where QSettings keeps them for the organisation kAppId and the application "horavio":
// ~/.config/org.horavio.Horavio/horavio.conf, so that the choices of earlier versions are kept.
// The system's folders are taken as the program found them at its start.
Settings& Settings::real() {
    static LayeredSettings settings(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
            kAppId + QStringLiteral("/horavio.conf"),
        LayeredSettings::systemFolders(qEnvironmentVariable("XDG_CONFIG_DIRS")));
    return settings;
}

} // namespace platform
