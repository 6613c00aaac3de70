/*
 * Formats stat numbers and labels for card texts.
 */
#include "defs/stats/stat_texts.h"

#include "core/values/stat_labels.h"
#include "engine/base/numbers.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>

namespace quorvane {

std::string StatLabel(UnitStatType stat) {
    return UnitStatDescription(boost::describe::enum_to_string(stat, ""));
}

std::string StatLabel(AbilityStatType stat) {
    return AbilityStatDescription(boost::describe::enum_to_string(stat, ""));
}

std::string SignedWhole(float value) {
    // The sign is added after rounding the magnitude, so -0.3 gives "0" and not "-0".
    const std::string magnitude = FormatFixed(std::fabs(static_cast<double>(value)), 0);
    if (magnitude == "0")
        return "0";
    return (value > 0 ? "+" : "-") + magnitude;
}

std::string PlainSign(float value) {
    return value >= 0 ? "+" : "";
}

std::string OneDecimal(float value) {
    const double v = value;
    // Wholeness is tested before rounding, so 2.04 reads "2.0" while 2 reads "2".
    return FormatFixed(v, v == std::trunc(v) ? 0 : 1);
}

std::string RoundedPercent(float value) {
    const float percent = value * 100.0f;
    const float rounded = RoundHalfEven(percent);
    // The tolerance hides float noise around whole percentages. 0.1234 gives 12.34, which is 0.34
    // from 12, so it reads "12.3".
    if (std::fabs(percent - rounded) < 0.01f)
        return FormatFixed(rounded, 0);
    return FormatFixed(percent, 1);
}

}  // namespace quorvane
