#pragma once
// Cohort A's look of the cards, which the card-pack experiment switches on and off while the game runs:
// new titles and icons for catalogue items, new rarities for unit cards, recoloured rarities, heroes that
// bring another card in place of one of theirs, and the weight that a legendary card's building upgrade
// takes among the in-run offers. The authored records stay as authored: each entry sets an override that
// views and rules read back while it is set.
//
// The catalogue items and rarity looks are overridden here; the unit cards' own overrides (rarity, the
// hero's cards, the upgrade weight) are applied by the card collection, which owns those records.

#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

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

    // Each sets its overrides in cohort A and clears them otherwise; an entry whose record is missing is
    // passed over.
    void ApplyInventoryDisplayOverrides(bool cohortA) const;
    void ApplyRarityColorOverrides(bool cohortA) const;

  private:
    std::string _guid;
    std::vector<InventoryItemDisplayOverride> _inventoryDisplayOverrides;
    std::vector<UnitCardRarityOverride> _rarityOverrides;
    std::vector<RarityColorOverride> _rarityColorOverrides;
    std::vector<HeroUnitCardReplacement> _heroUnitCardReplacements;
    float _legendaryUpgradeWeight = 0;
    std::vector<ChestDataAmount> _adsCardPackAmounts;
    BOOST_DESCRIBE_CLASS(UnitCardCohortConfig, (), (), (),
                         (_guid, _inventoryDisplayOverrides, _rarityOverrides, _rarityColorOverrides,
                          _heroUnitCardReplacements, _legendaryUpgradeWeight, _adsCardPackAmounts))
};

// The folders "unit_card_cohort_configs", "heroes", "hero_collections", "hero_configs", "card_level_ups"
// and "card_modifier_sets".
void RegisterCardsKinds(KindRegistry& kinds);

}  // namespace quorvane
