/*
 * Writes the texts of the level-up and units-range modules and tells whether a range module would
 * change a given card. Each text is made afresh from what the placed building reports, and nothing
 * is changed on it.
 */
#include "defs/buildings/effect_modules.h"

#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/placed_building.h"
#include "defs/stats/stat_texts.h"
#include "defs/units/unit_data.h"

#include <fmt/core.h>

namespace quorvane {

std::string LevelUpBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding& building) const {
    // LevelIndex counts from 0, so index 1 is level 2 and the next level is index + 2, here 3.
    return fmt::format("Lv. {}", building.LevelIndex() + 2);
}

std::string LevelUpBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    return fmt::format("Level Up: Lv. {} -> Lv. {}", building.LevelIndex() + 1, building.LevelIndex() + 2);
}

std::string UnitsAmountRangeBuildingUpgradeModule::RangeText() const {
    return fmt::format("{}-{}", _minUnitsAmount, _maxUnitsAmount);
}

std::string UnitsAmountRangeBuildingUpgradeModule::GetDescription() const {
    return fmt::format("{}: {}", StatLabel(UnitStatType::UNITS_AMOUNT), RangeText());
}

std::string UnitsAmountRangeBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    const std::optional<RandomUnitsAmountText> amount = building.RandomUnitsAmount();
    if (!amount)
        return GetDescription();
    // The bonus shifts both ends: a bonus of 1 turns a module range of 2-4 into 3-5.
    return fmt::format("{}: {} -> {}-{}", StatLabel(UnitStatType::UNITS_AMOUNT), amount->displayValue,
                       amount->bonus + _minUnitsAmount, amount->bonus + _maxUnitsAmount);
}

bool UnitsAmountRangeBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    // A card without unit data has no units count to give a range.
    const UnitData* unit = BuildingDataStatResolver::GetUnitData(&card);
    return unit != nullptr && unit->UnitsAmountType() == UnitsAmountType::RANDOM;
}

}  // namespace quorvane
