/*
 * Adds area damage around a hit that another component reports. ReadyToUse looks up the two stats
 * and prepares the effect pool, and OnAbilityObjectHit then shows the effect, gathers the
 * surroundings and deals the damage. The effect and each hit can end the ability, so a handle to
 * it is tested along the way.
 */
#include "battle/abilities/components/impact_explosion.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/damageable.h"
#include "core/sound/audio_service.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace quorvane {

void ImpactExplosion::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // The stat objects are kept rather than their numbers, so a radius that changes during the use
    // counts from the next hit on.
    _radiusStat = FinalStatValue(abilityObject, AbilityStatType::IMPACT_EXPLOSION_RADIUS, 0);
    _damagePercentStat = FinalStatValue(abilityObject, AbilityStatType::IMPACT_EXPLOSION_DAMAGE_PERCENT, 0);
    if (_radiusStat != nullptr && _radiusStat->Value() > 0 && abilityObject.AbilityObjectPoolContainer())
        abilityObject.AbilityObjectPoolContainer()->CreatePool(explosionEffectPrefab.Get(), EFFECT_POOL_SIZE);
}

void ImpactExplosion::OnAbilityObjectHit(IDamageable& target, const glm::vec3& hitPosition) {
    if (_abilityObject == nullptr || _radiusStat == nullptr)
        return;
    AbilityObject& object = *_abilityObject;
    // The stats live as long as the ability's shared data: read them only while the ability lasts.
    Ability* ability = object.Ability();
    if (ability == nullptr)
        return;
    const float radius = _radiusStat->Value();
    if (radius <= 0)
        return;
    const Handle<Ability> held(ability);
    if (AbilityObjectPoolContainer* pools = object.AbilityObjectPoolContainer();
        pools && explosionEffectPrefab)
        if (AbilityObject* effect =
                pools->GetAbilityObject(explosionEffectPrefab.Get(), *ability, hitPosition)) {
            effect->ReadyToUse();
            // The effect may already have released itself inside ReadyToUse, and a pooled object
            // out of play must not be rescaled. With a scale of 0.5 per radius, a radius of 4
            // gives a scale of 2.
            if (effect->IsInPlay())
                effect->GetNode().SetLocalScale(effectScalePerRadius * radius);
        }
    if (explosionSound)
        AudioService::PlaySfx(&*explosionSound);
    _hitTargets.clear();
    // The unit struck directly goes in first, so the duplicate check below also leaves it out of
    // the explosion.
    _hitTargets.push_back(&target);
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    // If the ability has ended by now, found stays 0 and the loop that dereferences it does not
    // run.
    const std::size_t found =
        physics && held ? physics->OverlapSphere(hitPosition, radius, object.EnemyLayerMask, _colliders) : 0;
    // Each damageable once, resolved before the first hit, which may release units and end the ability.
    std::array<DamageableHandle, MAX_COLLIDERS> targets{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < found; ++i) {
        IDamageable* damageable = AbilityTargetUtility::GetDamageable(*_colliders[i], *ability);
        // A unit with several colliders turns up several times, and this keeps the first.
        if (damageable == nullptr || std::ranges::find(_hitTargets, damageable) != _hitTargets.end())
            continue;
        _hitTargets.push_back(damageable);
        targets[count++] = DamageableHandle(damageable);
    }
    const float multiplier = _damagePercentStat ? _damagePercentStat->Value() : 0;
    for (std::size_t i = 0; i < count && held; ++i)
        if (IDamageable* hit = targets[i].Get(); hit != nullptr && hit->CanTakeDamage())
            ability->ApplyDamage(*hit, multiplier);
    log::Info("[Rune] Impact explosion hit {} nearby enemies (radius {:.1f})", _hitTargets.size() - 1,
              radius);
}

}  // namespace quorvane
