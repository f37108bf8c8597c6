// The clock window's set-up over an arbitrary cNumbers.dat: a named failure or a finite face.
#include "clock/frmdial.h"
#include "fuzzsupport.h"
#include "platform/failure.h"
#include "platform/filechannel.h"

#include <cmath>

// Runs once before the first input, because the static window below needs a QApplication and the
// program directory in place.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initWindowFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One window serves all inputs, so setUp must also cope with what the previous file left in
    // it.
    static frmDial dial;
    writeScratch(QStringLiteral("cNumbers.dat"), data, size);
    try {
        dial.setUp();
        for (int n = 1; n <= 12; ++n) {
            FUZZ_CHECK(std::isfinite(dial.Label14[n].Left) && std::isfinite(dial.Label14[n].Top));
            FUZZ_CHECK(dial.Label14[n].Caption == QString::number(n));
        }
    } catch (const platform::Failure& f) {
        FUZZ_CHECK(f.message().startsWith(QStringLiteral("cNumbers.dat: ")));
    }
    // Checked after success and failure alike: the channel is shared, and one left open would
    // carry over into the next input.
    FUZZ_CHECK(!platform::fileChannel().isOpen());
    return 0;
}
