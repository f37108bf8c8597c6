// Any two texts saved in the settings file read back the same from a new reader, and the entry
// between them is kept. The input is split at its first 0xff byte (never part of UTF-8).
#include "fuzzsupport.h"
#include "platform/settingsfile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each text is written as up to four bytes per byte; the file stays within its bound.
    if (size > 4096) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = input.indexOf('\xff');
    const QString first = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QString second = cut < 0 ? QString() : QString::fromUtf8(input.mid(cut + 1));
    const QString path = scratch().filePath(QStringLiteral("horavio.conf"));
    QFile::remove(path);
    {
        platform::SettingsFile s(path);
        s.setText(QStringLiteral("Results/host"), first);
        s.setText(QStringLiteral("Results/database"), QStringLiteral("horavio"));
        s.setText(QStringLiteral("Results/user"), second);
        s.setText(QStringLiteral("Note"), first + second);
    }
    platform::SettingsFile again(path);
    FUZZ_CHECK(again.text(QStringLiteral("Results/host"), QStringLiteral("unset")) == first);
    FUZZ_CHECK(again.text(QStringLiteral("Results/database"), QString()) ==
               QStringLiteral("horavio"));
    FUZZ_CHECK(again.text(QStringLiteral("Results/user"), QStringLiteral("unset")) == second);
    FUZZ_CHECK(again.text(QStringLiteral("Note"), QString()) == first + second);
    return 0;
}
