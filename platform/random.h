// The pseudo-random generator: reseeded from the clock, yields numbers in [0, 1).
#pragma once

#include "platform/seam.h"

namespace platform {

class Random {
  public:
    virtual ~Random() = default;
    virtual void reseed(double seed) = 0;
    virtual double next() = 0; // in [0, 1)
    static Random& real();
};

inline Random& random() {
    return Seam<Random>::get();
}

} // namespace platform
