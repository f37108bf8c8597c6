// The blocking message box (application title as caption, one OK button), a yes-or-no question in
// the same style, and that title.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Messages {
  public:
    virtual ~Messages() = default;
    virtual void show(const QString& text) = 0;
    // Yes and No, No the default; true for Yes.
    virtual bool ask(const QString& question) = 0;
    static Messages& real();
};

inline Messages& messages() {
    return Seam<Messages>::get();
}
inline void messageBox(const QString& text) {
    messages().show(text);
}
inline bool askYesNo(const QString& question) {
    return messages().ask(question);
}

// The program-wide title used as message box caption; "Horavio" until something sets it.
QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace platform
