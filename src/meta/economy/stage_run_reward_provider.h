#pragma once
// The victory and defeat rewards of the selected stage. Players of card-pack cohort A get the cohort's
// replacement on normal stages; every other player, and every hard stage, gets the authored list.

#include "defs/items/reward.h"

#include <vector>

namespace quorvane {

// What the run rewards need of the stages.
class SelectedStage {
  public:
    virtual ~SelectedStage() = default;
    virtual int SelectedStageIndex() const = 0;
    virtual bool IsNormalMode() const = 0;
    virtual const std::vector<RewardData>& VictoryRewards() const = 0;
    virtual const std::vector<RewardData>& DefeatRewards() const = 0;
};

// What they need of the card-pack cohorts.
class StageRewardCohort {
  public:
    virtual ~StageRewardCohort() = default;
    virtual bool IsCohortA() const = 0;
    virtual Rewards GetNormalStageRunRewards(const Rewards& rewards, int stageIndex,
                                             bool isVictory) const = 0;
};

class StageRunRewardProvider {
  public:
    StageRunRewardProvider(const SelectedStage& stage, const StageRewardCohort& cohort)
        : _stage(stage), _cohort(cohort) {}

    Rewards GetVictoryRewards() const { return GetCohortRewards(ToRewards(_stage.VictoryRewards()), true); }
    Rewards GetDefeatRewards() const { return GetCohortRewards(ToRewards(_stage.DefeatRewards()), false); }

  private:
    Rewards GetCohortRewards(Rewards rewards, bool isVictory) const {
        if (!_cohort.IsCohortA() || !_stage.IsNormalMode())
            return rewards;
        return _cohort.GetNormalStageRunRewards(rewards, _stage.SelectedStageIndex(), isVictory);
    }

    const SelectedStage& _stage;
    const StageRewardCohort& _cohort;
};

}  // namespace quorvane
