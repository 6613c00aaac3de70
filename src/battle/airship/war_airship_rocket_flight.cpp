/*
 * Draws the numbers that shape one rocket's flight and supplies the steering sums for homing.
 * FlightOf fixes the shape once, from ranges. The homing functions then derive a speed and a turn
 * rate from the heading and the way to the impact, and Rotate turns a heading by an angle. These
 * last three depend on their arguments alone and change no flight.
 */
#include "battle/airship/war_airship_rocket_flight.h"

#include "battle/airship/flat_angles.h"
#include "core/random/random_service.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quorvane {

using namespace flat_angles;

WarAirshipRocketFlight WarAirshipRocketFlight::FlightOf(float sideSign, FloatRange loopTurns,
                                                        FloatRange turnDegreesPerSecond,
                                                        FloatRange straightDistance,
                                                        FloatRange counterTurns) {
    WarAirshipRocketFlight flight;
    // Each draw advances the shared stream, so reordering these lines would change the flights a
    // given seed produces.
    flight.LoopTurns = RandomService::GetFloat(loopTurns.min, loopTurns.max);
    flight.TurnDegreesPerSecond = RandomService::GetFloat(turnDegreesPerSecond.min, turnDegreesPerSecond.max);
    flight.StraightDistance = RandomService::GetFloat(straightDistance.min, straightDistance.max);
    flight.LateRateScale = RandomService::GetFloat(MinLateRateScale, MaxLateRateScale);
    flight.CounterTurns = RandomService::GetFloat(counterTurns.min, counterTurns.max);
    // Only the sign is used, and zero counts as right.
    flight.SideSign = sideSign < 0 ? -1.0f : 1.0f;
    flight.SpeedScale = 0;
    return flight;
}

float WarAirshipRocketFlight::GetHomingSpeed(const glm::vec3& heading, const glm::vec3& toImpact,
                                             float maxSpeed, float homingTurnRate) {
    const float theta = glm::radians(Unsigned(heading, toImpact));
    const float sine = std::sin(theta);
    // Nearly straight ahead the circle's radius grows without bound, so full speed is right. The
    // angle test is needed because the sine is also near 0 directly behind, where the radius
    // becomes 0 and the speed drops to the minimum.
    if (theta < glm::half_pi<float>() && sine < 0.01f)
        return maxSpeed;
    // The circle that touches the heading and passes through the impact.
    const float radius = sine < 0.01f ? 0.0f : glm::length(toImpact) / (2.0f * sine);
    // An impact 2 units away at 90 degrees gives a radius of 1; at 530 degrees per second that
    // makes about 8.3 with the margin, capped to a maxSpeed of 7.5.
    const float speed = radius * glm::radians(homingTurnRate) * ArcSpeedMargin;
    return std::clamp(speed, MinSpeedScale * maxSpeed, maxSpeed);
}

float WarAirshipRocketFlight::GetHomingAngularSpeed(const glm::vec3& position, const glm::vec3& heading,
                                                    const glm::vec3& toImpact, float homingRadius,
                                                    float homingTurnRate, float maxAngularAcceleration) {
    const float angle = Signed(heading, toImpact);
    const float side = angle < 0 ? -1.0f : 1.0f;
    // Up cross a +z heading is +x, so side puts the centre on the impact's side. The heading must
    // have unit length for the radius to hold.
    const glm::vec3 center = position + glm::cross(Up, heading) * side * homingRadius;
    if (glm::distance(position + toImpact, center) < homingRadius * HomingRadiusMargin)
        return 0.0f;
    // The root is the highest rate that can still brake to zero within the angle left: at 3600
    // degrees per second squared, 18 degrees allow 360, while 90 allow about 805 and the homing
    // rate caps it.
    return side * std::min(homingTurnRate, std::sqrt(2.0f * maxAngularAcceleration * std::fabs(angle)));
}

glm::vec3 WarAirshipRocketFlight::Rotate(const glm::vec3& heading, float degrees) {
    const glm::vec3 turned = Flat(glm::angleAxis(glm::radians(degrees), Up) * heading);
    const float length = glm::length(turned);
    return length > 0.0f ? turned / length : Forward;
}

}  // namespace quorvane
