// Practice's reading of a typed answer. The exercises themselves, and the tasks that make them,
// are in teaching/.
#pragma once

#include <QStringView>

#include <optional>

namespace practice {

// Reads "3:20", "3.20", "3 20" or "320"; none when it is not a time.
struct Reading {
    int hour, minute;
};
std::optional<Reading> parseTime(const QStringView text);

} // namespace practice
