#include "battle/abilities/targets/point_target_providers.h"

#include "battle/abilities/ability.h"
#include "engine/scene/node.h"

namespace quorvane {

AbilityTargetLocation NoneTargetProvider::GetTargetPosition(Ability&) {
    return AbilityTargetLocation::None();
}

AbilityTargetLocation AbilitySpawnPointTargetProvider::GetTargetPosition(Ability& ability) {
    const AbilityOwner& owner = ability.Owner();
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

}  // namespace quorvane
