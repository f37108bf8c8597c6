#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {

class RealClock : public Clock {
  public:
    double secondsSinceMidnight() override {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
    void handleEvents(double maxWaitSeconds) override {
        if (!(maxWaitSeconds > 0)) {
            QCoreApplication::processEvents();
            return;
        }
        // The timer only wakes the dispatcher; processEvents returns after the first batch.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(std::ceil(std::min(maxWaitSeconds, 3600.0) * 1000.0)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

} // namespace

Clock& Clock::real() {
    static RealClock clock;
    return clock;
}

} // namespace platform
