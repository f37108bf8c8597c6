// The system registry: open a key, query a value into a caller's buffer, close the key.
#pragma once

#include "platform/seam.h"

#include <QByteArray>
#include <cstdint>

namespace platform {

class Registry {
  public:
    using Key = uint64_t;
    static constexpr uint32_t LocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE
    static constexpr long Success = 0;
    static constexpr long NotFound = 2;
    static constexpr long MoreData = 234;
    static constexpr uint32_t TypeString = 1;
    static constexpr uint32_t TypeNumber = 4;

    virtual ~Registry() = default;
    // Opens keyName below root for reading.
    virtual long openKey(uint32_t root, const QByteArray& keyName, Key& key) = 0;
    // Fills at most size bytes of data; size becomes the bytes the value holds. A value larger
    // than the buffer answers MoreData.
    virtual long queryValue(Key key, const QByteArray& valueName, uint32_t& type, char* data,
                            uint32_t& size) = 0;
    virtual void closeKey(Key key) = 0;
    // Without a system registry every key is missing.
    static Registry& real();
};

inline Registry& registry() {
    return Seam<Registry>::get();
}

} // namespace platform
