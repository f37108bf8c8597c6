// A child's name as the program keeps and shows it, whoever gave it: typed in the teacher's view,
// fetched from the school's server, or read from a file.
#pragma once

#include <QString>

namespace teacher {

// The most characters a name keeps: a first name and a family name, or two, with room to spare.
inline constexpr int kNameLength = 64;

// The name with its control characters removed (a tab or a line break becomes a space), trimmed,
// and cut to kNameLength characters, never in the middle of a letter.
QString boundedName(const QString& name);

} // namespace teacher
