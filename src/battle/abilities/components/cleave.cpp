/*
 * Turns one hit into a sphere query around the point that was hit. ReadyToUse keeps pointers to
 * the radius and damage share stats, so each hit reads their current values, and prepares the
 * slash pool. OnAbilityObjectHit reads the radius once and gives it to both the slash and the
 * damage, so the picture matches the area.
 */
#include "battle/abilities/components/cleave.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_target_utility.h"
#include "core/values/stat_value.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace quorvane {

void Cleave::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    Ability* ability = abilityObject.Ability();
    if (ability == nullptr)
        return;
    AbilityStats& stats = ability->Shared().AbilityStats();
    _radiusStat = &stats.GetFinalStat(AbilityStatType::CLEAVE_RADIUS, 0);
    _damagePercentStat = &stats.GetFinalStat(AbilityStatType::CLEAVE_DAMAGE_PERCENT, 0);
    // Decided once per use: if the radius rises above zero only later, this use has not made a
    // pool for the slash.
    if (_radiusStat->Value() > 0)
        ability->Shared().AbilityObjectPoolContainer().CreatePool(_slashEffectPrefab.Get(), EFFECT_POOL_SIZE);
}

void Cleave::OnAbilityObjectHit(IDamageable& target, const glm::vec3& hitPosition) {
    if (_radiusStat == nullptr || _abilityObject == nullptr)
        return;
    const float radius = _radiusStat->Value();
    if (radius <= 0)
        return;
    // The slash needs the ability, which the damage after it may end, so it goes first.
    SpawnEffect(hitPosition, radius);
    const int count = DamageNearbyTargets(target, hitPosition, radius);
    log::Info("[Rune] Cleave hit {} enemies next to the target ({:.0f}% DMG, radius {:.2f})", count,
              _damagePercentStat->Value() * 100, radius);
}

void Cleave::SpawnEffect(const glm::vec3& position, float radius) {
    Ability* ability = _abilityObject->Ability();
    const NodeTemplate* slash = _slashEffectPrefab.Get();
    // Without its pool the slash is not shown; the cleave still hits.
    if (ability == nullptr || slash == nullptr)
        return;
    AbilityObjectPoolContainer& pools = ability->Shared().AbilityObjectPoolContainer();
    if (!pools.HasPool(slash))
        return;
    AbilityObject* effect = pools.GetAbilityObject(slash, *ability, position);
    if (effect == nullptr)
        return;
    glm::vec3 direction =
        position - (ability->Owner().Transform ? ability->Owner().Transform->WorldPosition() : position);
    direction.y = 0;
    Node& node = effect->GetNode();
    // The slash faces away from the caster on the ground plane. Within 0.01 of the caster (0.0001
    // squared), or without a caster transform, there is no usable direction to normalise, so the
    // rotation is reset.
    if (direction.x * direction.x + direction.z * direction.z > MIN_DIRECTION_SQR)
        node.SetLocalRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
    else
        node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    node.SetLocalScale(_effectScalePerRadius * radius);
    effect->ReadyToUse();
}

int Cleave::DamageNearbyTargets(IDamageable& primary, const glm::vec3& position, float radius) {
    Ability* ability = _abilityObject->Ability();
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    _hitTargets.clear();
    // With the struck target listed first, the duplicate check below skips it, and it does not
    // take the cleave share on top of its own hit. The same check lets an enemy with several
    // colliders in only once.
    _hitTargets.push_back(&primary);
    if (ability == nullptr || physics == nullptr)
        return 0;
    const std::size_t found =
        physics->OverlapSphere(position, radius, _abilityObject->EnemyLayerMask, _colliders);
    std::array<DamageableHandle, MAX_COLLIDERS> targets{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < found; ++i) {
        IDamageable* target = AbilityTargetUtility::GetDamageable(*_colliders[i], *ability);
        if (target == nullptr ||
            std::find(_hitTargets.begin(), _hitTargets.end(), target) != _hitTargets.end())
            continue;
        _hitTargets.push_back(target);
        // Targets are gathered before any is hurt, and as handles, because one hit may remove
        // another unit that is still waiting its turn.
        targets[count++] = DamageableHandle(target);
    }
    const Handle<Ability> held(ability);
    // Read before the loop so that every target takes the same share; the loop stops once a hit
    // has ended the ability.
    const float percent = _damagePercentStat->Value();
    for (std::size_t i = 0; i < count && held; ++i)
        if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, percent);
    // The struck target is in the list too, so four entries mean three others.
    return static_cast<int>(_hitTargets.size()) - 1;
}

}  // namespace quorvane
