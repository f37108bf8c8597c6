// One second step of the running clock: the second hand moves and the canvas repaints where it
// was and where it is, rendered offscreen at a large size.
#include "clock/dialgeometry.h"
#include "clock/frmdial.h"
#include "draw/canvas.h"
#include "windowbench.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BM_SecondStep(benchmark::State& state) {
    frmDial dial;
    dial.setUp();
    showOffscreen(dial, sizeOf(state));
    auto* canvas = dial.findChild<draw::Canvas*>(QStringLiteral("canvas"));
    QImage target(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    canvas->render(&target);
    int second = 0;
    for (auto _ : state) {
        const draw::LineItem before = dial.Line6;
        second = (second + 1) % 60;
        dial::PlaceSecondHand(dial.Line6, second);
        const draw::TwipsMapping map = canvas->mapping();
        canvas->render(&target, QPoint(),
                       draw::lineRegion(before, map) + draw::lineRegion(dial.Line6, map));
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_SecondStep)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
