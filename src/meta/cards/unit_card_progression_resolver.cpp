/*
 * Answers progression questions about a unit card by testing the cohort and choosing between
 * cohort configs and the card's own data. The stat, tower and buff getters all go through
 * GetUnitMultipliers, so a cohort's curves reach all three alike. GetUnlockedModifiers likewise
 * combines GetModifiers with GetModifierRequirements.
 */
#include "meta/cards/unit_card_progression_resolver.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"

namespace quorvane {

const CollectibleLevelUpCollection& UnitCardProgressionResolver::LevelUpCollection() const {
    // Cohort A is tested before cohort B, and a player in neither gets the plain config's table.
    if (_cardPackVariantProvider.IsCohortA())
        return _unitCardCohortConfig.LevelUp();
    if (_cardPackVariantProvider.IsCohortB())
        return _modifiersCohortConfig.UnitCardLevelUp();
    return _unitCardConfig.LevelUp();
}

UnitStatValues UnitCardProgressionResolver::GetUnitMultipliers(const UnitCardItemData& data,
                                                               int level) const {
    if (!_cardPackVariantProvider.IsCohortA())
        return data.GetUnitMultipliers(level);
    UnitStatValues multipliers;
    // The loop runs over the card's own rows, so they decide which stats appear. If a card has two
    // rows and the cohort has a curve for one of them, the result still has two entries: one from
    // the cohort's curve, one from the card's.
    for (const UpgradableUnitStatData& row : data.UpgradeUnitStats()) {
        const UpgradableUnitStatData* cohortRow =
            _unitCardCohortConfig.GetUpgradeStat(data.Rarity(), row.GetUnitStatType());
        multipliers.emplace(row.GetUnitStatType(),
                            (cohortRow ? *cohortRow : row).GetStatMultiplierByLevel(level));
    }
    return multipliers;
}

UnitStatValues UnitCardProgressionResolver::GetUnitStats(const UnitCardItemData& data, int level) const {
    return data.GetUnitStats(GetUnitMultipliers(data, level));
}

UnitStatValues UnitCardProgressionResolver::GetTowerStats(const UnitCardItemData& data, int level) const {
    return data.GetTowerStats(GetUnitMultipliers(data, level));
}

BuffValue UnitCardProgressionResolver::GetBuffValue(const UnitCardItemData& data, int level) const {
    return data.GetBuffValue(GetUnitMultipliers(data, level));
}

ModifierList UnitCardProgressionResolver::GetModifiers(const UnitCardItemData& data) const {
    // An empty list outside cohort B also leaves GetUnlockedModifiers with nothing to unlock
    // there, whatever the level.
    return _cardPackVariantProvider.IsCohortB() ? data.Modifiers() : ModifierList{};
}

const CollectibleModifierLevelRequirements& UnitCardProgressionResolver::GetModifierRequirements(
    const UnitCardItemData& data) const {
    // A rarity without cohort requirements falls through to the card's own. The result is a
    // reference into the config or the card data, so it is valid only as long as its owner.
    if (_cardPackVariantProvider.IsCohortA())
        if (const CollectibleModifierLevelRequirements* cohort =
                _unitCardCohortConfig.GetModifierRequirements(data.Rarity()))
            return *cohort;
    return data.LevelRequirements();
}

ModifierList UnitCardProgressionResolver::GetUnlockedModifiers(const UnitCardItemData& data,
                                                               int level) const {
    return BaseCollectibleItemData::GetUnlockedModifiers(GetModifiers(data), level,
                                                         GetModifierRequirements(data));
}

const InventoryItemData* UnitCardProgressionResolver::GetMaterial(const UnitCardItemData& data) const {
    // Both conditions are needed: a cohort A card with no material of its own kind still uses the
    // common path below.
    if (_cardPackVariantProvider.IsCohortA() && data.CardMaterial() != nullptr)
        return data.CardMaterial();
    return data.Material();
}

}  // namespace quorvane
