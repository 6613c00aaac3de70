/*
 * The usual loop runs from active through cooldown and pending to cast, and back to cooldown when
 * the cast ends. Auras and round-start abilities leave that loop: the first spawn on activation,
 * the second on each round signal. The cast state does not time anything itself; it gives the cast
 * module two callbacks, which spawn on a release and choose the next state at the end. A switch
 * may happen inside Enter or a callback, so code after such a call must expect another state to be
 * current.
 */
#include "battle/abilities/ability_states.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_owner_animation.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/abilities/round_event_provider.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/spawns/ability_spawn.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/battle_clock.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {
namespace {

void SetPreparing(Ability& ability, bool isPreparing) {
    if (IAbilityOwnerAnimation* animation = ability.Owner().Animation)
        animation->SetPreparingCastStatus(isPreparing);
}

void Spawn(Ability& ability) {
    if (IAbilitySpawn* spawn = ability.Modules().AbilitySpawn())
        spawn->Spawn(ability);
    else
        log::Error("Ability {} has no spawn module", ability.Data().Guid());
}

}  // namespace

void InactiveAbilityState::Enter() {
    SetPreparing(_ability, false);
    AbilityCooldown& cooldown = _ability.Cooldown();
    // The remaining time is raised to the preparing time but never lowered, so the next activation
    // has room for the pose: with a preparing time of 0.5, a remaining 0.2 becomes 0.5 and 3 stays
    // 3.
    cooldown.CooldownTime = std::max(cooldown.CooldownTime, _ability.Data().PreparingCastTime());
}

void ActiveAbilityState::Enter() {
    const AbilityData& data = _ability.Data();
    // These casts are started from outside the cooldown loop, so the ability rests in the active
    // state, which has no Tick to move it on.
    if (data.AbilityCastType() == AbilityCastType::TRIGGER ||
        data.AbilityCastType() == AbilityCastType::ALLY_DEATH)
        return;
    // An aura spawns once per entry and rests here; entering the active state again spawns again.
    if (data.AbilitySpawnType() == AbilitySpawnType::AURA) {
        Spawn(_ability);
        return;
    }
    if (data.AbilitySpawnType() == AbilitySpawnType::ROUND_START) {
        _stateMachine.SetState(_stateMachine.WaitForRoundState());
        return;
    }
    _stateMachine.SetState(_stateMachine.CooldownState());
}

CooldownAbilityState::CooldownAbilityState(AbilityStateMachine& stateMachine, Ability& ability)
    : BaseAbilityState(stateMachine, ability) {
    _cooldownFinished = ability.Cooldown().OnCooldownFinished.Connect([this] {
        if (_isCurrent)
            _stateMachine.SetState(_stateMachine.CastPendingAbilityState());
    });
}

void CooldownAbilityState::Enter() {
    _preparingCastTime = _ability.Data().PreparingCastTime();
    _isCurrent = true;
}

void CooldownAbilityState::Tick() {
    // The finish may leave this state (and even end the owner) inside the tick; the preparing pose is then
    // set from the refilled cooldown, as for any frame.
    const Handle<Ability> held(&_ability);
    _ability.Cooldown().Tick();
    if (held)
        SetPreparing(_ability, _preparingCastTime > _ability.Cooldown().CooldownTime);
}

void CooldownAbilityState::Exit() {
    SetPreparing(_ability, false);
    _isCurrent = false;
}

// Release numbering restarts here, before any cast module runs; DurationCast relies on it because
// it does not set the index itself.
void CastPendingAbilityState::Enter() {
    _ability.ReleaseIndex = 0;
}

void CastPendingAbilityState::Tick() {
    ITargetProvider* spawnTargets = _ability.Modules().SpawnTargetProvider();
    ITargetProvider* enemyTargets = _ability.Modules().EnemyTargetProvider();
    // A missing provider sets no condition. Both answers must be yes in the same tick, otherwise
    // the ability keeps waiting with its cooldown already spent.
    const bool spawnHasTarget = spawnTargets == nullptr || spawnTargets->HasTarget(_ability);
    const bool enemyHasTarget = enemyTargets == nullptr || enemyTargets->HasTarget(_ability);
    if (spawnHasTarget && enemyHasTarget)
        _stateMachine.SetState(_stateMachine.CastState());
}

void CastAbilityState::Enter() {
    IAbilityCast* cast = _ability.Modules().AbilityCast();
    if (cast == nullptr) {
        log::Error("Ability {} has no cast module and cannot cast", _ability.Data().Guid());
        _stateMachine.SetState(_stateMachine.InactiveState());
        return;
    }
    // A single-release cast runs both callbacks before this returns, so the machine may already be
    // in another state; nothing may follow the call.
    cast->Cast(
        _ability, [this] { OnCastStart(); }, [this] { OnCastEnd(); });
}

// Runs after a normal end as well as on an early exit, so Interrupt must be harmless on a cast
// that has finished.
void CastAbilityState::Exit() {
    if (IAbilityCast* cast = _ability.Modules().AbilityCast())
        cast->Interrupt();
}

void CastAbilityState::OnCastStart() {
    const Handle<Ability> held(&_ability);
    _ability.InvokeCastStart();
    // Listeners of the cast start can end the ability, and everything below reads it.
    if (!held)
        return;
    if (_ability.Data().ShowAnimation())
        if (IAbilityOwnerAnimation* animation = _ability.Owner().Animation)
            animation->TriggerCast();
    Spawn(_ability);
}

void CastAbilityState::OnCastEnd() {
    _ability.InvokeCastEnd();
    // A deactivation that was put off during the cast comes first, ahead of both the single-use
    // rule and the return to cooldown.
    if (_ability.IsDeactivationScheduled)
        _ability.Deactivate();
    else if (_ability.Data().CastOncePerActivation())
        _stateMachine.SetState(_stateMachine.InactiveState());
    else
        _stateMachine.SetState(_stateMachine.CooldownState());
}

// The delayed calls capture this state, so none may outlive it.
WaitForRoundAbilityState::~WaitForRoundAbilityState() {
    for (TweenHandle& release : _delayedReleases)
        release.Kill();
}

void WaitForRoundAbilityState::Enter() {
    if (IRoundEventProvider* rounds = _ability.Modules().RoundEventProvider())
        _roundStarted = rounds->OnRoundStarted().Connect([this] { OnRoundStarted(); });
}

// Only the signal is dropped; releases already scheduled still spawn after the state is left.
void WaitForRoundAbilityState::Exit() {
    _roundStarted.Disconnect();
}

void WaitForRoundAbilityState::OnRoundStarted() {
    const float delay =
        _ability.Shared().AbilityStats().GetFinalStat(AbilityStatType::RELEASE_DELAY, 0).Value();
    if (delay <= 0) {
        Spawn(_ability);
        return;
    }
    // Finished handles are cleared out first, so the list does not grow with every round.
    std::erase_if(_delayedReleases, [](const TweenHandle& release) { return !release.IsActive(); });
    _delayedReleases.push_back(_ability.Clock().DelayedCall(delay, [this] { Spawn(_ability); }));
}

}  // namespace quorvane
