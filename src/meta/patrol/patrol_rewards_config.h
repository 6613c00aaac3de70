#pragma once
// The authored patrol (content/patrol_rewards/): how much time the first unlock credits, the cap of the
// accumulated time and the time below which nothing can be claimed, the hourly rates of every stage,
// limits per item, the rewards of the first claim only, and the quick patrol's settings.

#include "core/values/time_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/reward.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

class PatrolReward {
  public:
    const InventoryItemData* Item() const { return _inventoryItemData.Get(); }
    float AmountPerHour() const { return _amountPerHour; }

  private:
    Ref<InventoryItemData> _inventoryItemData;
    float _amountPerHour = 0;
    BOOST_DESCRIBE_CLASS(PatrolReward, (), (), (), (_inventoryItemData, _amountPerHour))
};

class PatrolRewardBundle {
  public:
    const std::vector<PatrolReward>& RewardsData() const { return _rewards; }
    // One new reward per entry, in order: the hourly amount times the hours, rounded down; zeros stay.
    Rewards GetRewards(float hours) const;

  private:
    std::vector<PatrolReward> _rewards;
    BOOST_DESCRIBE_CLASS(PatrolRewardBundle, (), (), (), (_rewards))
};

class PatrolRewardLimits {
  public:
    const InventoryItemData* Item() const { return _inventoryItemData.Get(); }
    int MinRewardLimit() const { return _minRewardLimit; }
    int MaxRewardLimit() const { return _maxRewardLimit; }

  private:
    Ref<InventoryItemData> _inventoryItemData;
    int _minRewardLimit = 0;
    int _maxRewardLimit = 0;
    BOOST_DESCRIBE_CLASS(PatrolRewardLimits, (), (), (),
                         (_inventoryItemData, _minRewardLimit, _maxRewardLimit))
};

class PatrolRewardsConfig {
  public:
    const std::string& Guid() const { return _guid; }
    const TimeData& UnlockedTime() const { return _unlockedTime; }
    const TimeData& MaxPatrolTime() const { return _maxPatrolTime; }
    const TimeData& NoRewardTime() const { return _noRewardTime; }
    const std::vector<PatrolRewardBundle>& RewardsByStage() const { return _rewardsByStage; }
    const std::vector<PatrolRewardLimits>& RewardLimits() const { return _rewardLimits; }
    // New rewards on every call.
    Rewards FirstUnlockRewards() const { return ToRewards(_firstUnlockRewards); }
    bool HasFirstUnlockRewards() const { return !_firstUnlockRewards.empty(); }

    int QuickPatrolHours() const { return _quickPatrolHours; }
    int QuickPatrolEnergyCost() const { return _quickPatrolEnergyCost; }
    int QuickPatrolUsesLimit() const { return _quickPatrolUsesLimit; }
    const TimeData& QuickPatrolCooldown() const { return _quickPatrolCooldown; }
    const InventoryItemData* UnlimitedQuickPatrolItemData() const {
        return _unlimitedQuickPatrolItemData.Get();
    }

    // The bundle of the stage index clamped to the authored ones; null when none is authored.
    const PatrolRewardBundle* GetRewardsPerStage(int stage) const;
    // The first limit of a reward's item lifts it to the minimum, else lowers it to the maximum.
    void ApplyRewardLimits(const Rewards& rewards) const;

  private:
    std::string _guid;
    TimeData _unlockedTime;
    TimeData _maxPatrolTime;
    TimeData _noRewardTime;
    std::vector<PatrolRewardBundle> _rewardsByStage;
    std::vector<PatrolRewardLimits> _rewardLimits;
    std::vector<RewardData> _firstUnlockRewards;
    int _quickPatrolHours = 8;
    int _quickPatrolEnergyCost = 5;
    int _quickPatrolUsesLimit = 3;
    TimeData _quickPatrolCooldown;
    Ref<InventoryItemData> _unlimitedQuickPatrolItemData;
    BOOST_DESCRIBE_CLASS(PatrolRewardsConfig, (), (), (),
                         (_guid, _unlockedTime, _maxPatrolTime, _noRewardTime, _rewardsByStage, _rewardLimits,
                          _firstUnlockRewards, _quickPatrolHours, _quickPatrolEnergyCost,
                          _quickPatrolUsesLimit, _quickPatrolCooldown, _unlimitedQuickPatrolItemData))
};

void RegisterPatrolKinds(KindRegistry& kinds);

}  // namespace quorvane
