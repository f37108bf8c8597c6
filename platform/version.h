// The program's version, set once by project() in CMakeLists.txt: the number and its text.
#pragma once

#include <QString>

namespace platform {

// "major.minor.revision", as --version prints it after the name.
QString versionNumber();
// "Version 2.0.0", as the welcome screen and the About box show it.
QString versionText();

} // namespace platform
