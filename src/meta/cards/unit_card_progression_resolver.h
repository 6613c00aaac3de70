#pragma once
// Every progression answer about a unit card that the card-pack experiment changes: the level-up table,
// the stat curves, the runes and the levels that unlock them, and the upgrade material. It holds no state:
// each answer reads the player's cohort at the call, so a cohort that changes while the game runs takes
// effect at the next question. The card's rarity is always its current one, the cohort's override included.

#include "defs/cards/collectible_item_data.h"
#include "defs/cards/unit_card_item_data.h"

namespace quorvane {

class CardPackVariantProvider;
class CollectibleLevelUpCollection;
class ModifiersCohortConfig;
class UnitCardCohortConfig;
class UnitCardConfig;

class UnitCardProgressionResolver {
  public:
    UnitCardProgressionResolver(const CardPackVariantProvider& cardPackVariantProvider,
                                const UnitCardConfig& unitCardConfig,
                                const UnitCardCohortConfig& unitCardCohortConfig,
                                const ModifiersCohortConfig& modifiersCohortConfig)
        : _cardPackVariantProvider(cardPackVariantProvider),
          _unitCardConfig(unitCardConfig),
          _unitCardCohortConfig(unitCardCohortConfig),
          _modifiersCohortConfig(modifiersCohortConfig) {}

    // Prices, material amounts and maximum levels of every unit card level-up.
    const CollectibleLevelUpCollection& LevelUpCollection() const;
    // Cohort A replaces a row's curve by its own curve of that stat for the card's rarity, when it has one;
    // it adds no stats.
    UnitStatValues GetUnitMultipliers(const UnitCardItemData& data, int level) const;
    UnitStatValues GetUnitStats(const UnitCardItemData& data, int level) const;
    UnitStatValues GetTowerStats(const UnitCardItemData& data, int level) const;
    BuffValue GetBuffValue(const UnitCardItemData& data, int level) const;
    // Unit cards carry runes in cohort B alone.
    ModifierList GetModifiers(const UnitCardItemData& data) const;
    const CollectibleModifierLevelRequirements& GetModifierRequirements(const UnitCardItemData& data) const;
    ModifierList GetUnlockedModifiers(const UnitCardItemData& data, int level) const;
    // Cohort A levels a card with its own material when it has one.
    const InventoryItemData* GetMaterial(const UnitCardItemData& data) const;

  private:
    const CardPackVariantProvider& _cardPackVariantProvider;
    const UnitCardConfig& _unitCardConfig;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    const ModifiersCohortConfig& _modifiersCohortConfig;
};

}  // namespace quorvane
