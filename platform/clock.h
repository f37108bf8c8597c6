// The time of day in seconds since midnight, and waiting while window events are handled.
#pragma once

#include "platform/seam.h"

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
    // Handles the pending window events. With none pending and maxWaitSeconds > 0, sleeps until
    // an event arrives or that long has passed, so a waiting loop gives up the processor.
    virtual void handleEvents(double maxWaitSeconds) = 0;
    static Clock& real();
};

inline Clock& clock() {
    return Seam<Clock>::get();
}

} // namespace platform
