/*
 * Writes the texts of the modules that change unit or building stats, and decides whether some of
 * them could still do anything on a card. Descriptions and short texts come from the module's own
 * fields, with a level multiplier passed in where the amount grows. Long texts read the placed
 * building and show a current and a next value; the next value is worked out for display only and
 * nothing is applied. The helpers at the top hold the arithmetic and checks that several modules
 * share.
 */
#include "defs/buildings/unit_stat_modules.h"

#include "core/formats/number_format.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/placed_building.h"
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
    // A card without unit data or with a random count cannot grow. With a maximum of 5, an
    // authored count of 4 can grow and one of 5 cannot.
    const UnitData* unit = BuildingDataStatResolver::GetUnitData(&card);
    return unit != nullptr && unit->UnitsAmountType() == UnitsAmountType::DEFAULT &&
           unit->GetStat(UnitStatType::UNITS_AMOUNT) < static_cast<float>(unit->MaxUnitsAmount());
}

// A unit-stat module changes the card's units, or its own stats; only a units count may be full.
bool UnitStatWouldHaveEffect(const BaseBuildingData& card, UnitStatType stat) {
    // Stats other than the units count pass without a look at the card, so a card without units is
    // accepted for them.
    return stat != UnitStatType::UNITS_AMOUNT || CanGrowUnitsAmount(card);
}

// "ATK: 10 -> 12"
std::string CurrentToNext(UnitStatType stat, float current, float next) {
    return fmt::format("{}: {} -> {}", StatLabel(stat), FormatStat(current), FormatStat(next));
}

// "ATK: +1.5", unscaled.
std::string ShortAmount(UnitStatType stat, float value) {
    return StatLabel(stat) + ": " + PlainSign(value) + OneDecimal(value);
}

// The value after a share of the base, or of the current value, is added.
float AfterShare(float current, float base, float share, StatMultiplierSourceType source) {
    // With current 15, base 10 and share 0.2, the base source gives 15 + 2 = 17 and the current
    // source 15 + 3 = 18. A source other than CURRENT_STAT takes the base.
    return current + (source == StatMultiplierSourceType::CURRENT_STAT ? current : base) * share;
}

}  // namespace

std::string AddStatBuildingUpgradeModule::GetDescription() const {
    return SignedAmount(_statType, _value);
}

std::string AddStatBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    return ShortAmount(_statType, _value);
}

std::string AddStatBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    // Reads the building's own block even when it fields units, unlike the unit kind below.
    const float current = building.FinalBuildingStat(_statType);
    return CurrentToNext(_statType, current, current + _value);
}

std::string AddStatUnitBuildingUpgradeModule::GetDescriptionScaled(float levelMultiplier) const {
    // A value of 10 with a multiplier of 0.5 gives 15; a multiplier of 0 leaves 10. Stats in the
    // percent list hold fractions, so an amount of 0.15 is shown as 15%.
    const float amount = _value + _value * levelMultiplier;
    // The plus is written whatever the sign.
    if (std::find(kPercentUnitStats.begin(), kPercentUnitStats.end(), _statType) != kPercentUnitStats.end())
        return fmt::format("{}: +{}%", StatLabel(_statType), FormatStat(amount * 100.0f));
    return fmt::format("{}: +{}", StatLabel(_statType), FormatStat(amount));
}

std::string AddStatUnitBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    return ShortAmount(_statType, _value);
}

std::string AddStatUnitBuildingUpgradeModule::GetLongDescriptionScaled(const IPlacedBuilding& building,
                                                                       float levelMultiplier) const {
    const float current = building.FinalUnitOrBuildingStat(_statType);
    // Grows the amount as the scaled description does, so both texts agree: current 20, value 10
    // and multiplier 0.5 give 35.
    float next = current + _value + _value * levelMultiplier;
    // The maximum belongs to fielded units, so a building without them is not capped. A count of 4
    // plus 3 with a maximum of 6 shows 4 -> 6.
    if (_statType == UnitStatType::UNITS_AMOUNT && building.HasUnits())
        next = std::min(next, static_cast<float>(building.MaxUnitsAmount()));
    return CurrentToNext(_statType, current, next);
}

bool AddStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return UnitStatWouldHaveEffect(card, _statType);
}

std::string GlobalAddCurrentStatUnitBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

std::string GlobalAddCurrentStatUnitBuildingUpgradeModule::GetLongDescription(
    const IPlacedBuilding& building) const {
    if (!building.HasUnits())
        return GetDescription();
    const float current = building.FinalUnitStat(_statType);
    float add = current * _multiplier;
    // The cap is put on the amount added, not on the sum: current 4, multiplier 1 and maximum 6
    // add 2 instead of 4.
    if (_statType == UnitStatType::UNITS_AMOUNT)
        add = std::min(add, static_cast<float>(building.MaxUnitsAmount()) - current);
    return CurrentToNext(_statType, current, current + add);
}

// Only units have a current value to add to here; the building's own stats do not count.
bool GlobalAddCurrentStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    // Needed ahead of the shared check, which accepts stats other than the units count even on a
    // card without units.
    if (BuildingDataStatResolver::GetUnitData(&card) == nullptr)
        return false;
    return UnitStatWouldHaveEffect(card, _statType);
}

std::string MultiplyStatBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

std::string MultiplyStatBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    // Scaled before formatting to keep one decimal, so 0.125 reads as 12.5%.
    const float percent = _multiplier * 100.0f;
    return StatLabel(_statType) + ": " + PlainSign(percent) + OneDecimal(percent) + "%";
}

std::string MultiplyStatBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    const float current = building.FinalBuildingStat(_statType);
    return CurrentToNext(_statType, current,
                         AfterShare(current, building.BaseBuildingStat(_statType), _multiplier, _sourceType));
}

std::string MultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

std::string MultiplyStatUnitBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    // RoundedPercent is given the share itself, not the share times 100 as in the building kind
    // above.
    return StatLabel(_statType) + ": " + PlainSign(_multiplier) + RoundedPercent(_multiplier) + "%";
}

std::string MultiplyStatUnitBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    // Current and base value are chosen by the same HasUnits test, so both come from the units or
    // both from the building's own block.
    const float current = building.FinalUnitOrBuildingStat(_statType);
    return CurrentToNext(
        _statType, current,
        AfterShare(current, building.BaseUnitOrBuildingStat(_statType), _multiplier, _sourceType));
}

bool MultiplyStatUnitBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return UnitStatWouldHaveEffect(card, StatType());
}

std::string GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    // The share is for a single unit, so 0.1 reads as 10%; the total over the neighbours is not
    // worked out here.
    return fmt::format("{} per adjacent unit: {}%", StatLabel(StatType()),
                       SignedWhole(Multiplier() * 100.0f));
}

std::string GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule::GetDescription() const {
    // Counts by slot instead of by unit, so a neighbour fielding several units is still one step.
    return fmt::format("{} per occupied adjacent slot: {}%", StatLabel(StatType()),
                       SignedWhole(Multiplier() * 100.0f));
}

}  // namespace quorvane
