#include "worksheet/sheet.h"

#include "clock/timeofday.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "teaching/exercise.h"
#include "teaching/task.h"

#include <algorithm>
#include <random>

namespace worksheet {
namespace {

using teaching::Level;
using teaching::TaskKind;
using teaching::taskOf;

// Sheets of tasks that are never mixed into the sheet of all: each with its name on the command
// line, after the first four choices.
struct OwnSheet {
    const char* key;
    Tasks tasks;
};
const std::vector<OwnSheet>& ownSheets() {
    static const std::vector<OwnSheet> sheets{
        {"daytime", {TaskKind::DayTime}},
        {"convert", {TaskKind::ToTwentyFour, TaskKind::FromTwentyFour}},
        {"facts", {TaskKind::TimeFacts}},
    };
    return sheets;
}

bool built(const Tasks& tasks) {
    return std::all_of(tasks.begin(), tasks.end(), teaching::hasTask);
}

// What the sheet draws its items from: its first task's, which all its tasks share.
std::vector<int> itemsOf(const Tasks& tasks, Level level) {
    return taskOf(tasks.front()).itemsOf(level);
}

// A page of a sheet aimed at a child: the faces each type takes (facesOf), in an order drawn
// from the seed, each a time of its type not yet on the page, and drawn without putting back
// across the pages as on any sheet.
std::vector<int> aimedTimes(std::mt19937& generator, const TypeCounts& faces,
                            std::array<std::vector<int>, kTimeTypes>& pools,
                            const std::vector<int>& levelTimes) {
    std::vector<TimeType> order;
    for (size_t t = 0; t < faces.size(); ++t)
        order.insert(order.end(), size_t(faces[t]), TimeType(t));
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[below(generator, static_cast<std::uint32_t>(i))]);
    std::vector<int> times;
    for (const TimeType type : order) {
        std::vector<int>& pool = pools[size_t(type)];
        const auto onPage = [&times](int t) {
            return std::find(times.begin(), times.end(), t) != times.end();
        };
        std::vector<int> fresh;
        std::copy_if(pool.begin(), pool.end(), std::back_inserter(fresh),
                     [&](int t) { return !onPage(t); });
        if (fresh.empty()) {
            pool.clear();
            std::copy_if(levelTimes.begin(), levelTimes.end(), std::back_inserter(pool),
                         [&](int t) { return TimeOfDay(t).type() == type && !onPage(t); });
            fresh = pool;
        }
        if (fresh.empty()) continue; // every time of the type is on the page already
        const int time = fresh[below(generator, static_cast<std::uint32_t>(fresh.size()))];
        pool.erase(std::find(pool.begin(), pool.end(), time));
        times.push_back(time);
    }
    return times;
}

Sheet aimedSheet(const Settings& settings, const TypeShares& shares) {
    Sheet sheet{settings, {}};
    std::mt19937 generator(settings.seed);
    const int step = teaching::stepOf(settings.level);
    const auto lengths =
        static_cast<std::uint32_t>(teaching::longestLengthOf(settings.level) / step);
    const std::vector<int> levelTimes = timesOf(settings.level);
    std::array<std::vector<int>, kTimeTypes> pools;
    const Tasks tasks = settings.tasks.empty() ? sheetKinds().front() : settings.tasks;
    const TypeCounts faces = facesOf(shares, settings.wrong, settings.faces);
    for (int p = 0; p < std::clamp(settings.pages, 1, kMaxPages); ++p) {
        std::vector<Item> page;
        for (const int time : aimedTimes(generator, faces, pools, levelTimes)) {
            Item item;
            item.kind = tasks[page.size() % tasks.size()];
            item.time = time;
            if (taskOf(item.kind).pairOnPaper())
                item.minutes = step * (1 + int(below(generator, lengths)));
            page.push_back(item);
        }
        sheet.pages.push_back(std::move(page));
    }
    return sheet;
}

} // namespace

int Item::end() const {
    return TimeOfDay(time).plus(minutes).minutes();
}

