// What a row fetched from the school's server must hold before it is taken into a results file.
// The server is outside input: anyone with the role's password can write any value there, and a
// value the file cannot hold would otherwise stop every later fetch.
#pragma once

#include "platform/resultsstore.h"

namespace teacher::rowcheck {

// The longest texts taken: ids are UUIDs, an answer is what the child saw.
inline constexpr int kIdLength = 64;
inline constexpr int kAnsweredLength = 200;
inline constexpr int kMistakeLength = 40;

bool saneTime(const QDateTime& when);
bool saneChild(const platform::ChildEntry& child);
bool saneAnswer(const platform::AnswerEntry& answer);
bool saneRound(const platform::RoundEntry& round);
// A level move: a kind and level Practice has, set by the program or by the teacher.
bool saneLevel(const platform::LevelEntry& move);

// The teacher code as the class's settings keep it, under these names: a salt in hex, and a
// hash in hex behind the name of its form, if any.
extern const QString kCodeSalt;
extern const QString kCodeHash;
bool codeSetting(const QString& name);
bool saneCode(const QString& salt, const QString& hash);
// The mark of a class made by a class list before it had a code: "1", and "0" once a code is kept.
extern const QString kNewClass;
bool saneNewClass(const QString& value);

// Practice's lock, each row on its own: a flag, a kind and a level in range.
bool lockSetting(const QString& name);
bool saneLock(const QString& name, const QString& value);

} // namespace teacher::rowcheck
