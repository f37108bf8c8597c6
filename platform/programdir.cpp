#include "platform/programdir.h"

#include <QCoreApplication>

namespace platform {
namespace {

class RealProgramDir : public ProgramDir {
  public:
    QString path() override { return QCoreApplication::applicationDirPath(); }
};

} // namespace

ProgramDir& ProgramDir::real() {
    static RealProgramDir dir;
    return dir;
}

} // namespace platform
