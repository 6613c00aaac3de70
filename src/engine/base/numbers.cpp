#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace quorvane {

double RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact: both lie within one binade of each other
    if (fraction < 0.5)
        return floor;
    if (fraction > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float RoundHalfEven(float value) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(value)));
}

std::int32_t ClampToInt(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t RoundToInt(double value) {
    return ClampToInt(RoundHalfEven(value));
}

namespace {

// True when the value lies exactly halfway between two numbers of `decimals` decimals. Such a value is
// y / 2^(decimals+1) with y an odd integer, since the 5s of the power of ten cannot divide a binary fraction.
bool IsExactHalf(double magnitude, int decimals) {
    const double scaled = std::ldexp(magnitude, decimals + 1);
    return scaled < 0x1p53 && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
}

// Adds one unit in the last place of a string of digits and a point.
std::string IncrementLastDigit(std::string text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    return "1" + text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string digits;
    if (IsExactHalf(magnitude, decimals)) {
        // The value has exactly decimals + 1 digits after the point and ends in 5: drop it and round up.
        digits = fmt::format("{:.{}f}", magnitude, decimals + 1);
        digits.pop_back();
        if (!digits.empty() && digits.back() == '.')
            digits.pop_back();
        digits = IncrementLastDigit(digits);
    } else {
        digits = fmt::format("{:.{}f}", magnitude, decimals);  // correctly rounded, and no tie is possible
    }
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + digits : digits;
}

}  // namespace quorvane
