// A child's name as the class record keeps it, wherever it comes from: at most 64 characters,
// no control characters, no spaces around it.
#pragma once

#include <QString>

namespace teacher {

inline constexpr int kNameLength = 64;

QString boundedName(const QString& name);

} // namespace teacher
