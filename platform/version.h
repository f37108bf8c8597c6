// The program's version text, "Version major.minor.revision".
#pragma once

#include <QString>

namespace platform {

QString versionText();

} // namespace platform
