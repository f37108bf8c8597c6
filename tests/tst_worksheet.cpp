/*
 * Tests how a seed and a few settings become pages of clock items: which times may appear, how
 * rarely they repeat, how kinds take turns, and how a child's wrong answers pull a page towards
 * the types of time they got wrong. That last path is checked in steps, from wrong counts to
 * shares, from shares to whole faces, and then on finished sheets. Most tests build their settings
 * with one helper, call makeSheet and inspect or compare its pages. Seeds are fixed throughout, so
 * a failure can be repeated.
 */
#include "worksheet/sheet.h"

#include "clock/timeofday.h"
#include "teaching/exercise.h"
#include "teaching/task.h"
#include "worksheet/sheetshares.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using teaching::Level;
using teaching::TaskKind;
using worksheet::Item;
using worksheet::Settings;
using worksheet::Tasks;

// Lets these types travel as test data columns. The short names come from the using declarations
// above, so this has to follow them.
Q_DECLARE_METATYPE(Tasks)
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(worksheet::TypeCounts)
Q_DECLARE_METATYPE(worksheet::TypeShares)

namespace {

// The sheets by the names the window and the command line give them.
const Tasks kRead{TaskKind::ReadClock}, kDraw{TaskKind::SetClock}, kHowLong{TaskKind::HowLong};
const Tasks kMixed{TaskKind::ReadClock, TaskKind::SetClock, TaskKind::HowLong};
const Tasks kDayTime{TaskKind::DayTime}, kFacts{TaskKind::TimeFacts};
// The order counts: items take their kind from this list in turn, starting with the first.
const Tasks kConvert{TaskKind::ToTwentyFour, TaskKind::FromTwentyFour};

// Wrong answers by time type, in TimeType's order: o'clock, half past, quarter past, quarter to,
// five past, five to, any minute.
worksheet::TypeCounts wrongAt(std::initializer_list<std::pair<TimeType, int>> given) {
    // The braces set each count to zero, so types not named count as never wrong. The enum value
    // is used as the index, and if a type is given twice the later number stands.
    worksheet::TypeCounts wrong{};
    for (const auto& [type, n] : given)
        wrong[size_t(type)] = n;
    return wrong;
}

// Only these five settings are filled in. The child and the wrong answers keep their defaults, so
// a test that wants an aimed sheet must set them itself.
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
    void sharesOfTheWrongTypes_data();
    void sharesOfTheWrongTypes();
    void facesKeepHalfOnTheWrongTypes();
    void sheetForAChildAtQuarterTo_data();
    void sheetForAChildAtQuarterTo();
    void wrongOnlyAboveTheLevelIsAnyonesSheet();
};

void tst_worksheet::timesOfTheLevel_data() {
    QTest::addColumn<Tasks>("tasks");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("faces");
    // Twelve faces and only twelve o'clock times leave no slack: each hour must come exactly once.
    // Drawing with repeats allowed would fail here almost at once.
    QTest::newRow("o'clock, 12 a page: every hour once a page") << kRead << Level::OClock << 12;
    QTest::newRow("half past, draw the hands") << kDraw << Level::HalfPast << 9;
    QTest::newRow("quarter hours, how long") << kHowLong << Level::Quarters << 6;
    QTest::newRow("five minutes, mixed") << kMixed << Level::FiveMinutes << 12;
    QTest::newRow("any minute, read") << kRead << Level::AnyMinute << 4;
    // Here the step is an hour, so the lengths must be whole hours as well as the times.
    QTest::newRow("o'clock, how long: in hours") << kHowLong << Level::OClock << 12;
}

void tst_worksheet::timesOfTheLevel() {
    QFETCH(Tasks, tasks);
    QFETCH(Level, level);
    QFETCH(int, faces);
    const int step = teaching::stepOf(level);
    // 0 and 4294967295 are the two ends of the 32-bit seed range, so sums done on the seed are
    // tried where they could wrap.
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
                    // Lengths start at one step, so no item asks how long nothing takes. For the
                    // other kinds the minutes must stay 0.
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
    // The seed must be all the chance there is: a second call with equal settings may not depend
    // on the first, as it would with a generator kept between calls.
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
    // The times are 1:30, 4:00, 12:00 and 1:15. They depend on how many numbers are taken from the
    // generator and in what order, so even a harmless-looking reordering in makeSheet changes
    // them, and sheets already printed could not be made again from their seed.
    QCOMPARE(times, (std::vector<int>{90, 240, 0, 75}));
}

