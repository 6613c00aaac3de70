#pragma once
// Cohort A's look of the cards, which the card-pack experiment switches on and off while the game runs:
// new titles and icons for catalogue items, new rarities for unit cards, recoloured rarities, heroes that
// bring another card in place of one of theirs, and the weight that a legendary card's building upgrade
// takes among the in-run offers. The authored records stay as authored: each entry sets an override that
// views and rules read back while it is set.
//
// The catalogue items and rarity looks are overridden here; the unit cards' own overrides (rarity, the
// hero's cards, the upgrade weight) are applied by the card collection, which owns those records.

#include "defs/cards/cohort_reward_overrides.h"
#include "defs/cards/collectible_level_up.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/cards/upgradable_unit_stat_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;
template <class T>
class BaseCollectibleCollection;
using UnitCardCollection = BaseCollectibleCollection<UnitCardItemData>;

// An item's title and icon for the cohort; an empty title is still a title.
struct InventoryItemDisplayOverride {
    Ref<InventoryItemData> item;
    std::string title;
    SpriteName icon;

    // Nothing happens for an item the content lacks.
    void Apply() const;
    void Clear() const;
};
BOOST_DESCRIBE_STRUCT(InventoryItemDisplayOverride, (), (item, title, icon))

struct UnitCardRarityOverride {
    Ref<UnitCardItemData> item;
    RarityType rarity = RarityType::COMMON;
};
BOOST_DESCRIBE_STRUCT(UnitCardRarityOverride, (), (item, rarity))

// The hero brings `card` where it brought `replacedCard`.
struct HeroUnitCardReplacement {
    Ref<HeroItemData> hero;
    Ref<UnitCardItemData> replacedCard;
    Ref<UnitCardItemData> card;
};
BOOST_DESCRIBE_STRUCT(HeroUnitCardReplacement, (), (hero, replacedCard, card))

class UnitCardCohortConfig {
  public:
    const std::string& Guid() const { return _guid; }
    const std::vector<InventoryItemDisplayOverride>& InventoryDisplayOverrides() const {
        return _inventoryDisplayOverrides;
    }
    const std::vector<UnitCardRarityOverride>& RarityOverrides() const { return _rarityOverrides; }
    const std::vector<RarityColorOverride>& RarityColorOverrides() const { return _rarityColorOverrides; }
    const std::vector<HeroUnitCardReplacement>& HeroUnitCardReplacements() const {
        return _heroUnitCardReplacements;
    }
    // For the building upgrade of a card whose rarity, overrides included, is legendary.
    float LegendaryUpgradeWeight() const { return _legendaryUpgradeWeight; }
    // The packs that the chest's video purchase opens for the cohort, when a row names the chest.
    std::optional<int> TryGetAdsCardPackAmount(const ChestData& chestData) const;

    const CollectibleLevelUpCollection& LevelUp() const { return *_levelUp; }
    // The cohort's curve of a stat for cards of a rarity; null when it has none.
    const UpgradableUnitStatData* GetUpgradeStat(RarityType rarity, UnitStatType statType) const;
    // The levels that unlock the runes of cards of a rarity; null when the rarity keeps the cards' own.
    const CollectibleModifierLevelRequirements* GetModifierRequirements(RarityType rarity) const;

    // Drops weigh each rarity by its weight per card times the cards of it that can still level up.
    // The rarities of the bundle weights, in list order.
    //
    // Whether the weights per card are authored under both of their names, which content must not do.
    bool HasRarityWeightsUnderBothNames() const {
        return !_rarityWeightsPerCard.empty() && !_bundleRarityWeights.empty();
    }
    std::vector<RarityType> WeightedRarities() const;
    // 0 for a rarity without a row.
    float GetRarityWeightPerCard(RarityType rarity) const;
    // The epic chests' table when the chest can drop epic cards, else the rare chests'; a rarity missing
    // there takes its bundle weight.
    float GetChestRarityWeightPerCard(RarityType rarity, const std::vector<RarityType>& chestRarities) const;
    // A plain draw over the bundle weights, for when no card can level up. The list is not empty.
    RarityType GetRandomBundleRarity() const;
    // At most this many different cards share one bundle.
    int BundleMaxCardTypes() const { return _bundleMaxCardTypes; }
    // How often a pick among cards that can level up takes the one that has received the least.
    float LowestReceivedCardChance() const { return _lowestReceivedCardChance; }
    const std::vector<Ref<ChestData>>& CardPacks() const { return _cardPacks; }

