/*
 * Gives each teaching level its display name, looked up in the "teaching" translation context at
 * every call, so a newly installed translator takes effect from the next call.
 */
#include "clock/level.h"

#include <QCoreApplication>

namespace teaching {

QString levelName(Level level) {
    switch (level) {
    case Level::OClock:
        return QCoreApplication::translate("teaching", "O'clock");
    case Level::HalfPast:
        return QCoreApplication::translate("teaching", "Half past");
    case Level::Quarters:
        return QCoreApplication::translate("teaching", "Quarter hours");
    case Level::FiveMinutes:
        return QCoreApplication::translate("teaching", "Five minutes");
    case Level::AnyMinute:
        return QCoreApplication::translate("teaching", "Any minute");
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return {};
}

} // namespace teaching
