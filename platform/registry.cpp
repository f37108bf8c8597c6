/*
 * Passes registry reads straight to the Windows API, whose result codes are returned unchanged,
 * and elsewhere answers NotFound to both opening and querying. Callers can therefore use one path
 * on every platform: open, query, then close the key they were given.
 */
#include "platform/registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {
namespace {

#ifdef _WIN32
class RealRegistry : public Registry {
  public:
    long openKey(uint32_t root, const QByteArray& keyName, Key& key) override {
        HKEY handle = nullptr;
        const LONG rc = RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<uintptr_t>(root)),
                                      keyName.constData(), 0, KEY_READ, &handle);
        key = reinterpret_cast<uintptr_t>(handle);
        return rc;
    }
    long queryValue(Key key, const QByteArray& valueName, uint32_t& type, char* data,
                    uint32_t& size) override {
        // size is the buffer's capacity on the way in and the value's length on the way out. The
        // DWORD copies are needed because DWORD is a different type from uint32_t, so the API
        // cannot take the references' addresses.
        DWORD t = 0, s = size;
        const LONG rc =
            RegQueryValueExA(reinterpret_cast<HKEY>(static_cast<uintptr_t>(key)),
                             valueName.constData(), nullptr, &t, reinterpret_cast<BYTE*>(data), &s);
        type = t;
        size = s;
        return rc;
    }
    void closeKey(Key key) override {
        RegCloseKey(reinterpret_cast<HKEY>(static_cast<uintptr_t>(key)));
    }
};
#else
class RealRegistry : public Registry {
  public:
    long openKey(uint32_t, const QByteArray&, Key& key) override {
        // Gives the caller a defined key even though nothing was opened.
        key = 0;
        return NotFound;
    }
    long queryValue(Key, const QByteArray&, uint32_t&, char*, uint32_t&) override {
        return NotFound;
    }
    void closeKey(Key) override {}
};
#endif

} // namespace

Registry& Registry::real() {
    static RealRegistry registry;
    return registry;
}

} // namespace platform
