/*
 * Folds rewards into an insertion-ordered map keyed by item and rarity, so callers get back one
 * reward per distinct pair.
 */
#include "meta/economy/reward_storage.h"

#include <fmt/core.h>

namespace quorvane {

std::string RewardStorage::MergeKey(const Reward& reward) {
    return fmt::format("{}_{}", reward.InventoryItemData()->Guid(), ToString(reward.EquipmentRarity()));
}

void RewardStorage::Add(std::shared_ptr<Reward> reward) {
    if (!reward || reward->InventoryItemData() == nullptr)
        return;
    // An existing entry is left in place, so adding amounts 3 and 5 of one pair leaves the first
    // object holding 8, which others sharing it see too.
    const auto [entry, inserted] = _rewards.try_emplace(MergeKey(*reward), reward);
    if (!inserted)
        entry->second->SetAmount(entry->second->Amount() + reward->Amount());
}

void RewardStorage::Add(const Rewards& rewards) {
    for (const auto& reward : rewards)
        Add(reward);
}

Rewards RewardStorage::GetRewards() const {
    Rewards rewards;
    rewards.reserve(_rewards.size());
    for (const auto& [key, reward] : _rewards)
        rewards.push_back(reward);
    return rewards;
}

}  // namespace quorvane
