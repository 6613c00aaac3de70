/*
 * Turns trigger contacts into direct hits or an explosion and decides when the ability object is
 * released. ReadyToUse has to run before the contacts of a use, because it stores the object that
 * OnContact works on and resets the trigger flag or the penetration count. The direct-hit
 * components share HitFromHere, and its result tells them whether the object is still theirs to
 * use.
 */
#include "battle/abilities/components/hit_components.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_extensions.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {
namespace {

float FinalStat(AbilityObject& object, AbilityStatType stat, float defaultValue) {
    Ability* ability = object.Ability();
    return ability ? ability->Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value() : defaultValue;
}

// The hit effects where the object is and one hit on the target; false when the hit ended the object's
// use (its ability ended, or something released it).
bool HitFromHere(AbilityObject& object, IDamageable& target) {
    Ability* ability = object.Ability();
    const Handle<Ability> held(ability);
    AbilityExtensions::SpawnHitEffect(object.GetNode().WorldPosition(), *ability,
                                      ability->Shared().AbilityObjectPoolContainer());
    // Spawning the effect can end the ability, so the raw pointer is used again only while the
    // handle still holds.
    if (!held)
        return false;
    ability->ApplyDamage(target, 1);
    return held && object.IsInPlay();
}

}  // namespace

void DamageOnHit::OnCreated() {
    for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i)
        if (auto* listener = dynamic_cast<IAbilityObjectHitListener*>(&GetNode().ComponentAt(i)))
            _hitListeners.push_back(listener);
}

void DamageOnHit::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _hasTriggered = false;
}

void DamageOnHit::OnContact(IDamageable& target) {
    if (_hasTriggered)
        return;
    // Set before the hit, so a contact that arrives while damage is being dealt stops at the check
    // above.
    _hasTriggered = true;
    AbilityObject& object = *_abilityObject;
    const glm::vec3 here = GetNode().WorldPosition();
    const DamageableHandle heldTarget(&target);
    // A listener may destroy the target or release the object, so both are tested again before
    // each listener is told.
    if (HitFromHere(object, target))
        for (IAbilityObjectHitListener* listener : _hitListeners)
            if (heldTarget && object.IsInPlay())
                listener->OnAbilityObjectHit(target, here);
    if (object.IsInPlay())
        object.Release();
}

void DamageOnHitPenetration::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // Rounding first turns a stat of 2.9999 into 3, where a plain cast would give 2. A stat of 0
    // becomes 1, so the object still strikes once before it is released.
    _remainingPenetrations = std::max(
        1, static_cast<int>(std::nearbyint(FinalStat(abilityObject, AbilityStatType::PENETRATION, 0))));
}

void DamageOnHitPenetration::OnContact(IDamageable& target) {
    if (_remainingPenetrations <= 0)
        return;
    _remainingPenetrations -= 1;
    AbilityObject& object = *_abilityObject;
    const bool stillInPlay = HitFromHere(object, target);
    if (_remainingPenetrations == 0 && stillInPlay)
        object.Release();
}

void DamageOnHitPiercing::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
}

void DamageOnHitPiercing::OnContact(IDamageable& target) {
    // No count is kept and the object is not released here, so the result of the hit is not
    // needed.
    HitFromHere(*_abilityObject, target);
}

void ExplodeOnHit::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    _hasTriggered = false;
}

void ExplodeOnHit::OnContact(IDamageable&) {
    if (_hasTriggered)
        return;
    _hasTriggered = true;
    AbilityObject& object = *_abilityObject;
    AbilityExtensions::Explode(GetNode().WorldPosition(), object, object.EnemyLayerMask, _radius);
    if (object.IsInPlay())
        object.Release();
}

}  // namespace quorvane
