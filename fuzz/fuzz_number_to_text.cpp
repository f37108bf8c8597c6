// Any finite double written as text reads back as the same number to 15 significant digits.
#include "fuzzsupport.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QString text = platform::numberToText(value);
    FUZZ_CHECK(!text.isEmpty() && text.size() <= 24);
    // Infinities and NaN only have to give a non-empty text of at most 24 characters; they are not
    // read back.
    if (!std::isfinite(value)) return 0;
    const auto back = platform::strictNumber(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == platform::numberFromText(text));
    // The tolerance is relative: 1000 may be off by 1e-11. For the tiniest values the product
    // underflows to zero, so the smallest subnormal double is the floor.
    const double tolerance = std::max(std::fabs(value) * 1e-14, 5e-324);
    FUZZ_CHECK(std::fabs(*back - value) <= tolerance);
    FUZZ_CHECK(!text.startsWith('.') && !text.startsWith("-."));
    return 0;
}
