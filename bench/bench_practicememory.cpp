// Practice's memory as a child answers on and on, with a real results file: the C library's heap
// in use, SQLite's own memory and the window's objects, counted after a warm-up and again after
// every answer of the run. What grows with each answer shows as bytes per answer; a run four
// times as long that costs no more in all has levelled off.
#include "benchseams.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teacher/sqlstore.h"
#include "teaching/exercise.h"
#include "windowbench.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <malloc.h>
#include <sqlite3.h>

namespace {

struct Footprint {
    double heap = 0;   // bytes the C library has handed out and not had back
    double sqlite = 0; // bytes SQLite holds (its page cache among them)
    double objects = 0;

    static Footprint now(const QWidget& window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const struct mallinfo2 m = mallinfo2();
        return {double(m.uordblks), double(sqlite3_memory_used()),
                double(window.findChildren<QObject*>().size() + QApplication::allWidgets().size())};
    }
};

// One answer: the hands set right, Check, Next (after a round, Next starts the next one).
void answer(frmPractice& w) {
    if (w.current() < int(w.round().size())) {
        w.setHands(teaching::handsOf(w.round()[w.current()].answer()));
        w.cmdCheck->click();
    }
    w.cmdNext->click();
    QCoreApplication::processEvents();
}

void BM_PracticeAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    const auto store = teacher::SqlStore::file(dir.filePath(QStringLiteral("results.sqlite")));
    if (!store->status().ok()) {
        state.SkipWithError("no results file");
        return;
    }
    store->addChild(QStringLiteral("Mia"), 0, nullptr);
    MemorySettings settings;
    QuietSpeech speech;
    platform::ScopedSeam<platform::Settings> settingsSeam(settings);
    platform::ScopedSeam<platform::Speech> speechSeam(speech);
    platform::ScopedSeam<platform::ResultsStore> storeSeam(*store);
    frmPractice w;
    showOffscreen(w, QSize(1366, 768));
    w.setUp();
    w.who()->buttons().front()->click();
    for (int i = 0; i < 100; ++i) // the first rounds fill the caches that are filled once
        answer(w);
    const Footprint before = Footprint::now(w);
    const auto answers = state.range(0);
    for (auto _ : state)
        for (int i = 0; i < answers; ++i)
            answer(w);
    const Footprint after = Footprint::now(w);
    const auto per = [&](double a, double b) { return (b - a) / double(answers); };
    state.counters["heapBytesPerAnswer"] = per(before.heap, after.heap);
    state.counters["sqliteBytesPerAnswer"] = per(before.sqlite, after.sqlite);
    state.counters["objectsPerAnswer"] = per(before.objects, after.objects);
    state.counters["heapMB"] = after.heap / 1e6;
    state.counters["sqliteMB"] = after.sqlite / 1e6;
}

} // namespace

BENCHMARK(BM_PracticeAnswers)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(12000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
