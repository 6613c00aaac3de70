/*
 * Each debuff here pairs a change to the target with its undoing: Apply shows a pooled effect and
 * alters the unit, Tick runs the base class first and then moves the effect along, and Remove
 * hides the effect. The ability is held by handle because a debuff can outlast it, so Apply works
 * with or without it. Whatever Remove must take back is kept in the debuff itself and never read
 * again from the ability.
 */
#include "battle/abilities/debuffs/debuffs.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "core/values/stat_value.h"
#include "defs/abilities/debuff_data.h"
#include "engine/platform/uniform_random.h"

namespace quorvane {
namespace {

// Gives the live stat object, not a number. A caller that takes Value() at once gets a snapshot,
// while FireDebuff keeps the references and so sees later upgrades.
StatValue& Final(Ability& ability, AbilityStatType stat, float defaultValue) {
    return ability.Shared().AbilityStats().GetFinalStat(stat, defaultValue);
}

AbilityObjectPoolContainer& PoolsOf(Ability& ability) {
    return ability.Shared().AbilityObjectPoolContainer();
}

}  // namespace

ExtraDamageDebuff::ExtraDamageDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect)
    : BaseDebuff(target, Final(ability, AbilityStatType::DEBUFF_EXTRA_DAMAGE_DURATION, 1).Value(), true,
                 true),
      _ability(&ability),
      _extraDamageEffectPrefab(effect) {}

void ExtraDamageDebuff::Apply() {
    // With the ability already gone there is no effect and the multiplier keeps its initial 0, so
    // the addition below and the subtraction in Remove both change nothing.
    if (Ability* ability = _ability.Get()) {
        _extraDamageEffect.Show(PoolsOf(*ability), _extraDamageEffectPrefab, *ability, GetEffectPosition(),
                                GetEffectScale());
        // Remembered so that Remove takes off exactly what was added, even if the stat changes
        // meanwhile: applied at 0.25 and upgraded to 0.4, the debuff still subtracts 0.25.
        _extraDamageMultiplier = Final(*ability, AbilityStatType::DEBUFF_EXTRA_DAMAGE_MULTIPLIER, 0).Value();
    }
    // Added, not assigned, so several of these can overlap and end in any order: from 0, shares of
    // 0.25 and 0.5 make 0.75, and ending the first leaves 0.5.
    TargetUnit().HealthPoints().ExtraDamageMultiplier += _extraDamageMultiplier;
}

void ExtraDamageDebuff::Tick(float deltaTime) {
    BaseDebuff::Tick(deltaTime);
    _extraDamageEffect.Follow(GetEffectPosition());
}

void ExtraDamageDebuff::Remove() {
    _extraDamageEffect.Hide();
    TargetUnit().HealthPoints().ExtraDamageMultiplier -= _extraDamageMultiplier;
}

// The damage, percent and interval stats are bound by reference and read anew at each burn, while
// the base damage is copied once. Members initialise in the order the header declares them, so
// _tickIntervalStat must stay declared before _tickCooldown, which reads it. The cooldown starts
// at a full interval, so the first burn comes one interval after creation, not at once.
FireDebuff::FireDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect)
    : BaseDebuff(target, Final(ability, AbilityStatType::DEBUFF_FIRE_DURATION, 1).Value(), true, true),
      _fireEffectPrefab(effect),
      _ability(&ability),
      _source(ability.Owner().Damageable),
      _finalAbilityDamageStat(Final(ability, AbilityStatType::DAMAGE, 0)),
      _debuffDamagePercentStat(Final(ability, AbilityStatType::DEBUFF_FIRE_DAMAGE_PER_TICK_PERCENT, 1)),
      _tickIntervalStat(Final(ability, AbilityStatType::DEBUFF_FIRE_TICK_INTERVAL, 1)),
      _baseDamageValue(ability.Shared().AbilityStats().GetBaseStat(AbilityStatType::DAMAGE)),
      _tickCooldown(_tickIntervalStat.Value()) {}

void FireDebuff::Apply() {
    if (Ability* ability = _ability.Get())
        _fireEffect.Show(PoolsOf(*ability), _fireEffectPrefab, *ability, TargetUnit().Position(),
                         GetEffectScale());
}

void FireDebuff::Tick(float deltaTime) {
    BaseDebuff::Tick(deltaTime);
    _tickCooldown -= deltaTime;
    // With an interval of 0.5 and 0.1 left, a frame of 0.3 brings the cooldown to -0.2: the unit
    // burns once and the next wait is 0.5 again, not 0.3. A frame of 1.2 also burns only once.
    if (_tickCooldown <= 0) {
        // One burn a frame at most, and the overshoot is dropped, so an interval of 0 or less cannot loop.
        _tickCooldown = _tickIntervalStat.Value();
        // Taken before the burn and kept on the stack, so the check below reads neither this
        // debuff nor its target reference, both of which may be gone by then.
        const Handle<Component> target(&TargetUnit());
        Burn();
        // The burn may have killed the unit and removed this debuff with it.
        if (!target)
            return;
    }
    _fireEffect.Follow(TargetUnit().Position());
}