    // The reward overrides. Callers ask for them only in cohort A; none changes authored data, and a
    // reward whose amount changes is a clone. Stage indices are 0-based.
    //
    // A stage chest, as the stage chest system holds it: its castle health tier, look and rewards.
    template <class StageChest>
    Rewards GetStageChestRewards(const StageChest& chest, bool isNormalMode, int stageIndex,
                                 int tierIndex) const {
        return GetStageChestRewards(chest.RewardsData(), chest.CastleHPPercent(), isNormalMode, stageIndex,
                                    tierIndex);
    }
    // Legendary (3) for the legendary chest of a stage, Gold (1) for its epic consolation chest.
    template <class StageChest>
    auto GetStageChestType(const StageChest& chest, int stageIndex) const {
        using Type = decltype(chest.ChestType());
        if (GrantsLegendaryCard(chest.CastleHPPercent(), stageIndex))
            return static_cast<Type>(3);
        if (GrantsLegendaryCardStageEpicCard(chest.CastleHPPercent(), stageIndex))
            return static_cast<Type>(1);
        return chest.ChestType();
    }
    Rewards GetStageChestRewards(const std::vector<RewardData>& authored, float castleHPPercent,
                                 bool isNormalMode, int stageIndex, int tierIndex) const;
    // The stage chest fields that name no item although their card would be granted: such a card is left
    // out of the chest, which content should not rely on.
    std::vector<const char*> StageChestCardsWithoutItem() const;
    // The full-health chest of every interval-th stage.
    bool GrantsLegendaryCard(float castleHPPercent, int stageIndex) const;
    // That stage's chest of the consolation health tier.
    bool GrantsLegendaryCardStageEpicCard(float castleHPPercent, int stageIndex) const;
    // The given list itself when nothing applies to the stage.
    Rewards GetNormalStageRunRewards(const Rewards& rewards, int stageIndex, bool isVictory) const;
    std::optional<Rewards> TryGetDailyRewardOverride(int weekIndex, int dayIndex) const;
    // The authored list, for reading.
    const std::vector<RewardData>* TryGetDailyStreakMilestoneOverride(int milestoneIndex) const;
    // Every entry of the wave, in order; empty when none.
    Rewards GetEndlessMilestoneBonusRewards(int requiredWave) const;
    std::optional<Rewards> TryGetEndlessPlacementRewardOverride(int rank) const;

    // Each sets its overrides in cohort A and clears them otherwise; an entry whose record is missing is
    // passed over.
    void ApplyInventoryDisplayOverrides(bool cohortA) const;
    void ApplyRarityOverrides(bool cohortA) const;
    void ApplyRarityColorOverrides(bool cohortA) const;
    // Run after the rarity overrides: a card's rarity decides whether it is legendary.
    void ApplyLegendaryUpgradeWeights(bool cohortA, const UnitCardCollection& cards) const;
    void ClearHeroCardReplacements() const;
    void ApplyHeroCardReplacements() const;

  private:
    // The steps of a stage chest's rewards: the legendary card of every interval-th stage, then, in normal
    // mode from the first overridden stage on, rare card materials in place of the removed rewards, in the
    // authored order of items.
    Rewards GetLegendaryCardStageRewards(Rewards rewards, float castleHPPercent, int stageIndex) const;
    Rewards GetNormalStageChestRewards(const Rewards& rewards, int tierIndex) const;
    // Whether an entry of the removed rewards has the reward's item and amount both.
    bool IsRemovedStageChestReward(const Reward& reward) const;
    // The item's place in the reward order; items not listed come after every listed one.
    int GetStageChestRewardOrder(const Reward& reward) const;
    // The reward itself, or for the card bundle a clone with the stage's amount, or its own plus the bonus.
    std::shared_ptr<Reward> GetStageRunCardBundleReward(const std::shared_ptr<Reward>& reward,
                                                        const StageRunCardBundleOverride* entry,
                                                        bool isVictory) const;
    // The weights per card, under either of their names.
    const std::vector<RarityItemWeightData>& RarityWeightsPerCard() const {
        return _rarityWeightsPerCard.empty() ? _bundleRarityWeights : _rarityWeightsPerCard;
    }

