// Our own maker's lines, shown on the welcome screen, the information page and the About box.
#pragma once

#include <QString>

namespace maker {

QString notice();
inline const QString Name = QStringLiteral("The Horavio Project");
inline const QString Street = QStringLiteral("1 Clockwork Lane");
inline const QString City = QStringLiteral("Springfield");
inline const QString Telephone = QStringLiteral("555-0100");
// A reserved example domain: the catalogue and site of our own project, no third party's.
inline const QString Site = QStringLiteral("http://www.horavio.example");
inline const QString Catalogue = Site + QStringLiteral("/zel/educat.php");
QString distribution();

} // namespace maker
