#pragma once
// One hit or heal of the battle, as it travels from its maker to its receiver. The receiver changes it in
// place (its reductions lower FinalValue, and it writes what it really took into ActualDamage), so the
// maker sees the outcome; reflections and damage numbers read it afterwards.

#include "defs/abilities/ability_types.h"

#include <glm/vec3.hpp>

namespace quorvane {

class IDamageable;

class Damage {
  public:
    Damage(float baseValue, float finalValue, const glm::vec3& position, IDamageable* source,
           RangeType rangeType, quorvane::DamageType damageType)
        : FinalValue(finalValue),
          BaseValue(baseValue),
          Position(position),
          Source(source),
          DamageType(damageType),
          RangeType(rangeType) {}

    void AddCritStatus() { HasCrit = true; }

    float FinalValue;
    float ActualDamage = 0;
    // Before the owner, boss, focus-fire and crit factors.
    float BaseValue;
    glm::vec3 Position;
    // Valid for the call that delivers the hit; null for reflected damage and heals.
    IDamageable* Source;
    quorvane::DamageType DamageType;
    quorvane::RangeType RangeType;
    bool HasCrit = false;
};

}  // namespace quorvane
