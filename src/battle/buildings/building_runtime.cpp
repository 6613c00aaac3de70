/*
 * Holds the running record of one building: its card, level, shared unit or main ability, and the
 * trackers that turn its surroundings into bonuses. A level gained and a level restored take the
 * same path, raising the index, announcing it and handing the card's level-up to the module code,
 * which applies or restores it. Stat queries go through the shared unit or GetAbility and give 0
 * when there is nothing to ask. Dispose detaches the trackers from what they watch.
 */
#include "battle/buildings/building_runtime.h"

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/bonuses/adjacent_building_bonus_tracker.h"
#include "battle/buildings/bonuses/adjacent_units_count_bonus_tracker.h"
#include "battle/buildings/bonuses/connected_building_bonus_tracker.h"
#include "battle/buildings/bonuses/empty_neighbor_bonus_tracker.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/bonuses/global_building_count_bonus_tracker.h"
#include "battle/buildings/bonuses/inventory_resource_bonus_tracker.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/spawning/random_units_amount.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/base_building_data.h"
#include "defs/units/unit_data.h"

#include <algorithm>

namespace quorvane {

// Members are initialised in declaration order, so _ownSharedUnit has to be declared before
// _sharedUnit, which copies its pointer. The unit may be null.
BuildingRuntime::BuildingRuntime(const BaseBuildingData& data,
                                 std::unique_ptr<quorvane::SharedUnit> sharedUnit)
    : _baseBuildingData(data),
      _ownSharedUnit(std::move(sharedUnit)),
      _sharedUnit(_ownSharedUnit.get()),
      _fightStartBuffTracker(std::make_unique<quorvane::FightStartBuffTracker>(*this)) {}

BuildingRuntime::BuildingRuntime(const BaseBuildingData& data) : BuildingRuntime(data, nullptr) {}

// Defaulted here because destroying the unique_ptr members needs their complete types, which the
// includes above supply.
BuildingRuntime::~BuildingRuntime() = default;

int BuildingRuntime::MaxLevelIndex() const {
    return _baseBuildingData.MaxLevelIndex();
}

// The index rises first, so the level-up looked up belongs to the level reached: from index 0 this
// applies GetLevelUp(1). Listeners of OnLevelChanged run before the modules are applied and still
// read the old stats. The maximum is not checked here.
void BuildingRuntime::IncreaseLevel() {
    ++_levelIndex;
    OnLevelChanged();
    if (const ModularBuildingLevelUp* levelUp = _baseBuildingData.GetLevelUp(_levelIndex))
        ApplyLevelUp(*levelUp, *this);
}

// Moves one step per call, so reaching index 3 from 0 takes three calls, each restoring its own
// level-up.
void BuildingRuntime::RestoreLevelIndex() {
    ++_levelIndex;
    OnLevelChanged();
    if (const ModularBuildingLevelUp* levelUp = _baseBuildingData.GetLevelUp(_levelIndex))
        RestoreLevelUp(*levelUp, *this);
}

// With a shared unit the answer comes from the unit alone, even when that is null;
// _mainSharedAbility serves only buildings without one.
SharedAbility* BuildingRuntime::GetAbility(AbilityTargetType target) const {
    if (_sharedUnit != nullptr) {
        switch (target) {
            case AbilityTargetType::MAIN:
                return _sharedUnit->MainSharedAbility();
            case AbilityTargetType::SECONDARY:
                return _sharedUnit->SecondarySharedAbility();
            case AbilityTargetType::DEATH:
                return _sharedUnit->DeathSharedAbility();
            case AbilityTargetType::ON_HIT:
                return nullptr;
        }
        return nullptr;
    }
    return target == AbilityTargetType::MAIN ? _mainSharedAbility : nullptr;
}

void BuildingRuntime::AddAdjacentUnitsBonusModule(const BaseBuildingUpgradeModule& module) {
    _adjacentUnitsRuntimeBonusModules.push_back(&module);
    // Applies the current count again, so a module added late takes effect at once.
    if (_adjacentUnits)
        _adjacentUnits->ApplyDeltaModifiers(_adjacentUnits->CurrentCount());
}

void BuildingRuntime::AddOccupiedNeighborsBonusModule(const BaseBuildingUpgradeModule& module) {
    auto& modules = _occupiedNeighborsRuntimeBonusModules;
    // Compared by address: the same module object is listed once, while two separate modules with
    // equal contents both count.
    if (std::find(modules.begin(), modules.end(), &module) != modules.end())
        return;
    modules.push_back(&module);
    if (_emptyNeighbor)
        _emptyNeighbor->ApplyCount(_emptyNeighbor->CountBonusNeighbors());
}

void BuildingRuntime::SetBuildingState(BuildingState state) {
    if (state == BuildingState::FIGHT)
        _fightStartBuffTracker->StartFight();
    else
        _fightStartBuffTracker->StopFight();
}

void BuildingRuntime::Dispose() {
    if (_isDisposed)
        return;
    // Set before the trackers are told, so a repeated or nested call does nothing.
    _isDisposed = true;
    _fightStartBuffTracker->StopFight();
    // The trackers checked for null are optional; the fight-start one is made in the constructor
    // and needs no check.
    if (_emptyNeighbor)
        _emptyNeighbor->Dispose();
    if (_adjacentUnits) {
        _adjacentUnits->UnsubscribeFromSlots();
        _adjacentUnits->UnsubscribeFromAllStats();
    }
    if (_adjacentBuilding)
        _adjacentBuilding->UnsubscribeFromSlots();
    if (_inventoryResource)
        _inventoryResource->Dispose();
    if (_globalBuildingCount)
        _globalBuildingCount->Dispose();
    if (_connectedBuilding)
        _connectedBuilding->Dispose();
}

float BuildingRuntime::FinalUnitStat(UnitStatType stat) const {
    if (_sharedUnit == nullptr)
        return 0;
    return _sharedUnit->UnitStats().GetFinalStat(stat, 0).Value();
}

float BuildingRuntime::BaseUnitStat(UnitStatType stat) const {
    if (_sharedUnit == nullptr)
        return 0;
    return _sharedUnit->UnitStats().GetBaseStat(stat, 0);
}

int BuildingRuntime::MaxUnitsAmount() const {
    return _sharedUnit != nullptr ? _sharedUnit->UnitData().MaxUnitsAmount() : 0;
}

float BuildingRuntime::FinalAbilityStat(AbilityTargetType target, AbilityStatType stat) const {
    // ON_HIT finds no ability on any building, so its stats read as 0.
    SharedAbility* ability = GetAbility(target);
    return ability != nullptr ? ability->AbilityStats().GetFinalStat(stat, 0).Value() : 0.0f;
}

float BuildingRuntime::BaseAbilityStat(AbilityTargetType target, AbilityStatType stat) const {
    SharedAbility* ability = GetAbility(target);
    return ability != nullptr ? ability->AbilityStats().GetBaseStat(stat) : 0.0f;
}

std::optional<RandomUnitsAmountText> BuildingRuntime::RandomUnitsAmount() const {
    if (_sharedUnit == nullptr)
        return std::nullopt;
    // The cast gives null both for another kind of amount and for a null one, and either way there
    // is no random amount to show.
    const auto* random = dynamic_cast<const quorvane::RandomUnitsAmount*>(_sharedUnit->UnitsAmount());
    if (random == nullptr)
        return std::nullopt;
    return RandomUnitsAmountText{random->GetDisplayValue(), random->BonusUnitsAmount()};
}

}  // namespace quorvane
