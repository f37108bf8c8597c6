#include "platform/numbers.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <string>

namespace platform {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of s that reads as a decimal number, 0 when none does.
size_t decimalPrefix(const std::string& s, size_t start = 0) {
    size_t i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            end = j;
        }
    }
    return end - start;
}

// Parses a text that decimalPrefix() accepted, in the C locale whatever the user's locale;
// nullopt when it lies beyond a double's range. Results below the smallest double read as the
// nearest subnormal or zero.
std::optional<double> parseDecimal(std::string s) {
    for (char& c : s)
        if (c == 'd' || c == 'D') c = 'e';
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const double value = strtod_l(s.c_str(), &end, cLocale);
    if (end != s.c_str() + s.size() || std::isinf(value)) return std::nullopt;
    return value;
}

double radixNumber(const std::string& digits, int radix) {
    unsigned long long v = 0;
    for (char c : digits) {
        int d;
        if (isDigit(c))
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        if (d >= radix) break;
        v = v * radix + d;
        if (v > 0xFFFFFFFFull) return 0; // beyond 32 bits: no value we can hold
    }
    if (v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Characters outside ASCII can never be part of a number; map them to a stopper.
std::string asciiOf(QStringView text, bool dropBlanks) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (dropBlanks && (c == ' ' || c == '\t' || c == '\n')) continue;
        out.push_back(c < 128 ? static_cast<char>(c) : '\x7f');
    }
    return out;
}

} // namespace

double numberFromText(QStringView text) {
    const std::string s = asciiOf(text, true);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        return radixNumber(s.substr(2), 16);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o'))
        return radixNumber(s.substr(2), 8);
    const size_t n = decimalPrefix(s);
    if (n == 0) return 0;
    return parseDecimal(s.substr(0, n)).value_or(0);
}

std::optional<double> strictNumber(QStringView text) {
    std::string s = asciiOf(text, false);
    const auto notBlank = s.find_first_not_of(" \t");
    if (notBlank == std::string::npos) return std::nullopt;
    s = s.substr(notBlank, s.find_last_not_of(" \t") - notBlank + 1);
    if (decimalPrefix(s) != s.size()) return std::nullopt;
    return parseDecimal(s);
}

QString numberToText(double value) {
    if (std::isnan(value)) return QStringLiteral("0");
    if (std::isinf(value))
        return QString::fromLatin1(value > 0 ? "1.79769313486232E+308" : "-1.79769313486232E+308");
    if (value == 0) return QStringLiteral("0");

    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value); // 15 significant digits, rounded
    std::string sci(buf);
    const auto ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (isDigit(c)) digits.push_back(c);
    // Rounded up, the very largest doubles would print beyond the double range and could not be
    // read back; cut them instead.
    if (exponent == 308 && digits > "179769313486231") digits = "179769313486231";
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent >= 15 || exponent < -4) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const size_t intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    if (negative) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

} // namespace platform
