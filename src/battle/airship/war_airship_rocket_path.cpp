// Playing a rocket's path back: the flat point and heading at a share of the flight's time, with the
// height moving evenly from launch to impact over the whole flight.

#include "battle/airship/flat_angles.h"
#include "battle/airship/war_airship_rocket_flight.h"

#include <glm/common.hpp>

namespace quorvane {
namespace {

using namespace flat_angles;

// Between two unit directions along the arc; a straight blend when they are (nearly) one direction.
glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float u) {
    const float angle = glm::radians(Unsigned(from, to));
    const float sine = std::sin(angle);
    if (sine < 1e-5f)
        return glm::mix(from, to, u);
    return (from * std::sin((1.0f - u) * angle) + to * std::sin(u * angle)) / sine;
}

}  // namespace

glm::vec3 WarAirshipRocketFlight::Path::WithHeight(glm::vec3 flat, float progress) const {
    flat.y = StartHeight + glm::clamp(progress, 0.0f, 1.0f) * (EndHeight - StartHeight);
    return flat;
}

void WarAirshipRocketFlight::Path::Sample(float progress, glm::vec3& position, glm::vec3& tangent) const {
    if (Points.empty()) {
        position = glm::vec3(0.0f);
        tangent = Forward;
        return;
    }
    if (Points.size() == 1 || Duration <= 0.0001f) {
        position = WithHeight(Points.front(), progress);
        tangent = Tangents.front();
        return;
    }
    const float time = glm::clamp(progress, 0.0f, 1.0f) * Duration;
    const std::size_t last = Points.size() - 2;
    std::size_t i = 0;
    while (i < last && time > Times[i + 1])
        ++i;
    const float gap = Times[i + 1] - Times[i];
    const float u = gap <= 0.0001f ? 1.0f : glm::clamp((time - Times[i]) / gap, 0.0f, 1.0f);
    position = WithHeight(glm::mix(Points[i], Points[i + 1], u), progress);
    const glm::vec3 blended = Slerp(Tangents[i], Tangents[i + 1], u);
    tangent = glm::dot(blended, blended) < 0.0001f ? Forward : glm::normalize(blended);
}

}  // namespace quorvane
