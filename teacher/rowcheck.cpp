/*
 * Answers yes or no for one row or setting at a time, keeping no state and changing nothing, so
 * the checks can be called in any order. The row checks are built from the same small tests of id,
 * time, kind and level, and one failed test refuses the whole row. Whether a row's child exists is
 * not looked up here: only the form of its id is tested.
 */
#include "teacher/rowcheck.h"

#include "clock/level.h"
#include "clock/practicelock.h"
#include "clock/settingkeys.h"
#include "teacher/childname.h"
#include "teacher/teachercode.h"
#include "teaching/task.h"

#include <cmath>

namespace teacher::rowcheck {

namespace {

// Only the length is tested, 1 to 64 characters: the text need not look like a UUID.
bool saneId(const QString& id) {
    return !id.isEmpty() && id.size() <= kIdLength;
}

bool saneKindAndLevel(int kind, int level) {
    return teaching::taskNumbered(kind) && level >= 0 && level < teaching::kLevels;
}

// A code as Practice stores them: "right", "hands-swapped".
bool hex(QStringView text) {
    // An empty text passes this loop, so saneCode tests the lengths itself.
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

bool saneMistake(const QString& code) {
    if (code.isEmpty() || code.size() > kMistakeLength) return false;
    // isLetterOrNumber accepts letters of every script; the bound of 0x80 keeps ASCII alone, so
    // "é" is refused.
    for (const QChar c : code)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'_') return false;
    return true;
}

} // namespace

// A clock reset to 1970 still counts; a time past 3000 is no classroom's.
bool saneTime(const QDateTime& when) {
    return when.isValid() && when.date().year() >= 1970 && when.date().year() < 3000;
}

bool saneChild(const platform::ChildEntry& child) {
    return saneId(child.id) && !boundedName(child.name).isEmpty() && child.picture >= 0 &&
           child.picture < platform::ResultsStore::kPictures && saneTime(child.added);
}

bool saneAnswer(const platform::AnswerEntry& a) {
    constexpr double kDay = 24 * 60 * 60;
    // The time asked counts from 0 to 1439, one day's minutes: 1440 is refused. An empty answered
    // text passes, an empty mistake does not.
    return saneId(a.id) && saneId(a.child) && saneTime(a.when) &&
           saneKindAndLevel(a.kind, a.level) && a.asked >= 0 && a.asked < 24 * 60 &&
           a.answered.size() <= kAnsweredLength && saneMistake(a.mistake) && a.tries >= 1 &&
           a.tries <= 1000 && std::isfinite(a.seconds) && a.seconds >= 0 && a.seconds <= kDay;
}

bool saneRound(const platform::RoundEntry& r) {
    return saneId(r.id) && saneId(r.child) && saneTime(r.when) &&
           saneKindAndLevel(r.kind, r.level) && r.stars >= 0 && r.stars <= 3;
}

bool saneLevel(const platform::LevelEntry& l) {
    return saneId(l.id) && saneId(l.child) && saneTime(l.when) &&
           saneKindAndLevel(l.kind, l.level) &&
           (l.how == platform::LevelEntry::kByProgram ||
            l.how == platform::LevelEntry::kByTeacher || l.how == platform::LevelEntry::kAsked);
}

const QString kCodeSalt = settingkeys::kTeacherCodeSalt;
const QString kCodeHash = settingkeys::kTeacherCodeHash;
const QString kNewClass = QStringLiteral("Teacher/NewClass");

bool saneNewClass(const QString& value) {
    return value == QLatin1String("1") || value == QLatin1String("0");
}

bool codeSetting(const QString& name) {
    return name == kCodeSalt || name == kCodeHash;
}

// The salt of any length up to 64 bytes; the hash a SHA-256's, in either form.
bool saneCode(const QString& salt, const QString& hash) {
    constexpr int kDigestHex = 2 * TeacherCode::kHashBytes;
    // Both branches are views into the caller's string, so nothing is copied; a hash without the
    // scheme in front is measured whole.
    const QStringView digest = hash.startsWith(TeacherCode::kScheme)
                                   ? QStringView(hash).mid(TeacherCode::kScheme.size())
                                   : QStringView(hash);
    // Two hex digits make a byte, so 128 digits are 64 bytes, and an odd count such as "abc" is
    // refused.
    return !salt.isEmpty() && salt.size() <= 128 && salt.size() % 2 == 0 && hex(salt) &&
           digest.size() == kDigestHex && hex(digest);
}

bool lockSetting(const QString& name) {
    return practicelock::lockSetting(name);
}

bool saneLock(const QString& name, const QString& value) {
    return practicelock::saneSetting(name, value);
}

} // namespace teacher::rowcheck
