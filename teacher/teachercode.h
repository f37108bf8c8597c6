// The four-digit code that opens the teacher's view. The settings file keeps a random salt and
// a slow hash of salt and code, never the digits: someone reading the file must still try the
// codes one by one, each costing kRounds hashes.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class Random;
class Settings;
} // namespace platform

namespace teacher {

class TeacherCode {
  public:
    static constexpr int kDigits = 4;
    static constexpr int kRounds = 20000;
    static constexpr int kSaltBytes = 16;

    // Exactly four digits 0 to 9.
    static bool wellFormed(const QString& code);
    // Whether the teacher has set a code yet.
    static bool isSet(platform::Settings& settings);
    // Keeps a new salt and the hash of a well-formed code; false for any other code.
    static bool set(platform::Settings& settings, platform::Random& random, const QString& code);
    static bool matches(platform::Settings& settings, const QString& code);
    // SHA-256 over salt and code, then over the digest and salt again, kRounds times in all.
    static QByteArray hash(const QByteArray& salt, const QString& code);
};

} // namespace teacher