// The rule is for each page, not just the whole sheet, and for each page size on offer. It can
// only hold while the smallest size has at least three faces.
void tst_worksheet::mixedSheetHoldsEachKind() {
    for (int faces : worksheet::kFaceCounts) {
        const auto sheet = worksheet::makeSheet(sheetOf(kMixed, Level::Quarters, faces, 2, 7));
        for (const auto& page : sheet.pages)
            for (TaskKind kind : {TaskKind::ReadClock, TaskKind::SetClock, TaskKind::HowLong})
                QVERIFY(std::any_of(page.begin(), page.end(),
                                    [kind](const Item& i) { return i.kind == kind; }));
    }
}

// Each of the 12 values is expected 120000 / 12 = 10000 times, with a standard deviation of about
// 96. The limits lie 600 away, more than six deviations, so chance won't trip them but a lopsided
// draw will. The fixed seed gives the same counts on each run.
void tst_worksheet::belowIsUniformAndInRange() {
    std::mt19937 generator(5);
    std::array<int, 12> counts{};
    for (int i = 0; i < 120000; ++i)
        ++counts[worksheet::below(generator, 12)];
    for (int c : counts)
        QVERIFY2(c > 9400 && c < 10600, qPrintable(QString::number(c)));
}

// The item counts follow from a 24-hour day: 24 on the hour, 24 * 4 = 96 quarters, 24 * 60 = 1440
// minutes. Facts are a short list instead, which gives the one row with fewer items than faces.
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
    // The pool comes from the first task, yet items of each kind on the sheet are looked up in it.
    // Tasks that share a sheet must therefore have the same items at a level.
    const std::vector<int> pool = teaching::taskOf(tasks.front()).itemsOf(level);
    QCOMPARE(int(pool.size()), items);
    // Also makes sure the combination under test is one the program lists as a sheet kind, in the
    // same order of tasks.
    QVERIFY(std::find(worksheet::sheetKinds().begin(), worksheet::sheetKinds().end(), tasks) !=
            worksheet::sheetKinds().end());
    for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
        const Settings s = sheetOf(tasks, level, faces, 3, seed);
        const auto sheet = worksheet::makeSheet(s);
        QCOMPARE(worksheet::makeSheet(s).pages, sheet.pages);
        for (const auto& page : sheet.pages) {
            std::set<int> seen;
            for (size_t i = 0; i < page.size(); ++i) {
                // With two tasks and nine faces the first kind gets places 0, 2, 4, 6 and 8, and
                // the second the four between.
                QCOMPARE(page[i].kind, tasks[i % tasks.size()]);
                QVERIFY(std::find(pool.begin(), pool.end(), page[i].time) != pool.end());
                seen.insert(page[i].time);
            }
            QCOMPARE(int(seen.size()), std::min(faces, items));
            // Repeated each in turn: no item twice before every other has come once.
            for (const int t : seen)
                QVERIFY(std::count_if(page.begin(), page.end(), [t](const Item& e) {
                            // Faces divided by items, rounded up. Six faces from three facts allow
                            // (6 + 3 - 1) / 3 = 2 of each; twelve from 24 hours allow 35 / 24 = 1,
                            // so no repeat.
                            return e.time == t;
                        }) <= (faces + items - 1) / items);
        }
    }
}

