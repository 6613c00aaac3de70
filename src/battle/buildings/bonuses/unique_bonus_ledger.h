#pragma once
// What a count-driven bonus has applied, per module kind and stat, so that a new count moves the stats by
// the difference alone. A bonus therefore never stacks on itself, a count of 0 takes it away again, and a
// restored run fills the record from the current count without touching stats that already carry it.
//
// Module by module, as most trackers apply: the unit multiply and add kinds change the building's shared
// unit, the ability ones its main ability; a module whose stat block is missing is skipped, stats and
// record alike. One entry per kind and stat, so of two modules of one kind for one stat the later one is
// in force. Other module kinds are ignored.

#include "defs/buildings/building_upgrade_module.h"
#include "engine/base/ordered_map.h"

namespace quorvane {

class AbilityStats;
class AddStatAbilityBuildingUpgradeModule;
class AddStatUnitBuildingUpgradeModule;
class BuildingRuntime;
class MultiplyStatAbilityBuildingUpgradeModule;
class MultiplyStatUnitBuildingUpgradeModule;
class UnitStats;

class UniqueBonusLedger {
  public:
    explicit UniqueBonusLedger(BuildingRuntime& runtime) : _buildingRuntime(runtime) {}

    // Each module at its value times the count.
    void ApplyDeltaModifiers(const BuildingUpgradeModules& modules, float count);
    // The record of a restored run: each module's value times the count, no stat changed.
    void SyncAppliedValues(const BuildingUpgradeModules& modules, float count);

    // The two summed kinds' steps, for the trackers that add up their modules per stat first.
    void ApplyUnitStatDelta(UnitStatType stat, float target);
    void ApplyAbilityStatDelta(AbilityStatType stat, float target);
    void SyncUnitMultiplier(UnitStatType stat, float target) { _appliedUnitMultipliers[stat] = target; }
    void SyncAbilityMultiplier(AbilityStatType stat, float target) {
        _appliedAbilityMultipliers[stat] = target;
    }

    const OrderedMap<UnitStatType, float>& AppliedUnitMultipliers() const { return _appliedUnitMultipliers; }
    const OrderedMap<AbilityStatType, float>& AppliedAbilityMultipliers() const {
        return _appliedAbilityMultipliers;
    }
    const OrderedMap<UnitStatType, float>& AppliedUnitAdditives() const { return _appliedUnitAdditives; }
    const OrderedMap<AbilityStatType, float>& AppliedAbilityAdditives() const {
        return _appliedAbilityAdditives;
    }

  private:
    // Applies, or with apply false only records, each module at its value times the count.
    void Walk(const BuildingUpgradeModules& modules, float count, bool apply);
    // One step per module kind: its value times the count, applied, or with apply false only recorded.
    void ApplyMultiplyUnitStatDelta(const MultiplyStatUnitBuildingUpgradeModule& module, float count,
                                    bool apply);
    void ApplyMultiplyAbilityStatDelta(const MultiplyStatAbilityBuildingUpgradeModule& module, float count,
                                       bool apply);
    void ApplyAddUnitStatDelta(const AddStatUnitBuildingUpgradeModule& module, float count, bool apply);
    void ApplyAddAbilityStatDelta(const AddStatAbilityBuildingUpgradeModule& module, float count, bool apply);
    UnitStats* Units() const;
    AbilityStats* MainAbility() const;

    BuildingRuntime& _buildingRuntime;
    OrderedMap<UnitStatType, float> _appliedUnitMultipliers;
    OrderedMap<AbilityStatType, float> _appliedAbilityMultipliers;
    OrderedMap<UnitStatType, float> _appliedUnitAdditives;
    OrderedMap<AbilityStatType, float> _appliedAbilityAdditives;
};

}  // namespace quorvane
