// Our own maker's lines, shown on the welcome screen, the information page and the About box.
#pragma once

#include <QString>

namespace maker {

QString notice();
// In the program's language: "The Horavio Project", "1 Clockwork Lane", "Springfield".
QString name();
QString street();
QString city();
inline const QString Telephone = QStringLiteral("555-0100");
// A reserved example domain: the catalogue and site of our own project, no third party's.
inline const QString Site = QStringLiteral("http://www.horavio.example");
inline const QString Catalogue = Site + QStringLiteral("/zel/educat.php");
QString distribution();

} // namespace maker
