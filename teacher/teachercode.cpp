/*
 * Turns a teacher's code into a salted hash and checks entries against it. A fresh code goes
 * through make() and then write(); an entry is checked by matches() on what read() returns. The
 * text in front of the kept hash decides which of two hash functions is used. No state is held
 * between calls.
 */
#include "teacher/teachercode.h"

#include "clock/settingkeys.h"
#include "platform/settings.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <algorithm>

namespace teacher {

bool TeacherCode::wellFormed(const QString& code) {
    // An empty string would pass the digit test below, so the length has to be checked too.
    if (code.size() != kDigits) return false;
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

KeptCode TeacherCode::make(const QString& code) {
    if (!wellFormed(code)) return {};
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return {QString::fromLatin1(salt.toHex()),
            QString(kScheme) + QString::fromLatin1(hash(salt, code).toHex())};
}

bool TeacherCode::current(const KeptCode& kept) {
    return kept.hash.startsWith(kScheme);
}

bool TeacherCode::matches(const KeptCode& kept, const QString& code) {
    if (!wellFormed(code) || !kept.isSet()) return false;
    // make() hashed the raw salt bytes, so the hex is decoded before hashing again.
    const QByteArray salt = QByteArray::fromHex(kept.salt.toLatin1());
    if (current(kept))
        return QString(kScheme) + QString::fromLatin1(hash(salt, code).toHex()) == kept.hash;
    // A hash without the kScheme prefix is taken as the first form, compared as bare hex.
    return QString::fromLatin1(firstFormHash(salt, code).toHex()) == kept.hash;
}

QByteArray TeacherCode::hash(const QByteArray& salt, const QString& code) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt,
                                              kRounds, kHashBytes);
}

QByteArray TeacherCode::firstFormHash(const QByteArray& salt, const QString& code) {
    QByteArray digest = QCryptographicHash::hash(salt + code.toUtf8(), QCryptographicHash::Sha256);
    // Starts at 1 because the digest above is the first round: 1 + 19999 = 20000.
    for (int i = 1; i < kFirstFormRounds; ++i)
        digest = QCryptographicHash::hash(digest + salt, QCryptographicHash::Sha256);
    return digest;
}

KeptCode TeacherCode::read(platform::Settings& settings) {
    return {settings.text(settingkeys::kTeacherCodeSalt, QString()),
            settings.text(settingkeys::kTeacherCodeHash, QString())};
}

void TeacherCode::write(platform::Settings& settings, const KeptCode& kept) {
    settings.setText(settingkeys::kTeacherCodeSalt, kept.salt);
    settings.setText(settingkeys::kTeacherCodeHash, kept.hash);
}

} // namespace teacher
