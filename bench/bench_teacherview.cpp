// The teacher's view opening on a year of a class's work: 30 children, a round of ten answers
// every school day (about 60,000 answers) in a temporary results file; from the code accepted to
// the class grid computed and painted, and the first child's page made. The code's hash, the
// grid's query and one child's answers are timed on their own too.
#include "benchseams.h"
#include "platform/random.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/sqlstore.h"
#include "teacher/teachercode.h"

#include "draw/childpicture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <map>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Together these make 30 x 195 x 10 = 58,500 answers; the benchmarks that call fill() all time
// their work against that many.
constexpr int kChildren = 30;
constexpr int kSchoolDays = 195;
constexpr int kPerRound = 10;

// Each child works through the kinds and levels, more often right as the year goes on. `years`
// class-years, the latest first: each a new class of 30 from a school year earlier, the earlier
// classes' children removed from the list, as a school keeping its record for years has them.
void fill(teacher::SqlStore& store, int years = 1) {
    std::mt19937 random(7);
    const char* mistakes[] = {"handsSwapped", "minutesAsNumber", "offByFive", "hourOffByOne",
                              "offByOne"};
    for (int y = 0; y < years; ++y) {
        teacher::SqlStore::Outbox rows;
        const QDateTime start(QDate(2025 - y, 9, 1), QTime(9, 0), Qt::UTC);
        for (int c = 0; c < kChildren; ++c) {
            platform::ChildEntry child;
            child.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            child.name = QStringLiteral("Child %1").arg(y * kChildren + c + 1);
            child.picture = c % platform::ResultsStore::kPictures;
            child.removed = y > 0;
            child.added = start;
            rows.children.push_back(child);
            int day = 0;
            for (int d = 0; day < kSchoolDays; ++d) {
                const QDate date = start.date().addDays(d);
                if (date.dayOfWeek() > 5) continue;
                ++day;
                const int kind = (day / 13) % 3, level = std::min(4, day / 40);
                for (int i = 0; i < kPerRound; ++i) {
                    platform::AnswerEntry a;
                    a.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    a.child = child.id;
                    a.when = QDateTime(date, QTime(9, 0).addSecs(30 * i + c), Qt::UTC);
                    a.kind = kind;
                    a.level = level;
                    a.asked = int(random() % 720);
                    a.answered = QStringLiteral("3:05");
                    a.mistake = int(random() % 100) < 50 + day / 5
                                    ? QStringLiteral("right")
                                    : QString::fromLatin1(mistakes[random() % 5]);
                    rows.answers.push_back(a);
                }
            }
        }
        store.receive(rows);
    }
}

// One results file per number of class-years, filled once for every benchmark of the run.
QString filled(int years) {
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(years)) return made[years];
    const QString path = dir.path() + QStringLiteral("/results-%1.sqlite").arg(years);
    auto store = teacher::SqlStore::file(path);
    if (!store->status().ok()) return {};
    fill(*store, years);
    return made[years] = path;
}

// Cold: the file's pages dropped from the page cache before each opening, as after a restart.
void dropFromCache(const QString& path) {
    for (const QString& name : {path, path + QStringLiteral("-wal")}) {
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY);
        if (fd < 0) continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void BM_TeacherViewOpens(benchmark::State& state) {
    const int years = int(state.range(0));
    const bool cold = state.range(1) != 0;
    const QString path = filled(years);
    MemorySettings settings;
    platform::ScopedSeam<platform::Settings> fakeSettings(settings);
    teacher::TeacherCode::write(settings, teacher::TeacherCode::make(QStringLiteral("4721")));
    auto store = teacher::SqlStore::file(path);
    if (!store->status().ok()) {
        state.SkipWithError(store->status().error.toUtf8().constData());
        return;
    }
    platform::ScopedSeam<platform::ResultsStore> results(*store);
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) dropFromCache(path);
        state.ResumeTiming();
        teacher::CodeTries tries;
        frmTeacher window(tries);
        window.resize(1280, 800);
        window.setUp();
        window.show();
        window.txtCode->setText(QStringLiteral("4721"));
        window.cmdOpen->click();
        window.repaint();
        QCoreApplication::processEvents();
        if (!window.unlocked()) state.SkipWithError("the code did not open the view");
    }
    state.counters["answers"] = double(years) * kChildren * kSchoolDays * kPerRound;
}

