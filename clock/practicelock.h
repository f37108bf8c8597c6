// The lock that keeps Practice on one kind and level for the whole class. It is a row of the
// class record, so a lock set on any machine of the class holds on all of them; horavio.conf's
// lock, from before the record kept one, is given to the record once. A lock the school's IT
// fixed in the system-wide file wins over the record's.
#pragma once

#include "clock/taskkind.h"

#include <QString>
#include <map>

namespace platform {
class ResultsStore;
class Settings;
} // namespace platform

namespace practicelock {

using teaching::kPracticeKinds;

struct Lock {
    bool on = false;
    int kind = 0;
    int level = 0;
    bool operator==(const Lock&) const = default;
};

// The names the record keeps the lock under, among the class's settings.
extern const QString kOnName;
extern const QString kKindName;
extern const QString kLevelName;

// Whether a child's level moves on by itself ("0", the default) or asks the teacher first ("1"):
// a class setting beside the lock, travelling as it does.
extern const QString kAsksName;
bool asksTeacherFirst(platform::ResultsStore& record);

bool lockSetting(const QString& name);
// A flag ("0" or "1"), a kind or a level in range.
bool saneSetting(const QString& name, const QString& value);

// The lock in force: the fixed one, else the record's, else horavio.conf's (then given to the
// record, once the class is as the school's server has it).
Lock read(platform::Settings& settings, platform::ResultsStore& record);
// Kept by the record and by horavio.conf; the record's words when it could not take it.
QString write(platform::Settings& settings, platform::ResultsStore& record, const Lock& lock);

} // namespace practicelock
