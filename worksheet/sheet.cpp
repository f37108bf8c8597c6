/*
 * Turns the teacher's choices into the items of each page, as data for the painting code. One
 * generator, started from the settings' seed, makes every random choice in makeSheet, so the order
 * of the draws is part of the result: a moved or added draw changes the sheet that a seed stands
 * for.
 */
#include "worksheet/sheet.h"

#include "clock/timeofday.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <random>

namespace worksheet {
namespace {

using teaching::Level;

constexpr int kDay = TimeOfDay::kHalfDay;

std::vector<int> timesOf(Level level) {
    std::vector<int> out;
    for (int t = 0; t < kDay; t += teaching::stepOf(level))
        out.push_back(t);
    return out;
}

} // namespace

int Item::end() const {
    // The sum can pass 719: 690 plus 60 minutes is 750, brought back to 30.
    return wrapped(time + minutes, kDay);
}

bool validFaces(int faces) {
    return std::find(kFaceCounts.begin(), kFaceCounts.end(), faces) != kFaceCounts.end();
}

bool hourHelpAt(Level level) {
    // Rests on the order of Level: a value inserted before Quarters gets the help too.
    return level <= Level::Quarters;
}

bool countsHours(Level level) {
    return level == Level::OClock;
}

std::uint32_t newSeed() {
    platform::Random& random = platform::random();
    random.reseed(platform::clock().secondsSinceMidnight());
    return static_cast<std::uint32_t>(random.next() * 4294967296.0);
}

Sheet makeSheet(const Settings& settings) {
    Sheet sheet{settings, {}};
    std::mt19937 generator(settings.seed);
    const Level level = settings.level;
    const int step = teaching::stepOf(level);
    const auto lengths = static_cast<std::uint32_t>(teaching::longestLengthOf(level) / step);
    // Times are drawn without putting back across the pages, so pages differ while the level has
    // times left; a page never repeats one.
    std::vector<int> pool;
    // At least one page even for 0, since the preview paints page 0; the sheet's settings keep the
    // number as given.
    const auto pages = std::clamp(settings.pages, 1, kMaxPages);
    for (int p = 0; p < pages; ++p) {
        std::vector<Item> page;
        for (int i = 0; i < settings.faces; ++i) {
            std::vector<int> fresh;
            for (int t : pool)
                if (std::none_of(page.begin(), page.end(),
                                 [t](const Item& e) { return e.time == t; }))
                    fresh.push_back(t);
            // With 12 times and 9 faces, page two takes the 3 left over, then draws from a new
            // pool of 9. The level must have at least as many times as a page has faces.
            if (fresh.empty()) {
                pool = timesOf(level);
                for (const Item& e : page)
                    pool.erase(std::find(pool.begin(), pool.end(), e.time));
                fresh = pool;
            }
            Item item;
            // Casts the position to Read, Draw, HowLong by their order in Kind; each page starts
            // again at Read.
            item.kind = settings.kind == Kind::Mixed ? Kind(i % 3) : settings.kind;
            item.time = fresh[below(generator, static_cast<std::uint32_t>(fresh.size()))];
            pool.erase(std::find(pool.begin(), pool.end(), item.time));
            if (item.kind == Kind::HowLong)
                item.minutes = step * (1 + int(below(generator, lengths)));
            page.push_back(item);
        }
        sheet.pages.push_back(std::move(page));
    }
    return sheet;
}

} // namespace worksheet
