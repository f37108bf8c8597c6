// The four-digit code that opens the teacher's view. Where it is kept (horavio.conf, the results
// file) holds a random salt and a slow hash of salt and code, never the digits: someone reading it
// must still try the codes one by one, each costing kRounds rounds of PBKDF2.
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace platform {
class Settings;
} // namespace platform

namespace teacher {

// A code as it is kept: the salt in hex, and the hash in hex behind the name of its form (none
// for the first form, SHA-256 iterated, which earlier versions wrote).
struct KeptCode {
    QString salt, hash;
    bool isSet() const { return !hash.isEmpty(); }
    bool operator==(const KeptCode&) const = default;
};

class TeacherCode {
  public:
    static constexpr int kDigits = 4;
    // PBKDF2-HMAC-SHA256 rounds: about 20 ms on the 2-core test machine. A change locks out every
    // teacher whose code is kept: it needs a form of its own.
    static constexpr int kRounds = 20000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
    // The first form's rounds, still read, and replaced at the next right entry.
    static constexpr int kFirstFormRounds = 20000;
    static constexpr QLatin1String kScheme{"pbkdf2-sha256:"};

    // Exactly four digits 0 to 9.
    static bool wellFormed(const QString& code);
    // A new salt from the system's secure source and the hash of a well-formed code under it;
    // nothing for any other code.
    static KeptCode make(const QString& code);
    static bool matches(const KeptCode& kept, const QString& code);
    // Whether it is kept in the form this version writes.
    static bool current(const KeptCode& kept);
    static QByteArray hash(const QByteArray& salt, const QString& code);
    // SHA-256 over salt and code, then over the digest and salt again, kFirstFormRounds in all.
    static QByteArray firstFormHash(const QByteArray& salt, const QString& code);

    // As horavio.conf keeps it under [Teacher].
    static KeptCode read(platform::Settings& settings);
    static void write(platform::Settings& settings, const KeptCode& kept);
    static bool isSet(platform::Settings& settings) { return read(settings).isSet(); }
    static bool matches(platform::Settings& settings, const QString& code) {
        return matches(read(settings), code);
    }
};

} // namespace teacher
