#include "platform/layeredsettings.h"

#include "platform/programdir.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

const QString kLockedKey = QStringLiteral("locked");

} // namespace

QStringList LayeredSettings::systemFolders(const QString& xdgConfigDirs) {
    QStringList out;
    for (const QString& folder : xdgConfigDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) out << folder;
    if (out.isEmpty()) out << QStringLiteral("/etc/xdg");
    return out;
}

LayeredSettings::LayeredSettings(const QString& userFile, QStringList systemFolders)
    : user(userFile), folders(std::move(systemFolders)) {}

// Found and read at the first question, as the user's own file is: the first folder that holds
// the file gives it, whether or not it can be read, so that which file counts never depends on
// a permission.
SettingsFile& LayeredSettings::system() {
    if (systemFile) return *systemFile;
    QString path;
    for (const QString& folder : folders) {
        const QString candidate =
            folder + QLatin1Char('/') + kAppId + QStringLiteral("/horavio.conf");
        const QFileInfo info(candidate);
        if (info.exists() || info.isSymLink()) {
            path = candidate;
            break;
        }
    }
    systemFile.emplace(path, SettingsFile::Access::ReadOnly);
    if (!path.isEmpty())
        for (const QString& name :
             systemFile->text(kLockedKey, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const QString trimmed = name.trimmed(); !trimmed.isEmpty()) locked << trimmed;
    return *systemFile;
}

bool LayeredSettings::fixed(const QString& key) {
    system();
    for (const QString& name : locked) {
        if (name == key) return true;
        if (name.endsWith(QLatin1String("/*")) && key.startsWith(name.chopped(1))) return true;
    }
    return false;
}

// The user's value where it is there and can be read as one, else the system-wide one, else
// the program's default.
bool LayeredSettings::flag(const QString& key, bool otherwise) {
    const bool below = system().flag(key, otherwise);
    return fixed(key) ? below : user.flag(key, below);
}

void LayeredSettings::setFlag(const QString& key, bool on) {
    if (!fixed(key)) user.setFlag(key, on);
}

int LayeredSettings::number(const QString& key, int otherwise) {
    const int below = system().number(key, otherwise);
    return fixed(key) ? below : user.number(key, below);
}

void LayeredSettings::setNumber(const QString& key, int value) {
    if (!fixed(key)) user.setNumber(key, value);
}

QString LayeredSettings::text(const QString& key, const QString& otherwise) {
    const QString below = system().text(key, otherwise);
    return fixed(key) ? below : user.text(key, below);
}

void LayeredSettings::setText(const QString& key, const QString& value) {
    if (!fixed(key)) user.setText(key, value);
}

} // namespace platform