std::vector<Tasks> sheetKinds() {
    std::vector<Tasks> kinds;
    Tasks all;
    for (const teaching::Task* task : teaching::paperTasks()) {
        kinds.push_back({task->kind()});
        all.push_back(task->kind());
    }
    kinds.push_back(all);
    for (const OwnSheet& own : ownSheets())
        if (built(own.tasks)) kinds.push_back(own.tasks);
    for (const teaching::Task* task : teaching::aloneOnPaperTasks())
        kinds.push_back({task->kind()});
    return kinds;
}

int sheetKindOf(const Tasks& tasks) {
    const std::vector<Tasks> kinds = sheetKinds();
    const auto it = std::find(kinds.begin(), kinds.end(), tasks);
    return it == kinds.end() ? 0 : int(it - kinds.begin());
}

QString sheetKindKey(const Tasks& tasks) {
    for (const OwnSheet& own : ownSheets())
        if (own.tasks == tasks) return QLatin1String(own.key);
    if (tasks.size() == 1) return QLatin1String(taskOf(tasks.front()).paperKey());
    return QStringLiteral("mixed");
}

bool hourHelpFor(const Tasks& tasks) {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](teaching::TaskKind k) { return taskOf(k).hourHelpOnPaper(); });
}

bool wordsFor(const Tasks& tasks) {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](teaching::TaskKind k) { return taskOf(k).wordsOnPaper(); });
}

bool validFaces(int faces) {
    return std::find(kFaceCounts.begin(), kFaceCounts.end(), faces) != kFaceCounts.end();
}

bool hourHelpAt(Level level) {
    // Rests on the order of Level: a value inserted before Quarters gets the help too.
    return level <= Level::Quarters;
}

std::uint32_t newSeed() {
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    return static_cast<std::uint32_t>(random.next() * 4294967296.0);
}

Sheet makeSheet(const Settings& settings) {
    if (const TypeShares shares = sharesOf(settings.wrong, settings.level);
        std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0; }))
        return aimedSheet(settings, shares);
    Sheet sheet{settings, {}};
    std::mt19937 generator(settings.seed);
    const Level level = settings.level;
    const int step = teaching::stepOf(level);
    const auto lengths = static_cast<std::uint32_t>(teaching::longestLengthOf(level) / step);
    // Times are drawn without putting back across the pages, so pages differ while the level has
    // times left; a page never repeats one.
    std::vector<int> pool;
    const Tasks tasks = settings.tasks.empty() ? sheetKinds().front() : settings.tasks;
    const auto pages = std::clamp(settings.pages, 1, kMaxPages);
    for (int p = 0; p < pages; ++p) {
        std::vector<Item> page;
        for (int i = 0; i < settings.faces; ++i) {
            std::vector<int> fresh;
            for (int t : pool)
                if (std::none_of(page.begin(), page.end(),
                                 [t](const Item& e) { return e.time == t; }))
                    fresh.push_back(t);
            if (fresh.empty()) {
                // A level with fewer items than faces repeats them on the page, each in turn: what
                // is left of this round of them first, then all of them again.
                const std::vector<int> all = itemsOf(tasks, level);
                const bool pageHoldsAll = all.size() <= page.size();
                if (!pageHoldsAll || pool.empty()) {
                    pool = all;
                    if (!pageHoldsAll)
                        for (const Item& e : page)
                            pool.erase(std::find(pool.begin(), pool.end(), e.time));
                }
                fresh = pool;
            }
            Item item;
            item.kind = tasks[static_cast<size_t>(i) % tasks.size()];
            item.time = fresh[below(generator, static_cast<std::uint32_t>(fresh.size()))];
            pool.erase(std::find(pool.begin(), pool.end(), item.time));
            if (taskOf(item.kind).pairOnPaper())
                item.minutes = step * (1 + int(below(generator, lengths)));
            if (taskOf(item.kind).drawnOnPaper()) item.draw = std::uint32_t(generator());
            page.push_back(item);
        }
        sheet.pages.push_back(std::move(page));
    }
    return sheet;
}

} // namespace worksheet
