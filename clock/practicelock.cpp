/*
 * Keeps the practice lock (on or off, kind and level) both in the program's settings and, as rows
 * of text, in the class record. Reading takes the settings when the school has fixed any part
 * there, otherwise a complete lock from the record, otherwise the settings again, which may then
 * be copied to the record. Writing stores to both. Rows from the record count only if they pass
 * saneSetting.
 */
#include "clock/practicelock.h"

#include "clock/level.h"
#include "clock/settingkeys.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"

#include <algorithm>
#include <optional>

namespace practicelock {

// These are the keys of stored rows; if renamed, locks already in a class record would no longer
// be found.
const QString kOnName = QStringLiteral("Practice/Locked");
const QString kKindName = QStringLiteral("Practice/LockKind");
const QString kLevelName = QStringLiteral("Practice/LockLevel");
const QString kAsksName = QStringLiteral("Practice/LevelAsks");

namespace {

// Accepts 0 to count - 1: with a count of 5, "4" gives 4, while "5", "-1" and empty text give
// nothing.
std::optional<int> numberIn(const QString& value, int count) {
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 0 || n >= count) return std::nullopt;
    return n;
}

std::map<QString, QString> rowsOf(const Lock& lock) {
    return {{kOnName, lock.on ? QStringLiteral("1") : QStringLiteral("0")},
            {kKindName, QString::number(lock.kind)},
            {kLevelName, QString::number(lock.level)}};
}

// Only a whole, sane lock: a flag with no kind would lock the class on a kind no one chose.
std::optional<Lock> fromRows(const std::map<QString, QString>& rows) {
    const auto on = rows.find(kOnName), kind = rows.find(kKindName), level = rows.find(kLevelName);
    if (on == rows.end() || kind == rows.end() || level == rows.end()) return std::nullopt;
    if (!saneSetting(on->first, on->second) || !saneSetting(kind->first, kind->second) ||
        !saneSetting(level->first, level->second))
        return std::nullopt;
    // All three values have passed saneSetting, so neither toInt can fail here.
    return Lock{on->second == QLatin1String("1"), kind->second.toInt(), level->second.toInt()};
}

// Out-of-range numbers are clamped, not refused as in fromRows: a stored level of 9 becomes 4.
Lock fromSettings(platform::Settings& settings) {
    return {settings.flag(settingkeys::kPracticeLocked, false),
            std::clamp(settings.number(settingkeys::kPracticeKind, 0), 0, kPracticeKinds - 1),
            std::clamp(settings.number(settingkeys::kPracticeLevel, 0), 0, teaching::kLevels - 1)};
}

// One fixed value is enough, so that a lock is never mixed from the settings and the record.
bool fixedBySchool(platform::Settings& settings) {
    return settings.fixed(settingkeys::kPracticeLocked) ||
           settings.fixed(settingkeys::kPracticeKind) ||
           settings.fixed(settingkeys::kPracticeLevel);
}

// A flag never written reads as whichever default it is given.
bool lockInSettings(platform::Settings& settings) {
    return settings.flag(settingkeys::kPracticeLocked, false) ==
           settings.flag(settingkeys::kPracticeLocked, true);
}

} // namespace

// A missing row, or any value but "1", means no.
bool asksTeacherFirst(platform::ResultsStore& record) {
    std::map<QString, QString> rows;
    record.classSettings(rows);
    const auto asks = rows.find(kAsksName);
    return asks != rows.end() && asks->second == QLatin1String("1");
}

bool lockSetting(const QString& name) {
    return name == kOnName || name == kKindName || name == kLevelName || name == kAsksName;
}

// Flags must be exactly "0" or "1", and an unknown name is refused whatever its value.
bool saneSetting(const QString& name, const QString& value) {
    if (name == kOnName || name == kAsksName)
        return value == QLatin1String("0") || value == QLatin1String("1");
    if (name == kKindName) return numberIn(value, kPracticeKinds).has_value();
    if (name == kLevelName) return numberIn(value, teaching::kLevels).has_value();
    return false;
}

Lock read(platform::Settings& settings, platform::ResultsStore& record) {
    if (fixedBySchool(settings)) return fromSettings(settings);
    std::map<QString, QString> rows;
    // A failed read still falls back to the settings below, but bars copying them to the record.
    const bool readable = record.classSettings(rows).ok();
    if (const std::optional<Lock> kept = fromRows(rows)) return *kept;
    const Lock earlier = fromSettings(settings);
    // Before the class is fetched, horavio.conf's lock would go to the server as the newest
    // and pass over the class's own.
    const platform::ServerState server = record.serverState();
    if (readable && lockInSettings(settings) && (!server.set || server.fetched))
        record.setClassSettings(rowsOf(earlier));
    return earlier;
}

// The settings are written first, whatever the record then answers; the returned error is the
// record's alone.
QString write(platform::Settings& settings, platform::ResultsStore& record, const Lock& lock) {
    settings.setNumber(settingkeys::kPracticeKind, lock.kind);
    settings.setNumber(settingkeys::kPracticeLevel, lock.level);
    settings.setFlag(settingkeys::kPracticeLocked, lock.on);
    return record.setClassSettings(rowsOf(lock)).error;
}

} // namespace practicelock
