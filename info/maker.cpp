/*
 * Both texts are looked up on each call, so they follow the translators installed at that moment.
 */
#include "info/maker.h"

#include <QCoreApplication>

namespace maker {

QString notice() {
    return QCoreApplication::translate("maker", "Free for home and classroom use");
}

QString distribution() {
    return QCoreApplication::translate(
        "maker", "Horavio is freeware: copy and share it freely, without charge.");
}

} // namespace maker
