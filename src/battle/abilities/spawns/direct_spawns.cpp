#include "battle/abilities/spawns/direct_spawns.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/ability_extensions.h"
#include "battle/units/targeting/base_target_holder.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {
namespace {

bool HasRootHitListener(const NodeTemplate& objectTemplate) {
    for (const ComponentTemplate& component : objectTemplate.components)
        if (dynamic_cast<const IAbilityObjectHitListener*>(component.prototype.get()) != nullptr)
            return true;
    return false;
}

}  // namespace

void DirectHit(Ability& ability, IDamageable& target, const glm::vec3& hitPoint) {
    const Handle<Ability> held(&ability);
    const DamageableHandle heldTarget(&target);
    ability.ApplyDamage(target, 1);
    if (!held)
        return;
    SharedAbility& shared = ability.Shared();
    AbilityExtensions::SpawnHitEffect(hitPoint, ability, shared.AbilityObjectPoolContainer());
    const NodeTemplate* objectTemplate = shared.AbilityObjectPrefab;
    if (objectTemplate == nullptr || !HasRootHitListener(*objectTemplate) || !heldTarget)
        return;
    AbilityObject* relay = shared.AbilityObjectPoolContainer().GetAbilityObject(objectTemplate, ability, hitPoint);
    if (relay == nullptr)
        return;
    relay->ReadyToUse();
    if (heldTarget)
        relay->NotifyHit(target, hitPoint);
    if (relay->IsInPlay())
        relay->Release();
}

void DirectTargetSpawn::Spawn(Ability& ability) {
    ITargetProvider* enemyTargets = ability.Modules().EnemyTargetProvider();
    if (enemyTargets == nullptr)
        return;
    const glm::vec3 aimed = enemyTargets->GetTargetPosition(ability).GetPosition();
    if (std::isinf(aimed.x) && std::isinf(aimed.y) && std::isinf(aimed.z))
        return;
    if (!enemyTargets->HasTarget(ability))
        return;
    BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* target = holder ? holder->CurrentTarget() : nullptr;
    if (target == nullptr)
        return;
    DirectHit(ability, *target, aimed);
}

}  // namespace quorvane