void tst_worksheet::sharesOfTheWrongTypes_data() {
    QTest::addColumn<worksheet::TypeCounts>("wrong");
    QTest::addColumn<Level>("level");
    QTest::addColumn<worksheet::TypeShares>("shares");
    // The quarter of the sheet not aimed at mistakes, split among the three other types the
    // quarter hours level teaches.
    const double rest = 0.25 / 3;
    QTest::newRow("nothing wrong: no shares, an even sheet as ever")
        << wrongAt({}) << Level::Quarters << worksheet::TypeShares{};
    QTest::newRow("all at quarter to: three quarters to it, the rest even")
        << wrongAt({{TimeType::QuarterTo, 8}}) << Level::Quarters
        << worksheet::TypeShares{rest, rest, rest, 0.75, 0, 0, 0};
    // Of four wrong answers one is at quarter past and three at quarter to, so the 0.75 splits
    // into 0.1875 and 0.5625. The two types without mistakes share the last 0.25, and the sum is
    // 1.
    QTest::newRow("two types wrong: their three quarters as often as each is wrong")
        << wrongAt({{TimeType::QuarterPast, 1}, {TimeType::QuarterTo, 3}}) << Level::Quarters
        << worksheet::TypeShares{0.125, 0.125, 0.75 / 4, 0.75 * 3 / 4, 0, 0, 0};
    // No type is left over to take the remaining quarter, so the wrong types share the whole
    // sheet, 1 to 3.
    QTest::newRow("every type of the level wrong: all of it by how often")
        << wrongAt({{TimeType::OClock, 1}, {TimeType::HalfPast, 3}}) << Level::HalfPast
        << worksheet::TypeShares{0.25, 0.75, 0, 0, 0, 0, 0};
    // The nine mistakes at any minute must be dropped before the shares are worked out. Counted in
    // the total, they would leave quarter to with 4/13 of the 0.75.
    QTest::newRow("a type the level does not teach takes nothing")
        << wrongAt({{TimeType::QuarterTo, 4}, {TimeType::AnyMinute, 9}}) << Level::Quarters
        << worksheet::TypeShares{rest, rest, rest, 0.75, 0, 0, 0};
}

// The weighting alone: wrong answers by time type in, each type's share of the sheet out.
void tst_worksheet::sharesOfTheWrongTypes() {
    QFETCH(worksheet::TypeCounts, wrong);
    QFETCH(Level, level);
    QFETCH(worksheet::TypeShares, shares);
    const worksheet::TypeShares got = worksheet::sharesOf(wrong, level);
    // The shares come from divisions, so they are compared within 1e-9. The unused types at the
    // end are checked too and must be 0.
    for (size_t t = 0; t < got.size(); ++t)
        QVERIFY2(
            qAbs(got[t] - shares[t]) < 1e-9,
            qPrintable(QStringLiteral("type %1: %2, not %3").arg(t).arg(got[t]).arg(shares[t])));
}

// Rounded to whole faces, every page size: all the faces given, at least half on what is wrong.
void tst_worksheet::facesKeepHalfOnTheWrongTypes() {
    // One type, two types evenly, a type only the finer levels teach, and an uneven mix of three.
    // Run through each level, they include cases where the level teaches none of the wrong types.
    const worksheet::TypeCounts wrongs[] = {
        wrongAt({{TimeType::QuarterTo, 1}}),
        wrongAt({{TimeType::OClock, 1}, {TimeType::QuarterTo, 1}}),
        wrongAt({{TimeType::FivePast, 1}}),
        wrongAt({{TimeType::HalfPast, 5}, {TimeType::FiveTo, 1}, {TimeType::AnyMinute, 1}}),
    };
    for (const worksheet::TypeCounts& wrong : wrongs)
        for (int l = 0; l < teaching::kLevels; ++l)
            for (int faces : worksheet::kFaceCounts) {
                const worksheet::TypeShares shares = worksheet::sharesOf(wrong, Level(l));
                const worksheet::TypeCounts got = worksheet::facesOf(shares, wrong, faces);
                int all = 0, onWrong = 0;
                for (size_t t = 0; t < got.size(); ++t) {
                    all += got[t];
                    // Counts only wrong types that have a share. A type above the level is wrong
                    // too, but can get no faces, so it must not be expected among them.
                    onWrong += wrong[t] > 0 && shares[t] > 0 ? got[t] : 0;
                    QVERIFY(shares[t] > 0 || got[t] == 0);
                }
                // No shares means no aiming: facesOf must give out nothing at all, not a full page
                // spread evenly.
                if (std::all_of(shares.begin(), shares.end(), [](double s) { return s == 0; })) {
                    QCOMPARE(all, 0);
                    continue;
                }
                QCOMPARE(all, faces);
                // Half is rounded up, so nine faces need at least five. Rounding each share down
                // by itself could fall short of this or leave faces over, which is why the total
                // is checked as well.
                QVERIFY2(onWrong >= (faces + 1) / 2,
                         qPrintable(QStringLiteral("level %1, %2 faces: %3 on the wrong types")
                                        .arg(l + 1)
                                        .arg(faces)
                                        .arg(onWrong)));
            }
}

