/*
 * Works out a card's stats anew on each request and stores none of them. Level changes and unlocks
 * are passed on as one event without arguments, after which a listener has to ask again.
 */
#include "meta/cards/unit_card_stat_source.h"

#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/upgrades/building_upgrades.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"

namespace quorvane {
namespace {

// Each of the two building types is tried by cast. A null building fails both casts, so it yields
// null too.
const TowerData* TowerOf(const BaseBuildingData* building) {
    if (const auto* tower = dynamic_cast<const TowerBuildingData*>(building))
        return tower->TowerData();
    if (const auto* caster = dynamic_cast<const AbilityCastBuildingData*>(building))
        return caster->TowerData();
    return nullptr;
}

}  // namespace

UnitCardStatSource::UnitCardStatSource(UnitCardSystem& unitCardSystem) : _unitCardSystem(unitCardSystem) {
    _connections += _unitCardSystem.OnItemLevelChanged.Connect([this](UnitCardItem&) { _changed(); });
    _connections += _unitCardSystem.OnCollectibleItemUnlocked.Connect([this](UnitCardItem&) { _changed(); });
}

CardStats UnitCardStatSource::GetCardStats(const UnitCardItemData& card) const {
    CardStats stats;
    const UnitCardItem* item = _unitCardSystem.GetItemByData(card);
    // An unknown or locked card gets the default-constructed stats, and the resolver is not asked.
    if (item == nullptr || !item->IsUnlocked())
        return stats;
    const UnitCardProgressionResolver& resolver = _unitCardSystem.ProgressionResolver();
    const BaseBuildingData* building =
        card.AddBuildingUpgrade() ? card.AddBuildingUpgrade()->BaseBuildingData() : nullptr;
    stats.unlocked = true;
    stats.spawnedUnit = BuildingDataStatResolver::GetUnitData(building);
    // A spawned unit takes precedence, so a card never reports both a unit and a tower.
    stats.tower = stats.spawnedUnit ? nullptr : TowerOf(building);
    // The multipliers come first because both stat calls below take them as input.
    stats.unitMultipliers = resolver.GetUnitMultipliers(card, item->Level());
    stats.unitStats = card.GetUnitStats(stats.unitMultipliers);
    stats.towerStats = card.GetTowerStats(stats.unitMultipliers);
    stats.modifiers = resolver.GetUnlockedModifiers(card, item->Level());
    return stats;
}

}  // namespace quorvane
