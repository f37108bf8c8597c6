// The choices that make one item of a task that is more than a time (a word problem, events to
// compare), taken from a single number: the same number makes the same item on every machine and
// library, so a sheet made again from its sheet number, or a Practice item kept by its number, is
// the same.
#pragma once

#include <cstdint>
#include <random>

namespace teaching {

// A uniform whole number in [0, n) from the generator, by rejection, the same on every library.
template <class Generator> std::uint32_t below(Generator& generator, std::uint32_t n) {
    const std::uint64_t range = std::uint64_t(generator.max()) - generator.min() + 1;
    const std::uint64_t limit = range - range % n;
    std::uint64_t value;
    do
        value = std::uint64_t(generator()) - generator.min();
    while (value >= limit);
    return static_cast<std::uint32_t>(value % n);
}

class ItemDraw {
  public:
    explicit ItemDraw(std::uint32_t number) : generator(number) {}
    // One of 0 to n - 1.
    int below(int n) { return n <= 1 ? 0 : int(teaching::below(generator, std::uint32_t(n))); }
    // One of from, from + step, ... up to `to`.
    int stepped(int from, int to, int step) { return from + step * below((to - from) / step + 1); }

  private:
    std::mt19937 generator;
};

} // namespace teaching
