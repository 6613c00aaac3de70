#include "battle/buildings/bonuses/unique_bonus_ledger.h"

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/unit_stat_modules.h"

namespace quorvane {
namespace {

template <class Map, class Stat>
float Applied(const Map& map, Stat stat) {
    const auto it = map.find(stat);
    return it == map.end() ? 0.0f : it->second;
}

// The ledger rule: move the layer by what the new target adds to what was applied, and remember it.
template <class Map, class Stat, class Change>
void MoveTo(Map& applied, Stat stat, float target, Change&& change) {
    const float delta = target - Applied(applied, stat);
    if (delta != 0)
        change(delta);
    applied[stat] = target;
}

}  // namespace

void UniqueBonusLedger::ApplyDeltaModifiers(const BuildingUpgradeModules& modules, float count) {
    Walk(modules, count, true);
}

void UniqueBonusLedger::SyncAppliedValues(const BuildingUpgradeModules& modules, float count) {
    Walk(modules, count, false);
}

void UniqueBonusLedger::Walk(const BuildingUpgradeModules& modules, float count, bool apply) {
    for (const auto& module : modules) {
        if (!module)
            continue;
        const bool hasUnits = Units() != nullptr;
        const bool hasAbility = MainAbility() != nullptr;
        if (const auto* multiplyUnit =
                dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(module.get())) {
            if (!hasUnits)
                continue;
            const float target = multiplyUnit->Multiplier() * count;
            if (apply)
                ApplyUnitStatDelta(multiplyUnit->StatType(), target);
            else
                SyncUnitMultiplier(multiplyUnit->StatType(), target);
        } else if (const auto* multiplyAbility =
                       dynamic_cast<const MultiplyStatAbilityBuildingUpgradeModule*>(module.get())) {
            if (!hasAbility)
                continue;
            const float target = multiplyAbility->Percent() * count;
            if (apply)
                ApplyAbilityStatDelta(multiplyAbility->StatType(), target);
            else
                SyncAbilityMultiplier(multiplyAbility->StatType(), target);
        } else if (const auto* addUnit =
                       dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get())) {
            if (!hasUnits)
                continue;
            const float target = addUnit->Value() * count;
            if (apply)
                ApplyAddUnitStatDelta(addUnit->StatType(), target);
            else
                _appliedUnitAdditives[addUnit->StatType()] = target;
        } else if (const auto* addAbility =
                       dynamic_cast<const AddStatAbilityBuildingUpgradeModule*>(module.get())) {
            if (!hasAbility)
                continue;
            const float target = addAbility->Value() * count;
            if (apply)
                ApplyAddAbilityStatDelta(addAbility->StatType(), target);
            else
                _appliedAbilityAdditives[addAbility->StatType()] = target;
        }
    }
}

void UniqueBonusLedger::ApplyUnitStatDelta(UnitStatType stat, float target) {
    if (UnitStats* units = Units())
        MoveTo(_appliedUnitMultipliers, stat, target,
               [&](float delta) { units->ChangeStatMultipliers(stat, delta); });
}

void UniqueBonusLedger::ApplyAbilityStatDelta(AbilityStatType stat, float target) {
    if (AbilityStats* ability = MainAbility())
        MoveTo(_appliedAbilityMultipliers, stat, target,
               [&](float delta) { ability->ChangeStatMultipliers(stat, delta); });
}

void UniqueBonusLedger::ApplyAddUnitStatDelta(UnitStatType stat, float target) {
    if (UnitStats* units = Units())
        MoveTo(_appliedUnitAdditives, stat, target,
               [&](float delta) { units->ChangeStatAdditive(stat, delta); });
}

void UniqueBonusLedger::ApplyAddAbilityStatDelta(AbilityStatType stat, float target) {
    if (AbilityStats* ability = MainAbility())
        MoveTo(_appliedAbilityAdditives, stat, target,
               [&](float delta) { ability->ChangeStatAdditive(stat, delta); });
}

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
