// The blocking message box (application title as caption, one OK button) and that title.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Messages {
  public:
    virtual ~Messages() = default;
    virtual void show(const QString& text) = 0;
    static Messages& real();
};

inline Messages& messages() {
    return Seam<Messages>::get();
}
inline void messageBox(const QString& text) {
    messages().show(text);
}

// The program-wide title used as message box caption; "Horavio" until something sets it.
QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace platform
