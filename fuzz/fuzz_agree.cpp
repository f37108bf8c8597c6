// The terms window's start over an arbitrary agree.dat: terms shown exactly when its first
// field is "no"; otherwise straight on; a named failure only for an empty file.
#include "app/frmagree.h"
#include "fuzzsupport.h"
#include "platform/failure.h"

#include <QFile>

namespace {

// The first field by the reading rule, written out again independently of the reader.
QByteArray firstField(const QByteArray& b, bool& quoted) {
    qsizetype i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t'))
        ++i;
    quoted = i < b.size() && b[i] == '"';
    if (quoted) {
        const qsizetype end = b.indexOf('"', i + 1);
        return b.mid(i + 1, (end < 0 ? b.size() : end) - i - 1);
    }
    qsizetype j = i;
    while (j < b.size() && b[j] != ',' && b[j] != '\r' && b[j] != '\n')
        ++j;
    QByteArray f = b.mid(i, j - i);
    while (!f.isEmpty() && (f.back() == ' ' || f.back() == '\t'))
        f.chop(1);
    return f;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initWindowFuzzer(argc, argv);
    const uint8_t terms[] = "Terms\r\nMore terms";
    writeScratch(QStringLiteral("license.txt"), terms, sizeof terms - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = writeScratch(QStringLiteral("agree.dat"), data, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    frmAgree agree;
    bool accepted = false;
    QObject::connect(&agree, &frmAgree::accepted, [&] { accepted = true; });
    try {
        agree.setUp();
        bool quoted = false;
        const bool no = firstField(bytes, quoted) == "no";
        FUZZ_CHECK(agree.isVisible() == no);
        FUZZ_CHECK(accepted == !no);
        if (no) FUZZ_CHECK(agree.terms() == QStringLiteral("Terms\r\nMore terms\r\n"));
    } catch (const platform::Failure& f) {
        FUZZ_CHECK(size == 0 && f.message().startsWith(QStringLiteral("agree.dat: ")));
    }
    // Reading never changes the file.
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly) && f.readAll() == bytes);
    agree.hide();
    return 0;
}
