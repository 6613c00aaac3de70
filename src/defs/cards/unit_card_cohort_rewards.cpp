// Cohort A's reward overrides: stage chests rebalanced around card materials with a legendary card every
// few stages, the stages' card bundles, and the daily, streak and endless rewards it replaces.

#include "defs/cards/unit_card_cohort_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// The tolerance is a millionth of the larger magnitude, so 0.5 and 0.5000001 count as equal. The
// tiny floor keeps it above zero, without which the strict comparison would call 0 and 0
// different.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
    return std::fabs(a - b) < tolerance;
}

// Items match by address, and an unset item matches nothing, not even a reward that has no item.
bool Is(const Reward& reward, const Ref<InventoryItemData>& item) {
    return item && reward.InventoryItemData() == item.Get();
}

// A tier outside the list gives 0, which the caller takes as no card to grant.
int AmountAt(const std::vector<int>& amounts, int tierIndex) {
    return tierIndex >= 0 && tierIndex < static_cast<int>(amounts.size())
               ? amounts[static_cast<std::size_t>(tierIndex)]
               : 0;
}

}  // namespace

bool UnitCardCohortConfig::GrantsLegendaryCard(float castleHPPercent, int stageIndex) const {
    // The interval is tested before the modulo, which would otherwise divide by zero. Stage
    // indexes count from 0, so an interval of 5 selects indexes 4, 9 and 14.
    return _stageChestLegendaryCardAmount > 0 && _stageChestLegendaryCardStageInterval > 0 &&
           (stageIndex + 1) % _stageChestLegendaryCardStageInterval == 0 && castleHPPercent >= 1.0f;
}

// Selects the same stages as the legendary card, but for one configured castle HP value, compared
// with a tolerance because it is a float.
bool UnitCardCohortConfig::GrantsLegendaryCardStageEpicCard(float castleHPPercent, int stageIndex) const {
    return _stageChestLegendaryCardStageEpicCardAmount > 0 && _stageChestLegendaryCardAmount > 0 &&
           _stageChestLegendaryCardStageInterval > 0 &&
           (stageIndex + 1) % _stageChestLegendaryCardStageInterval == 0 &&
           ApproximatelyEqual(castleHPPercent, _stageChestLegendaryCardStageEpicCardHPPercent);
}

Rewards UnitCardCohortConfig::GetStageChestRewards(const std::vector<RewardData>& authored,
                                                   float castleHPPercent, bool isNormalMode, int stageIndex,
                                                   int tierIndex) const {
    // The legendary step runs first and in every mode. Its removal of epic cards must come before
    // the normal-mode step, which picks its rare card amount by whether epic cards are still in
    // the list.
    Rewards rewards = GetLegendaryCardStageRewards(ToRewards(authored), castleHPPercent, stageIndex);
    if (!isNormalMode || stageIndex < _stageChestOverrideFirstStageIndex)
        return rewards;
    return GetNormalStageChestRewards(rewards, tierIndex);
}

Rewards UnitCardCohortConfig::GetLegendaryCardStageRewards(Rewards rewards, float castleHPPercent,
                                                           int stageIndex) const {
    // A card whose item the content lacks is never granted, and a legendary chest without its card keeps
    // the epic cards it would have traded for it.
    if (GrantsLegendaryCard(castleHPPercent, stageIndex)) {
        if (!_stageChestLegendaryCardItem)
            return rewards;
        // Runs only once the legendary item is known to exist, so the epic cards are not lost
        // without a replacement. With no epic item set, nothing matches and nothing is erased.
        std::erase_if(rewards, [this](const auto& reward) { return Is(*reward, _stageChestEpicCardItem); });
        rewards.push_back(
            std::make_shared<Reward>(_stageChestLegendaryCardItem.Get(), _stageChestLegendaryCardAmount));
    } else if (GrantsLegendaryCardStageEpicCard(castleHPPercent, stageIndex) && _stageChestEpicCardItem) {
        rewards.push_back(std::make_shared<Reward>(_stageChestEpicCardItem.Get(),
                                                   _stageChestLegendaryCardStageEpicCardAmount));
    }
    return rewards;
}

// Filters the list, adds the tier's rare cards, then sorts. Rare cards already in the list are
// dropped first, so the tier amount replaces theirs instead of adding to it.
Rewards UnitCardCohortConfig::GetNormalStageChestRewards(const Rewards& rewards, int tierIndex) const {
    Rewards kept;
    for (const auto& reward : rewards) {
        // A removed item goes whatever its amount, while a removed reward has to match in amount
        // as well.
        const bool removedItem = std::any_of(_stageChestRemovedItems.begin(), _stageChestRemovedItems.end(),
                                             [&](const auto& item) { return Is(*reward, item); });
        if (!Is(*reward, _stageChestRareCardItem) && !removedItem && !IsRemovedStageChestReward(*reward))
            kept.push_back(reward);
    }
    // A chest that still gives epic cards takes fewer rare ones.
    const bool withEpicCards = std::any_of(kept.begin(), kept.end(), [this](const auto& reward) {
        return Is(*reward, _stageChestEpicCardItem);
    });
    // The choice looks at the filtered list, so epic cards that were just removed do not lower the
    // rare amount. A tier with no amount leaves the chest without rare cards.
    const int amount = AmountAt(
        withEpicCards ? _stageChestRareCardAmountsByTierWithEpicCards : _stageChestRareCardAmountsByTier,
        tierIndex);
    if (amount > 0 && _stageChestRareCardItem)
        kept.push_back(std::make_shared<Reward>(_stageChestRareCardItem.Get(), amount));
    // Stability matters because unlisted items all share one rank: they go last and keep their
    // order among themselves.
    std::stable_sort(kept.begin(), kept.end(), [this](const auto& a, const auto& b) {
        return GetStageChestRewardOrder(*a) < GetStageChestRewardOrder(*b);
    });
    return kept;
}

