// Cohort A's reward overrides: stage chests rebalanced around card materials with a legendary card every
// few stages, the stages' card bundles, and the daily, streak and endless rewards it replaces.

#include "defs/cards/unit_card_cohort_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
    return std::fabs(a - b) < tolerance;
}

bool Is(const Reward& reward, const Ref<InventoryItemData>& item) {
    return item && reward.InventoryItemData() == item.Get();
}

int AmountAt(const std::vector<int>& amounts, int tierIndex) {
    return tierIndex >= 0 && tierIndex < static_cast<int>(amounts.size())
               ? amounts[static_cast<std::size_t>(tierIndex)]
               : 0;
}

}  // namespace

bool UnitCardCohortConfig::GrantsLegendaryCard(float castleHPPercent, int stageIndex) const {
    return _stageChestLegendaryCardAmount > 0 && _stageChestLegendaryCardStageInterval > 0 &&
           (stageIndex + 1) % _stageChestLegendaryCardStageInterval == 0 && castleHPPercent >= 1.0f;
}

bool UnitCardCohortConfig::GrantsLegendaryCardStageEpicCard(float castleHPPercent, int stageIndex) const {
    return _stageChestLegendaryCardStageEpicCardAmount > 0 && _stageChestLegendaryCardAmount > 0 &&
           _stageChestLegendaryCardStageInterval > 0 &&
           (stageIndex + 1) % _stageChestLegendaryCardStageInterval == 0 &&
           ApproximatelyEqual(castleHPPercent, _stageChestLegendaryCardStageEpicCardHPPercent);
}

Rewards UnitCardCohortConfig::GetStageChestRewards(const std::vector<RewardData>& authored,
                                                   float castleHPPercent, bool isNormalMode, int stageIndex,
                                                   int tierIndex) const {
    Rewards rewards = ToRewards(authored);
    if (GrantsLegendaryCard(castleHPPercent, stageIndex)) {
        std::erase_if(rewards, [this](const auto& reward) { return Is(*reward, _stageChestEpicCardItem); });
        rewards.push_back(
            std::make_shared<Reward>(_stageChestLegendaryCardItem.Get(), _stageChestLegendaryCardAmount));
    } else if (GrantsLegendaryCardStageEpicCard(castleHPPercent, stageIndex)) {
        rewards.push_back(std::make_shared<Reward>(_stageChestEpicCardItem.Get(),
                                                   _stageChestLegendaryCardStageEpicCardAmount));
    }
    if (!isNormalMode || stageIndex < _stageChestOverrideFirstStageIndex)
        return rewards;

    Rewards kept;
    for (const auto& reward : rewards) {
        const bool removedItem = std::any_of(_stageChestRemovedItems.begin(), _stageChestRemovedItems.end(),
                                             [&](const auto& item) { return Is(*reward, item); });
        const bool removedReward = std::any_of(
            _stageChestRemovedRewards.begin(), _stageChestRemovedRewards.end(), [&](const RewardData& data) {
                return data.InventoryItemData() == reward->InventoryItemData() &&
                       data.Amount() == reward->Amount();
            });
        if (!Is(*reward, _stageChestRareCardItem) && !removedItem && !removedReward)
            kept.push_back(reward);
    }
    const bool withEpicCards = std::any_of(kept.begin(), kept.end(), [this](const auto& reward) {
        return Is(*reward, _stageChestEpicCardItem);
    });
    const int amount = AmountAt(
        withEpicCards ? _stageChestRareCardAmountsByTierWithEpicCards : _stageChestRareCardAmountsByTier,
        tierIndex);
    if (amount > 0)
        kept.push_back(std::make_shared<Reward>(_stageChestRareCardItem.Get(), amount));

    const auto order = [this](const Reward& reward) {
        const auto it = std::find_if(_stageChestRewardOrder.begin(), _stageChestRewardOrder.end(),
                                     [&](const auto& item) { return Is(reward, item); });
        return static_cast<int>(it - _stageChestRewardOrder.begin());
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const auto& a, const auto& b) { return order(*a) < order(*b); });
    return kept;
}

Rewards UnitCardCohortConfig::GetNormalStageRunRewards(const Rewards& rewards, int stageIndex,
                                                       bool isVictory) const {
    const auto entry = std::find_if(_stageRunCardBundleOverrides.begin(), _stageRunCardBundleOverrides.end(),
                                    [stageIndex](const auto& row) { return row.StageIndex() == stageIndex; });
    const bool hasEntry = entry != _stageRunCardBundleOverrides.end();
    if (!hasEntry && stageIndex < _stageRunBonusFirstStageIndex)
        return rewards;
    Rewards mapped;
    for (const auto& reward : rewards) {
        if (!Is(*reward, _stageRunCardBundleItem)) {
            mapped.push_back(reward);
            continue;
        }
        std::shared_ptr<Reward> clone = reward->Clone();
        clone->SetAmount(hasEntry ? entry->GetAmount(isVictory)
                                  : reward->Amount() + _stageRunBonusCardMaterials);
        mapped.push_back(std::move(clone));
    }
    return mapped;
}

std::optional<Rewards> UnitCardCohortConfig::TryGetDailyRewardOverride(int weekIndex, int dayIndex) const {
    for (const DailyRewardOverride& row : _dailyRewardOverrides)
        if (row.weekIndex == weekIndex && row.dayIndex == dayIndex)
            return ToRewards(row.rewards);
    return std::nullopt;
}

const std::vector<RewardData>* UnitCardCohortConfig::TryGetDailyStreakMilestoneOverride(
    int milestoneIndex) const {
    for (const DailyStreakMilestoneOverride& row : _dailyStreakMilestoneOverrides)
        if (row.milestoneIndex == milestoneIndex)
            return &row.rewards;
    return nullptr;
}

Rewards UnitCardCohortConfig::GetEndlessMilestoneBonusRewards(int requiredWave) const {
    Rewards rewards;
    for (const EndlessMilestoneData& row : _endlessMilestoneBonusRewards)
        if (row.requiredWave == requiredWave)
            for (const auto& reward : ToRewards(row.rewards))
                rewards.push_back(reward);
    return rewards;
}

std::optional<Rewards> UnitCardCohortConfig::TryGetEndlessPlacementRewardOverride(int rank) const {
    for (const EndlessPlacementRewardData& row : _endlessPlacementRewardOverrides)
        if (row.fromRank <= rank && rank <= row.toRank)
            return ToRewards(row.rewards);
    return std::nullopt;
}

}  // namespace quorvane
