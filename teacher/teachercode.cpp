/*
 * Stores a short numeric code as a salted, repeated hash in the settings and checks typed codes
 * against it. Setting and matching both pass through the same format check and the same hash, so
 * the two must change together. A changed round count or salt order makes codes already kept stop
 * matching.
 */
#include "teacher/teachercode.h"

#include "clock/settingkeys.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <QCryptographicHash>
#include <algorithm>

namespace teacher {

bool TeacherCode::wellFormed(const QString& code) {
    if (code.size() != kDigits) return false;
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool TeacherCode::isSet(platform::Settings& settings) {
    return !settings.text(settingkeys::kTeacherCodeHash, QString()).isEmpty();
}

bool TeacherCode::set(platform::Settings& settings, platform::Random& random, const QString& code) {
    if (!wellFormed(code)) return false;
    QByteArray salt(kSaltBytes, '\0');
    // One byte per draw: 0.5 gives 128, and a draw of 1.0 would give 256, which the clamp brings
    // to 255.
    for (char& b : salt)
        b = char(std::clamp(int(random.next() * 256), 0, 255));
    settings.setText(settingkeys::kTeacherCodeSalt, QString::fromLatin1(salt.toHex()));
    settings.setText(settingkeys::kTeacherCodeHash, QString::fromLatin1(hash(salt, code).toHex()));
    return true;
}

bool TeacherCode::matches(platform::Settings& settings, const QString& code) {
    if (!wellFormed(code)) return false;
    const QByteArray salt =
        QByteArray::fromHex(settings.text(settingkeys::kTeacherCodeSalt, QString()).toLatin1());
    const QByteArray kept = settings.text(settingkeys::kTeacherCodeHash, QString()).toLatin1();
    // With no hash kept, nothing matches, not even a well-formed code.
    return !kept.isEmpty() && hash(salt, code).toHex() == kept;
}

QByteArray TeacherCode::hash(const QByteArray& salt, const QString& code) {
    QByteArray digest = QCryptographicHash::hash(salt + code.toUtf8(), QCryptographicHash::Sha256);
    // Starts at 1 because the first hash is already made above.
    for (int i = 1; i < kRounds; ++i)
        digest = QCryptographicHash::hash(digest + salt, QCryptographicHash::Sha256);
    return digest;
}

} // namespace teacher
