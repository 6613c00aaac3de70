/*
 * Each frame tests the node's world position against the screen bounds reached through its parent
 * ability object and, when it lies outside, rewrites the local yaw to face inward.
 */
#include "battle/abilities/components/wall_bounce.h"

#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/environment/world_bounds.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {

void WallBounce::OnCreated() {
    _abilityObject = GetNode().GetComponentInParent<AbilityObject>();
}

void WallBounce::Update(float) {
    const AbilityObjectPoolContainer* pools =
        _abilityObject ? _abilityObject->AbilityObjectPoolContainer() : nullptr;
    const WorldBounds* screen = pools ? pools->ScreenBounds() : nullptr;
    const glm::vec3 at = GetNode().WorldPosition();
    if (screen == nullptr || screen->Contains(at))
        return;
    glm::vec3 forward = GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    const glm::vec3 min = screen->Min(), max = screen->Max();
    // Forcing the sign instead of flipping it keeps an object that is still outside next frame
    // heading inward: past the left edge, -0.6 becomes 0.6 and then stays 0.6.
    if (at.x < min.x)
        forward.x = std::abs(forward.x);
    else if (at.x > max.x)
        forward.x = -std::abs(forward.x);
    else if (at.z < min.z)
        forward.z = std::abs(forward.z);
    else if (at.z > max.z)
        forward.z = -std::abs(forward.z);
    // A heading with almost no ground part has no meaningful yaw, so the rotation is left alone.
    if (std::abs(forward.x) + std::abs(forward.z) > 1e-5f)
        GetNode().SetLocalYaw(YawDegrees(forward));
}

}  // namespace quorvane
