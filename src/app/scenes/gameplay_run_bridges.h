#pragma once
// What the stage run reads of the project through narrow interfaces, answered here: the selected stage's
// rewards and mode, the card-pack cohort's replacement of them, and the way back to the menu.

#include "battle/run/run_exit.h"
#include "meta/economy/stage_run_reward_provider.h"

namespace quorvane {

class CardPackVariantProvider;
class GameStateMachine;
class StageSystem;
class UnitCardCohortConfig;

class SelectedStageOfStages final : public SelectedStage {
  public:
    explicit SelectedStageOfStages(StageSystem& stages) : _stages(stages) {}
    int SelectedStageIndex() const override;
    bool IsNormalMode() const override;
    const std::vector<RewardData>& VictoryRewards() const override;
    const std::vector<RewardData>& DefeatRewards() const override;

  private:
    StageSystem& _stages;
};

class CardPackStageRewardCohort final : public StageRewardCohort {
  public:
    CardPackStageRewardCohort(CardPackVariantProvider& variants, const UnitCardCohortConfig& config)
        : _variants(variants), _config(config) {}
    bool IsCohortA() const override;
    Rewards GetNormalStageRunRewards(const Rewards& rewards, int stageIndex, bool isVictory) const override;

  private:
    CardPackVariantProvider& _variants;
    const UnitCardCohortConfig& _config;
};

class GameplayRunExit final : public IRunExit {
  public:
    explicit GameplayRunExit(GameStateMachine& machine) : _machine(machine) {}
    void EnterMenu() override;

  private:
    GameStateMachine& _machine;
};

}  // namespace quorvane
