#include "teacher/mistaketypes.h"

#include "clock/taskkind.h"
#include "teacher/progress.h"

#include <QCoreApplication>
#include <algorithm>

namespace teacher {
namespace {

QString said(const char* text) {
    return QCoreApplication::translate("teacher::Names", text);
}

// A time type as it follows "at", lower case in the middle of a line.
QString atType(TimeType type) {
    switch (type) {
    case TimeType::OClock:
        return said("at o'clock");
    case TimeType::HalfPast:
        return said("at half past");
    case TimeType::QuarterPast:
        return said("at quarter past");
    case TimeType::QuarterTo:
        return said("at quarter to");
    case TimeType::FivePast:
        return said("at five-minute times past the hour");
    case TimeType::FiveTo:
        return said("at five-minute times to the hour");
    case TimeType::AnyMinute:
        return said("at any minute");
    }
    return {};
}

// Whether what was asked is a time shown or set: a length's start, a fact or a story is not.
bool askedIsATime(int kind) {
    using teaching::TaskKind;
    for (const TaskKind k : {TaskKind::SetClock, TaskKind::ReadClock, TaskKind::DayTime,
                             TaskKind::ToTwentyFour, TaskKind::FromTwentyFour})
        if (kind == int(k)) return true;
    return false;
}

} // namespace

std::vector<TimeType> mistakeTypes(const platform::MistakeTally& mistake) {
    std::array<int, kTimeTypes> count{};
    for (const auto& [at, n] : mistake.at)
        if (askedIsATime(at.first)) count[size_t(TimeOfDay(at.second).type())] += n;
    const int most = *std::max_element(count.begin(), count.end());
    std::vector<TimeType> types;
    for (size_t t = 0; t < count.size() && most > 0 && types.size() < 2; ++t)
        if (count[t] == most) types.push_back(TimeType(t));
    return types;
}

QString mistakeWithTypes(const platform::MistakeTally& mistake) {
    const QString line = Names::mistake(mistake);
    const std::vector<TimeType> types = mistakeTypes(mistake);
    if (types.empty()) return line;
    const QString where = types.size() == 1
                              ? atType(types[0])
                              : said("%1 and %2").arg(atType(types[0]), atType(types[1]));
    //: A mistake and how often, then where it happens: "gets the hour one out (7 times), at
    //: quarter to".
    return said("%1, %2").arg(line, where);
}

} // namespace teacher
