// Lenient and strict readings of arbitrary box texts: always finite, never in disagreement.
#include "fuzzsupport.h"
#include "platform/numbers.h"

#include <cmath>

static void check(const QString& text) {
    const double lenient = platform::numberFromText(text);
    FUZZ_CHECK(std::isfinite(lenient));
    const auto strict = platform::strictNumber(text);
    if (strict) {
        FUZZ_CHECK(std::isfinite(*strict));
        // A text that is wholly one number reads the same both ways.
        FUZZ_CHECK(*strict == lenient);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(QString::fromUtf8(bytes));
    check(QString::fromLatin1(bytes));
    return 0;
}
