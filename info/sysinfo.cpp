/*
 * Finds the system information program through the registry and starts it, or shows a message.
 * StartSysInfo asks GetKeyValue for the program's full path first, and for its folder only if that
 * lookup fails.
 */
#include "info/sysinfo.h"

#include "platform/desktop.h"
#include "platform/filechannel.h"
#include "platform/messages.h"
#include "platform/registry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstring>

namespace sysinfo {

using platform::Registry;

// Reads one value as text into KeyVal. A failed open or query clears KeyVal and returns false.
bool GetKeyValue(uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal) {
    Registry& registry = platform::registry();
    Registry::Key key = 0;
    if (registry.openKey(KeyRoot, KeyName.toLocal8Bit(), key) != Registry::Success) {
        KeyVal.clear();
        return false;
    }
    // Closed on every way out, the exception included.
    struct Closer {
        Registry& r;
        Registry::Key k;
        ~Closer() { r.closeKey(k); }
    } closer{registry, key};

    constexpr uint32_t kBufferSize = 1024;
    QByteArray buffer(kBufferSize, '\0');
    uint32_t type = 0;
    uint32_t size = kBufferSize;
    if (registry.queryValue(key, SubKeyRef.toLocal8Bit(), type, buffer.data(), size) !=
        Registry::Success) {
        KeyVal.clear();
        return false;
    }
    const qsizetype zero = buffer.indexOf('\0');
    // The buffer starts out all zeros, so a missing zero means the value filled all 1024 bytes
    // without an end.
    if (zero < 0) throw UnterminatedValue();
    if (type == Registry::TypeString) {
        KeyVal = QString::fromLocal8Bit(buffer.left(zero));
    } else if (type == Registry::TypeNumber) {
        uint32_t number = 0;
        // Bytes 2C 01 00 00 give 300, so KeyVal becomes "300".
        std::memcpy(&number, buffer.constData(), sizeof number); // little-endian, as stored
        KeyVal = QString::number(number);
    }
    return true;
}

void StartSysInfo() {
    const uint32_t hklm = Registry::LocalMachine;
    try {
        QString path;
        if (GetKeyValue(hklm, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
            // This value is started as it stands; if that fails, control drops to the message
            // without trying the second key.
            if (platform::desktop().startProgram(path)) return;
        } else if (GetKeyValue(hklm, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                               QStringLiteral("MSINFO"), path)) {
            // The second value is only a folder, so the program's name is added.
            const QString tool = path + QStringLiteral("\\MSINFO32.EXE");
            if (platform::plainFileExists(tool) && platform::desktop().startProgram(tool)) return;
        }
    } catch (const std::exception&) {
        // Every failure on the way ends in the same message.
    }
    platform::messageBox(QCoreApplication::translate("sysinfo", kUnavailable));
}

} // namespace sysinfo
