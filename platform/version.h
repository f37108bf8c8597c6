// The program's version text, "Version major.minor.revision".
#pragma once

#include <QString>

namespace platform {

inline QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(HORAVIO_VERSION_MAJOR)
        .arg(HORAVIO_VERSION_MINOR)
        .arg(HORAVIO_VERSION_PATCH);
}

} // namespace platform
