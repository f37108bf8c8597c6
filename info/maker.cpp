/*
 * Looks the maker's lines up under the context "maker" at each call, so they follow the
 * translation installed at that moment and fall back to the English given here.
 */
#include "info/maker.h"

#include <QCoreApplication>

namespace maker {

QString notice() {
    return QCoreApplication::translate("maker", "Free for home and classroom use");
}

QString name() {
    return QCoreApplication::translate("maker", "The Horavio Project");
}

QString street() {
    return QCoreApplication::translate("maker", "1 Clockwork Lane");
}

QString city() {
    return QCoreApplication::translate("maker", "Springfield");
}

QString distribution() {
    return QCoreApplication::translate(
        "maker", "Horavio is freeware: copy and share it freely, without charge.");
}

} // namespace maker
