#include "defs/stages/stage_chest_data.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {
namespace {

// The threshold in whole percent; the product is taken in float and a half goes to the even number, as
// the default rounding mode does.
int Percent(float threshold) {
    const float percent = threshold * 100.0f;
    return static_cast<int>(std::nearbyint(percent));
}

}  // namespace

std::string StageChestData::GetShortMessage() const {
    if (_castleHPPercent <= 0.0f)
        return std::string(StageChestConstants::CLEARED_SHORT_MESSAGE);
    if (_castleHPPercent >= 1.0f)
        return std::string(StageChestConstants::PERFECT_SHORT_MESSAGE);
    return fmt::format(fmt::runtime(StageChestConstants::HP_SHORT_MESSAGE), Percent(_castleHPPercent));
}

std::string StageChestData::GetLongMessage() const {
    return fmt::format(fmt::runtime(StageChestConstants::HP_LONG_MESSAGE), Percent(_castleHPPercent));
}

}  // namespace quorvane
