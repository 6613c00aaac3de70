#pragma once
// Turning what a hit search found into a target: the damageable behind a solid collider (none behind a
// trigger, when it is the ability's ignored target or when it cannot take damage now), and a damageable
// as a unit.

namespace quorvane {

class Ability;
class BaseUnit;
class Collider;
class IDamageable;
class IDebuffable;

class AbilityTargetUtility {
  public:
    static IDamageable* GetDamageable(const Collider& collider, const Ability& ability);
    // GetDamageable, and only when it can also be targeted.
    static IDamageable* GetTarget(const Collider& collider, const Ability& ability);
    // Null for buildings and for a unit that is not in play.
    static BaseUnit* GetUnit(IDamageable* damageable);
    static BaseUnit* GetUnit(IDebuffable* debuffable);
};

}  // namespace quorvane
