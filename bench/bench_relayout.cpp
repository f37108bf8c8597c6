// One full relayout and paint of the clock window at a large size, rendered offscreen.
#include "clock/frmdial.h"
#include "draw/twipslayout.h"
#include "windowbench.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void BM_RelayoutAndPaint(benchmark::State& state) {
    const QSize size = sizeOf(state);
    frmDial dial;
    dial.setUp();
    showOffscreen(dial, size); // one paint per relayout: render()'s
    QPixmap target(size);
    bool wider = false;
    const int relayoutsBefore = draw::TwipsLayout::of(&dial)->relayouts();
    for (auto _ : state) {
        // A one-pixel change is a new relayout every time, with every font and widget redone;
        // a shown window's resize lays it out at once. The paint that the resize asks for is the
        // one render() does, so the queued one is never run.
        wider = !wider;
        dial.resize(size + QSize(wider ? 1 : 0, 0));
        dial.render(&target);
        benchmark::DoNotOptimize(target);
    }
    state.counters["relayouts_per_iteration"] =
        benchmark::Counter(draw::TwipsLayout::of(&dial)->relayouts() - relayoutsBefore,
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RelayoutAndPaint)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
