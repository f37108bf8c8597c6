// Where the program's files live: its data files (beside the program, or in an installed copy's
// share/horavio) and the user's own folder for what the program keeps per user.
#pragma once

#include "platform/seam.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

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
    // Whether the data folder is an installed copy's share/horavio rather than the program's own.
    virtual bool installed() { return false; }
    // Whether the terms' acceptance is kept in the data folder itself rather than in userPath().
    virtual bool keepsAgreement();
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

// What decides whether the terms' acceptance may be written into the data folder.
struct DataFolderState {
    bool installed = false; // ../share/horavio beside the program's folder
    uid_t owner = 0;
    bool writable = false; // the system would let this user make files in it
};
// Only a folder that is the user's own copy of the program (a build tree, a portable folder) and
// that can be written keeps the acceptance: an installed copy or another owner's folder is shared
// with other users, and permissions alone do not say so, since they let root write anything.
bool agreementInDataFolder(const DataFolderState& folder, uid_t user);

// Where the terms' acceptance is read from: agree.dat in the data folder, unless the data folder
// does not keep it and the user has an agree.dat of their own. Throws Failure as dataFile().
QString agreementToRead();
// Where it is written: the data folder when it keeps the acceptance, otherwise the user's
// folder, made as needed. Throws Failure naming agree.dat when that folder cannot be made.
QString agreementToWrite();

// A folder named by bytes, made openable by path: its own name when that is text and short
// enough, otherwise a handle opened one name at a time, so any bytes and any length work.
struct LocatedDir {
    QString path;           // empty when it could not be opened
    QString shown;          // its name for messages
    QString problem;        // why it could not be opened
    bool installed = false; // the data folder of an installed copy, not the program's own
};
LocatedDir locateDirectory(const QByteArray& directory);
// The data folder for a program whose own folder is given: that folder when it holds a data
// file, otherwise ../share/horavio beside it when that does; otherwise none, and a problem that
// names both places.
LocatedDir chooseDataDir(const LocatedDir& programFolder);

} // namespace platform
