/*
 * Picks a scale or a rounding for each kind of number and leaves the digits to FormatFixed.
 */
#include "core/formats/number_format.h"

#include "engine/base/numbers.h"

#include <cmath>

namespace quorvane {
namespace {

// At most one decimal, none when it is 0.
std::string FormatUpToOneDecimal(double value) {
    // 12.0 gives "12.0" and is cut to "12". The size test keeps size() - 2 from wrapping on a
    // short text.
    std::string text = FormatFixed(value, 1);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

}  // namespace

// 1500000 is still below the millions bound and reads "1500K". Negative amounts are never
// shortened.
std::string FormatCompact(int value) {
    if (value >= 10'000'000)
        return FormatUpToOneDecimal(static_cast<float>(value) / 1'000'000.0f) + "M";
    if (value >= 10'000)
        return FormatUpToOneDecimal(static_cast<float>(value) / 1'000.0f) + "K";
    return std::to_string(value);
}

std::string FormatHealthPoints(float hp) {
    if (hp > 0 && hp < 1)
        return FormatUpToOneDecimal(hp);
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(hp))));
}

std::string FormatStat(float value) {
    // 2.25 becomes 22.5, then 22, and reads "2.2"; FormatFixed alone would round that half up to
    // "2.3".
    const double rounded = RoundHalfEven(static_cast<double>(value) * 10.0) / 10.0;
    if (rounded == std::trunc(rounded))
        return FormatFixed(RoundHalfEven(rounded), 0);
    return FormatFixed(rounded, 1);
}

}  // namespace quorvane
