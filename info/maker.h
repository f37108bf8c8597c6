// Our own maker's lines, shown on the welcome screen, the information page and the About box.
#pragma once

#include <QString>

namespace maker {

inline const QString Notice = QStringLiteral("Free for home and classroom use");
inline const QString Name = QStringLiteral("The Horavio Project");

} // namespace maker
