#include "worksheet/sheet.h"

#include "clock/timeofday.h"
#include "teaching/task.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using teaching::Level;
using teaching::TaskKind;
using worksheet::Item;
using worksheet::Settings;
using worksheet::Tasks;

Q_DECLARE_METATYPE(Tasks)
Q_DECLARE_METATYPE(Level)

namespace {

// The sheets by the names the window and the command line give them.
const Tasks kRead{TaskKind::ReadClock}, kDraw{TaskKind::SetClock}, kHowLong{TaskKind::HowLong};
const Tasks kMixed{TaskKind::ReadClock, TaskKind::SetClock, TaskKind::HowLong};
const Tasks kDayTime{TaskKind::DayTime}, kFacts{TaskKind::TimeFacts};
const Tasks kConvert{TaskKind::ToTwentyFour, TaskKind::FromTwentyFour};

Settings sheetOf(const Tasks& tasks, Level level, int faces, int pages, std::uint32_t seed) {
    Settings s;
    s.tasks = tasks;
    s.level = level;
    s.faces = faces;
    s.pages = pages;
    s.seed = seed;
    return s;
}

} // namespace

// The sheet model: the times of each level, none twice on a page, the same sheet from a seed.
class tst_worksheet : public QObject {
    Q_OBJECT
  private slots:
    void timesOfTheLevel_data();
    void timesOfTheLevel();
    void seedGivesTheSameSheet();
    void seedIsTheSameOnEveryLibrary();
    void mixedSheetHoldsEachKind();
    void sheetsOfTheWholeDay_data();
    void sheetsOfTheWholeDay();
    void belowIsUniformAndInRange();
};

void tst_worksheet::timesOfTheLevel_data() {
    QTest::addColumn<Tasks>("tasks");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("faces");
    QTest::newRow("o'clock, 12 a page: every hour once a page") << kRead << Level::OClock << 12;
    QTest::newRow("half past, draw the hands") << kDraw << Level::HalfPast << 9;
    QTest::newRow("quarter hours, how long") << kHowLong << Level::Quarters << 6;
    QTest::newRow("five minutes, mixed") << kMixed << Level::FiveMinutes << 12;
    QTest::newRow("any minute, read") << kRead << Level::AnyMinute << 4;
    QTest::newRow("o'clock, how long: in hours") << kHowLong << Level::OClock << 12;
}

void tst_worksheet::timesOfTheLevel() {
    QFETCH(Tasks, tasks);
    QFETCH(Level, level);
    QFETCH(int, faces);
    const int step = teaching::stepOf(level);
    for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
        const auto sheet = worksheet::makeSheet(sheetOf(tasks, level, faces, 10, seed));
        QCOMPARE(sheet.pages.size(), size_t(10));
        for (const auto& page : sheet.pages) {
            QCOMPARE(int(page.size()), faces);
            std::set<int> seen;
            for (const Item& item : page) {
                QVERIFY(item.time >= 0 && item.time < TimeOfDay::kHalfDay);
                QCOMPARE(item.time % step, 0);
                QVERIFY2(seen.insert(item.time).second, "a time twice on a page");
                if (item.kind == TaskKind::HowLong) {
                    QCOMPARE(item.minutes % step, 0);
                    QVERIFY(item.minutes >= step);
                    QVERIFY(item.minutes <= teaching::longestLengthOf(level));
                } else {
                    QCOMPARE(item.minutes, 0);
                }
            }
        }
    }
}

void tst_worksheet::seedGivesTheSameSheet() {
    const Settings s = sheetOf(kMixed, Level::FiveMinutes, 12, 3, 42);
    const auto first = worksheet::makeSheet(s);
    QCOMPARE(worksheet::makeSheet(s).pages, first.pages);
    // The words, the title and the helps change how it looks, not its times.
    Settings looks = s;
    looks.title = QStringLiteral("Monday");
    looks.words = looks.hourHelp = looks.answers = true;
    QCOMPARE(worksheet::makeSheet(looks).pages, first.pages);
    Settings other = s;
    other.seed = 43;
    QVERIFY(worksheet::makeSheet(other).pages != first.pages);
}

