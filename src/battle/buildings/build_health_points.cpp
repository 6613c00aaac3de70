/*
 * Keeps a building's current and maximum hit points and announces changes through events. The
 * setters write their fields before they raise OnHealthPointsChanged, so a listener that reads the
 * object back finds the new state. TakeDamage is the one path that goes on to the death events.
 */
#include "battle/buildings/build_health_points.h"

#include "battle/combat/damage.h"

#include <algorithm>

namespace quorvane {

void BuildHealthPoints::Initialize(float maxHealth, std::function<void()> onDeath) {
    _onDeathCallback = std::move(onDeath);
    _maxHealthPoints = maxHealth;
    _currentHealthPoints = maxHealth;
    // Armour and damage reduction are not reset here; a second Initialize keeps them.
    OnHealthPointsChanged(maxHealth);
}

void BuildHealthPoints::RestoreToMax() {
    _currentHealthPoints = _maxHealthPoints;
    OnHealthPointsChanged(_currentHealthPoints);
}

void BuildHealthPoints::SetMaxHealth(float maxHealth) {
    _currentHealthPoints += maxHealth - _maxHealthPoints;
    _maxHealthPoints = maxHealth;
    OnHealthPointsChanged(_currentHealthPoints);
}

void BuildHealthPoints::SetDamageReduction(float percent) {
    _damageReductionPercent = std::clamp(percent, 0.0f, 1.0f);
}

void BuildHealthPoints::TakeDamage(Damage& damage) {
    // A building already at 0 raises no events, so it cannot die twice.
    if (_currentHealthPoints <= 0)
        return;
    // With reduction 0.2, armour 10 and 25 points left, a hit of 50 becomes 40, then 30;
    // ActualDamage is 25 while FinalValue stays 30.
    if (_damageReductionPercent > 0)
        damage.FinalValue = (1.0f - _damageReductionPercent) * damage.FinalValue;
    if (_armor > 0)
        damage.FinalValue = std::max(0.0f, damage.FinalValue - _armor);
    // A negative hit heals nothing: what a hit takes is between 0 and what is left.
    damage.ActualDamage = std::clamp(damage.FinalValue, 0.0f, _currentHealthPoints);
    _currentHealthPoints -= damage.ActualDamage;
    OnDamageReceived(damage);
    OnHealthPointsChanged(_currentHealthPoints);
    if (_currentHealthPoints <= 0) {
        OnDeath();
        if (_onDeathCallback)
            _onDeathCallback();
    }
}

void BuildHealthPoints::RestoreHealth(float value) {
    _currentHealthPoints = value;
    OnHealthPointsChanged(value);
}

}  // namespace quorvane
