#pragma once
// The styles a rocket's flight may take and their weights: a mix rolls a style by weight and draws that
// style's flight from its ranges. Every rocket uses the default mix, all quick hooks with a short straight
// launch, aimed half the ship's travel ahead.

#include "battle/airship/war_airship_rocket_flight.h"

namespace quorvane {

struct WarAirshipRocketMix {
    static const WarAirshipRocketMix Default;

    // Non-negative weights, in style order.
    float TightHook = 0;
    float TightCircle = 0;
    float CircleAndHalf = 0;
    float SCurve = 0;
    float QuickHook = 0;
    float QuickArc = 0;
    float StraightScale = 1;
    float SpeedScale = 1;
    float ShipLevelLead = 0;

    // The first style whose running weight exceeds a draw below the total; QuickArc when none does.
    WarAirshipRocketStyle RollStyle() const;
    WarAirshipRocketFlight CreateFlight(float sideSign) const;
};

}  // namespace quorvane
