#pragma once
// The providers that aim at one enemy: the closest within the cast range, and the owner's held target
// while it stands within range.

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

// The final CAST_RANGE of the ability, 0 when it has none.
float CastRangeOf(Ability& ability);

}  // namespace quorvane
