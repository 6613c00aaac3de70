/*
 * Adapters that forward the stage run's questions to the stage system, the card-pack cohort
 * settings and the game state machine, holding only references, so those objects must outlive
 * them.
 */
#include "app/scenes/gameplay_run_bridges.h"

#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/stages/stage_data.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

int SelectedStageOfStages::SelectedStageIndex() const {
    return _stages.SelectedStageIndex();
}

bool SelectedStageOfStages::IsNormalMode() const {
    return _stages.CurrentModeType() == StageModeType::NORMAL;
}

// The selected stage is looked up on each call, so a change of selection shows in the next answer.
// DefeatRewards works the same way.
const std::vector<RewardData>& SelectedStageOfStages::VictoryRewards() const {
    return _stages.GetSelectedStageData().VictoryRewardsData();
}

const std::vector<RewardData>& SelectedStageOfStages::DefeatRewards() const {
    return _stages.GetSelectedStageData().DefeatRewardsData();
}

bool CardPackStageRewardCohort::IsCohortA() const {
    return _variants.IsCohortA();
}

Rewards CardPackStageRewardCohort::GetNormalStageRunRewards(const Rewards& rewards, int stageIndex,
                                                            bool isVictory) const {
    return _config.GetNormalStageRunRewards(rewards, stageIndex, isVictory);
}

void GameplayRunExit::EnterMenu() {
    _machine.Enter<MenuState>();
}

}  // namespace quorvane
