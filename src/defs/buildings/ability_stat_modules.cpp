#include "defs/buildings/ability_stat_modules.h"

#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/stats/stat_texts.h"

namespace quorvane {
namespace {

bool AbilityStatIsSet(const BaseBuildingData& card, AbilityTargetType target, AbilityStatType stat) {
    return BuildingDataStatResolver::GetAbilityStat(&card, target, stat) != 0;
}

}  // namespace

std::string AddStatAbilityBuildingUpgradeModule::GetDescription() const {
    if (IsPercentStat(_statType))
        return SignedPercent(_statType, _value);
    return SignedAmount(_statType, _value);
}

bool AddStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

std::string GlobalAddCurrentStatAbilityBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _multiplier);
}

bool GlobalAddCurrentStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

std::string MultiplyStatAbilityBuildingUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _percent);
}

bool MultiplyStatAbilityBuildingUpgradeModule::WouldHaveEffect(const BaseBuildingData& card) const {
    return AbilityStatIsSet(card, _targetAbility, _statType);
}

}  // namespace quorvane