void tst_worksheet::sheetForAChildAtQuarterTo_data() {
    QTest::addColumn<Tasks>("tasks");
    QTest::addColumn<Level>("level");
    QTest::newRow("read, quarter hours") << kRead << Level::Quarters;
    QTest::newRow("draw, quarter hours") << kDraw << Level::Quarters;
    QTest::newRow("mixed, quarter hours") << kMixed << Level::Quarters;
    QTest::newRow("read, five minutes") << kRead << Level::FiveMinutes;
    QTest::newRow("how long, any minute") << kHowLong << Level::AnyMinute;
}

// A child whose mistakes are all at quarter to: every page at least half quarter to, no time twice
// on a page, every time one of the level's, the same sheet from the same seed.
void tst_worksheet::sheetForAChildAtQuarterTo() {
    // Half the page and no repeats can both hold because each of the twelve hours has its own
    // quarter to: even three quarters of a 12-face page needs only nine of them.
    QFETCH(Tasks, tasks);
    QFETCH(Level, level);
    const std::vector<int> levelTimes = teaching::timesOf(level);
    for (int faces : worksheet::kFaceCounts) {
        Settings s = sheetOf(tasks, level, faces, 4, 2027);
        s.child = QStringLiteral("Mia");
        s.wrong = wrongAt({{TimeType::QuarterTo, 10}});
        const worksheet::Sheet sheet = worksheet::makeSheet(s);
        QCOMPARE(sheet.pages.size(), size_t(4));
        for (const auto& page : sheet.pages) {
            QCOMPARE(int(page.size()), faces);
            std::set<int> times;
            int quarterTo = 0;
            for (const Item& item : page) {
                times.insert(item.time);
                QVERIFY(std::find(levelTimes.begin(), levelTimes.end(), item.time) !=
                        levelTimes.end());
                quarterTo += TimeOfDay(item.time).type() == TimeType::QuarterTo ? 1 : 0;
            }
            QCOMPARE(int(times.size()), faces);
            // Doubling avoids rounding half a page down: 4 of 9 gives 8 and fails, 5 of 9 gives 10
            // and passes.
            QVERIFY2(
                quarterTo * 2 >= faces,
                qPrintable(QStringLiteral("%1 of %2 at quarter to").arg(quarterTo).arg(faces)));
        }
        QCOMPARE(worksheet::makeSheet(s).pages, sheet.pages);
        Settings other = s;
        other.seed = 2028;
        // Aiming must still leave chance in the page: with the same mistakes, another seed has to
        // give other pages.
        QVERIFY(worksheet::makeSheet(other).pages != sheet.pages);
    }
}

// Mistakes only at times the level does not ask: the sheet anyone would get from the seed.
void tst_worksheet::wrongOnlyAboveTheLevelIsAnyonesSheet() {
    const Settings anyone = sheetOf(kMixed, Level::Quarters, 9, 3, 77);
    Settings aimed = anyone;
    aimed.child = QStringLiteral("Leo");
    aimed.wrong = wrongAt({{TimeType::FiveTo, 6}, {TimeType::AnyMinute, 2}});
    // Equal pages need more than equal rules. Settings with a child and mistakes may not take any
    // extra number from the generator before falling back to the plain sheet, or each later time
    // would shift.
    QCOMPARE(worksheet::makeSheet(aimed).pages, worksheet::makeSheet(anyone).pages);
}

QTEST_GUILESS_MAIN(tst_worksheet)
#include "tst_worksheet.moc"
