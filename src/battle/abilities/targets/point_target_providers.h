#pragma once
// The providers that answer a place rather than search for an enemy: nothing (spawns then face +z), the
// weapon point, the owner, and the hit point of a cast-on-hit. All always have a target.

#include "battle/abilities/targets/target_provider.h"

namespace quorvane {

class NoneTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

class AbilitySpawnPointTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

class UnitPositionTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

class PositionTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

}  // namespace quorvane
