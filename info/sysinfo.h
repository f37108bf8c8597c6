// Finding and starting the desktop's system information tool through the registry.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <stdexcept>

namespace sysinfo {

// A registry value that filled the whole buffer with no terminating zero.
class UnterminatedValue : public std::runtime_error {
  public:
    UnterminatedValue() : std::runtime_error("registry value without a terminating zero") {}
};

inline constexpr const char* kUnavailable =
    QT_TRANSLATE_NOOP("sysinfo", "System Information Is Unavailable At This Time");

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal. A string value gives
// its text, a 32-bit number its decimal text; any other type leaves KeyVal as it was. Returns
// false (KeyVal empty) when the key or value cannot be read; throws UnterminatedValue.
bool GetKeyValue(uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

// Starts the tool named in the registry, or shows the message box saying it is unavailable.
void StartSysInfo();

} // namespace sysinfo
