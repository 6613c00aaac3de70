#pragma once
// The providers that answer a place rather than search for an enemy: nothing (spawns then face +z), the
// weapon point, the owner, the hit point of a cast-on-hit, straight ahead and along the weapon. All always
// have a target.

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

// Straight ahead of the owner's side: +z for the player, -z for the enemy, a hundred units out.
class ForwardMovementTargetProvider : public ITargetProvider {
  public:
    static constexpr glm::vec3 PLAYER_FORWARD{0, 0, 1};
    static constexpr glm::vec3 ENEMY_FORWARD{0, 0, -1};

    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

// The cast range along the way the weapon point faces, on the ground.
class WeaponDirectionTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }
};

}  // namespace quorvane
