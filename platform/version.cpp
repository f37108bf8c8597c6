/*
 * Wraps the build's version macro in a string, bare or inside a translated phrase.
 */
#include "platform/version.h"

#include <QCoreApplication>

namespace platform {

QString versionNumber() {
    return QStringLiteral(HORAVIO_VERSION);
}

QString versionText() {
    return QCoreApplication::translate("platform", "Version %1").arg(versionNumber());
}

} // namespace platform
