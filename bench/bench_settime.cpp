// SetTime's cost for ordinary and enormous minutes values: the sweep must not grow with them.
#include "clock/dialgeometry.h"

#include <benchmark/benchmark.h>

static void BM_SweepAndPlace(benchmark::State& state, double minutes) {
    draw::LineItem minuteHand, hourHand;
    for (auto _ : state) {
        dial::SweepMinuteHand(minuteHand, minutes);
        dial::PlaceHourHand(hourHand, 12, minutes);
        benchmark::DoNotOptimize(minuteHand);
        benchmark::DoNotOptimize(hourHand);
    }
}
BENCHMARK_CAPTURE(BM_SweepAndPlace, minutes_59, 59.0);
BENCHMARK_CAPTURE(BM_SweepAndPlace, minutes_1e6, 1e6);
BENCHMARK_CAPTURE(BM_SweepAndPlace, minutes_1e300, 1e300);
BENCHMARK_CAPTURE(BM_SweepAndPlace, minutes_1e100, 1e100);
BENCHMARK_CAPTURE(BM_SweepAndPlace, minutes_2pow53_plus_1, 0x1p53 + 1);

BENCHMARK_MAIN();
