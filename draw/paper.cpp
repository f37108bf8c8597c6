/*
 * Picks the print paper from the locale's territory alone; a territory not listed gets A4,
 * whatever the locale's language.
 */
#include "draw/paper.h"

namespace draw {

QPageSize paperOf(const QLocale& locale) {
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

} // namespace draw
