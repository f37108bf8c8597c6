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
    // Local time of day with microseconds: a millisecond clock would round every wait. The
    // time zone is consulted once a quarter hour, where offsets change, not at every reading.
    double secondsSinceMidnight() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t whole = system_clock::to_time_t(now);
        const std::time_t quarter = whole - whole % 900;
        if (quarter != quarterStart) {
            std::tm local{};
            localtime_r(&quarter, &local);
            quarterStart = quarter;
            quarterLocal = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
        }
        const double local =
            quarterLocal + duration<double>(now - system_clock::from_time_t(quarter)).count();
        return local >= 86400 ? local - 86400 : local;
    }

    void handleEvents(double maxWaitSeconds) override {
        if (!(maxWaitSeconds > 0)) {
            QCoreApplication::processEvents();
            return;
        }
        if (maxWaitSeconds < kFineWait) {
            // Handling the events takes from the time left to sleep, so the wait ends on time.
            const auto start = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            const std::chrono::duration<double> left =
                std::chrono::duration<double>(maxWaitSeconds) -
                (std::chrono::steady_clock::now() - start);
            if (left.count() > 0) std::this_thread::sleep_for(left);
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

  private:
    std::time_t quarterStart = -1; // the quarter hour (UTC) whose local time is known
    double quarterLocal = 0;       // its local seconds since midnight
};

} // namespace

Clock& Clock::real() {
    static RealClock clock;
    return clock;
}

} // namespace platform
