/*
 * Narrows a collider down in stages: GetDamageable settles what a hit may land on, GetTarget also
 * asks whether it can be targeted, and the GetUnit overloads turn either interface into an active
 * unit. Null means no match throughout.
 */
#include "battle/combat/ability_target_utility.h"

#include "battle/abilities/ability.h"
#include "battle/units/base_unit.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {

IDamageable* AbilityTargetUtility::GetDamageable(const Collider& collider, const Ability& ability) {
    // A trigger is a sensor (an ability-cast building's volume reaches far beyond its walls), never the
    // body a hit lands on.
    if (collider.IsTrigger())
        return nullptr;
    // The collider may sit on a child node of the unit or building, so the search goes up the
    // hierarchy.
    auto* damageable = collider.GetNode().GetComponentInParent<IDamageable>();
    if (damageable == nullptr || ability.TargetIgnore.Is(damageable) || !damageable->CanTakeDamage())
        return nullptr;
    return damageable;
}

IDamageable* AbilityTargetUtility::GetTarget(const Collider& collider, const Ability& ability) {
    IDamageable* damageable = GetDamageable(collider, ability);
    return damageable != nullptr && damageable->CanBeTargeted() ? damageable : nullptr;
}

BaseUnit* AbilityTargetUtility::GetUnit(IDamageable* damageable) {
    // The cast gives null for a null input as well as for a damageable that is no unit, so callers
    // need no check first.
    auto* unit = dynamic_cast<BaseUnit*>(damageable);
    return unit != nullptr && unit->GetNode().IsActiveInHierarchy() ? unit : nullptr;
}

BaseUnit* AbilityTargetUtility::GetUnit(IDebuffable* debuffable) {
    auto* unit = dynamic_cast<BaseUnit*>(debuffable);
    return unit != nullptr && unit->GetNode().IsActiveInHierarchy() ? unit : nullptr;
}

}  // namespace quorvane
