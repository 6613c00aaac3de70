/*
 * Turns one authored bonus into entries on the stat sheet, and into the line of text that
 * describes it. Each Apply walks the sheet's active towers or units through one of two visitor
 * helpers and writes to the ability or unit repository for every match. The sheet must therefore
 * hold its active towers and units before Apply runs; those added later get nothing from it. The
 * descriptions read only the modifier's own fields and need no sheet.
 */
#include "meta/stats/group_stat_modifiers.h"

#include "defs/buildings/tower_data.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/units/unit_data.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/modifier_text.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {
namespace {

// The short label serves the additive description; the multiplying one uses ToDescription for
// every stat.
std::string UnitStatLabel(UnitStatType type) {
    return type == UnitStatType::UNITS_AMOUNT ? "Amount" : ToDescription(type);
}

// The main ability of every active tower that has one, in the order the cards brought them.
template <class Visit>
void ForEachTowerAbility(const StaticStatSystem& system, Visit&& visit) {
    // Towers whose MainAbility is null are passed over, so visit gets no null pointer.
    for (const TowerData* tower : system.ActiveTowers())
        if (const AbilityData* ability = tower->MainAbility())
            visit(ability);
}

template <class Visit>
void ForEachUnitInGroup(const StaticStatSystem& system, UnitGroupType group, Visit&& visit) {
    for (const UnitData* unit : system.ActiveUnits())
        if (UnitGroupFilter::IsInGroup(group, *unit))
            visit(unit);
}

}  // namespace

void GlobalTowerAbilityAddStatModifier::Apply(StaticStatSystem& system) const {
    ForEachTowerAbility(system, [&](const AbilityData* ability) {
        system.AbilityStats().IncreaseTargetStat(ability, _statType, _additionalValue);
    });
}
std::string GlobalTowerAbilityAddStatModifier::GetDescription() const {
    return "Towers " + ToDescription(_statType) + ": " + SignedWhole(_additionalValue);
}

void GlobalTowerAbilityMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    ForEachTowerAbility(system, [&](const AbilityData* ability) {
        system.AbilityStats().IncreaseTargetMultiplier(ability, _statType, _percentageRise);
    });
}
std::string GlobalTowerAbilityMultiplyStatModifier::GetDescription() const {
    // The stored value is a fraction: 0.15 becomes 15 percent points and reads +15%.
    return "Towers " + ToDescription(_statType) + ": " + SignedWhole(Percent(_percentageRise)) + "%";
}

void UnitGroupAbilityMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    ForEachUnitInGroup(system, _groupType, [&](const UnitData* unit) {
        // A unit can match the group and still have no main ability; it then gets nothing.
        if (const AbilityData* ability = unit->MainAbility())
            system.AbilityStats().IncreaseTargetMultiplier(ability, _statType, _percentageRise);
    });
}
std::string UnitGroupAbilityMultiplyStatModifier::GetDescription() const {
    return UnitGroupFilter::ToDescription(_groupType) + " " + ToDescription(_statType) + ": " +
           SignedWhole(Percent(_percentageRise)) + "%";
}

void UnitGroupAddStatModifier::Apply(StaticStatSystem& system) const {
    ForEachUnitInGroup(system, _groupType, [&](const UnitData* unit) {
        system.UnitStats().IncreaseTargetStat(unit, _statType, _value);
    });
}
// The amount is shown as a whole number while Apply uses it unrounded, so 1.5 reads +2.
std::string UnitGroupAddStatModifier::GetDescription() const {
    return UnitGroupFilter::ToDescription(_groupType) + " " + UnitStatLabel(_statType) + ": " +
           SignedWhole(_value);
}

void UnitGroupMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    ForEachUnitInGroup(system, _groupType, [&](const UnitData* unit) {
        system.UnitStats().IncreaseTargetMultiplier(unit, _statType, _value);
    });
}
std::string UnitGroupMultiplyStatModifier::GetDescription() const {
    return UnitGroupFilter::ToDescription(_groupType) + " " + ToDescription(_statType) + ": " +
           SignedWhole(Percent(_value)) + "%";
}

}  // namespace quorvane
