#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace platform {
namespace {

// The last stretch of a wait shorter than this is slept off rather than left to a timer,
// whose millisecond resolution would make each step late by half a millisecond on average.
constexpr double kFineWait = 0.002;

class RealClock : public Clock {
  public:
    // Local time of day with microseconds: a millisecond clock would round every wait.
    double secondsSinceMidnight() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t whole = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&whole, &local);
        const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    }

    void handleEvents(double maxWaitSeconds) override {
        if (!(maxWaitSeconds > 0)) {
            QCoreApplication::processEvents();
            return;
        }
        if (maxWaitSeconds < kFineWait) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::duration<double>(maxWaitSeconds));
            return;
        }
        // The timer only wakes the dispatcher, a little early; processEvents returns after
        // the first batch.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        const double wakeAfter = std::min(maxWaitSeconds, 3600.0) - kFineWait / 2;
        wake.start(static_cast<int>(std::floor(wakeAfter * 1000.0)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

} // namespace

Clock& Clock::real() {
    static RealClock clock;
    return clock;
}

} // namespace platform
