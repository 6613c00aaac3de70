/*
 * Deals area damage on a repeating timer or in a single explosion. DamageTick copies its stats in
 * ReadyToUse and counts down in Update, while the two explosions leave the damage to
 * AbilityExtensions::Explode. A hit may end the ability or release the object, so both are tested
 * again before work goes on.
 */
#include "battle/abilities/components/timed_components.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "core/values/stat_value.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {
namespace {

float FinalStat(AbilityObject& object, AbilityStatType stat, float defaultValue) {
    Ability* ability = object.Ability();
    return ability ? ability->Shared().AbilityStats().GetFinalStat(stat, defaultValue).Value() : defaultValue;
}

}  // namespace

void DamageTick::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _interval = FinalStat(abilityObject, AbilityStatType::TICK_INTERVAL, 0);
    _radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    // Starting from a full interval puts the first hit one interval after the object comes into
    // play.
    _currentTickInterval = _interval;
}

void DamageTick::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    _currentTickInterval -= deltaTime;
    if (_currentTickInterval > 0)
        return;
    // Adding the interval instead of resetting to it carries the overrun along: with an interval
    // of 0.5, a timer at -0.05 restarts at 0.45. One Update deals at most one tick.
    _currentTickInterval += _interval;
    TickDamage();
}

void DamageTick::TickDamage() {
    Ability* ability = _abilityObject->Ability();
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (ability == nullptr || physics == nullptr)
        return;
    // Lets the loop below notice that a hit has ended the ability before it is used again.
    const Handle<Ability> held(ability);
    const std::size_t found =
        physics->OverlapSphere(GetNode().WorldPosition(), _radius, _abilityObject->EnemyLayerMask, _results);
    std::array<DamageableHandle, MaxColliders> targets{};
    // Colliders become handles before the first hit, because a hit may remove a later target,
    // whose handle then gives null.
    for (std::size_t i = 0; i < found; ++i)
        targets[i] = DamageableHandle(AbilityTargetUtility::GetTarget(*_results[i], *ability));
    for (std::size_t i = 0; i < found && held && _abilityObject->IsInPlay(); ++i)
        if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, 1);
}

void ExplodeOnEnable::ReadyToUse(AbilityObject& abilityObject) {
    _lastExplosionRadius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
    AbilityExtensions::Explode(GetNode().WorldPosition(), abilityObject, abilityObject.EnemyLayerMask,
                               _lastExplosionRadius);
    if (abilityObject.IsInPlay())
        abilityObject.DelayedCall(_releaseDelay, [&abilityObject] { abilityObject.Release(); });
}

void ExplodeWithDelay::ReadyToUse(AbilityObject& abilityObject) {
    abilityObject.DelayedCall(_delay, [this, &abilityObject] {
        // Read when the delay ends, so a radius changed in the meantime counts.
        const float radius = FinalStat(abilityObject, AbilityStatType::RADIUS, 0);
        AbilityExtensions::Explode(GetNode().WorldPosition(), abilityObject, abilityObject.EnemyLayerMask,
                                   radius);
        if (_releaseAfterExplode && abilityObject.IsInPlay())
            abilityObject.Release();
    });
}

}  // namespace quorvane