// std::mt19937 is the same everywhere; the sheet takes no distribution from the library, so a key
// printed from these numbers on another machine or a later build matches the sheet.
void tst_worksheet::seedIsTheSameOnEveryLibrary() {
    const auto sheet = worksheet::makeSheet(sheetOf(kRead, Level::Quarters, 4, 1, 42));
    std::vector<int> times;
    for (const Item& item : sheet.pages[0])
        times.push_back(item.time);
    QCOMPARE(times, (std::vector<int>{90, 240, 0, 75}));
}

void tst_worksheet::mixedSheetHoldsEachKind() {
    for (int faces : worksheet::kFaceCounts) {
        const auto sheet = worksheet::makeSheet(sheetOf(kMixed, Level::Quarters, faces, 2, 7));
        for (const auto& page : sheet.pages)
            for (TaskKind kind : {TaskKind::ReadClock, TaskKind::SetClock, TaskKind::HowLong})
                QVERIFY(std::any_of(page.begin(), page.end(),
                                    [kind](const Item& i) { return i.kind == kind; }));
    }
}

void tst_worksheet::belowIsUniformAndInRange() {
    std::mt19937 generator(5);
    std::array<int, 12> counts{};
    for (int i = 0; i < 120000; ++i)
        ++counts[worksheet::below(generator, 12)];
    for (int c : counts)
        QVERIFY2(c > 9400 && c < 10600, qPrintable(QString::number(c)));
}

void tst_worksheet::sheetsOfTheWholeDay_data() {
    QTest::addColumn<Tasks>("tasks");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("items"); // the level's items to draw from
    QTest::newRow("times of day, o'clock: the 24 hours of the day")
        << kDayTime << Level::OClock << 12 << 24;
    QTest::newRow("convert, quarter hours, both tasks in turn")
        << kConvert << Level::Quarters << 9 << 96;
    QTest::newRow("convert, any minute") << kConvert << Level::AnyMinute << 6 << 1440;
    QTest::newRow("facts, first level: three facts, repeated on a page of six")
        << kFacts << Level::OClock << 6 << 3;
    QTest::newRow("facts, any minute: all twelve") << kFacts << Level::AnyMinute << 12 << 12;
}

// The whole day's sheets draw from their tasks' own items, the same sheet from a seed; a page
// repeats an item only when the level has fewer than the page's faces.
void tst_worksheet::sheetsOfTheWholeDay() {
    QFETCH(Tasks, tasks);
    QFETCH(Level, level);
    QFETCH(int, faces);
    QFETCH(int, items);
    const std::vector<int> pool = teaching::taskOf(tasks.front()).itemsOf(level);
    QCOMPARE(int(pool.size()), items);
    QVERIFY(std::find(worksheet::sheetKinds().begin(), worksheet::sheetKinds().end(), tasks) !=
            worksheet::sheetKinds().end());
    for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
        const Settings s = sheetOf(tasks, level, faces, 3, seed);
        const auto sheet = worksheet::makeSheet(s);
        QCOMPARE(worksheet::makeSheet(s).pages, sheet.pages);
        for (const auto& page : sheet.pages) {
            std::set<int> seen;
            for (size_t i = 0; i < page.size(); ++i) {
                QCOMPARE(page[i].kind, tasks[i % tasks.size()]);
                QVERIFY(std::find(pool.begin(), pool.end(), page[i].time) != pool.end());
                seen.insert(page[i].time);
            }
            QCOMPARE(int(seen.size()), std::min(faces, items));
        }
    }
}

QTEST_GUILESS_MAIN(tst_worksheet)
#include "tst_worksheet.moc"
