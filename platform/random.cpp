#include "platform/random.h"

#include <bit>
#include <cstdint>
#include <random>

namespace platform {
namespace {

class RealRandom : public Random {
  public:
    void reseed(double seed) override {
        engine.seed(std::bit_cast<uint64_t>(seed) ^ 0x9E3779B97F4A7C15ull);
    }
    // 53 random bits scaled by 2^-53: never 1.0, unlike generate_canonical on some libraries.
    double next() override { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine{5489u};
};

} // namespace

Random& Random::real() {
    static RealRandom random;
    return random;
}

} // namespace platform
