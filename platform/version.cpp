#include "platform/version.h"

#include <QCoreApplication>

namespace platform {

QString versionText() {
    return QCoreApplication::translate("platform", "Version %1.%2.%3")
        .arg(HORAVIO_VERSION_MAJOR)
        .arg(HORAVIO_VERSION_MINOR)
        .arg(HORAVIO_VERSION_PATCH);
}

} // namespace platform
