// Where the program's files live: its data files (beside the program, or in an installed copy's
// share/horavio) and the user's own folder for what the program keeps per user.
#pragma once

#include "platform/seam.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The program's reverse-DNS id: desktop entry, icon, metadata and the per-user folder.
inline const QString kAppId = QStringLiteral("org.horavio.Horavio");

class ProgramDir {
  public:
    virtual ~ProgramDir() = default;
    // The folder to open data files in; empty when it could not be found.
    virtual QString path() = 0;
    // How messages name the folder: the same as path() unless its name is not text.
    virtual QString shown() { return path(); }
    // Why the folder could not be found, when path() is empty.
    virtual QString problem() { return {}; }
    // The user's own folder for the program ($XDG_DATA_HOME/<app id>); it may not exist yet.
    virtual QString userPath();
    // Whether new files can be made in the folder (an installed copy's data folder cannot).
    virtual bool canWrite(const QString& folder);
    static ProgramDir& real();
};

inline ProgramDir& programDir() {
    return Seam<ProgramDir>::get();
}

// The directory and the file name joined with "/". Throws Failure, naming the file, when the
// program's folder could not be found.
QString dataFile(const QString& name);
// A path as messages show it: the program's folder under its own name.
QString shownPath(const QString& path);

// Where the terms' acceptance is read from: agree.dat in the data folder, unless that folder
// cannot be written and the user has an agree.dat of their own. Throws Failure as dataFile().
QString agreementToRead();
// Where it is written: the data folder when it can be written, otherwise the user's folder,
// made as needed. Throws Failure naming agree.dat when that folder cannot be made.
QString agreementToWrite();

// A folder named by bytes, made openable by path: its own name when that is text and short
// enough, otherwise a handle opened one name at a time, so any bytes and any length work.
struct LocatedDir {
    QString path;    // empty when it could not be opened
    QString shown;   // its name for messages
    QString problem; // why it could not be opened
};
LocatedDir locateDirectory(const QByteArray& directory);
// The data folder for a program whose own folder is given: that folder when it holds a data
// file, otherwise ../share/horavio beside it when that does; otherwise none, and a problem that
// names both places.
LocatedDir chooseDataDir(const LocatedDir& programFolder);

} // namespace platform
