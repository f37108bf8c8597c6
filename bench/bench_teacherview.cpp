// The teacher's view opening on a year of a class's work: 30 children, a round of ten answers
// every school day (about 60,000 answers) in a temporary results file; from the code accepted to
// the class grid computed and painted, and the first child's page made. The code's hash, the
// grid's query and one child's answers are timed on their own too.
#include "platform/random.h"
#include "platform/resultsstore.h"
#include "platform/settings.h"
#include "teacher/codetries.h"
#include "teacher/frmteacher.h"
#include "teacher/sqlstore.h"
#include "teacher/teachercode.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

// Choices kept in memory, so that the user's own file is never touched.
class MemorySettings : public platform::Settings {
  public:
    std::map<QString, QString> values;
    bool flag(const QString& key, bool otherwise) override {
        return values.count(key) ? values[key] == QLatin1String("1") : otherwise;
    }
    void setFlag(const QString& key, bool on) override { values[key] = on ? "1" : "0"; }
    int number(const QString& key, int otherwise) override {
        return values.count(key) ? values[key].toInt() : otherwise;
    }
    void setNumber(const QString& key, int value) override { values[key] = QString::number(value); }
    QString text(const QString& key, const QString& otherwise) override {
        return values.count(key) ? values[key] : otherwise;
    }
    void setText(const QString& key, const QString& value) override { values[key] = value; }
};

constexpr int kChildren = 30;
constexpr int kSchoolDays = 195;
constexpr int kPerRound = 10;

// Each child works through the kinds and levels, more often right as the year goes on.
void fill(teacher::SqlStore& store) {
    std::mt19937 random(7);
    const char* mistakes[] = {"handsSwapped", "minutesAsNumber", "offByFive", "hourOffByOne",
                              "offByOne"};
    teacher::SqlStore::Outbox rows;
    const QDateTime start(QDate(2025, 9, 1), QTime(9, 0), Qt::UTC);
    for (int c = 0; c < kChildren; ++c) {
        platform::ChildEntry child;
        child.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        child.name = QStringLiteral("Child %1").arg(c + 1);
        child.picture = c % platform::ResultsStore::kPictures;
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

void BM_TeacherViewOpens(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    if (!store->status().ok()) {
        state.SkipWithError(store->status().error.toUtf8().constData());
        return;
    }
    fill(*store);
    MemorySettings settings;
    platform::ScopedSeam<platform::Settings> fakeSettings(settings);
    platform::ScopedSeam<platform::ResultsStore> results(*store);
    teacher::TeacherCode::write(settings, teacher::TeacherCode::make(QStringLiteral("4721")));
    int answers = 0;
    for (auto _ : state) {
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
    std::vector<platform::AnswerEntry> one;
    std::vector<platform::ChildEntry> children;
    store->children(children);
    for (const platform::ChildEntry& c : children) {
        store->answers(c.id, one);
        answers += int(one.size());
    }
    state.counters["answers"] = answers;
}
BENCHMARK(BM_TeacherViewOpens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The parts: the grid's one query, and one child's answers read for their page.
void BM_ClassTallies(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    fill(*store);
    std::vector<platform::RecentTally> tallies;
    for (auto _ : state)
        store->recentTallies(10, tallies);
    state.counters["cells"] = double(tallies.size());
}
BENCHMARK(BM_ClassTallies)->Unit(benchmark::kMillisecond);

void BM_OneChildsAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    auto store = teacher::SqlStore::file(dir.path() + "/results.sqlite");
    fill(*store);
    std::vector<platform::ChildEntry> children;
    store->children(children);
    std::vector<platform::AnswerEntry> answers;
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
