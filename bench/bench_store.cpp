// Recording one answer, from the call to its commit: into the results file (SQLite, WAL,
// synchronous FULL) and on a private PostgreSQL server over its Unix socket (fsync on).
#include "teacher/sqlstore.h"
#include "tests/pgcluster.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void recordAnswers(benchmark::State& state, platform::ResultsStore& store) {
    if (!store.status().ok()) {
        state.SkipWithError(store.status().error.toUtf8().constData());
        return;
    }
    QString child;
    store.addChild(QStringLiteral("Mia"), 1, &child);
    int n = 0;
    for (auto _ : state) {
        platform::AnswerEntry a;
        a.child = child;
        a.asked = n++ % 720;
        a.answered = QStringLiteral("3:05");
        a.mistake = QStringLiteral("right");
        if (!store.recordAnswer(a).ok()) state.SkipWithError("an answer was not recorded");
    }
}

void BM_RecordAnswerSQLite(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    recordAnswers(state, *store);
}
BENCHMARK(BM_RecordAnswerSQLite)->Unit(benchmark::kMicrosecond);

void BM_RecordAnswerPostgreSQL(benchmark::State& state) {
    PgCluster pg;
    pg.fsync = true;
    if (!pg.start()) {
        state.SkipWithError(pg.why.toUtf8().constData());
        return;
    }
    auto store = teacher::SqlStore::server(pg.fresh());
    recordAnswers(state, *store);
}
BENCHMARK(BM_RecordAnswerPostgreSQL)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