    std::string _guid;
    // Level Up
    Ref<CollectibleLevelUpCollection> _levelUp;
    // Stat Curves
    OrderedMap<RarityType, std::vector<UpgradableUnitStatData>> _upgradeStatsByRarity;
    // Modifiers
    OrderedMap<RarityType, CollectibleModifierLevelRequirements> _modifierRequirementsByRarity;
    // Inventory Display
    std::vector<InventoryItemDisplayOverride> _inventoryDisplayOverrides;
    // Rarity
    std::vector<UnitCardRarityOverride> _rarityOverrides;
    std::vector<RarityColorOverride> _rarityColorOverrides;
    float _legendaryUpgradeWeight = 0.75f;
    // Hero Unit Cards
    std::vector<HeroUnitCardReplacement> _heroUnitCardReplacements;
    // Card Material Drops
    std::vector<RarityItemWeightData> _rarityWeightsPerCard;
    // The same rows as content written before they got their name stores them; read only when the rows
    // above are empty.
    std::vector<RarityItemWeightData> _bundleRarityWeights;
    std::vector<RarityItemWeightData> _rareChestRarityWeightsPerCard;
    std::vector<RarityItemWeightData> _epicChestRarityWeightsPerCard;
    int _bundleMaxCardTypes = 6;
    float _lowestReceivedCardChance = 0.25f;
    // Card Packs
    std::vector<Ref<ChestData>> _cardPacks;
    std::vector<ChestDataAmount> _adsCardPackAmounts;
    // Normal Stage Chests
    Ref<InventoryItemData> _stageChestRareCardItem;
    std::vector<Ref<InventoryItemData>> _stageChestRemovedItems;
    std::vector<RewardData> _stageChestRemovedRewards;
    std::vector<int> _stageChestRareCardAmountsByTier;
    Ref<InventoryItemData> _stageChestEpicCardItem;
    std::vector<int> _stageChestRareCardAmountsByTierWithEpicCards;
    int _stageChestOverrideFirstStageIndex = 0;
    std::vector<Ref<InventoryItemData>> _stageChestRewardOrder;
    Ref<InventoryItemData> _stageChestLegendaryCardItem;
    int _stageChestLegendaryCardAmount = 1;
    int _stageChestLegendaryCardStageInterval = 10;
    int _stageChestLegendaryCardStageEpicCardAmount = 1;
    float _stageChestLegendaryCardStageEpicCardHPPercent = 0.5f;
    // Normal Stage Victory And Defeat Rewards
    Ref<InventoryItemData> _stageRunCardBundleItem;
    int _stageRunBonusCardMaterials = 0;
    int _stageRunBonusFirstStageIndex = 0;
    std::vector<StageRunCardBundleOverride> _stageRunCardBundleOverrides;
    // Daily Rewards
    std::vector<DailyRewardOverride> _dailyRewardOverrides;
    // Daily Streak Milestones
    std::vector<DailyStreakMilestoneOverride> _dailyStreakMilestoneOverrides;
    // Endless Mode
    std::vector<EndlessMilestoneData> _endlessMilestoneBonusRewards;
    std::vector<EndlessPlacementRewardData> _endlessPlacementRewardOverrides;
    BOOST_DESCRIBE_CLASS(
        UnitCardCohortConfig, (), (), (),
        (_guid, _levelUp, _upgradeStatsByRarity, _modifierRequirementsByRarity, _inventoryDisplayOverrides,
         _rarityOverrides, _rarityColorOverrides, _legendaryUpgradeWeight, _heroUnitCardReplacements,
         _rarityWeightsPerCard, _bundleRarityWeights, _rareChestRarityWeightsPerCard,
         _epicChestRarityWeightsPerCard, _bundleMaxCardTypes, _lowestReceivedCardChance, _cardPacks,
         _adsCardPackAmounts, _stageChestRareCardItem, _stageChestRemovedItems, _stageChestRemovedRewards,
         _stageChestRareCardAmountsByTier, _stageChestEpicCardItem,
         _stageChestRareCardAmountsByTierWithEpicCards, _stageChestOverrideFirstStageIndex,
         _stageChestRewardOrder, _stageChestLegendaryCardItem, _stageChestLegendaryCardAmount,
         _stageChestLegendaryCardStageInterval, _stageChestLegendaryCardStageEpicCardAmount,
         _stageChestLegendaryCardStageEpicCardHPPercent, _stageRunCardBundleItem, _stageRunBonusCardMaterials,
         _stageRunBonusFirstStageIndex, _stageRunCardBundleOverrides, _dailyRewardOverrides,
         _dailyStreakMilestoneOverrides, _endlessMilestoneBonusRewards, _endlessPlacementRewardOverrides))
};

// The folders "unit_card_cohort_configs", "heroes", "hero_collections", "hero_configs", "card_level_ups"
// and "card_modifier_sets".
void RegisterCardsKinds(KindRegistry& kinds);

}  // namespace quorvane
