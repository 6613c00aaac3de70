/*
 * Answers each request from the owner's transforms, its side and cast range, or the ability's
 * current position, without searching for units. Nothing is kept between calls, so abilities can
 * share an instance and ask in any order. A missing transform gives the world origin instead of a
 * failure.
 */
#include "battle/abilities/targets/point_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/target_math.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {

AbilityTargetLocation NoneTargetProvider::GetTargetPosition(Ability&) {
    return AbilityTargetLocation::None();
}

AbilityTargetLocation AbilitySpawnPointTargetProvider::GetTargetPosition(Ability& ability) {
    const AbilityOwner& owner = ability.Owner();
    // The weapon point wins over the owner's own transform when both exist.
    Node* point = owner.WeaponTransform ? owner.WeaponTransform : owner.Transform;
    return AbilityTargetLocation(point ? point->WorldPosition() : glm::vec3(0.0f));
}

AbilityTargetLocation UnitPositionTargetProvider::GetTargetPosition(Ability& ability) {
    const AbilityOwner& owner = ability.Owner();
    return AbilityTargetLocation(owner.Transform ? owner.Transform->WorldPosition() : glm::vec3(0.0f));
}

AbilityTargetLocation PositionTargetProvider::GetTargetPosition(Ability& ability) {
    return AbilityTargetLocation(ability.CurrentPosition);
}

AbilityTargetLocation ForwardMovementTargetProvider::GetTargetPosition(Ability& ability) {
    const glm::vec3 forward = ability.Owner().Side == UnitType::PLAYER ? PLAYER_FORWARD : ENEMY_FORWARD;
    // A player owner at (2, 0, 5) gives (2, 0, 105); any other side there gives (2, 0, -95).
    return AbilityTargetLocation(OwnerPosition(ability) + 100.0f * forward);
}

AbilityTargetLocation WeaponDirectionTargetProvider::GetTargetPosition(Ability& ability) {
    const AbilityOwner& owner = ability.Owner();
    Node* point = owner.WeaponTransform ? owner.WeaponTransform : owner.Transform;
    if (point == nullptr)
        return AbilityTargetLocation(glm::vec3(0.0f));
    const glm::vec3 origin = point->WorldPosition();
    // The w of 0 keeps the translation out, leaving the point's local +z in world space.
    glm::vec3 forward = glm::vec3(point->WorldMatrix() * glm::vec4(0, 0, 1, 0));
    forward.y = 0;
    const float length = glm::length(forward);
    // A weapon pointing straight up or down has no ground direction, and dividing by its length
    // would give NaN; the zero vector makes the answer the weapon point itself.
    forward = length <= 1e-5f ? glm::vec3(0.0f) : forward / length;
    const float range = CastRangeOf(ability);
    return AbilityTargetLocation(
        glm::vec3(origin.x + forward.x * range, origin.y, origin.z + forward.z * range));
}

}  // namespace quorvane
