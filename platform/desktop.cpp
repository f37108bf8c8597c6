/*
 * Passes addresses to Qt's URL opener and starts programs as detached processes, which outlive
 * this one.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {

class RealDesktop : public Desktop {
  public:
    bool openAddress(const QString& address) override {
        return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
    }
    bool startProgram(const QString& path) override {
        if (path.isEmpty()) return false;
        // The path goes in whole with an empty argument list, so spaces in it split nothing.
        return QProcess::startDetached(path, {});
    }
};

} // namespace

Desktop& Desktop::real() {
    static RealDesktop desktop;
    return desktop;
}

} // namespace platform
