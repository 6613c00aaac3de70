/*
 * Applies bonuses that have no single target. Each Apply adds its amount to a total layer of the
 * ability, unit or tower repository, where it counts for every definition of that sort, and a
 * matching GetDescription words it. Since there is no target, there is nothing to check before
 * writing.
 */
#include "meta/stats/total_stat_modifiers.h"

#include "defs/stats/stat_descriptions.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/modifier_text.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {
namespace {

// Fractions of these read as percent points even when they are added.
bool IsPercentAddition(AbilityStatType type) {
    // Lists the same three stats as the check for targeted ability modifiers; a change to one list
    // alone would make the two sorts of text disagree.
    return type == AbilityStatType::DAMAGE_CRIT_MULTIPLIER || type == AbilityStatType::DAMAGE_CRIT_CHANCE ||
           type == AbilityStatType::LIFESTEAL;
}

// The callers put "Units " in front, so the short label makes the text read "Units Amount".
std::string UnitStatLabel(UnitStatType type) {
    return type == UnitStatType::UNITS_AMOUNT ? "Amount" : ToDescription(type);
}

}  // namespace

// Goes to the additions, not the fractions: 5 and 3 for the same stat leave 8 for every ability.
void AbilityAddStatModifier::Apply(StaticStatSystem& system) const {
    system.AbilityStats().IncreaseTotalStat(_statType, _value);
}
std::string AbilityAddStatModifier::GetDescription() const {
    if (IsPercentAddition(_statType))
        return ToDescription(_statType) + ": " + SignedWhole(Percent(_value)) + "%";
    return ToDescription(_statType) + ": " + SignedWhole(_value);
}

// Fractions from several modifiers are summed: 0.25 and 0.25 leave 0.5.
void AbilityMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    system.AbilityStats().IncreaseTotalMultiplier(_statType, _percent);
}
std::string AbilityMultiplyStatModifier::GetDescription() const {
    return ToDescription(_statType) + ": " + SignedWhole(Percent(_percent)) + "%";
}

void UnitAddStatModifier::Apply(StaticStatSystem& system) const {
    system.UnitStats().IncreaseTotalStat(_statType, _value);
}
std::string UnitAddStatModifier::GetDescription() const {
    return "Units " + UnitStatLabel(_statType) + ": " + SignedWhole(_value);
}

void UnitMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    system.UnitStats().IncreaseTotalMultiplier(_statType, _value);
}
std::string UnitMultiplyStatModifier::GetDescription() const {
    return "Units " + ToDescription(_statType) + ": " + SignedWhole(Percent(_value)) + "%";
}

void GlobalTowerMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    system.TowerStats().IncreaseTotalMultiplier(_statType, _value);
}
std::string GlobalTowerMultiplyStatModifier::GetDescription() const {
    return "Towers " + ToDescription(_statType) + ": " + SignedWhole(Percent(_value)) + "%";
}

// Units and towers keep separate totals, so the fraction has to be written to both. A value of
// 0.25 raises each total by 0.25, and leaving out one line would leave that side without the
// bonus.
void GlobalUnitAndTowerMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    system.UnitStats().IncreaseTotalMultiplier(_statType, _value);
    system.TowerStats().IncreaseTotalMultiplier(_statType, _value);
}
std::string GlobalUnitAndTowerMultiplyStatModifier::GetDescription() const {
    // Has no "Units" or "Towers" in front, because the bonus holds for both.
    return ToDescription(_statType) + ": " + SignedWhole(Percent(_value)) + "%";
}

}  // namespace quorvane
