/*
 * Decides which buildings a card may act on and words what some action cards do. The targeting
 * checks share UpgradeBuildingTargetFilter, to which each card passes its own target type and
 * specific card; power-ups, level-ups and reforges add a condition of their own. The static
 * look-ups turn any card into its tower definition or unit, so that callers need not know its
 * class.
 */
#include "defs/buildings/building_data.h"

#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/buildings/placed_building.h"
#include "defs/buildings/tower_data.h"
#include "defs/buildings/unit_stat_modules.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvane {

const AbilityData* MainAbilityBuildingData::MainAbility() const {
    return TowerData() != nullptr ? TowerData()->MainAbility() : nullptr;
}

const TowerData* MainAbilityBuildingData::TowerDataOf(const BaseBuildingData* card) {
    // A cast of a null card yields null, so callers may pass one without checking first.
    const auto* fighting = dynamic_cast<const MainAbilityBuildingData*>(card);
    return fighting != nullptr ? fighting->TowerData() : nullptr;
}

const UnitData* FieldingBuildingData::SpawnUnitOf(const BaseBuildingData* card) {
    const auto* fielding = dynamic_cast<const FieldingBuildingData*>(card);
    return fielding != nullptr ? fielding->SpawnUnit() : nullptr;
}

bool PowerUpBuildingData::CanAffectBuildingType(const BaseBuildingData& data) const {
    // The filter runs first, and the modules are asked only about a card it accepts. For a
    // random-target power-up the filter accepts everything, so the modules alone decide.
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, &data, _specificBuildingData.Get()) &&
           WouldHaveEffect(data);
}

bool PowerUpBuildingData::WouldHaveEffect(const BaseBuildingData& data) const {
    return std::any_of(_upgradeModuleHolder.begin(), _upgradeModuleHolder.end(),
                       [&](const auto& module) { return module && module->WouldHaveEffect(data); });
}

bool BuffBuildingData::AcceptsBuildingData(const BaseBuildingData* data) const {
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, data, _specificBuildingData.Get());
}

// Collects only the flat unit-stat additions; percentage and ability modules are left out. Values
// are assigned, not summed: two modules adding 5 and then 3 to one stat leave 3.
OrderedMap<UnitStatType, float> BuffBuildingData::GetBaseStatValues() const {
    OrderedMap<UnitStatType, float> values;
    for (const auto& module : _upgradeModuleHolder)
        if (const auto* add = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get()))
            values[add->StatType()] = add->Value();
    return values;
}

bool LevelUpBuildingData::AcceptsBuildingData(const BaseBuildingData* data) const {
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, data, _specificBuildingData.Get());
}

// A building at its card's highest level index is refused: with a maximum of 2, indexes 0 and 1
// pass and 2 does not. A card without level-ups has a maximum of 0 and is never accepted.
bool LevelUpBuildingData::CanTargetBuilding(const IPlacedBuilding& building) const {
    return AcceptsBuildingData(&building.BuildingData()) &&
           building.LevelIndex() < building.BuildingData().MaxLevelIndex();
}

std::vector<std::string> LevelUpBuildingData::GetUpgradeDescription(const IPlacedBuilding& building) const {
    // The index counts from 0 and the text names the next level, hence + 2: a building at index 0
    // reads "Lv. 2". The top level is not checked here, so ask CanTargetBuilding first.
    return {fmt::format("Level Up to Lv. {}", building.LevelIndex() + 2)};
}

bool ResourceBuffBuildingData::AcceptsBuildingData(const BaseBuildingData* data) const {
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, data, _specificBuildingData.Get());
}

bool ReforgeBuildingData::CanTargetBuilding(const BaseBuildingData* data) const {
    // Keeps a building from being reforged into itself. The null test stops a null card from
    // counting as equal to an unset replacement; such a card goes on to the filter.
    if (data != nullptr && data == ReplacementBuildingData())
        return false;
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, data, _specificBuildingData.Get());
}

std::vector<std::string> ReforgeBuildingData::GetDescription() const {
    const BaseBuildingData* replacement = ReplacementBuildingData();
    return {"Reforge into " + (replacement != nullptr ? replacement->Name() : std::string())};
}

bool DeconstructBuildingData::CanTargetBuilding(const BaseBuildingData* data) const {
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, data, _specificBuildingData.Get());
}

std::vector<std::string> DeconstructBuildingData::GetDescription() const {
    return {fmt::format("Destroy and gain {} cards of the same type", _cardsAmount)};
}

}  // namespace quorvane
