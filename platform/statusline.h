// A short notice in the main window's status line: seen, but never in the way, unlike a message
// box. For what the user should know without having to answer it.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class StatusLine {
  public:
    virtual ~StatusLine() = default;
    virtual void show(const QString& text) = 0;
    static StatusLine& real();
};

inline StatusLine& statusLine() {
    return Seam<StatusLine>::get();
}

} // namespace platform
