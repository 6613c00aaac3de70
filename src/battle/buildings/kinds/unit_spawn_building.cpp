/*
 * Fields a building's squad through a holder it owns and decides when that squad is exchanged.
 * Placement, a change of the size stat and, where there is no such stat, a level-up all end in
 * RespawnUnits, which clears the old squad before fielding the next. Construct makes the holder
 * that spawning and despawning use unchecked, so it must come first; the state and skin setters
 * tolerate its absence.
 */
#include "battle/buildings/kinds/unit_spawn_building.h"

#include "battle/buildings/building_runtime.h"
#include "battle/spawning/units_amount_strategy.h"
#include "battle/units/shared_unit.h"
#include "core/values/stat_value.h"
#include "defs/buildings/building_data.h"
#include "engine/scene/node.h"

namespace quorvane {

void UnitSpawnBuilding::Construct(const quorvane::UnitSpawnBuildingData& data,
                                  std::unique_ptr<BuildingRuntime> runtime,
                                  BuildingUnitSpawner& unitSpawner) {
    _unitSpawnBuildingData = &data;
    // Made before the base is constructed, so an override reached from there would already find
    // the card and the holder.
    _unitsHolder = std::make_unique<BuildingUnitsHolder>(unitSpawner);
    BaseBuilding::Construct(data, std::move(runtime));
    InitializeStatChangeDisplay();
    SharedUnit* sharedUnit = Runtime().SharedUnit();
    // With no shared unit there is no size stat to follow, and the null _unitsAmountStat is what
    // makes IncreaseLevel respawn by itself.
    if (sharedUnit == nullptr)
        return;
    _unitsAmountStat = &sharedUnit->UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT, 0);
    _unitsAmountChanged = _unitsAmountStat->OnValueChanged.Connect([this](StatValue&) {
        if (HasSpawnableUnits())
            RespawnUnits();
    });
}

bool UnitSpawnBuilding::HasSpawnableUnits() const {
    return _unitSpawnBuildingData != nullptr && _unitSpawnBuildingData->SpawnUnit() != nullptr;
}

UnitsAmountStrategy* UnitSpawnBuilding::UnitsAmount() {
    SharedUnit* sharedUnit = Runtime().SharedUnit();
    return sharedUnit != nullptr ? sharedUnit->UnitsAmount() : nullptr;
}

void UnitSpawnBuilding::SpawnUnits() {
    _unitsHolder->SpawnUnits(Runtime(), GetNode().WorldPosition());
}

void UnitSpawnBuilding::DespawnUnits() {
    _unitsHolder->DespawnUnits();
}

void UnitSpawnBuilding::RespawnUnits() {
    _unitsHolder->DespawnUnits();
    SpawnUnits();
}

void UnitSpawnBuilding::OnBuildingPlaced(BuildingSlot& slot, bool isRestore) {
    BaseBuilding::OnBuildingPlaced(slot, isRestore);
    if (!HasSpawnableUnits())
        return;
    // The amount strategy hears of the placement first, so whatever it changes is in place before
    // the squad is fielded.
    if (UnitsAmountStrategy* amount = UnitsAmount())
        amount->OnPlaced(isRestore);
    RespawnUnits();
}

void UnitSpawnBuilding::IncreaseLevel() {
    BaseBuilding::IncreaseLevel();
    // With a size stat, a level-up that changes the squad size already fielded it anew.
    if (HasSpawnableUnits() && _unitsAmountStat == nullptr)
        RespawnUnits();
}

void UnitSpawnBuilding::SetBuildingState(BuildingState state) {
    BaseBuilding::SetBuildingState(state);
    if (_unitsHolder == nullptr)
        return;
    const bool isFight = state == BuildingState::FIGHT;
    // Each call with FIGHT notifies the strategy, even if the building was already in that state.
    if (isFight && HasSpawnableUnits())
        if (UnitsAmountStrategy* amount = UnitsAmount())
            amount->OnFightStarted();
    _unitsHolder->SetSecondaryAbilitiesActive(isFight);
}

void UnitSpawnBuilding::SetSkinActiveState(bool isActive) {
    BaseBuilding::SetSkinActiveState(isActive);
    if (_unitsHolder == nullptr)
        return;
    _unitsHolder->SetSkinsActiveState(isActive);
}

void UnitSpawnBuilding::OnDestroyed() {
    BaseBuilding::OnDestroyed();
    // Nothing here despawns the squad; only the listener goes, so a later size change no longer
    // fields units for a destroyed building.
    _unitsAmountChanged.Disconnect();
}

}  // namespace quorvane
