#pragma once
// The health of one unit: it follows its type's live HP times the wave's health multiplier, regenerates,
// takes hits through a fixed chain of reductions, heals, revives and signals death once per life. It
// lives as long as the unit and keeps its multipliers between lives; what it listens to ends with each
// life, so a pooled unit reacts only to the stats of the shared unit it now has.

#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class BaseUnit;
class Damage;
class StatValue;

class UnitHealthPoints {
  public:
    Event<Damage&> OnDamageReceived;
    Event<Damage&> OnHealReceived;
    Event<float> OnHealthPointsChanged;

    // At every Init: takes the live values, full health, death flag clear.
    void Initialize(BaseUnit& unit, StatValue& healthPoints, std::function<void()> onDeath);
    // Ends the listening of this life (unit release).
    void Detach();
    void Reset();
    void Tick(float deltaTime);
    void TakeDamage(Damage& damage);
    void Heal(float value);
    // Keeps the health share across the change.
    void ApplyMultiplier(float multiplier);
    void Revive(float healthPercent);
    void ForceKill();
    void InvokeDeath();
    void SetDamageReductionPercent(float value) { _damageReductionPercent = value; }
    void AddExtraDamage(Damage& damage) const;
    void ApplyDamageReduction(Damage& damage) const;

    // The multipliers a new life starts from (a pooled unit must not keep an earlier wave's).
    void ResetMultipliers();

    float CurrentHealthPoints() const { return _currentHealthPoints; }
    float MaxHealthPoints() const;
    float CurrentHealthPercent() const;
    bool IsDead() const { return _currentHealthPoints <= 0; }
    float HealthMultiplier() const { return _healthMultiplier; }
    float ExtraDamageMultiplier = 0;

  private:
    void OnHealthStatChanged(StatValue& stat);
    void SignalDeath();

    std::function<void()> _onDeath;
    BaseUnit* _unit = nullptr;
    StatValue* _healthPointsStat = nullptr;
    StatValue* _rangeDamageReductionPercent = nullptr;
    StatValue* _regenerationStat = nullptr;
    Connection _healthStatChanged;
    float _healthMultiplier = 1;
    float _damageReductionPercent = 0;
    bool _isDeathInvoked = false;
    float _currentHealthPoints = 0;
};

}  // namespace quorvane
