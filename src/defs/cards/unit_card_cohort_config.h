#pragma once
// Cohort A's look of the cards, which the card-pack experiment switches on and off while the game runs:
// new titles and icons for catalogue items, new rarities for unit cards, recoloured rarities, heroes that
// bring another card in place of one of theirs, and the weight that a legendary card's building upgrade
// takes among the in-run offers. The authored records stay as authored: each entry sets an override that
// views and rules read back while it is set.
//
// The catalogue items and rarity looks are overridden here; the unit cards' own overrides (rarity, the
// hero's cards, the upgrade weight) are applied by the card collection, which owns those records.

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
    std::string _guid;
    Ref<CollectibleLevelUpCollection> _levelUp;
    OrderedMap<RarityType, std::vector<UpgradableUnitStatData>> _upgradeStatsByRarity;
    OrderedMap<RarityType, CollectibleModifierLevelRequirements> _modifierRequirementsByRarity;
    std::vector<InventoryItemDisplayOverride> _inventoryDisplayOverrides;
    std::vector<UnitCardRarityOverride> _rarityOverrides;
    std::vector<RarityColorOverride> _rarityColorOverrides;
    float _legendaryUpgradeWeight = 0.75f;
    std::vector<HeroUnitCardReplacement> _heroUnitCardReplacements;
    std::vector<RarityItemWeightData> _rarityWeightsPerCard;
    std::vector<RarityItemWeightData> _rareChestRarityWeightsPerCard;
    std::vector<RarityItemWeightData> _epicChestRarityWeightsPerCard;
    int _bundleMaxCardTypes = 6;
    float _lowestReceivedCardChance = 0.25f;
    std::vector<Ref<ChestData>> _cardPacks;
    std::vector<ChestDataAmount> _adsCardPackAmounts;
    BOOST_DESCRIBE_CLASS(UnitCardCohortConfig, (), (), (),
                         (_guid, _levelUp, _upgradeStatsByRarity, _modifierRequirementsByRarity,
                          _inventoryDisplayOverrides, _rarityOverrides, _rarityColorOverrides,
                          _legendaryUpgradeWeight, _heroUnitCardReplacements, _rarityWeightsPerCard,
                          _rareChestRarityWeightsPerCard, _epicChestRarityWeightsPerCard, _bundleMaxCardTypes,
                          _lowestReceivedCardChance, _cardPacks, _adsCardPackAmounts))
};

// The folders "unit_card_cohort_configs", "heroes", "hero_collections", "hero_configs", "card_level_ups"
// and "card_modifier_sets".
void RegisterCardsKinds(KindRegistry& kinds);

}  // namespace quorvane
