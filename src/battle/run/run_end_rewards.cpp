/*
 * Asks the matching provider anew on every call and caches nothing, so both providers must outlive
 * this object.
 */
#include "battle/run/run_end_rewards.h"

#include "meta/economy/stage_run_reward_provider.h"
#include "meta/talents/talent_collection_system.h"

namespace quorvane {

Rewards RunEndRewards::GetVictoryRewards() const {
    return _stageRewards.GetVictoryRewards();
}

Rewards RunEndRewards::GetDefeatRewards() const {
    return _stageRewards.GetDefeatRewards();
}

Rewards RunEndRewards::GetTalentBonusRewards() const {
    return _talents.GetUnlockedBonusRewards();
}

}  // namespace quorvane
