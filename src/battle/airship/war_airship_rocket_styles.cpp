// The ranges each flight style draws from.

#include "battle/airship/war_airship_rocket_flight.h"

namespace quorvane {
namespace {

using Range = WarAirshipRocketFlight::FloatRange;

struct StyleRanges {
    Range loopTurns;
    Range turnDegreesPerSecond;
    Range straightDistance;  // always ends at twice its start
    Range counterTurns;
};

// Turns are shares of a full circle: 0.9 to 1.0 is 324 to 360 degrees. SCurve alone has a
// counter-turn; for the others the zero range makes Build skip that phase.
StyleRanges RangesOf(WarAirshipRocketStyle style) {
    switch (style) {
        case WarAirshipRocketStyle::TightCircle:
            return {{0.9f, 1.0f}, {500, 540}, {0.2f, 0.4f}, {0, 0}};
        case WarAirshipRocketStyle::CircleAndHalf:
            return {{1.35f, 1.5f}, {500, 540}, {0.2f, 0.4f}, {0, 0}};
        case WarAirshipRocketStyle::SCurve:
            return {{0.2f, 0.3f}, {470, 530}, {0.25f, 0.5f}, {0.15f, 0.25f}};
        case WarAirshipRocketStyle::QuickHook:
            return {{0.1f, 0.2f}, {500, 540}, {0.2f, 0.4f}, {0, 0}};
        case WarAirshipRocketStyle::QuickArc:
            return {{0.1f, 0.18f}, {280, 350}, {0.2f, 0.4f}, {0, 0}};
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enumerators.
        case WarAirshipRocketStyle::TightHook:
            break;
    }
    return {{0.3f, 0.45f}, {480, 540}, {0.25f, 0.5f}, {0, 0}};
}

}  // namespace

WarAirshipRocketFlight WarAirshipRocketFlight::Create(WarAirshipRocketStyle style, float sideSign,
                                                      float straightScale, float speedScale) {
    const StyleRanges ranges = RangesOf(style);
    WarAirshipRocketFlight flight = FlightOf(sideSign, ranges.loopTurns, ranges.turnDegreesPerSecond,
                                             ranges.straightDistance, ranges.counterTurns);
    // Scales the straight part after the style's range is applied, so the result can lie outside
    // that range: 0.4 at a scale of 2 gives 0.8. Build still raises it to MinStraightDistance.
    flight.StraightDistance *= straightScale;
    flight.SpeedScale = speedScale;
    return flight;
}

}  // namespace quorvane
