/*
 * Passes an ability's control to its state machine: Tick, Activate, Deactivate and InvokeCast
 * drive it or choose its state, and IsCasting reads it back. A cast that the data lets run on
 * while the owner moves is not broken off by RequestDeactivation, while Deactivate switches the
 * state at once. Hits return through ApplyDamage, which may start a second ability, the
 * cast-on-hit, where the first one struck.
 */
#include "battle/abilities/ability.h"

#include "battle/abilities/ability_state_machine.h"
#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_damage_applier.h"
#include "battle/combat/ability_target_utility.h"
#include "core/sound/audio_service.h"
#include "defs/abilities/ability_data.h"
#include "engine/scene/node.h"

namespace quorvane {

Ability::Ability(const AbilityData& data, SharedAbility& shared, AbilityOwner owner,
                 AbilityModuleHolder modules, BattleClock& clock)
    : _data(data),
      _shared(shared),
      _owner(owner),
      _modules(std::move(modules)),
      _clock(clock),
      _cooldown(shared.AbilityStats().GetFinalStat(AbilityStatType::ATTACK_SPEED, 0), clock),
      _abilityStateMachine(*this),
      _abilityDamageApplier(std::make_unique<AbilityDamageApplier>(*this)) {}

// Defined here because the header only declares AbilityDamageApplier, and unique_ptr needs the
// whole type to delete it.
Ability::~Ability() = default;

bool Ability::IsCasting() const {
    return _abilityStateMachine.IsCasting();
}

void Ability::Tick() {
    _abilityStateMachine.Tick();
}

void Ability::Activate() {
    IsDeactivationScheduled = false;
    // Such a cast goes on untouched; clearing the flag above has already withdrawn any
    // deactivation put off during it.
    if (IsCasting() && _data.KeepCastingWhileMoving())
        return;
    _abilityStateMachine.SetState(_abilityStateMachine.ActiveState());
}

void Ability::RequestDeactivation() {
    if (IsCasting() && _data.KeepCastingWhileMoving()) {
        IsDeactivationScheduled = true;
        return;
    }
    Deactivate();
}

void Ability::Deactivate() {
    IsDeactivationScheduled = false;
    _abilityStateMachine.SetState(_abilityStateMachine.InactiveState());
    OnDeactivated();
}

void Ability::SetActive(bool active) {
    if (active)
        Activate();
    else
        Deactivate();
}

void Ability::TickCooldownWhileMoving() {
    if (_data.KeepCooldownWhileMoving() && !IsCasting())
        _cooldown.TickWhileMoving(_data.MinCastDelayAfterMove());
}

void Ability::ApplyDamage(IDamageable& target, float damageMultiplier) {
    // A hit can kill its target, reflect onto the owner and kill it too, and its death can hand the
    // owner out of its pool again: each step goes on only while both lives it needs last.
    const Handle<Ability> self(this);
    const DamageableHandle held(&target);
    const glm::vec3 from = _owner.Transform ? _owner.Transform->WorldPosition() : glm::vec3(0.0f);
    // Position and kind are read before any damage, since the target may be gone by the time the
    // cast-on-hit needs them.
    const glm::vec3 hitPosition = target.GetDamagePosition(from);
    const bool isUnit = AbilityTargetUtility::GetUnit(&target) != nullptr;
    if (auto* debuffable = dynamic_cast<IDebuffable*>(&target))
        for (std::size_t i = 0; i < _shared.Debuffs().size() && held && self; ++i)
            ApplyDebuff(*_shared.Debuffs()[i], *debuffable, *this);
    if (!held || !self)
        return;
    _abilityDamageApplier->ApplyDamage(target, damageMultiplier);
    // self is tested first: _castOnHit is a member and cannot be read once this ability is gone.
    if (!self || _castOnHit == nullptr)
        return;
    _castOnHit->CurrentPosition = hitPosition;
    // Names the struck unit as the target to ignore; for any other target the handle is empty.
    _castOnHit->TargetIgnore = isUnit ? held : DamageableHandle();
    _castOnHit->InvokeCast();
}

void Ability::InvokeCastStart() {
    if (_data.CastSound())
        AudioService::PlaySfx(&*_data.CastSound());
    OnCastStart();
}

void Ability::InvokeCastEnd() {
    OnCastEnd();
}

// Sets the cast state directly, without waiting out the cooldown; ApplyDamage starts the
// cast-on-hit this way.
void Ability::InvokeCast() {
    _abilityStateMachine.SetState(_abilityStateMachine.CastState());
}

}  // namespace quorvane
