/*
 * Turns a child's wrong answers into shares of a sheet, then the shares into whole faces. Both
 * steps index their arrays by time type and must be given the same wrong counts. With no mistakes
 * at the level, the shares are all 0 and so are the faces.
 */
#include "worksheet/sheetshares.h"

#include "teaching/timetypes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace worksheet {

TypeShares sharesOf(const TypeCounts& wrong, teaching::Level level) {
    TypeShares shares{};
    const std::vector<TimeType> taught = teaching::timeTypesOf(level);
    int wrongTotal = 0, others = 0;
    for (const TimeType t : taught) {
        wrongTotal += std::max(0, wrong[size_t(t)]);
        others += wrong[size_t(t)] > 0 ? 0 : 1;
    }
    if (wrongTotal == 0) return shares;
    // When every taught type is wrong there are no others to take the rest, so the wrong ones
    // share the whole.
    const double toWrong = others == 0 ? 1.0 : kWrongShare;
    for (const TimeType t : taught) {
        const int n = wrong[size_t(t)];
        // With 3 and 1 wrong and three other types: 0.5625, 0.1875 and 0.083 for each other.
        shares[size_t(t)] = n > 0 ? toWrong * n / wrongTotal : (1.0 - toWrong) / others;
    }
    return shares;
}

TypeCounts facesOf(const TypeShares& shares, const TypeCounts& wrong, int faces) {
    TypeCounts out{};
    if (std::all_of(shares.begin(), shares.end(), [](double s) { return s <= 0; })) return out;
    std::array<double, kTimeTypes> rest{};
    int given = 0;
    for (size_t t = 0; t < out.size(); ++t) {
        const double exact = shares[t] * faces;
        out[t] = int(std::floor(exact));
        // The -1 keeps types without a share from winning a leftover face.
        rest[t] = shares[t] > 0 ? exact - out[t] : -1;
        given += out[t];
    }
    // The faces left go to the largest remainders, the earlier type first on a tie.
    while (given < faces) {
        const auto most = size_t(std::max_element(rest.begin(), rest.end()) - rest.begin());
        ++out[most];
        rest[most] = -1;
        ++given;
    }
    // Rounding never takes the wrong types below half: a face moves to the most wrong type
    // from the fullest of the others.
    const auto isWrong = [&](size_t t) { return shares[t] > 0 && wrong[t] > 0; };
    int onWrong = 0;
    size_t most = 0;
    for (size_t t = 0; t < out.size(); ++t)
        if (isWrong(t)) {
            onWrong += out[t];
            // The search starts at type 0, which may not be a wrong type, so the first wrong one
            // replaces it whatever its count.
            if (!isWrong(most) || wrong[t] > wrong[most]) most = t;
        }
    while (onWrong < (faces + 1) / 2) {
        size_t fullest = most;
        for (size_t t = 0; t < out.size(); ++t)
            if (!isWrong(t) && out[t] > 0 && (fullest == most || out[t] > out[fullest]))
                fullest = t;
        // No other type has a face left to give.
        if (fullest == most) break;
        --out[fullest];
        ++out[most];
        ++onWrong;
    }
    return out;
}

} // namespace worksheet
