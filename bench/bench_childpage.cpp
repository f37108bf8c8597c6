// One child with a million answers (a program left answering for months, or a server's rows
// copied in): the teacher's view asked for that child's page, from the request to the page made.
// Compared with the same page for a child of an ordinary year (about 2,000 answers).
#include "platform/resultsstore.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/sqlstore.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers every 20 seconds from a September morning, one in three wrong in one of four ways;
// written by the database itself, which takes seconds where a row at a time takes minutes.
void fill(const QString& path, int answers, QString& child) {
    auto store = teacher::SqlStore::file(path);
    store->addChild(QStringLiteral("Mia"), 2, &child);
    store.reset();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
            "INSERT INTO answers (uid, child, at, kind, level, asked, answered, mistake, tries, "
            "seconds) SELECT printf('a%08d', i), ?, "
            "strftime('%Y-%m-%dT%H:%M:%fZ', '2025-09-01 07:00:00', '+' || (i * 20) || ' seconds'), "
            "i % 3, (i / 7) % 5, i % 720, '3:05', "
            "CASE i % 12 WHEN 0 THEN 'handsSwapped' WHEN 3 THEN 'offByFive' WHEN 6 THEN "
            "'hourOffByOne' WHEN 9 THEN 'offByOne' ELSE 'right' END, 1, 6.5 FROM n"));
        q.addBindValue(answers);
        q.addBindValue(child);
        q.exec();
    }
    QSqlDatabase::removeDatabase("fill");
}

void BM_ChildPageOpens(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/results.sqlite";
    QString child;
    fill(path, int(state.range(0)), child);
    auto store = teacher::SqlStore::file(path);
    if (!store->status().ok()) {
        state.SkipWithError(store->status().error.toUtf8().constData());
        return;
    }
    platform::ScopedSeam<platform::ResultsStore> results(*store);
    teacher::CodeTries tries;
    frmTeacher window(tries);
    window.resize(1280, 800);
    window.show();
    window.refresh(); // the child's page is made here the first time
    for (auto _ : state) {
        window.cboChild->setCurrentIndex(-1);
        window.showChild(child);
        window.repaint();
    }
    state.counters["answers"] = double(state.range(0));
}
BENCHMARK(BM_ChildPageOpens)->Arg(2000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
