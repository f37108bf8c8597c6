// Opening Practice as a class meets it: the class record opened (its file examined before it is
// used), then the window made, asked who is practising and painted once. The file is a class of
// 24 as it is closed after a fortnight (50 answers each) and after a school year (2,000 each).
// Compare with a plain child window's cost in qtfloor (bench/README.md), never with old figures.
#include "benchseams.h"
#include "practice/frmpractice.h"
#include "teacher/sqlstore.h"
#include "windowbench.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int kClass = 24;

// A class's file, written by the store and filled by the database itself, then closed cleanly.
QString classFile(const QTemporaryDir& dir, int answersEach) {
    const QString path = dir.filePath(QStringLiteral("results-%1.sqlite").arg(answersEach));
    {
        auto store = teacher::SqlStore::file(path);
        for (int i = 0; i < kClass; ++i)
            store->addChild(QStringLiteral("Child %1").arg(i + 1), i % 8, nullptr);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
            "INSERT INTO answers (uid, child, at, kind, level, asked, answered, mistake, tries, "
            "seconds) SELECT printf('a%08d', i), c.uid, "
            "strftime('%Y-%m-%dT%H:%M:%fZ', '2025-09-01 07:00:00', '+' || (i * 20) || ' seconds'), "
            "i % 3, (i / 7) % 5, i % 720, '3:05', 'right', 1, 6.5 "
            "FROM n JOIN (SELECT uid, row_number() OVER () - 1 AS k FROM children) AS c "
            "ON c.k = n.i % ?"));
        q.addBindValue(answersEach * kClass);
        q.addBindValue(kClass);
        q.exec();
    }
    QSqlDatabase::removeDatabase("fill");
    return path;
}

void BM_ClassRecordOpens(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = classFile(dir, int(state.range(0)));
    for (auto _ : state) {
        auto store = teacher::SqlStore::file(path);
        std::vector<platform::ChildEntry> children;
        store->children(children);
        if (children.size() != kClass) state.SkipWithError("the class is not there");
    }
    state.counters["answers"] = double(state.range(0) * kClass);
    state.counters["fileMB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_ClassRecordOpens)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);

// The window alone, over a store already open: `range(0)` children on the names page.
void BM_PracticeOpens(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.filePath(QStringLiteral("results.sqlite")));
    for (int i = 0; i < state.range(0); ++i)
        store->addChild(QStringLiteral("Child %1").arg(i + 1), i % 8, nullptr);
    MemorySettings settings;
    QuietSpeech speech;
    platform::ScopedSeam<platform::Settings> settingsSeam(settings);
    platform::ScopedSeam<platform::Speech> speechSeam(speech);
    platform::ScopedSeam<platform::ResultsStore> storeSeam(*store);
    for (auto _ : state) {
        frmPractice window;
        window.setUp();
        showOffscreen(window, QSize(1366, 749));
        window.repaint();
    }
}
BENCHMARK(BM_PracticeOpens)->Arg(0)->Arg(kClass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
