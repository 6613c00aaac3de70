#pragma once
// The meta rewards a run has earned so far (reward upgrades, the stage's victory or defeat rewards, the
// endless rewards, the talents' bonus), merged by item and rarity and granted all at once when the run
// ends. One per battle scene: what is not claimed is lost with it, except what a saved snapshot carries
// into a resumed run. Each run claims once; the result popup may then grant the same again for a video.

#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "meta/economy/reward_storage.h"

#include <string_view>

namespace quorvane {

class RewardSystem;

class GameplayRewardSystem {
  public:
    explicit GameplayRewardSystem(RewardSystem& rewardSystem) : _rewardSystem(rewardSystem) {}
    GameplayRewardSystem(const GameplayRewardSystem&) = delete;
    GameplayRewardSystem& operator=(const GameplayRewardSystem&) = delete;

    // Raised after every change of the pending rewards.
    Event<> OnRewardAdded;

    void AddReward(std::shared_ptr<Reward> reward);
    void AddReward(const Rewards& rewards);
    Rewards GetPendingRewards() const { return _rewardStorage.GetRewards(); }
    // Over every rarity of the item.
    int GetPendingAmount(std::string_view itemGuid) const;
    void RestorePendingRewards(const Rewards& rewards);

    // Grants the pending rewards; they stay pending, so a run claims once.
    void ClaimRewards();
    // Copies of what the claim granted, player experience left out.
    Rewards GetDoubleRewardBonus() const;
    void ClaimDoubleRewards();
    const Rewards& FinalRewards() const { return _finalRewards; }

  private:
    RewardSystem& _rewardSystem;
    RewardStorage _rewardStorage;
    Rewards _finalRewards;
};

}  // namespace quorvane
