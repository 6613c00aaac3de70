/*
 * Builds the texts of the upgrade modules that change an ability's stat, and tells whether a card
 * has that stat at all. The plain and short texts come from the module's own numbers, while the
 * long text reads the placed building's final stat and shows it before and after the upgrade.
 * These methods only compute and format; none of them changes the building.
 */
#include "defs/buildings/ability_stat_modules.h"

#include "core/formats/number_format.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/placed_building.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/stats/stat_texts.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

// Exactly 0 counts as not set, so WouldHaveEffect is false for a card whose stat resolves to 0.
bool AbilityStatIsSet(const BaseBuildingData& card, AbilityTargetType target, AbilityStatType stat) {
    return BuildingDataStatResolver::GetAbilityStat(&card, target, stat) != 0;
}

// A percentage stat reads as its percentage: "15%" for 0.15.
std::string ValueText(AbilityStatType stat, float value) {
    return IsPercentStat(stat) ? FormatStat(value * 100.0f) + "%" : FormatStat(value);
}

// Takes both values already formatted, so each caller decides whether they carry a percent sign.
std::string CurrentToNext(AbilityStatType stat, const std::string& current, const std::string& next) {
    return fmt::format("{}: {} -> {}", StatLabel(stat), current, next);
}

}  // namespace

std::string AddStatAbilityBuildingUpgradeModule::GetDescription() const {
    if (IsPercentStat(_statType))
        return SignedPercent(_statType, _value);
    return SignedAmount(_statType, _value);
}

// The sign is put in front separately because ValueText adds only the number and, for a percentage
// stat, its percent sign.
std::string AddStatAbilityBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    return StatLabel(_statType) + ": " + PlainSign(_value) + ValueText(_statType, _value);
}

std::string AddStatAbilityBuildingUpgradeModule::GetLongDescription(const IPlacedBuilding& building) const {
    if (!building.HasAbility(_targetAbility))
        return GetDescription();
    const float current = building.FinalAbilityStat(_targetAbility, _statType);
    // The amount is added in the stat's own unit and scaled only for display: a percentage stat at
    // 0.15 with a value of 0.1 reads 15% -> 25%.
    return CurrentToNext(_statType, ValueText(_statType, current), ValueText(_statType, current + _value));
}

bool AddStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

std::string GlobalAddCurrentStatAbilityBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

std::string GlobalAddCurrentStatAbilityBuildingUpgradeModule::GetLongDescription(
    const IPlacedBuilding& building) const {
    if (!building.HasAbility(_targetAbility))
        return GetDescription();
    const float current = building.FinalAbilityStat(_targetAbility, _statType);
    // The share is taken of the final value, so earlier upgrades enlarge the gain: 20 with a
    // multiplier of 0.5 becomes 30.
    return CurrentToNext(_statType, FormatStat(current), FormatStat(current + current * _multiplier));
}

bool GlobalAddCurrentStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

std::string MultiplyStatAbilityBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _percent);
}

std::string MultiplyStatAbilityBuildingUpgradeModule::GetShortDescription(const IPlacedBuilding&) const {
    return StatLabel(_statType) + ": " + PlainSign(_percent) + RoundedPercent(_percent) + "%";
}

std::string MultiplyStatAbilityBuildingUpgradeModule::GetLongDescription(
    const IPlacedBuilding& building) const {
    if (!building.HasAbility(_targetAbility))
        return GetDescription();
    const float current = building.FinalAbilityStat(_targetAbility, _statType);
    // The source sets only the size of the gain, which is added to the current value either way.
    // With a base of 10, a current value of 12 and a percent of 0.5, BASE_STAT gives 12 + 5 = 17
    // and CURRENT_STAT gives 12 + 6 = 18.
    const float source = _sourceType == StatMultiplierSourceType::CURRENT_STAT
                             ? current
                             : building.BaseAbilityStat(_targetAbility, _statType);
    return CurrentToNext(_statType, FormatStat(current), FormatStat(current + source * _percent));
}

bool MultiplyStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

}  // namespace quorvane
