/*
 * Pending rewards gather in one storage, and every way of changing it ends by raising the same
 * event. Claiming passes the stored list to the meta reward system and keeps what that call
 * returns; the double bonus is built from this returned list, so it is empty until ClaimRewards
 * has run.
 */
#include "battle/run/gameplay_reward_system.h"

#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/reward_system.h"

namespace quorvane {

void GameplayRewardSystem::AddReward(std::shared_ptr<Reward> reward) {
    _rewardStorage.Add(std::move(reward));
    OnRewardAdded();
}

// The whole list raises the event once, not once per reward.
void GameplayRewardSystem::AddReward(const Rewards& rewards) {
    _rewardStorage.Add(rewards);
    OnRewardAdded();
}

int GameplayRewardSystem::GetPendingAmount(std::string_view itemGuid) const {
    int amount = 0;
    for (const auto& reward : _rewardStorage.GetRewards())
        if (reward->InventoryItemData() != nullptr && reward->InventoryItemData()->Guid() == itemGuid)
            amount += reward->Amount();
    return amount;
}

// Replaces what was pending instead of adding to it; listeners are told only after the refill, so
// they don't see the emptied storage.
void GameplayRewardSystem::RestorePendingRewards(const Rewards& rewards) {
    _rewardStorage.Clear();
    _rewardStorage.Add(rewards);
    OnRewardAdded();
}

void GameplayRewardSystem::ClaimRewards() {
    _finalRewards = _rewardSystem.ClaimReward(_rewardStorage.GetRewards(), RewardDisplayMode::NONE,
                                              EconomyEvent{"claim_stage_reward", "stage_result", {}});
}

// A reward without an item also passes the cast test, since casting null gives null, and is copied
// into the bonus.
Rewards GameplayRewardSystem::GetDoubleRewardBonus() const {
    Rewards bonus;
    for (const auto& reward : _finalRewards)
        if (dynamic_cast<const ExperienceItemData*>(reward->InventoryItemData()) == nullptr)
            bonus.push_back(reward->Clone());
    return bonus;
}

void GameplayRewardSystem::ClaimDoubleRewards() {
    _rewardSystem.ClaimReward(GetDoubleRewardBonus(), RewardDisplayMode::NONE);
}

}  // namespace quorvane
