// Ending the program at once with an exit status, and asking whether it is ending.
#pragma once

#include "platform/seam.h"

namespace platform {

class ProgramExit {
  public:
    virtual ~ProgramExit() = default;
    virtual void end(int status) = 0;
    // True once end() was called: waiting loops use it to unwind instead of waiting on.
    virtual bool ending() const = 0;
    virtual int status() const = 0;
    static ProgramExit& real();
};

inline ProgramExit& programExit() {
    return Seam<ProgramExit>::get();
}
inline void endProgram(int status) {
    programExit().end(status);
}
inline bool programEnding() {
    return programExit().ending();
}

} // namespace platform