// The percent is a fraction, as nothing divides it by 100, and it scales the base and the final
// damage alike. With 0.2, a base of 10 and a final damage of 15, the hit carries 2 and 3.
void FireDebuff::Burn() {
    const float percent = _debuffDamagePercentStat.Value();
    Damage burn(percent * _baseDamageValue, _finalAbilityDamageStat.Value() * percent,
                TargetUnit().Position(), _source.Get(), RangeType::MELEE, DamageType::FIRE);
    TargetUnit().TakeDamage(burn);
}

// Only the effect has to go: burns are damage already dealt, and Apply changed nothing on the
// unit.
void FireDebuff::Remove() {
    _fireEffect.Hide();
}

SlowDownDebuff::SlowDownDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect)
    : BaseDebuff(target, Final(ability, AbilityStatType::DEBUFF_SLOW_DOWN_DURATION, 1).Value(), true, true),
      _ability(&ability),
      _debuffEffectPrefab(effect) {}

void SlowDownDebuff::Apply() {
    if (Ability* ability = _ability.Get()) {
        _debuffEffect.Show(PoolsOf(*ability), _debuffEffectPrefab, *ability, GetEffectPosition(),
                           GetEffectScale());
        // Kept for Remove, which must give back the same amount whatever the stat has become
        // since. It stays 0 when the ability has ended, and the slow then has no strength.
        _debuffPower = Final(*ability, AbilityStatType::DEBUFF_SLOW_DOWN_POWER, 0).Value();
    }
    UnitMovement& movement = TargetUnit().Movement();
    // The power is subtracted from the multiplier, not multiplied into it: at 1 with a power of
    // 0.3 the new value is 0.7, and a second slow of 0.3 asks for 0.4.
    movement.SetSpeedMultiplier(movement.SpeedMultiplier() - _debuffPower);
}

void SlowDownDebuff::Tick(float deltaTime) {
    BaseDebuff::Tick(deltaTime);
    _debuffEffect.Follow(GetEffectPosition());
}

void SlowDownDebuff::Remove() {
    _debuffEffect.Hide();
    UnitMovement& movement = TargetUnit().Movement();
    movement.SetSpeedMultiplier(movement.SpeedMultiplier() + _debuffPower);
}

// The duration comes from the caller, unlike the other debuffs, which read theirs from a stat. The
// data is kept by reference and is used until Remove, so it must outlive the debuff.
StunDebuff::StunDebuff(BaseUnit& target, Ability& ability, const StunDebuffData& data, float duration)
    : BaseDebuff(target, duration, data.ApplySize(), data.ApplyHeightOffset()),
      _ability(&ability),
      _data(data) {}

bool StunDebuff::CanBeApplied() {
    Ability* ability = _ability.Get();
    const float chance = ability ? Final(*ability, AbilityStatType::DEBUFF_STUN_CHANCE, 1).Value() : 1.0f;
    return chance >= UniformRandom::Current().Value();
}

void StunDebuff::Apply() {
    if (Ability* ability = _ability.Get())
        _stunEffect.Show(PoolsOf(*ability), _data.StunEffectPrefab(), *ability, GetEffectPosition(),
                         GetEffectScale());
    // A unit that is already stunned is left as it is and _previousState stays null, so the stun
    // state itself is never remembered as the one to go back to.
    if (BaseUnitStateMachine* machine = TargetUnit().GetStateMachine();
        machine && machine->CurrentState() != machine->StunState()) {
        _previousState = machine->CurrentState();
        machine->SetState(machine->StunState());
    }
    if (_data.OverrideSaturation())
        TargetUnit().Animation().SetSaturation(0);
}

void StunDebuff::Tick(float deltaTime) {
    BaseDebuff::Tick(deltaTime);
    _stunEffect.Follow(GetEffectPosition());
}

// The remembered state comes back only while the unit is ready. Otherwise, or when nothing was
// remembered, the unit goes to its spawning wait state, and only if it is still in the stun state,
// so a state set by something else in the meantime is kept.
void StunDebuff::Remove() {
    _stunEffect.Hide();
    BaseUnitStateMachine* machine = TargetUnit().GetStateMachine();
    // At the unit's release its life is over: putting back the state it was stunned in would wake its
    // abilities again.
    if (machine != nullptr && _previousState != nullptr && TargetUnit().IsReady())
        machine->SetState(_previousState);
    else if (machine != nullptr && machine->CurrentState() == machine->StunState())
        machine->SetState(machine->SpawningWaitState());
    if (_data.OverrideSaturation())
        TargetUnit().Animation().SetSaturation(1);
}

}  // namespace quorvane
