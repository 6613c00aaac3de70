/*
 * Lifts the object by an offset, tweens it back down to its spawn point, and on landing damages
 * what stands within the radius. ReadyToUse starts the fall and its completion runs Land;
 * OnDisabled kills the tween, so an object taken out of use gets no late landing. Hits can end the
 * ability or release the object, so Land checks both again before it shows the effect, plays the
 * sound and schedules the release.
 */
#include "battle/abilities/components/meteor.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/damageable.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"

namespace quorvane {

void Meteor::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _landed = false;
    _fall.Kill();
    // Read before the lift, as it is the fall's end: with the default offset a spawn at (2, 0, 3)
    // starts at (2, 0, 9) and comes back to (2, 0, 3).
    const glm::vec3 landing = GetNode().WorldPosition();
    GetNode().SetWorldPosition(landing + offset);
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        _fall = tweens->MoveWorld(GetNode(), landing, fallDuration).SetEase(Ease::Linear).OnComplete([this] {
            Land();
        });
    else
        Land();
}

void Meteor::OnDisabled() {
    _fall.Kill();
}

void Meteor::Land() {
    AbilityObject& object = *_abilityObject;
    Ability* ability = object.Ability();
    if (!object.IsInPlay())
        return;
    _landed = true;
    if (ability == nullptr) {
        object.Release();
        return;
    }
    _hitPosition = GetNode().WorldPosition();
    const float radius = FinalStatOf(object, AbilityStatType::RADIUS, 0);
    // Tested before each hit and again after the loop, because the raw ability pointer must not be
    // used once a hit has ended the ability.
    const Handle<Ability> held(ability);
    if (PhysicsWorld* physics = GetScene().Service<PhysicsWorld>()) {
        const std::size_t found =
            physics->OverlapSphere(_hitPosition, radius, object.EnemyLayerMask, _results);
        // Resolved before the first hit, which may release units and end the ability.
        std::array<DamageableHandle, MaxColliders> targets{};
        for (std::size_t i = 0; i < found; ++i)
            targets[i] = DamageableHandle(AbilityTargetUtility::GetTarget(*_results[i], *ability));
        for (std::size_t i = 0; i < found && held; ++i)
            if (IDamageable* target = targets[i].Get(); target != nullptr && target->CanTakeDamage())
                ability->ApplyDamage(*target, 1);
    }
    if (!held || !object.IsInPlay())
        return;
    const SharedAbility& shared = ability->Shared();
    if (shared.HitEffectObjectPrefab != nullptr)
        if (AbilityObject* effect = shared.AbilityObjectPoolContainer().GetAbilityObject(
                shared.HitEffectObjectPrefab, *ability, GetNode().WorldPosition()))
            effect->ReadyToUse();
    AbilityExtensions::PlayHitSound(object);
    AbilityObject* self = &object;
    object.DelayedCall(releaseDelay, [self] { self->Release(); });
}

}  // namespace quorvane
