// The modules that change a building otherwise than by a stat: fight-start buffs, which its tracker runs
// at each fight start; a level; and the range of a random units count.

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/modules/fight_start_buff_effect.h"
#include "battle/buildings/modules/module_effects.h"
#include "battle/spawning/random_units_amount.h"
#include "battle/units/shared_unit.h"

namespace quorvane {
namespace {

// Null both for a building without units and for one whose count is not random, so callers need a
// single check.
RandomUnitsAmount* RandomCount(BuildingRuntime& runtime) {
    SharedUnit* unit = runtime.SharedUnit();
    return unit != nullptr ? dynamic_cast<RandomUnitsAmount*>(unit->UnitsAmount()) : nullptr;
}

// Applying and reverting share this walk and differ only in the sign of delta, so both touch the
// same stats. The unit and ability parts are independent: a building with only one of them still
// gets that part.
void ChangeBuff(const FightStartBuffBuildingUpgradeModule& buff, BuildingRuntime& runtime, float delta) {
    if (SharedUnit* unit = runtime.SharedUnit())
        for (UnitStatType stat : buff.UnitStats())
            unit->UnitStats().ChangeBuffMultiplier(stat, delta);
    if (SharedAbility* ability = runtime.GetAbility(buff.TargetAbility()))
        for (AbilityStatType stat : buff.AbilityStats())
            ability->AbilityStats().ChangeBuffMultiplier(stat, delta);
}

}  // namespace

void ApplyBuff(const FightStartBuffBuildingUpgradeModule& buff, BuildingRuntime& runtime) {
    ChangeBuff(buff, runtime, buff.StatMultiplier());
}

// The buff is taken off by adding its negative: a multiplier of 0.3 goes on as +0.3 and comes off
// as -0.3. Each revert must match one earlier apply, or the buff layer is left shifted.
void RevertBuff(const FightStartBuffBuildingUpgradeModule& buff, BuildingRuntime& runtime) {
    ChangeBuff(buff, runtime, -buff.StatMultiplier());
}

// This only registers the module with the tracker; the stats move when ApplyBuff runs.
void ApplyModuleKind(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    runtime.FightStartBuffTracker().Add(module);
}

void RestoreModuleKind(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    runtime.FightStartBuffTracker().Add(module);
}

bool ModuleKindWouldHaveEffect(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    return !runtime.FightStartBuffTracker().Contains(module);
}

void ApplyModuleKind(const LevelUpBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    // The same test as the query, so a building at its top level stays there: with a maximum index
    // of 3, index 2 rises and index 3 does not.
    if (ModuleKindWouldHaveEffect(module, runtime))
        runtime.IncreaseLevel();
}

bool ModuleKindWouldHaveEffect(const LevelUpBuildingUpgradeModule&, BuildingRuntime& runtime) {
    return runtime.LevelIndex() < runtime.MaxLevelIndex();
}

void ApplyModuleKind(const UnitsAmountRangeBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    if (RandomUnitsAmount* count = RandomCount(runtime)) {
        // The range is set first so that the roll draws from the new limits.
        count->SetRange(module.MinUnitsAmount(), module.MaxUnitsAmount());
        count->Roll();
    }
}

// Sets the range without rolling, so resuming a run does not draw a new count.
void RestoreModuleKind(const UnitsAmountRangeBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    if (RandomUnitsAmount* count = RandomCount(runtime))
        count->SetRange(module.MinUnitsAmount(), module.MaxUnitsAmount());
}

bool ModuleKindWouldHaveEffect(const UnitsAmountRangeBuildingUpgradeModule&, BuildingRuntime& runtime) {
    // A random count is enough, even if its range already matches, because applying rolls it
    // again.
    return RandomCount(runtime) != nullptr;
}

}  // namespace quorvane
