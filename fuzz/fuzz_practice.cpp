// What a child can put in: any typed answer, and a pointer anywhere on or off the dial. The
// checks always give one of their verdicts, and a turned hand always gives a time of the day.
#include "clock/handdrag.h"
#include "clock/typedtime.h"
#include "fuzzsupport.h"
#include "teaching/diagnosis.h"

#include <cmath>
#include <cstring>

using namespace teaching;

static bool known(Diagnosis d) {
    // The range test relies on Right being the lowest enumerator and Wrong the highest.
    return d.mistake >= Mistake::Right && d.mistake <= Mistake::Wrong && d.over >= -1 &&
           d.over <= 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Twenty bytes are used up by the fixed fields below; what follows is the typed text, which
    // may be empty.
    if (size < 20) return 0;
    // Stays within 0 to 719: bytes D0 02 make 720, which wraps to 0.
    const int asked = (data[0] | data[1] << 8) % 720;
    const int minutes = 1 + data[2] % 180;
    double x, y;
    // Copied rather than cast, as data + 3 need not be aligned for a double.
    std::memcpy(&x, data + 3, sizeof x);
    std::memcpy(&y, data + 11, sizeof y);
    const int snap = data[19] & 1 ? 5 : 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 20),
                           static_cast<qsizetype>(size - 20));
    const QString text = QString::fromUtf8(bytes);

    for (const char* language : {"en", "de", "fr"}) {
        if (const auto r = words::readTypedTime(QString::fromLatin1(language), text)) {
            FUZZ_CHECK(r->hour >= 1 && r->hour <= 12 && r->minute >= 0 && r->minute <= 59);
            FUZZ_CHECK(known(checkReading(asked, r->hour, r->minute)));
        }
    }
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    // Text that is no number, or too large for an int, leaves ok false and is skipped, as are
    // negative numbers.
    if (ok && typed >= 0) FUZZ_CHECK(known(checkMinutes(minutes, asked, typed)));

    // Arbitrary bytes can also form NaN or infinity, which are not positions on the dial.
    if (std::isfinite(x) && std::isfinite(y)) {
        const dial::Point p{x, y};
        const double angle = drag::angleAt(p);
        FUZZ_CHECK(angle >= 0 && angle < 360);
        for (const bool h24 : {false, true}) {
            const int cycle = TimeOfDay::cycleOf(h24);
            const TimeOfDay m = drag::turnMinuteHand(TimeOfDay(asked, h24), angle, snap);
            const TimeOfDay h = drag::turnHourHand(TimeOfDay(asked, h24), angle, snap);
            FUZZ_CHECK(m.minutes() >= 0 && m.minutes() < cycle && h.minutes() >= 0 &&
                       h.minutes() < cycle);
            FUZZ_CHECK(m.hour() >= (h24 ? 0 : 1));
        }
        // The second angle is twelve times the first, wrapped to one turn: 100 gives 1200, then
        // 120.
        FUZZ_CHECK(known(checkHands(asked, {angle, std::fmod(angle * 12, 360)}, asked / 2)));
    }
    return 0;
}
