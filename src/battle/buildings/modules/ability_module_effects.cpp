// The ability modules. Each acts on the ability that plays the module's role for the building and does
// nothing, reporting no effect, when the building has none in that role; a stat module also reports none
// for a stat that is 0, which a share or a flat bonus of it would not make useful.

#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/modules/module_effects.h"
#include "battle/buildings/modules/module_math.h"

#include <algorithm>

namespace quorvane {
namespace {

// The ability is tested first, so the stat is read only where there is one to read. The comparison
// with 0 is exact: a stat of 0.001 counts.
bool HasNonZeroStat(BuildingRuntime& runtime, AbilityTargetType target, AbilityStatType stat) {
    return runtime.GetAbility(target) != nullptr && runtime.FinalAbilityStat(target, stat) != 0;
}

// Debuffs are compared by address, so two separate data objects with equal contents count as
// different debuffs.
bool HoldsDebuff(const SharedAbility& ability, const BaseDebuffData* debuff) {
    const auto& debuffs = ability.Debuffs();
    return std::find(debuffs.begin(), debuffs.end(), debuff) != debuffs.end();
}

}  // namespace

// Adds the debuff at most once per ability, so applying the same module again changes nothing. The
// unnamed float is the level multiplier, which the ability modules in this group do not read.
void ApplyModuleKind(const AddDebuffAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    SharedAbility* ability = runtime.GetAbility(module.TargetAbility());
    const BaseDebuffData* debuff = module.DebuffData();
    if (ability == nullptr || debuff == nullptr || HoldsDebuff(*ability, debuff))
        return;
    // The debuff is set up with the ability's object pools before it joins the list, so the
    // ability does not hold one that is not ready.
    InitDebuff(*debuff, ability->AbilityObjectPoolContainer());
    ability->Debuffs().push_back(debuff);
}

// Restoring can reuse the apply path because the check for a held debuff makes a repeat harmless;
// the 0 is ignored.
void RestoreModuleKind(const AddDebuffAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    ApplyModuleKind(module, runtime, 0);
}

// A stat of 0 still receives the bonus here; only the effect query reports it as useless.
void ApplyModuleKind(const AddStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    if (SharedAbility* ability = runtime.GetAbility(module.TargetAbility()))
        ability->AbilityStats().ChangeStatAdditive(module.StatType(), module.Value());
}

void ApplyModuleKind(const GlobalAddCurrentStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float) {
    SharedAbility* ability = runtime.GetAbility(module.TargetAbility());
    if (ability == nullptr)
        return;
    AbilityStats& stats = ability->AbilityStats();
    // The share is taken from the final value at this moment and added as a flat amount. With a
    // final value of 40 and a multiplier of 0.25 the bonus is 10, and it stays 10 when the stat
    // changes later.
    const float add = stats.GetFinalStat(module.StatType(), 0).Value() * module.Multiplier();
    if (!IsApproximatelyZero(add))
        stats.ChangeStatAdditive(module.StatType(), add);
}

void ApplyModuleKind(const MultiplyStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float) {
    SharedAbility* ability = runtime.GetAbility(module.TargetAbility());
    if (ability == nullptr)
        return;
    AbilityStats& stats = ability->AbilityStats();
    // CURRENT_STAT turns the present final value into a change of the base: a final value of 40
    // and a percent of 0.5 pass 20 to ChangeBaseStat. Any other source passes the bare 0.5 to the
    // multipliers.
    if (module.SourceType() == StatMultiplierSourceType::CURRENT_STAT)
        stats.ChangeBaseStat(module.StatType(),
                             stats.GetFinalStat(module.StatType(), 0).Value() * module.Percent());
    else
        stats.ChangeStatMultipliers(module.StatType(), module.Percent());
}

bool ModuleKindWouldHaveEffect(const AddDebuffAbilityBuildingUpgradeModule& module,
                               BuildingRuntime& runtime) {
    const SharedAbility* ability = runtime.GetAbility(module.TargetAbility());
    // These are the conditions under which the apply above does not return early, so the two have
    // to change together.
    return ability != nullptr && module.DebuffData() != nullptr &&
           !HoldsDebuff(*ability, module.DebuffData());
}

bool ModuleKindWouldHaveEffect(const AddStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    return HasNonZeroStat(runtime, module.TargetAbility(), module.StatType());
}

bool ModuleKindWouldHaveEffect(const GlobalAddCurrentStatAbilityBuildingUpgradeModule& module,
                               BuildingRuntime& runtime) {
    return HasNonZeroStat(runtime, module.TargetAbility(), module.StatType());
}

bool ModuleKindWouldHaveEffect(const MultiplyStatAbilityBuildingUpgradeModule& module,
                               BuildingRuntime& runtime) {
    return HasNonZeroStat(runtime, module.TargetAbility(), module.StatType());
}

}  // namespace quorvane
