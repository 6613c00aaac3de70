#include "defs/buildings/unit_stat_modules.h"

#include "core/formats/number_format.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/stats/stat_texts.h"
#include "defs/units/unit_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

// The unit stats whose flat additions read as percentages.
constexpr std::array kPercentUnitStats{UnitStatType::REGENERATION_PERCENT,
                                       UnitStatType::RANGE_DAMAGE_REDUCTION_PERCENT,
                                       UnitStatType::DAMAGE_REFLECTION_PERCENT, UnitStatType::REVIVE_CHANCE,
                                       UnitStatType::REVIVE_HEALTH_PERCENT};

// Whether the card's units count could still grow: a fixed count authored below the unit's maximum.
bool CanGrowUnitsAmount(const BaseBuildingData& card) {
    const UnitData* unit = BuildingDataStatResolver::GetUnitData(&card);
    return unit != nullptr && unit->UnitsAmountType() == UnitsAmountType::DEFAULT &&
           unit->GetStat(UnitStatType::UNITS_AMOUNT) < static_cast<float>(unit->MaxUnitsAmount());
}

// A unit-stat module changes the card's units, or its own stats; only a units count may be full.
bool UnitStatWouldHaveEffect(const BaseBuildingData& card, UnitStatType stat) {
    return stat != UnitStatType::UNITS_AMOUNT || CanGrowUnitsAmount(card);
}

}  // namespace

std::string AddStatBuildingUpgradeModule::GetDescription() const {
    return SignedAmount(_statType, _value);
}

std::string AddStatUnitBuildingUpgradeModule::GetDescriptionScaled(float levelMultiplier) const {
    const float amount = _value + _value * levelMultiplier;
    // The plus is written whatever the sign.
    if (std::find(kPercentUnitStats.begin(), kPercentUnitStats.end(), _statType) != kPercentUnitStats.end())
        return fmt::format("{}: +{}%", StatLabel(_statType), FormatStat(amount * 100.0f));
    return fmt::format("{}: +{}", StatLabel(_statType), FormatStat(amount));
}

bool AddStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return UnitStatWouldHaveEffect(card, _statType);
}

std::string GlobalAddCurrentStatUnitBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

// Only units have a current value to add to here; the building's own stats do not count.
bool GlobalAddCurrentStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    if (BuildingDataStatResolver::GetUnitData(&card) == nullptr)
        return false;
    return UnitStatWouldHaveEffect(card, _statType);
}

std::string MultiplyStatBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

std::string MultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

bool MultiplyStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return UnitStatWouldHaveEffect(card, StatType());
}

std::string GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    return fmt::format("{} per adjacent unit: {}%", StatLabel(StatType()),
                       SignedWhole(Multiplier() * 100.0f));
}

std::string GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    return fmt::format("{} per occupied adjacent slot: {}%", StatLabel(StatType()),
                       SignedWhole(Multiplier() * 100.0f));
}

}  // namespace quorvane
