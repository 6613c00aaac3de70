/*
 * Casts the building's main ability when an enemy enters the trigger collider during a fight. The
 * building's state event switches the collider and the enemy mask on, and leaving FIGHT clears the
 * animation and the held target. An accepted collider becomes the forced target, then the cast
 * calls back: its start spawns the effect and asks for an animation, its end releases the target.
 * Animations are queued apart from casts, so a fast series of casts still spawns each time while
 * the animation plays at its own pace.
 */
#include "battle/buildings/kinds/ability_cast_trigger.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/casts/ability_cast.h"
#include "battle/abilities/spawns/ability_spawn.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/target_layers.h"
#include "core/sound/audio_service.h"
#include "defs/abilities/ability_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

void AbilityCastTrigger::OnCreated() {
    _building = GetNode().GetComponentInParent<AbilityCastBuilding>();
    _triggerCollider = GetNode().GetComponent<Collider>();
    // The animation is searched from the building's node, not from the trigger's own.
    if (_animation == nullptr && _building != nullptr)
        _animation = _building->GetNode().GetComponentInChildren<TowerBuildingAnimation>();
    if (_triggerCollider != nullptr)
        _triggerEntered =
            _triggerCollider->TriggerEntered.Connect([this](Collider& other) { OnTriggerEntered(other); });
}

void AbilityCastTrigger::OnEnabled() {
    // The collider stays off until the building reports FIGHT, so units passing earlier cause no
    // entry events.
    if (_triggerCollider != nullptr)
        _triggerCollider->SetEnabled(false);
    if (_building != nullptr)
        _stateChanged = _building->OnBuildingStateChanged.Connect(
            [this](BuildingState state) { SetActive(state == BuildingState::FIGHT); });
}

void AbilityCastTrigger::OnDisabled() {
    _stateChanged.Disconnect();
}

void AbilityCastTrigger::OnDestroyed() {
    // The delayed call captures this directly, so it must not outlive the component.
    _animationFinishDelay.Kill();
}

void AbilityCastTrigger::SetActive(bool active) {
    // Without a main ability the request is ignored and the trigger keeps its current state.
    if (_building == nullptr || _building->MainAbility() == nullptr)
        return;
    _isActive = active;
    if (_triggerCollider != nullptr)
        _triggerCollider->SetEnabled(active);
    if (!active) {
        CancelAnimation();
        if (TowerTargetHolder* holder = _building->TargetHolder())
            holder->Reset();
        return;
    }
    if (PhysicsWorld* physics = GetScene().Service<PhysicsWorld>())
        _enemyLayerMask = TargetLayerService::GetEnemyLayerMask(physics->Layers(), _building->Side());
}

void AbilityCastTrigger::OnTriggerEntered(Collider& other) {
    if (!_isActive || _building == nullptr)
        return;
    // Colliders on layers outside the enemy mask, such as the building's own units, are ignored.
    if ((_enemyLayerMask & LayerBit(other.Layer())) == 0)
        return;
    Ability* ability = _building->MainAbility();
    if (ability == nullptr)
        return;
    IDamageable* target = AbilityTargetUtility::GetTarget(other, *ability);
    if (target == nullptr)
        return;
    // The target is set before the cast begins, so it is already in place for whatever the cast
    // asks of the holder.
    if (TowerTargetHolder* holder = _building->TargetHolder())
        holder->SetForcedTarget(target);
    IAbilityCast* cast = ability->Modules().AbilityCast();
    if (cast == nullptr)
        return;
    // A cast may finish after this trigger has gone with its building.
    const Handle<AbilityCastTrigger> self(this);
    cast->Cast(
        *ability,
        [self] {
            if (AbilityCastTrigger* trigger = self.Get())
                trigger->OnCastStart();
        },
        [self] {
            if (AbilityCastTrigger* trigger = self.Get())
                trigger->OnCastEnd();
        });
}

void AbilityCastTrigger::OnCastStart() {
    Ability* ability = _building->MainAbility();
    if (ability == nullptr)
        return;
    // The spawn does not wait for the animation, and it happens even when the ability shows none.
    if (IAbilitySpawn* spawn = ability->Modules().AbilitySpawn())
        spawn->Spawn(*ability);
    if (ability->Data().ShowAnimation())
        RequestAnimation();
}

void AbilityCastTrigger::OnCastEnd() {
    if (TowerTargetHolder* holder = _building->TargetHolder())
        holder->Reset();
}

void AbilityCastTrigger::RequestAnimation() {
    // The pending mark is a flag, not a count: three casts during one animation lead to a single
    // replay.
    if (_isAnimationPlaying)
        _isAnimationPending = true;
    else
        PlayAnimation();
}

void AbilityCastTrigger::PlayAnimation() {
    Ability* ability = _building != nullptr ? _building->MainAbility() : nullptr;
    _isAnimationPlaying = true;
    if (_animation != nullptr)
        _animation->TriggerCast();
    if (ability == nullptr)
        return;
    if (ability->Data().CastSound())
        AudioService::PlaySfx(&*ability->Data().CastSound());
    // The delay runs on the ability's clock, so the animation's end follows that clock's time.
    _animationFinishDelay = ability->Clock().DelayedCall(_castAnimationDuration, [this] {
        _isAnimationPlaying = false;
        if (_isAnimationPending) {
            // Cleared before replaying; left set, it would make every finished animation start
            // another.
            _isAnimationPending = false;
            PlayAnimation();
        }
    });
}

void AbilityCastTrigger::CancelAnimation() {
    // Killing the delay means its callback will not reset the flags, so both are cleared by hand.
    // Otherwise the next fight would start with an animation marked as playing, and its requests
    // would only be queued.
    _animationFinishDelay.Kill();
    _isAnimationPlaying = false;
    _isAnimationPending = false;
}

}  // namespace quorvane
