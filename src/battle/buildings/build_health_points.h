#pragma once
// The hit points of one building, the castle included. A hit is lowered first by the damage reduction,
// then by the armour, never below 0 and never by more than what is left, and the record it came in says
// what it really took. Death comes only from a hit: a lowered maximum may leave a building at 0 or below
// standing, out of reach of hits until it is refilled.

#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class Damage;

class BuildHealthPoints {
  public:
    // Every accepted hit, after the hit points were lowered.
    Event<Damage&> OnDamageReceived;
    // The new current value, whenever it is set.
    Event<float> OnHealthPointsChanged;
    Event<> OnDeath;

    void Initialize(float maxHealth, std::function<void()> onDeath);
    void Reset() { RestoreToMax(); }
    void RestoreToMax();
    // Keeps the damage taken as an absolute amount: 60 of 100 raised to a maximum of 150 stands at 110.
    void SetMaxHealth(float maxHealth);
    void SetArmor(float armor) { _armor = armor; }
    // Clamped to 0..1.
    void SetDamageReduction(float percent);
    void TakeDamage(Damage& damage);
    // Sets the current value as given: no clamp, and no death at 0 or below.
    void RestoreHealth(float value);

    float CurrentHealthPoints() const { return _currentHealthPoints; }
    float MaxHealthPoints() const { return _maxHealthPoints; }
    float Armor() const { return _armor; }
    float DamageReductionPercent() const { return _damageReductionPercent; }
    float CurrentHealthPercent() const {
        return _maxHealthPoints > 0 ? _currentHealthPoints / _maxHealthPoints : 0.0f;
    }
    bool IsDead() const { return _currentHealthPoints <= 0; }

  private:
    std::function<void()> _onDeathCallback;
    float _currentHealthPoints = 0;
    float _maxHealthPoints = 0;
    float _armor = 0;
    float _damageReductionPercent = 0;
};

}  // namespace quorvane
