// The unit and building stat modules. A module that names a unit stat changes the building's units when
// it fields some, else its own stat block; a units count only grows while its strategy allows.

#include "battle/buildings/building_runtime.h"
#include "battle/buildings/modules/module_effects.h"
#include "battle/buildings/modules/module_math.h"
#include "battle/units/shared_unit.h"

#include <algorithm>

namespace quorvane {
namespace {

// The stat block a unit-stat module changes: the units' when the building fields some.
template <class Change>
void ChangeUnitOrBuildingStats(BuildingRuntime& runtime, Change&& change) {
    if (SharedUnit* unit = runtime.SharedUnit())
        change(unit->UnitStats());
    else
        change(runtime.TowerStats());
}

template <class Stats>
void Multiply(Stats& stats, UnitStatType stat, float multiplier, StatMultiplierSourceType source) {
    if (source == StatMultiplierSourceType::CURRENT_STAT)
        stats.ChangeBaseStat(stat, stats.GetFinalStat(stat, 0).Value() * multiplier);
    else
        stats.ChangeStatMultipliers(stat, multiplier);
}

// A units count can grow only by its strategy's leave; every other stat always can.
bool CanChangeUnitStat(BuildingRuntime& runtime, UnitStatType stat) {
    if (stat != UnitStatType::UNITS_AMOUNT)
        return true;
    const SharedUnit* unit = runtime.SharedUnit();
    return unit != nullptr && unit->UnitsAmount() != nullptr && unit->UnitsAmount()->CanIncrease();
}

}  // namespace

void ApplyModuleKind(const AddStatBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    runtime.TowerStats().ChangeStatAdditive(module.StatType(), module.Value());
}

void ApplyModuleKind(const AddStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier) {
    const float amount = module.Value() + module.Value() * levelMultiplier;
    ChangeUnitOrBuildingStats(runtime,
                              [&](auto& stats) { stats.ChangeStatAdditive(module.StatType(), amount); });
}

void ApplyModuleKind(const GlobalAddCurrentStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float) {
    SharedUnit* unit = runtime.SharedUnit();
    if (unit == nullptr)
        return;
    UnitStats& stats = unit->UnitStats();
    const float current = stats.GetFinalStat(module.StatType(), 0).Value();
    float add = current * module.Multiplier();
    if (module.StatType() == UnitStatType::UNITS_AMOUNT)
        add = std::min(add, static_cast<float>(runtime.MaxUnitsAmount()) - current);
    if (!IsApproximatelyZero(add))
        stats.ChangeStatAdditive(module.StatType(), add);
}

void ApplyModuleKind(const MultiplyStatBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    Multiply(runtime.TowerStats(), module.StatType(), module.Multiplier(), module.SourceType());
}

void ApplyModuleKind(const MultiplyStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime, float) {
    ChangeUnitOrBuildingStats(runtime, [&](auto& stats) {
        Multiply(stats, module.StatType(), module.Multiplier(), module.SourceType());
    });
}

// The adjacent-units tracker applies the share per unit next door, counting each registration.
void ApplyModuleKind(const GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule& module,
                     BuildingRuntime& runtime, float) {
    runtime.AddAdjacentUnitsBonusModule(module);
}

// The empty-neighbour tracker turns to counting occupied neighbours; a second registration is ignored.
void ApplyModuleKind(const GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule& module,
                     BuildingRuntime& runtime, float) {
    runtime.AddOccupiedNeighborsBonusModule(module);
}

bool ModuleKindWouldHaveEffect(const AddStatBuildingUpgradeModule&, BuildingRuntime&) {
    return true;
}

bool ModuleKindWouldHaveEffect(const AddStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    return CanChangeUnitStat(runtime, module.StatType());
}

bool ModuleKindWouldHaveEffect(const GlobalAddCurrentStatUnitBuildingUpgradeModule& module,
                               BuildingRuntime& runtime) {
    return runtime.SharedUnit() != nullptr && CanChangeUnitStat(runtime, module.StatType());
}

bool ModuleKindWouldHaveEffect(const MultiplyStatBuildingUpgradeModule&, BuildingRuntime&) {
    return true;
}

bool ModuleKindWouldHaveEffect(const MultiplyStatUnitBuildingUpgradeModule& module,
                               BuildingRuntime& runtime) {
    return CanChangeUnitStat(runtime, module.StatType());
}

}  // namespace quorvane
