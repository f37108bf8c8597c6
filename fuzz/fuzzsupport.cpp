/*
 * Starts Qt without a display and makes the scratch folder the program directory.
 */
#include "fuzzsupport.h"

#include "draw/fonts.h"
#include "platform/programdir.h"

#include <QApplication>

namespace {

class ScratchDir : public platform::ProgramDir {
  public:
    QString path() override { return scratch().path(); }
};

} // namespace

void initWindowFuzzer(int* argc, char*** argv) {
    // Has to precede QApplication, which picks its platform on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    draw::installFonts();
    static ScratchDir dir;
    platform::Seam<platform::ProgramDir>::install(&dir);
}
