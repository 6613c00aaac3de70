/*
 * Defines the default mix and turns a mix's weights into a flight: the style is rolled first, then
 * passed with the mix's straight and speed scales to the flight's own creation.
 */
#include "battle/airship/war_airship_rocket_mix.h"

#include "core/random/random_service.h"

#include <array>

namespace quorvane {

const WarAirshipRocketMix WarAirshipRocketMix::Default = [] {
    WarAirshipRocketMix mix;
    mix.QuickHook = 1;
    mix.StraightScale = 0.5f;
    mix.SpeedScale = 1;
    mix.ShipLevelLead = 0.5f;
    return mix;
}();

WarAirshipRocketStyle WarAirshipRocketMix::RollStyle() const {
    // The order must match the enum's values, since the index is cast to a style.
    const std::array<float, 6> weights{TightHook, TightCircle, CircleAndHalf, SCurve, QuickHook, QuickArc};
    float total = 0;
    for (float weight : weights)
        total += weight;
    const float roll = RandomService::GetFloat(0, total);
    float running = 0;
    for (std::size_t style = 0; style < weights.size(); ++style) {
        running += weights[style];
        // The strict comparison skips zero weights: in the default mix the running sum stays 0
        // until QuickHook lifts it to 1, so even a roll of 0 picks QuickHook.
        if (running > roll)
            return static_cast<WarAirshipRocketStyle>(style);
    }
    return WarAirshipRocketStyle::QuickArc;
}

WarAirshipRocketFlight WarAirshipRocketMix::CreateFlight(float sideSign) const {
    return WarAirshipRocketFlight::Create(RollStyle(), sideSign, StraightScale, SpeedScale);
}
}  // namespace quorvane
