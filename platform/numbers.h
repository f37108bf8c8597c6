// Conversions between box texts and numbers, the way the readout and data files read them.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// Lenient reading: blanks, tabs and line feeds are ignored anywhere, the longest leading decimal
// part counts, &H/&O read as hexadecimal/octal whole numbers; no number at all is worth 0.
// A number beyond the range of a double is also worth 0, so nothing downstream sees infinity.
double numberFromText(QStringView text);

// Strict reading: the whole text, apart from surrounding blanks, must be one decimal number in
// the range of a double; otherwise there is no value.
std::optional<double> strictNumber(QStringView text);

// At most 15 significant digits, no trailing zeros, "0.5" rather than ".5", exponent form
// ("1E+15", "1E-05") for very large or small magnitudes.
QString numberToText(double value);

} // namespace platform
