/*
 * Names the kinds of clock time and works out which kinds belong to which level. The lists are
 * derived from the level's actual times, not kept in a table, and levelOf searches those lists, so
 * the two directions cannot disagree.
 */
#include "teaching/timetypes.h"

#include "teaching/exercise.h"

#include <QCoreApplication>
#include <algorithm>

namespace teaching {

QString timeTypeName(TimeType type) {
    switch (type) {
    case TimeType::OClock:
        return QCoreApplication::translate("TimeType", "O'clock");
    case TimeType::HalfPast:
        return QCoreApplication::translate("TimeType", "Half past");
    case TimeType::QuarterPast:
        return QCoreApplication::translate("TimeType", "Quarter past");
    case TimeType::QuarterTo:
        return QCoreApplication::translate("TimeType", "Quarter to");
    case TimeType::FivePast:
        return QCoreApplication::translate("TimeType", "Five-minute times past the hour");
    case TimeType::FiveTo:
        return QCoreApplication::translate("TimeType", "Five-minute times to the hour");
    case TimeType::AnyMinute:
        return QCoreApplication::translate("TimeType", "Any minute");
    }
    return {};
}

std::vector<TimeType> timeTypesOf(Level level) {
    std::vector<TimeType> types;
    // Many times share a type, so each type is added only the first time it turns up.
    for (int t : timesOf(level))
        if (const TimeType type = TimeOfDay(t).type();
            std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    // Types turn up in the order of the times; sorting puts them in the enum's order.
    std::sort(types.begin(), types.end());
    return types;
}

Level levelOf(TimeType type) {
    // Goes up from the lowest level, so a type that later levels repeat is given to the first.
    for (int l = 0; l < kLevels; ++l) {
        const auto types = timeTypesOf(Level(l));
        if (std::find(types.begin(), types.end(), type) != types.end()) return Level(l);
    }
    return Level::AnyMinute;
}

} // namespace teaching
