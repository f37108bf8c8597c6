// Recording one answer, from the call to its commit: into the results file (SQLite, WAL,
// synchronous FULL) and on a private PostgreSQL server over its Unix socket (fsync on). And a
// new machine of a class fetching a school year that the others sent.
#include "teacher/sqlstore.h"
#include "teacher/syncedstore.h"
#include "tests/pgcluster.h"

#include <QUuid>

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

// 30 children, 195 school days of 10 answers each: 58,500 answers on the server, fetched by a
// machine that has none of them yet.
void BM_FetchSchoolYear(benchmark::State& state) {
    PgCluster pg;
    pg.fsync = true;
    if (!pg.start()) {
        state.SkipWithError(pg.why.toUtf8().constData());
        return;
    }
    const teacher::ServerAddress address = pg.fresh();
    auto server = teacher::SqlStore::server(address);
    const auto newId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    const QDateTime start(QDate(2025, 9, 1), QTime(9, 0), Qt::UTC);
    for (int c = 0; c < 30; ++c) {
        teacher::SqlStore::Outbox rows;
        rows.children.push_back({newId(), QStringLiteral("Child %1").arg(c), c % 8, false, start});
        for (int day = 0; day < 195; ++day)
            for (int i = 0; i < 10; ++i)
                rows.answers.push_back(
                    {newId(), rows.children[0].id, start.addDays(day).addSecs(i * 30), i % 3,
                     day % 5, (day * 10 + i) % 720, QStringLiteral("3:05"),
                     i % 3 ? QStringLiteral("right") : QStringLiteral("offByOne"), 1, 6.5});
        if (!server->receive(rows).ok()) {
            state.SkipWithError("the school year was not taken in");
            return;
        }
    }
    for (auto _ : state) {
        QTemporaryDir dir;
        teacher::SyncedStore here(teacher::SqlStore::file(dir.path() + "/results.sqlite"), address);
        if (!here.sync().ok()) state.SkipWithError("the class was not fetched");
    }
}
BENCHMARK(BM_FetchSchoolYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
