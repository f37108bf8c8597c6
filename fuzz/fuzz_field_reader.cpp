// The field and line readers over arbitrary bytes: they end, and only fail in the ways meant.
#include "fuzzsupport.h"
#include "platform/filechannel.h"

#include <cmath>

using platform::Failure;
using platform::FileChannel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = writeScratch(QStringLiteral("fields.dat"), data, size);
    FileChannel file;

    file.open(path, FileChannel::Mode::Input);
    size_t fields = 0;
    while (!file.atEnd()) {
        const platform::Field f = file.readField();
        // Two separators can bound at most three fields, hence size + 1. A reader that stopped
        // advancing would break this limit instead of looping for ever.
        FUZZ_CHECK(++fields <= size + 1);
        if (!f.empty) FUZZ_CHECK(!f.text.isEmpty() || size > 0);
    }
    bool failed = false;
    try {
        // The loop above ended at the end of the file, so one more read must throw a Failure
        // naming the file. Returning normally leaves failed false.
        file.readField();
    } catch (const Failure& e) {
        failed = e.message().startsWith(QStringLiteral("fields.dat: "));
    }
    FUZZ_CHECK(failed);
    file.close();

    file.open(path, FileChannel::Mode::Input);
    size_t lines = 0;
    while (!file.atEnd()) {
        const QString line = file.readLine();
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')));
        // Each line must use up at least one byte, so an empty file has to be at its end at once.
        FUZZ_CHECK(++lines <= size);
    }
    file.close();

    file.open(path, FileChannel::Mode::Input);
    while (!file.atEnd()) {
        try {
            // After a Failure the loop simply reads on, so readNumber must move past a bad field
            // even when it throws, or this would not end.
            FUZZ_CHECK(std::isfinite(file.readNumber()));
        } catch (const Failure& e) {
            FUZZ_CHECK(e.message().contains(QStringLiteral("is not a number")));
        }
    }
    file.close();
    return 0;
}
