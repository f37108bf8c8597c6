// The paper a printed page is laid out for, by the user's country: every page the program prints
// (worksheets, reports) takes the same.
#pragma once

#include <QLocale>
#include <QPageSize>

namespace draw {

// A4, or Letter where the locale's country uses it.
QPageSize paperOf(const QLocale& locale);

} // namespace draw
