// The desktop shell: open an address with its default handler, start a program by path.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Hands the text as it stands to the desktop's opener; false when nothing took it.
    virtual bool openAddress(const QString& address) = 0;
    // Starts the program directly (no shell) in a normal window; false when it could not start.
    virtual bool startProgram(const QString& path) = 0;
    static Desktop& real();
};

inline Desktop& desktop() {
    return Seam<Desktop>::get();
}

} // namespace platform
