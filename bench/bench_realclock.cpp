// Runs the real clock on the real seams and reports what a run costs: CPU time per minute of
// running, and how late each one-second step lands. Figures are reported, never asserted.
#include "clock/frmdial.h"
#include "windowbench.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_RealClock(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    using steady = std::chrono::steady_clock;
    for (auto _ : state) {
        frmDial dial;
        dial.setUp();
        dial.show();
        std::vector<steady::time_point> counts;
        // One step may write the box twice ("1", then "01"); keep the first write of each step.
        QObject::connect(dial.Text2, &QLineEdit::textChanged, [&] {
            const auto now = steady::now();
            if (counts.empty() || now - counts.back() > std::chrono::milliseconds(200))
                counts.push_back(now);
        });
        // Stop is pressed half-way through the last second, so that second completes.
        QTimer::singleShot(seconds * 1000 + 500, Qt::PreciseTimer, &dial,
                           [&] { dial.cmdStop->click(); });
        const double cpu0 = cpuSeconds();
        const auto t0 = steady::now();
        dial.RealClock->click();
        const double wall = std::chrono::duration<double>(steady::now() - t0).count();
        const double cpu = cpuSeconds() - cpu0;

        // Each count is one second step; the first count is the reset to "00" at the start.
        std::vector<double> late;
        for (size_t i = 1; i < counts.size(); ++i)
            late.push_back(std::chrono::duration<double>(counts[i] - counts[i - 1]).count() - 1.0);
        double mean = 0, worst = 0;
        for (double l : late) {
            mean += l;
            worst = std::max(worst, l);
        }
        if (!late.empty()) mean /= late.size();
        state.counters["cpu_ms_per_minute"] = cpu / wall * 60 * 1000;
        state.counters["step_overshoot_mean_ms"] = mean * 1000;
        state.counters["step_overshoot_worst_ms"] = worst * 1000;
        state.counters["steps"] = static_cast<double>(late.size());
        // The run is not kept in step with the time of day: each step's lateness adds up.
        state.counters["drift_s_per_hour"] = mean * 3600;
    }
}
BENCHMARK(BM_RealClock)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
