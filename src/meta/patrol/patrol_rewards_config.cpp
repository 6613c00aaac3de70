/*
 * Turns the authored patrol numbers into rewards: it picks a stage's bundle, multiplies its hourly
 * rates by the hours and holds the amounts within the limits per item.
 */
#include "meta/patrol/patrol_rewards_config.h"

#include "engine/content/record_binding.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

Rewards PatrolRewardBundle::GetRewards(float hours) const {
    Rewards rewards;
    for (const PatrolReward& reward : _rewards) {
        // At 2.5 per hour, 3 hours give 7.5 and so 7.
        const float amount = std::floor(reward.AmountPerHour() * hours);
        rewards.push_back(std::make_shared<Reward>(reward.Item(), static_cast<int>(amount)));
    }
    return rewards;
}

const PatrolRewardBundle* PatrolRewardsConfig::GetRewardsPerStage(int stage) const {
    // Without this check last would be -1, and std::clamp needs a low bound no higher than the
    // high one.
    if (_rewardsByStage.empty())
        return nullptr;
    const int last = static_cast<int>(_rewardsByStage.size()) - 1;
    // With 10 bundles authored, stage 14 takes index 9.
    return &_rewardsByStage[std::clamp(stage, 0, last)];
}

void PatrolRewardsConfig::ApplyRewardLimits(const Rewards& rewards) const {
    for (const std::shared_ptr<Reward>& reward : rewards) {
        if (!reward || reward->InventoryItemData() == nullptr)
            continue;
        const auto limit =
            std::find_if(_rewardLimits.begin(), _rewardLimits.end(), [&](const PatrolRewardLimits& entry) {
                return entry.Item() != nullptr && entry.Item()->Guid() == reward->InventoryItemData()->Guid();
            });
        if (limit == _rewardLimits.end())
            continue;
        // The minimum lifts even a zero amount: with limits of 5 and 100, 0 becomes 5 and 130
        // becomes 100.
        if (reward->Amount() < limit->MinRewardLimit())
            reward->SetAmount(limit->MinRewardLimit());
        else if (reward->Amount() > limit->MaxRewardLimit())
            reward->SetAmount(limit->MaxRewardLimit());
    }
}

void RegisterPatrolKinds(KindRegistry& kinds) {
    kinds.Register<PatrolRewardsConfig>();
    kinds.AddFolder<PatrolRewardsConfig>("patrol_rewards");
}

}  // namespace quorvane
