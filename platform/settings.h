// The user's remembered choices (view options), kept in the user's configuration folder, over
// what the school's IT set for every user of the computer.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Settings {
  public:
    virtual ~Settings() = default;
    virtual bool flag(const QString& key, bool otherwise) = 0;
    virtual void setFlag(const QString& key, bool on) = 0;
    virtual int number(const QString& key, int otherwise) = 0;
    virtual void setNumber(const QString& key, int value) = 0;
    // A text: the school's server, the teacher code's salt and hash.
    virtual QString text(const QString& key, const QString& otherwise) = 0;
    virtual void setText(const QString& key, const QString& value) = 0;
    // Whether the school's IT fixed the key for every user: a change to it is not kept.
    virtual bool fixed(const QString& key) {
        (void)key;
        return false;
    }
    // What a control that would change a fixed key says, greyed.
    static QString fixedNote();
    static Settings& real();
};

inline Settings& settings() {
    return Seam<Settings>::get();
}

} // namespace platform
