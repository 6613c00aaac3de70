/*
 * Moves unit and ability stats to a target by applying only the difference from what is already
 * recorded. Walk sorts each module by its type into one of four steps, which compute value times
 * count and either apply or just record it. The four maps are the only memory of past changes, so
 * stats and record must change together. A restored building has to be synced before its first
 * delta, or its bonus would be applied a second time.
 */
#include "battle/buildings/bonuses/unique_bonus_ledger.h"

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/unit_stat_modules.h"

namespace quorvane {
namespace {

// Uses find instead of the index operator, so reading a stat that was never applied gives 0 and
// adds no entry.
template <class Map, class Stat>
float Applied(const Map& map, Stat stat) {
    const auto it = map.find(stat);
    return it == map.end() ? 0.0f : it->second;
}

// The ledger rule: move the layer by what the new target adds to what was applied, and remember it.
template <class Map, class Stat, class Change>
void MoveTo(Map& applied, Stat stat, float target, Change&& change) {
    // For a module value of 0.1 and a count going from 2 to 3, the target is 0.3, the record holds
    // 0.2 and the stat moves by 0.1. A count of 0 gives a target of 0 and so a delta of -0.2.
    const float delta = target - Applied(applied, stat);
    if (delta != 0)
        change(delta);
    // Written even when the delta is 0. Storing the target itself, not a running sum of deltas,
    // keeps rounding errors out of the record.
    applied[stat] = target;
}

}  // namespace

void UniqueBonusLedger::ApplyDeltaModifiers(const BuildingUpgradeModules& modules, float count) {
    Walk(modules, count, true);
}

void UniqueBonusLedger::SyncAppliedValues(const BuildingUpgradeModules& modules, float count) {
    Walk(modules, count, false);
}

// Modules are handled in list order against a shared record. Two add modules of 5 and 8 for one
// stat at a count of 1 move it by 5 and then by 3, so it ends at 8 and not at 13.
void UniqueBonusLedger::Walk(const BuildingUpgradeModules& modules, float count, bool apply) {
    for (const auto& module : modules) {
        // An empty entry in the list is passed over, as the steps below take their module by
        // reference.
        if (!module)
            continue;
        if (const auto* unit = dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(module.get()))
            ApplyMultiplyUnitStatDelta(*unit, count, apply);
        else if (const auto* ability =
                     dynamic_cast<const MultiplyStatAbilityBuildingUpgradeModule*>(module.get()))
            ApplyMultiplyAbilityStatDelta(*ability, count, apply);
        else if (const auto* addUnit = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get()))
            ApplyAddUnitStatDelta(*addUnit, count, apply);
        else if (const auto* addAbility =
                     dynamic_cast<const AddStatAbilityBuildingUpgradeModule*>(module.get()))
            ApplyAddAbilityStatDelta(*addAbility, count, apply);
    }
}

void UniqueBonusLedger::ApplyMultiplyUnitStatDelta(const MultiplyStatUnitBuildingUpgradeModule& module,
                                                   float count, bool apply) {
    const float target = module.Multiplier() * count;
    // Tested before the sync as well as the apply. A value recorded without a unit would make a
    // later delta too small, because it would count as applied when it never was.
    if (Units() == nullptr)
        return;
    if (apply)
        ApplyUnitStatDelta(module.StatType(), target);
    else
        SyncUnitMultiplier(module.StatType(), target);
}

void UniqueBonusLedger::ApplyMultiplyAbilityStatDelta(const MultiplyStatAbilityBuildingUpgradeModule& module,
                                                      float count, bool apply) {
    // The percent value is multiplied by the count as it stands, with no conversion, so it must
    // already be in the scale that the ability's multipliers use.
    const float target = module.Percent() * count;
    if (MainAbility() == nullptr)
        return;
    if (apply)
        ApplyAbilityStatDelta(module.StatType(), target);
    else
        SyncAbilityMultiplier(module.StatType(), target);
}

void UniqueBonusLedger::ApplyAddUnitStatDelta(const AddStatUnitBuildingUpgradeModule& module, float count,
                                              bool apply) {
    UnitStats* units = Units();
    if (units == nullptr)
        return;
    // Additive values have a map of their own. A multiplier and an additive bonus on the same stat
    // thus keep separate entries and never offset each other.
    const UnitStatType stat = module.StatType();
    const float target = module.Value() * count;
    if (apply)
        MoveTo(_appliedUnitAdditives, stat, target,
               [&](float delta) { units->ChangeStatAdditive(stat, delta); });
    else
        _appliedUnitAdditives[stat] = target;
}

void UniqueBonusLedger::ApplyAddAbilityStatDelta(const AddStatAbilityBuildingUpgradeModule& module,
                                                 float count, bool apply) {
    // Fetched once and used by the lambda below within this same call, so the pointer is not kept
    // beyond it.
    AbilityStats* ability = MainAbility();
    if (ability == nullptr)
        return;
    const AbilityStatType stat = module.StatType();
    const float target = module.Value() * count;
    if (apply)
        MoveTo(_appliedAbilityAdditives, stat, target,
               [&](float delta) { ability->ChangeStatAdditive(stat, delta); });
    else
        _appliedAbilityAdditives[stat] = target;
}

// Looks the stats up itself because trackers that sum their modules call it directly, without the
// check made in the module step. The target is the full value wanted for the stat, not a change to
// it.
void UniqueBonusLedger::ApplyUnitStatDelta(UnitStatType stat, float target) {
    if (UnitStats* units = Units())
        MoveTo(_appliedUnitMultipliers, stat, target,
               [&](float delta) { units->ChangeStatMultipliers(stat, delta); });
}

// Without a main ability neither the stat nor the record changes, so the full target is still due
// once an ability is there.
void UniqueBonusLedger::ApplyAbilityStatDelta(AbilityStatType stat, float target) {
    if (AbilityStats* ability = MainAbility())
        MoveTo(_appliedAbilityMultipliers, stat, target,
               [&](float delta) { ability->ChangeStatMultipliers(stat, delta); });
}

// Asked of the runtime on each use and not cached, so the ledger works on whichever shared unit
// the building has at that moment.
UnitStats* UniqueBonusLedger::Units() const {
    SharedUnit* unit = _buildingRuntime.SharedUnit();
    return unit != nullptr ? &unit->UnitStats() : nullptr;
}

// The shared unit's main ability for a building with units, else the building's own.
AbilityStats* UniqueBonusLedger::MainAbility() const {
    SharedAbility* ability = _buildingRuntime.GetAbility(AbilityTargetType::MAIN);
    return ability != nullptr ? &ability->AbilityStats() : nullptr;
}

}  // namespace quorvane