// The floor of the same: the same code hash, the file opened with a plain QSqlQuery, the listed
// children's cells read with the index answers_by_cell, and a table of them filled and painted.
void BM_TeacherViewFloor(benchmark::State& state) {
    const int years = int(state.range(0));
    const bool cold = state.range(1) != 0;
    const QString path = filled(years);
    MemorySettings settings;
    teacher::TeacherCode::write(settings, teacher::TeacherCode::make(QStringLiteral("4721")));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "floor");
    db.setDatabaseName(path);
    db.open();
    QSqlQuery(QStringLiteral("PRAGMA journal_mode = WAL"), db);
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) dropFromCache(path);
        state.ResumeTiming();
        if (!teacher::TeacherCode::matches(settings, QStringLiteral("4721")))
            state.SkipWithError("the code did not match");
        QTableWidget table(1, 15);
        {
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                "SELECT c.uid, c.name, c.picture, k.v, l.v, "
                "(SELECT count(*) FROM (SELECT mistake FROM answers AS a WHERE a.child = c.uid "
                "AND a.kind = k.v AND a.level = l.v ORDER BY a.at DESC, a.uid DESC LIMIT 10)), "
                "(SELECT count(*) FROM (SELECT mistake FROM answers AS a WHERE a.child = c.uid "
                "AND a.kind = k.v AND a.level = l.v ORDER BY a.at DESC, a.uid DESC LIMIT 10) "
                "WHERE mistake = 'right') "
                "FROM children AS c, (SELECT 0 AS v UNION ALL SELECT 1 UNION ALL SELECT 2) AS k, "
                "(SELECT 0 AS v UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                "UNION ALL SELECT 4) AS l WHERE c.removed = 0 ORDER BY c.rowid"));
            int row = 0;
            QString last;
            while (q.next()) {
                if (q.value(0).toString() != last) {
                    last = q.value(0).toString();
                    table.setRowCount(++row + 1);
                    table.setVerticalHeaderItem(
                        row, new QTableWidgetItem(draw::childPictureIcon(q.value(2).toInt()),
                                                  q.value(1).toString()));
                }
                const int answered = q.value(5).toInt(), right = q.value(6).toInt();
                auto* cell = new QTableWidgetItem(answered == 0 ? "" : right >= 8 ? "+" : "~");
                cell->setBackground(answered == 0 ? Qt::white
                                    : right >= 8  ? Qt::green
                                                  : Qt::yellow);
                cell->setToolTip(QStringLiteral("%1 of %2").arg(right).arg(answered));
                table.setItem(row, q.value(3).toInt() * 5 + q.value(4).toInt(), cell);
            }
        }
        table.resize(1280, 800);
        table.show();
        table.repaint();
        QCoreApplication::processEvents();
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    state.counters["answers"] = double(years) * kChildren * kSchoolDays * kPerRound;
}

// Opening the results file on its own, as the first window that needs it does: the file is
// checked page by page before anything is written to it, so this grows with the file.
void BM_ResultsFileOpens(benchmark::State& state) {
    const QString path = filled(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(1) != 0) dropFromCache(path);
        state.ResumeTiming();
        if (!teacher::SqlStore::file(path)->status().ok()) state.SkipWithError("not opened");
    }
}

// Rounds alternate the view and its floor; one, five and twenty class-years, warm, then twenty
// with the file cold.
void cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"years", "cold"});
    for (const auto& [years, cold] : {std::pair{1, 0}, {5, 0}, {20, 0}, {1, 1}, {20, 1}})
        b->Args({years, cold});
}
BENCHMARK(BM_TeacherViewOpens)->Apply(cases)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TeacherViewFloor)->Apply(cases)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ResultsFileOpens)->Apply(cases)->Unit(benchmark::kMillisecond);

// The parts: the grid's one query, and one child's answers read for their page.
void BM_ClassTallies(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    fill(*store);
    std::vector<platform::RecentTally> tallies;
    // The store is called directly, with no window or seam, so only the query and the filling of
    // the vector are timed.
    for (auto _ : state)
        store->recentTallies(10, tallies);
    state.counters["cells"] = double(tallies.size());
}
BENCHMARK(BM_ClassTallies)->Unit(benchmark::kMillisecond);

// What the grid asks for now: the listed children's cells only.
void BM_GridTallies(benchmark::State& state) {
    auto store = teacher::SqlStore::file(filled(int(state.range(0))));
    std::vector<platform::ChildEntry> children;
    store->children(children);
    platform::ResultsStore::Cells cells{{}, 3, 5};
    for (const platform::ChildEntry& c : children)
        if (!c.removed) cells.children.push_back(c.id);
    std::vector<platform::RecentTally> tallies;
    for (auto _ : state)
        store->gridTallies(10, cells, tallies);
    state.counters["cells"] = double(tallies.size());
}
BENCHMARK(BM_GridTallies)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// What the grid asks for since it colours each cell time type by time type.
void BM_TypeTallies(benchmark::State& state) {
    auto store = teacher::SqlStore::file(filled(int(state.range(0))));
    std::vector<platform::ChildEntry> children;
    store->children(children);
    platform::ResultsStore::Cells cells{{}, 3, 5};
    for (const platform::ChildEntry& c : children)
        if (!c.removed) cells.children.push_back(c.id);
    std::vector<platform::RecentTally> tallies;
    for (auto _ : state)
        store->typeTallies(10, cells, tallies);
    state.counters["cells"] = double(tallies.size());
}
BENCHMARK(BM_TypeTallies)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_OneChildsAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    fill(*store);
    std::vector<platform::ChildEntry> children;
    store->children(children);
    std::vector<platform::AnswerEntry> answers;
    // The first child listed stands for the rest, as fill() gives every child the same number of
    // answers: 195 x 10 = 1,950.
    for (auto _ : state)
        store->answers(children.front().id, answers);
    state.counters["answers"] = double(answers.size());
}
BENCHMARK(BM_OneChildsAnswers)->Unit(benchmark::kMillisecond);

void BM_TeacherCodeCheck(benchmark::State& state) {
    MemorySettings settings;
    teacher::TeacherCode::write(settings, teacher::TeacherCode::make(QStringLiteral("4721")));
    for (auto _ : state)
        benchmark::DoNotOptimize(teacher::TeacherCode::matches(settings, QStringLiteral("4721")));
}
BENCHMARK(BM_TeacherCodeCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Only a default: a platform already named in the environment is kept, which lets the windows
    // be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
