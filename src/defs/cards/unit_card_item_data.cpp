/*
 * Turns a card's stat fractions into the numbers of the building it stands for. Everything starts
 * from the building behind the card's upgrade, which may be null; the unit, tower and buff paths
 * then each yield an empty or zero result when the building is not their kind. The multipliers are
 * an argument of the scaling methods, so curves other than the card's own can be applied. No
 * method changes the authored data.
 */
#include "defs/cards/unit_card_item_data.h"

#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/tower_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/building_upgrades.h"

namespace quorvane {
namespace {

float ValueOr0(const UnitStatValues& values, UnitStatType stat) {
    const auto it = values.find(stat);
    return it == values.end() ? 0.0f : it->second;
}

}  // namespace

const BaseBuildingData* UnitCardItemData::BuildingData() const {
    return _addBuildingUpgrade ? _addBuildingUpgrade->BaseBuildingData() : nullptr;
}

quorvane::BuildingType UnitCardItemData::BuildingType() const {
    const BaseBuildingData* building = BuildingData();
    return building ? building->BuildingType() : BuildingType::UNIT_SPAWN;
}

UnitStatValues UnitCardItemData::GetUnitMultipliers(int level) const {
    UnitStatValues multipliers;
    // A second row of a stat is an authoring error that the content check reports; the first row counts.
    for (const UpgradableUnitStatData& row : _upgradeUnitStats)
        multipliers.emplace(row.GetUnitStatType(), row.GetStatMultiplierByLevel(level));
    return multipliers;
}

UnitStatValues UnitCardItemData::GetBaseUnitStats() const {
    const UnitData* unit = BuildingDataStatResolver::GetUnitData(BuildingData());
    return unit ? unit->Stats() : UnitStatValues{};
}

UnitStatValues UnitCardItemData::GetUnitStats(const UnitStatValues& unitStatMultipliers) const {
    // This is a copy, so growing it does not touch the unit's authored stats.
    UnitStatValues stats = GetBaseUnitStats();
    for (const auto& [stat, multiplier] : unitStatMultipliers) {
        const float value = ValueOr0(stats, stat);
        // A stat of 200 with multiplier 0.15 becomes 230. The growth is relative, so a stat the
        // unit lacks stays 0 whatever its multiplier.
        stats[stat] = value + value * multiplier;
    }
    return stats;
}

UnitStatValues UnitCardItemData::GetBaseTowerStats() const {
    const TowerData* tower = MainAbilityBuildingData::TowerDataOf(BuildingData());
    return tower ? tower->Stats() : UnitStatValues{};
}

UnitStatValues UnitCardItemData::GetTowerStats(const UnitStatValues& unitStatMultipliers) const {
    UnitStatValues stats = GetBaseTowerStats();
    for (const UnitStatType stat : {UnitStatType::DAMAGE, UnitStatType::HEAL_AMOUNT}) {
        const auto multiplier = unitStatMultipliers.find(stat);
        // Without a multiplier the stat is left as authored, and no entry is created if the tower
        // lacks it.
        if (multiplier == unitStatMultipliers.end())
            continue;
        const float value = ValueOr0(stats, stat);
        stats[stat] = value + value * multiplier->second;
    }
    return stats;
}

bool UnitCardItemData::HasBuffUpgradeScaling() const {
    // The cast of a null building gives null, so a card without a building reports false.
    return dynamic_cast<const BuffBuildingData*>(BuildingData()) != nullptr && !_upgradeUnitStats.empty();
}

BuffValue UnitCardItemData::GetBuffValue(const UnitStatValues& unitMultipliers) const {
    const auto* buff = dynamic_cast<const BuffBuildingData*>(BuildingData());
    if (buff == nullptr)
        return {};
    // Modules of other kinds are passed over, and the first add-stat module ends the search, so
    // later ones do not affect the value shown.
    for (const auto& module : buff->UpgradeModuleHolder()) {
        const auto* addStat = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get());
        if (addStat == nullptr)
            continue;
        const float value = addStat->Value();
        // A value of 10 with multiplier 0.2 gives 10 and 12. If the stat has no multiplier, both
        // numbers are the same.
        return {value, value + ValueOr0(unitMultipliers, addStat->StatType()) * value};
    }
    return {};
}

}  // namespace quorvane
