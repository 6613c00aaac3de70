/*
 * Switches the cohort's overrides on and off in the content records and registers the card kinds
 * with their folders. The overrides sit in the records themselves, so whoever reads the same
 * record sees the change. Order matters in two places: rarity overrides go before the legendary
 * weights, which read the resulting rarity, and hero card replacements start from a cleared state,
 * since they edit the list the hero has at that moment.
 */
#include "defs/cards/unit_card_cohort_config.h"

#include "defs/cards/hero_config.h"

#include "defs/cards/unit_card_config.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void InventoryItemDisplayOverride::Apply() const {
    if (item)
        item->SetDisplayOverride(title, icon);
}

void InventoryItemDisplayOverride::Clear() const {
    if (item)
        item->ClearDisplayOverride();
}

void UnitCardCohortConfig::ApplyInventoryDisplayOverrides(bool cohortA) const {
    for (const InventoryItemDisplayOverride& entry : _inventoryDisplayOverrides) {
        if (cohortA)
            entry.Apply();
        else
            entry.Clear();
    }
}

std::optional<int> UnitCardCohortConfig::TryGetAdsCardPackAmount(const ChestData& chestData) const {
    // The first row that names the chest wins. No row gives nullopt, which a caller can tell from
    // an authored amount of 0.
    for (const ChestDataAmount& row : _adsCardPackAmounts)
        if (row.data.Get() == &chestData)
            return row.amount;
    return std::nullopt;
}

void UnitCardCohortConfig::ApplyRarityOverrides(bool cohortA) const {
    for (const UnitCardRarityOverride& entry : _rarityOverrides) {
        if (!entry.item)
            continue;
        if (cohortA)
            entry.item->SetRarityOverride(entry.rarity);
        else
            entry.item->ClearRarityOverride();
    }
}

void UnitCardCohortConfig::ApplyLegendaryUpgradeWeights(bool cohortA, const UnitCardCollection& cards) const {
    // Walks the whole collection rather than the rarity overrides, because a card can also be
    // legendary as authored. The clearing branch runs in cohort A too: a card that is no longer
    // legendary there loses a weight set earlier.
    for (const auto& [guid, card] : cards.Items()) {
        const AddBuildingUpgrade* upgrade = card->AddBuildingUpgrade();
        if (upgrade == nullptr)
            continue;
        if (cohortA && card->Rarity() == RarityType::LEGENDARY)
            upgrade->SetWeightOverride(_legendaryUpgradeWeight);
        else
            upgrade->ClearWeightOverride();
    }
}

void UnitCardCohortConfig::ClearHeroCardReplacements() const {
    // Clearing drops a hero's whole run-time list, not a single swap, so it is a pass of its own:
    // done inside the applying loop, a hero's second entry would undo its first. A hero named
    // twice is merely cleared twice.
    for (const HeroUnitCardReplacement& entry : _heroUnitCardReplacements)
        if (entry.hero)
            entry.hero->ClearAttachedUnitCardsOverride();
}

void UnitCardCohortConfig::ApplyHeroCardReplacements() const {
    // Entries apply in list order, and a later one may replace a card that an earlier one brought
    // in. All three references are needed, as each is dereferenced below.
    for (const HeroUnitCardReplacement& entry : _heroUnitCardReplacements)
        if (entry.hero && entry.replacedCard && entry.card)
            entry.hero->ReplaceAttachedUnitCard(*entry.replacedCard, *entry.card);
}

void UnitCardCohortConfig::ApplyRarityColorOverrides(bool cohortA) const {
    for (const RarityColorOverride& entry : _rarityColorOverrides) {
        if (!entry.rarityData)
            continue;
        if (cohortA)
            entry.rarityData->SetColorOverride(entry.color, entry.fillColor);
        else
            entry.rarityData->ClearColorOverride();
    }
}

void RegisterCardsKinds(KindRegistry& kinds) {
    kinds.Register<CollectibleLevelUpCollection>();
    kinds.AddFolder<CollectibleLevelUpCollection>("card_level_ups");
    kinds.Register<CollectibleModifierSet>();
    kinds.AddFolder<CollectibleModifierSet>("card_modifier_sets");
    kinds.AddFolder<HeroItemData>("heroes");
    // The name is given explicitly because HeroCollection is only an alias of a template instance,
    // as is UnitCardCollection below.
    kinds.Register<HeroCollection>("HeroCollection");
    kinds.Register<HeroConfig>();
    kinds.AddFolder<HeroConfig>("hero_configs");
    kinds.AddFolder<HeroCollection>("hero_collections");
    kinds.AddFolder<UnitCardItemData>("unit_cards");
    kinds.Register<UnitCardCollection>("UnitCardCollection");
    kinds.AddFolder<UnitCardCollection>("unit_card_collections");
    kinds.Register<UnitCardConfig>();
    kinds.AddFolder<UnitCardConfig>("unit_card_configs");
    // The cohort config names cohort B's boss chest runes.
    kinds.Register<BossChestUpgradeCollection>();
    kinds.AddFolder<BossChestUpgradeCollection>("minigames/boss_chest/collections");
    kinds.Register<ModifiersCohortConfig>();
    kinds.AddFolder<ModifiersCohortConfig>("modifiers_cohort_configs");
    kinds.Register<UnitCardCohortConfig>();
    kinds.AddFolder<UnitCardCohortConfig>("unit_card_cohort_configs");
}

}  // namespace quorvane
