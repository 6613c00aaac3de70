#pragma once
// The providers that give each release of a cast a target of its own by its release number: the nearest
// enemies in order, the first enemy then random others, the held target then the nearest others, and the
// most damaged allies. Whether any ally needs healing is checked at most four times a second per ability.

#include "battle/abilities/targets/target_provider.h"
#include "engine/base/handle.h"

#include <vector>

namespace quorvane {

class MultishotFirstEnemyTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class MultishotSecondRandomTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class MultishotTargetHolderTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class MostDamagedAllyTargetProvider : public ITargetProvider {
  public:
    static constexpr float CHECK_INTERVAL = 0.25f;

    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;

  private:
    // One entry per ability that asked; an entry whose ability has ended is reused, so a new ability
    // never inherits an old one's answer.
    struct TargetCheck {
        Handle<Ability> ability;
        bool hasTarget = false;
        float nextCheckTime = 0;
    };
    std::vector<TargetCheck> _targetChecks;
};

}  // namespace quorvane
