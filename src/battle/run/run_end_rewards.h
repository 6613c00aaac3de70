#pragma once
// The meta rewards that the end of a run adds to what it earned: the stage's victory or defeat rewards,
// and the bonus rewards of the player's unlocked talents.

#include "defs/items/reward.h"

namespace quorvane {

class StageRunRewardProvider;
class TalentCollectionSystem;

class IRunEndRewards {
  public:
    virtual ~IRunEndRewards() = default;
    virtual Rewards GetVictoryRewards() const = 0;
    virtual Rewards GetDefeatRewards() const = 0;
    virtual Rewards GetTalentBonusRewards() const = 0;
};

class RunEndRewards final : public IRunEndRewards {
  public:
    RunEndRewards(const StageRunRewardProvider& stageRewards, const TalentCollectionSystem& talents)
        : _stageRewards(stageRewards), _talents(talents) {}

    Rewards GetVictoryRewards() const override;
    Rewards GetDefeatRewards() const override;
    Rewards GetTalentBonusRewards() const override;

  private:
    const StageRunRewardProvider& _stageRewards;
    const TalentCollectionSystem& _talents;
};

}  // namespace quorvane
