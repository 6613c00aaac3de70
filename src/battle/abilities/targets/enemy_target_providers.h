#pragma once
// The providers that aim at one enemy: the closest within the cast range, the owner's held target while it
// stands within range, the owner's last attacker, and the healthiest enemy in range.

#include "battle/abilities/targets/target_provider.h"

namespace quorvane {

class FirstEnemyTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class TargetHolderTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

// The owner's last attacker, while it can be followed.
class DamageSourceTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

// The living enemy with the most health within range, led by where it is walking.
class HighestHealthEnemyTargetProvider : public ITargetProvider {
  public:
    static constexpr float LEAD_TIME = 0.6f;

    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

// The final CAST_RANGE of the ability, 0 when it has none.
float CastRangeOf(Ability& ability);

}  // namespace quorvane
