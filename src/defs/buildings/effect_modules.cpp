#include "defs/buildings/effect_modules.h"

#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/stats/stat_texts.h"
#include "defs/units/unit_data.h"

#include <fmt/core.h>

namespace quorvane {

std::string UnitsAmountRangeBuildingUpgradeModule::RangeText() const {
    return fmt::format("{}-{}", _minUnitsAmount, _maxUnitsAmount);
}

std::string UnitsAmountRangeBuildingUpgradeModule::GetDescription() const {
    return fmt::format("{}: {}", StatLabel(UnitStatType::UNITS_AMOUNT), RangeText());
}

bool UnitsAmountRangeBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    const UnitData* unit = BuildingDataStatResolver::GetUnitData(&card);
    return unit != nullptr && unit->UnitsAmountType() == UnitsAmountType::RANDOM;
}

}  // namespace quorvane
