#include "platform/programexit.h"

#include <QCoreApplication>

namespace platform {
namespace {

// Asks every running event loop to return; main() returns the status. Called before the event
// loop starts, main() sees ending() and returns without entering it.
class RealProgramExit : public ProgramExit {
  public:
    void end(int status) override {
        if (!isEnding) code = status;
        isEnding = true;
        QCoreApplication::exit(code);
    }
    bool ending() const override { return isEnding; }
    int status() const override { return code; }

  private:
    bool isEnding = false;
    int code = 0;
};

} // namespace

ProgramExit& ProgramExit::real() {
    static RealProgramExit exit;
    return exit;
}

} // namespace platform
