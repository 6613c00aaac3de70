#pragma once
// Merges rewards of the same item and equipment rarity into one, in the order their pairs first came.
// It is the accumulator of the grant path and of everything that sums rewards before granting them. The
// first reward of a pair is kept itself, not a copy, and later ones raise its amount.

#include "defs/items/reward.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <string>

namespace quorvane {

class RewardStorage {
  public:
    RewardStorage() = default;
    explicit RewardStorage(std::shared_ptr<Reward> reward) { Add(std::move(reward)); }
    explicit RewardStorage(const Rewards& rewards) { Add(rewards); }

    // A reward without an item is ignored.
    void Add(std::shared_ptr<Reward> reward);
    void Add(const Rewards& rewards);
    Rewards GetRewards() const;
    void Clear() { _rewards.clear(); }

    // "{guid}_{RARITY}"; the reward type and overrides take no part.
    static std::string MergeKey(const Reward& reward);

  private:
    OrderedMap<std::string, std::shared_ptr<Reward>> _rewards;
};

}  // namespace quorvane
