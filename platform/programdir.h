// The directory holding the program, where its data files live.
#pragma once

#include "platform/seam.h"

#include <QByteArray>
#include <QString>

namespace platform {

class ProgramDir {
  public:
    virtual ~ProgramDir() = default;
    // The folder to open data files in; empty when it could not be found.
    virtual QString path() = 0;
    // How messages name the folder: the same as path() unless its name is not text.
    virtual QString shown() { return path(); }
    // Why the folder could not be found, when path() is empty.
    virtual QString problem() { return {}; }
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

// A folder named by bytes, made openable by path: its own name when that is text and short
// enough, otherwise a handle opened one name at a time, so any bytes and any length work.
struct LocatedDir {
    QString path;    // empty when it could not be opened
    QString shown;   // its name for messages
    QString problem; // why it could not be opened
};
LocatedDir locateDirectory(const QByteArray& directory);

} // namespace platform
