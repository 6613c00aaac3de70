/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting two table entries
 * and storing the result back, so the order of calls decides every later value. Sample scales such
 * a step to a fraction, and Next scales that to a range.
 */
#include "core/random/seeded_random.h"

#include <limits>

namespace quorvane {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// The generator's differences wrap round in 32 bits, as its sequence was defined; signed overflow would not.
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The sign is dropped, so 5 and -5 give the same sequence. The lowest int has no positive
    // counterpart and is replaced by the highest.
    const std::int32_t s =
        seed == std::numeric_limits<std::int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = Minus(kSeed, s);
    _slots[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        _slots[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0)
            mk += kBig;
        mj = _slots[ii];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i) {
            _slots[i] = Minus(_slots[i], _slots[1 + (i + 30) % 55]);
            if (_slots[i] < 0)
                _slots[i] += kBig;
        }
}

std::int32_t SeededRandom::Step() {
    if (++_a >= 56)
        _a = 1;
    if (++_b >= 56)
        _b = 1;
    std::int32_t value = Minus(_slots[_a], _slots[_b]);
    // The top value would make Sample return exactly 1, outside its range.
    if (value == kBig)
        value = kBig - 1;
    if (value < 0)
        value += kBig;
    _slots[_a] = value;
    return value;
}

double SeededRandom::Sample() {
    return Step() * (1.0 / kBig);
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    if (max <= min)
        return min;
    const double span = static_cast<double>(max) - min;
    // The span can exceed 32 bits (up to 4294967295 for the full int range), so the offset is held
    // in 64 bits until min is added.
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Sample() * span));
}

}  // namespace quorvane
