/*
 * Turns a hit point into effects, a sound and damage. Explode runs SpawnHitEffect and PlayHitSound
 * first and asks the physics world for colliders afterwards, since the damage can end the ability
 * whose data those steps read. An ability object without an ability gets no explosion and no
 * sound.
 */
#include "battle/combat/ability_extensions.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_target_utility.h"
#include "core/sound/audio_service.h"
#include "defs/abilities/ability_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <array>

namespace quorvane {

void AbilityExtensions::Explode(const glm::vec3& position, AbilityObject& abilityObject, LayerMask layerMask,
                                float radius) {
    Ability* ability = abilityObject.Ability();
    if (ability == nullptr)
        return;
    // Notices the ability ending during the damage loop, where the raw pointer alone could not
    // tell; the remaining targets are then left unhit.
    const Handle<Ability> held(ability);
    SpawnHitEffect(position, *ability, ability->Shared().AbilityObjectPoolContainer());
    PlayHitSound(abilityObject);
    // Without a physics world only the damage is left out, as the effects and the sound have
    // already played.
    PhysicsWorld* physics = abilityObject.GetScene().Service<PhysicsWorld>();
    if (physics == nullptr)
        return;
    std::array<Collider*, MaxExplosionColliders> colliders{};
    // Both loops below index the arrays up to this count, so it must not exceed
    // MaxExplosionColliders.
    const std::size_t found = physics->OverlapSphere(position, radius, layerMask, colliders);
    // Resolve every collider before the first hit: a hit may release units and end the ability.
    std::array<DamageableHandle, MaxExplosionColliders> targets{};
    // A collider that GetDamageable rejects leaves an empty handle, which the hit loop skips. A
    // target with two solid colliders in the sphere fills two slots and can be hit twice.
    for (std::size_t i = 0; i < found; ++i)
        targets[i] = DamageableHandle(AbilityTargetUtility::GetDamageable(*colliders[i], *ability));
    // CanTakeDamage is asked again because an earlier hit in this loop may have changed the
    // answer.
    for (std::size_t i = 0; i < found && held; ++i)
        if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
            ability->ApplyDamage(*target, 1);
}

void AbilityExtensions::SpawnHitEffect(const glm::vec3& position, Ability& ability,
                                       AbilityObjectPoolContainer& pools) {
    const SharedAbility& shared = ability.Shared();
    if (shared.HitEffectObjectPrefab != nullptr)
        if (AbilityObject* effect = pools.GetAbilityObject(shared.HitEffectObjectPrefab, ability, position))
            effect->ReadyToUse();
    // This effect appears at the owner's position, not at the hit, so an owner without a transform
    // gets none.
    if (shared.SourceEffectObjectPrefab != nullptr && ability.Owner().Transform != nullptr)
        if (AbilityObject* effect = pools.GetAbilityObject(shared.SourceEffectObjectPrefab, ability,
                                                           ability.Owner().Transform->WorldPosition()))
            effect->ReadyToUse();
}

void AbilityExtensions::PlayHitSound(const AbilityObject& abilityObject) {
    const Ability* ability = abilityObject.Ability();
    if (ability != nullptr && ability->Data().HitSound())
        AudioService::PlaySfx(&*ability->Data().HitSound());
}

}  // namespace quorvane
