/*
 * Turns a count of completed waves into a reward list. The base and per-wave lists are scaled and
 * merged into 64-bit sums, each sum is cut to its authored maximum, and a RewardStorage builds the
 * result. Merging comes before the cut, so a maximum applies to the base and extra-wave parts
 * together.
 */
#include "meta/endless/endless_run_reward_provider.h"

#include "engine/base/ordered_map.h"
#include "meta/economy/reward_storage.h"
#include "meta/endless/endless_mode_config.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quorvane {
namespace {

constexpr std::int64_t kMaxAmount = std::numeric_limits<int>::max();

// round(amount × multiplier) in single precision, ties to even; held within the counters' range.
std::int64_t ScaledAmount(int amount, float multiplier) {
    const float product = static_cast<float>(amount) * multiplier;
    const float rounded = std::nearbyint(product);
    // Written as a negation so that NaN also gives 0.
    if (!(rounded > 0.0f))
        return 0;
    // As a float the limit becomes 2147483648, one above the int maximum, so equality must be
    // caught here too; any smaller float fits an int.
    if (rounded >= static_cast<float>(kMaxAmount))
        return kMaxAmount;
    return static_cast<std::int64_t>(rounded);
}

struct MergedReward {
    const InventoryItemData* item;
    RewardType type;
    RarityType rarity;
    std::int64_t amount;
};

}  // namespace

Rewards EndlessRunRewardProvider::GetRunRewards(int completedWaves) const {
    const EndlessRunRewardSettings& settings = _config.RunRewardSettings();
    // With a base reward wave of 10, 4 waves give a rate of 0.4 and no extra waves, while 13 give
    // a rate of 1.0 and 3 extra.
    const float baseRate = std::clamp(
        static_cast<float>(completedWaves) / static_cast<float>(settings.BaseRewardWave()), 0.0f, 1.0f);
    const int extraWaves = std::max(0, completedWaves - settings.BaseRewardWave());

    // Merged as the grant path's storage merges, by item and equipment rarity in first-seen order, but
    // summed without wrapping.
    OrderedMap<std::string, MergedReward> merged;
    auto add = [&merged](const std::vector<RewardData>& list, float multiplier) {
        if (multiplier == 0.0f)
            return;
        for (const RewardData& data : list) {
            if (data.InventoryItemData() == nullptr)
                continue;
            const std::int64_t amount = ScaledAmount(data.Amount(), multiplier);
            // A line that rounds to nothing gets no entry: an amount of 1 at rate 0.4 is dropped.
            if (amount <= 0)
                continue;
            // Built only to obtain the merge key; the real amount travels in MergedReward.
            const Reward probe(data.InventoryItemData(), 1, data.GetRewardType(), data.EquipmentRarity());
            auto [entry, inserted] = merged.try_emplace(
                RewardStorage::MergeKey(probe),
                MergedReward{data.InventoryItemData(), data.GetRewardType(), data.EquipmentRarity(), amount});
            // Both operands are at most the int maximum, so the 64-bit sum cannot overflow before
            // it is cut.
            if (!inserted)
                entry.value().amount = std::min(kMaxAmount, entry->second.amount + amount);
        }
    };
    add(settings.BaseRewards(), baseRate);
    add(settings.RewardsPerExtraWave(), static_cast<float>(extraWaves));

    RewardStorage storage;
    for (const auto& [key, reward] : merged) {
        std::int64_t amount = reward.amount;
        const int cap = settings.GetMaxAmount(reward.item, reward.rarity);
        // A maximum of 0 or less leaves the amount uncapped.
        if (cap > 0)
            amount = std::min<std::int64_t>(amount, cap);
        storage.Add(
            std::make_shared<Reward>(reward.item, static_cast<int>(amount), reward.type, reward.rarity));
    }
    return storage.GetRewards();
}

}  // namespace quorvane
