// One full relayout and paint of the clock window at a large size, rendered offscreen.
#include "clock/frmdial.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void BM_RelayoutAndPaint(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    frmDial dial;
    dial.setUp();
    // Laid out as if shown, painted only by render(): one paint per relayout.
    dial.setAttribute(Qt::WA_DontShowOnScreen);
    dial.resize(size);
    dial.show();
    QCoreApplication::processEvents();
    QPixmap target(size);
    bool wider = false;
    for (auto _ : state) {
        // A one-pixel change is a new relayout every time, with every font and widget redone.
        wider = !wider;
        dial.resize(size + QSize(wider ? 1 : 0, 0));
        QCoreApplication::sendPostedEvents();
        dial.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_RelayoutAndPaint)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
