// The user's choices over what the school's IT set for every user of the computer: the user's
// horavio.conf, and under it the first horavio.conf found in the system's configuration
// folders ($XDG_CONFIG_DIRS, /etc/xdg when unset). A key in the user's file wins, unless the
// system-wide file names it in its [General] locked list: then the system-wide value (or the
// program's own default, where that file does not set it) holds, and the user's is neither read
// nor written. The system-wide file is only ever read; one that is missing or cannot be read
// sets nothing and fixes nothing.
#pragma once

#include "platform/settingsfile.h"

#include <QStringList>
#include <optional>

namespace platform {

class LayeredSettings : public Settings {
  public:
    // The folders $XDG_CONFIG_DIRS names, in order: absolute ones only, /etc/xdg when it names
    // none.
    static QStringList systemFolders(const QString& xdgConfigDirs);

    // userFile: the user's horavio.conf; systemFolders: where to look for the system-wide one,
    // first first, each holding it as <app id>/horavio.conf.
    LayeredSettings(const QString& userFile, QStringList systemFolders);

    bool flag(const QString& key, bool otherwise) override;
    void setFlag(const QString& key, bool on) override;
    int number(const QString& key, int otherwise) override;
    void setNumber(const QString& key, int value) override;
    QString text(const QString& key, const QString& otherwise) override;
    void setText(const QString& key, const QString& value) override;
    bool fixed(const QString& key) override;

  private:
    SettingsFile& system();

    SettingsFile user;
    QStringList folders;
    std::optional<SettingsFile> systemFile;
    // As the locked list names them: a key, or a group and "/*" for every key in it.
    QStringList locked;
};

} // namespace platform
