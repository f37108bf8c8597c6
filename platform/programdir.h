// The directory holding the program, where its data files live.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class ProgramDir {
  public:
    virtual ~ProgramDir() = default;
    virtual QString path() = 0;
    static ProgramDir& real();
};

inline ProgramDir& programDir() {
    return Seam<ProgramDir>::get();
}
// The directory and the file name joined with "/".
inline QString dataFile(const QString& name) {
    return programDir().path() + "/" + name;
}

} // namespace platform
