/*
 * Keeps a unit's current health against a maximum worked out on demand as the stat's value times a
 * multiplier, so a change of either is seen at once. Initialize binds the stats and the death
 * callback and has to run before damage, healing or a multiplier change, which read through those
 * pointers. Changes of health are announced through OnHealthPointsChanged. A lethal hit or a
 * forced kill then goes on to SignalDeath, whose flag holds the callback to one run until Reset or
 * Revive clears it.
 */
#include "battle/units/unit_health_points.h"

#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "core/values/stat_value.h"

#include <algorithm>

namespace quorvane {

void UnitHealthPoints::Initialize(BaseUnit& unit, StatValue& healthPoints, std::function<void()> onDeath) {
    _unit = &unit;
    UnitStats& stats = unit.SharedUnit()->UnitStats();
    _rangeDamageReductionPercent = &stats.GetFinalStat(UnitStatType::RANGE_DAMAGE_REDUCTION_PERCENT, 0);
    _regenerationStat = &stats.GetFinalStat(UnitStatType::REGENERATION_PERCENT, 0);
    _healthPointsStat = &healthPoints;
    _healthStatChanged =
        healthPoints.OnValueChanged.Connect([this](StatValue& stat) { OnHealthStatChanged(stat); });
    _onDeath = std::move(onDeath);
    // Must come after _healthPointsStat is set: Reset fills health from the maximum, which is 0
    // while that pointer is null.
    Reset();
}

void UnitHealthPoints::Detach() {
    _healthStatChanged.Disconnect();
}

void UnitHealthPoints::ResetMultipliers() {
    _healthMultiplier = 1;
}

float UnitHealthPoints::MaxHealthPoints() const {
    return _healthPointsStat == nullptr ? 0.0f : _healthPointsStat->Value() * _healthMultiplier;
}

float UnitHealthPoints::CurrentHealthPercent() const {
    return _currentHealthPoints / MaxHealthPoints();
}

void UnitHealthPoints::Reset() {
    _isDeathInvoked = false;
    _currentHealthPoints = MaxHealthPoints();
    OnHealthPointsChanged(_currentHealthPoints);
}

void UnitHealthPoints::Tick(float deltaTime) {
    const float maximum = MaxHealthPoints();
    const float regeneration = _regenerationStat == nullptr ? 0.0f : _regenerationStat->Value();
    // A unit at zero health does not regenerate back to life, and a full one sends no event. With
    // 0.02 regeneration, a maximum of 500 and 0.5 seconds, the step adds 5.
    if (_currentHealthPoints <= 0 || regeneration <= 0 || _currentHealthPoints >= maximum)
        return;
    _currentHealthPoints = std::min(_currentHealthPoints + regeneration * maximum * deltaTime, maximum);
    OnHealthPointsChanged(_currentHealthPoints);
}

void UnitHealthPoints::TakeDamage(Damage& damage) {
    if (_currentHealthPoints <= 0)
        return;
    _unit->Animation().Flash();
    if (damage.RangeType == RangeType::RANGE) {
        const float reduction = _rangeDamageReductionPercent->Value();
        damage.FinalValue = std::max(0.0f, damage.FinalValue - reduction * damage.FinalValue);
    }
    AddExtraDamage(damage);
    ApplyDamageReduction(damage);
    damage.ActualDamage = std::min(damage.FinalValue, _currentHealthPoints);
    _currentHealthPoints -= damage.ActualDamage;
    OnDamageReceived(damage);
    OnHealthPointsChanged(_currentHealthPoints);
    // Death is signalled last, so listeners of the hit have run, with health already lowered,
    // before the death callback.
    if (_currentHealthPoints <= 0)
        SignalDeath();
}

void UnitHealthPoints::AddExtraDamage(Damage& damage) const {
    damage.FinalValue = damage.FinalValue + damage.FinalValue * ExtraDamageMultiplier;
}

void UnitHealthPoints::ApplyDamageReduction(Damage& damage) const {
    if (_damageReductionPercent > 0)
        damage.FinalValue = damage.FinalValue * (1 - _damageReductionPercent);
}

void UnitHealthPoints::Heal(float value) {
    if (_currentHealthPoints <= 0)
        return;
    // Only the missing health is given: at 480 of 500, a heal of 50 counts as 20, and
    // OnHealReceived reports 20.
    const float amount = std::min(value, MaxHealthPoints() - _currentHealthPoints);
    _currentHealthPoints += amount;
    OnHealthPointsChanged(_currentHealthPoints);
    if (amount > 0) {
        Damage heal(amount, amount, _unit->Position(), nullptr, RangeType::RANGE, DamageType::HEAL);
        OnHealReceived(heal);
    }
}

void UnitHealthPoints::ApplyMultiplier(float multiplier) {
    const float hp = _healthPointsStat->Value();
    const float oldMaximum = hp * _healthMultiplier;
    // Uses the old multiplier, so it must be read before the new one is stored. At 300 of 500 the
    // share is 0.6, and doubling the multiplier gives 600 of 1000. An old maximum of 0 counts as
    // full health.
    const float share = oldMaximum > 0 ? _currentHealthPoints / oldMaximum : 1.0f;
    _currentHealthPoints = hp * multiplier * share;
    _healthMultiplier = multiplier;
    OnHealthPointsChanged(_currentHealthPoints);
}

void UnitHealthPoints::Revive(float healthPercent) {
    _isDeathInvoked = false;
    _currentHealthPoints = MaxHealthPoints() * healthPercent;
    OnHealthPointsChanged(_currentHealthPoints);
}

// Goes round the damage chain, so no reduction applies and OnDamageReceived is not raised.
void UnitHealthPoints::ForceKill() {
    if (_currentHealthPoints <= 0)
        return;
    _currentHealthPoints = 0;
    OnHealthPointsChanged(_currentHealthPoints);
    SignalDeath();
}

// Runs the death callback without touching health; a death already signalled in this life is not
// repeated.
void UnitHealthPoints::InvokeDeath() {
    SignalDeath();
}

void UnitHealthPoints::SignalDeath() {
    if (_isDeathInvoked)
        return;
    // Set before the callback, so a callback that leads back here cannot signal a second death.
    _isDeathInvoked = true;
    if (_onDeath)
        _onDeath();
}

// The stat already holds its new value here, so the share comes from OldValue: 100 health of 200
// becomes 150 when the stat rises to 300.
void UnitHealthPoints::OnHealthStatChanged(StatValue& stat) {
    const float oldMaximum = stat.OldValue() * _healthMultiplier;
    const float ratio = oldMaximum > 0 ? _currentHealthPoints / oldMaximum : 1.0f;
    const float newMaximum = stat.Value() * _healthMultiplier;
    _currentHealthPoints = std::min(ratio * newMaximum, newMaximum);
    OnHealthPointsChanged(_currentHealthPoints);
}

}  // namespace quorvane
