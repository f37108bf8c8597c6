#include "platform/settings.h"

#include "platform/programdir.h"
#include "platform/settingsfile.h"

#include <QStandardPaths>

namespace platform {

// Where QSettings keeps them for the organisation kAppId and the application "horavio":
// ~/.config/org.horavio.Horavio/horavio.conf, so that the choices of earlier versions are kept.
Settings& Settings::real() {
    static SettingsFile settings(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
        kAppId + QStringLiteral("/horavio.conf"));
    return settings;
}

} // namespace platform
