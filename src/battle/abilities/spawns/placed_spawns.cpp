#include "battle/abilities/spawns/placed_spawns.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane {

AbilityObject* PlaceAndAim(Ability& ability, float angleDegrees) {
    SharedAbility& shared = ability.Shared();
    if (shared.AbilityObjectPrefab == nullptr) {
        log::Error("Ability {} has no object template to place", ability.Data().Guid());
        return nullptr;
    }
    ITargetProvider* spawnTargets = ability.Modules().SpawnTargetProvider();
    ITargetProvider* enemyTargets = ability.Modules().EnemyTargetProvider();
    if (spawnTargets == nullptr || enemyTargets == nullptr)
        return nullptr;
    const glm::vec3 placed = spawnTargets->GetTargetPosition(ability).GetPosition();
    AbilityObject* object = shared.AbilityObjectPoolContainer().GetAbilityObject(shared.AbilityObjectPrefab,
                                                                                 ability, placed);
    if (object == nullptr)
        return nullptr;
    AbilityTargetLocation aim = enemyTargets->GetTargetPosition(ability);
    glm::vec3 aimed = aim.GetPosition();
    if (aimed.z == AbilityTargetLocation::NoTarget)
        aimed = placed + glm::vec3(0, 0, 1);
    float yaw = std::atan2(aimed.x - placed.x, aimed.z - placed.z) * 180.0f / 3.14159265f;
    if (aimed.x == placed.x && aimed.z == placed.z)
        yaw = 0;
    object->GetNode().SetLocalYaw(yaw + angleDegrees);
    object->ReadyToUse();
    return object;
}

void SingleSpawn::Spawn(Ability& ability) {
    PlaceAndAim(ability);
}

}  // namespace quorvane
