// Any minutes and hours the readout can hold place the hands at once, on their circles, and the
// minute sweep ends on the largest whole degree not above 6m.
#include "clock/dialgeometry.h"
#include "fuzzsupport.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 * sizeof(double)) return 0;
    double m, h;
    std::memcpy(&m, data, sizeof m);
    std::memcpy(&h, data + sizeof m, sizeof h);
    if (!std::isfinite(m) || !std::isfinite(h)) return 0; // the readout never yields these

    const auto d = dial::lastSweepDegree(m);
    if (m < 0) {
        FUZZ_CHECK(!d);
    } else {
        FUZZ_CHECK(d && *d >= 0 && *d == std::floor(*d));
        FUZZ_CHECK(static_cast<long double>(*d) <= 6.0L * m);
        // The next whole double up is past 6m.
        const double up = *d < 0x1p53 ? *d + 1 : std::nextafter(*d, HUGE_VAL);
        FUZZ_CHECK(static_cast<long double>(up) > 6.0L * m);
    }
    draw::LineItem minute, hour;
    dial::SweepMinuteHand(minute, m);
    dial::PlaceHourHand(hour, h, m);
    for (const auto* hand : {&minute, &hour}) {
        FUZZ_CHECK(std::isfinite(hand->X2) && std::isfinite(hand->Y2));
        const double length = std::hypot(hand->X2 - 6000.0, hand->Y2 - 4000.0);
        FUZZ_CHECK(std::fabs(length - (hand == &minute ? 2100 : 1500)) < 0.5);
    }
    return 0;
}