// An entry for 50 of an item removes a reward of exactly 50 and leaves one of 100 in place.
bool UnitCardCohortConfig::IsRemovedStageChestReward(const Reward& reward) const {
    return std::any_of(
        _stageChestRemovedRewards.begin(), _stageChestRemovedRewards.end(), [&](const RewardData& data) {
            return data.InventoryItemData() == reward.InventoryItemData() && data.Amount() == reward.Amount();
        });
}

// The rank is the position in the configured order. With three items listed, they rank 0, 1 and 2,
// and anything else gets 3, the list's size.
int UnitCardCohortConfig::GetStageChestRewardOrder(const Reward& reward) const {
    const auto it = std::find_if(_stageChestRewardOrder.begin(), _stageChestRewardOrder.end(),
                                 [&](const auto& item) { return Is(reward, item); });
    return static_cast<int>(it - _stageChestRewardOrder.begin());
}

Rewards UnitCardCohortConfig::GetNormalStageRunRewards(const Rewards& rewards, int stageIndex,
                                                       bool isVictory) const {
    const auto entry = std::find_if(_stageRunCardBundleOverrides.begin(), _stageRunCardBundleOverrides.end(),
                                    [stageIndex](const auto& row) { return row.StageIndex() == stageIndex; });
    const StageRunCardBundleOverride* row = entry == _stageRunCardBundleOverrides.end() ? nullptr : &*entry;
    // A stage with its own row is handled even before the first bonus stage; the threshold only
    // limits the flat bonus for stages without a row.
    if (row == nullptr && stageIndex < _stageRunBonusFirstStageIndex)
        return rewards;
    Rewards mapped;
    for (const auto& reward : rewards)
        mapped.push_back(GetStageRunCardBundleReward(reward, row, isVictory));
    return mapped;
}

std::shared_ptr<Reward> UnitCardCohortConfig::GetStageRunCardBundleReward(
    const std::shared_ptr<Reward>& reward, const StageRunCardBundleOverride* entry, bool isVictory) const {
    if (!Is(*reward, _stageRunCardBundleItem))
        return reward;
    // The reward is shared with the caller's list, so the amount is set on a clone to leave the
    // original as it was.
    std::shared_ptr<Reward> clone = reward->Clone();
    // A row's amount replaces the reward's own and depends on victory. Without a row the bonus is
    // added either way: 20 with a bonus of 5 becomes 25.
    clone->SetAmount(entry != nullptr ? entry->GetAmount(isVictory)
                                      : reward->Amount() + _stageRunBonusCardMaterials);
    return clone;
}

// An empty optional means no override, whereas a matching row with an empty list still overrides,
// with no rewards. The first matching row wins.
std::optional<Rewards> UnitCardCohortConfig::TryGetDailyRewardOverride(int weekIndex, int dayIndex) const {
    for (const DailyRewardOverride& row : _dailyRewardOverrides)
        if (row.weekIndex == weekIndex && row.dayIndex == dayIndex)
            return ToRewards(row.rewards);
    return std::nullopt;
}

// The pointer refers to the config's own row, so it must not outlive the config; null means no
// override.
const std::vector<RewardData>* UnitCardCohortConfig::TryGetDailyStreakMilestoneOverride(
    int milestoneIndex) const {
    for (const DailyStreakMilestoneOverride& row : _dailyStreakMilestoneOverrides)
        if (row.milestoneIndex == milestoneIndex)
            return &row.rewards;
    return nullptr;
}

// Collects the rewards of every row for this wave, unlike the override lookups, which stop at the
// first match. An empty result means no bonus.
Rewards UnitCardCohortConfig::GetEndlessMilestoneBonusRewards(int requiredWave) const {
    Rewards rewards;
    for (const EndlessMilestoneData& row : _endlessMilestoneBonusRewards)
        if (row.requiredWave == requiredWave)
            for (const auto& reward : ToRewards(row.rewards))
                rewards.push_back(reward);
    return rewards;
}

std::optional<Rewards> UnitCardCohortConfig::TryGetEndlessPlacementRewardOverride(int rank) const {
    // Both ends of the range count. If rows cover ranks 1 to 3 and 3 to 10, rank 3 gets the
    // earlier row's rewards.
    for (const EndlessPlacementRewardData& row : _endlessPlacementRewardOverrides)
        if (row.fromRank <= rank && rank <= row.toRank)
            return ToRewards(row.rewards);
    return std::nullopt;
}

}  // namespace quorvane
