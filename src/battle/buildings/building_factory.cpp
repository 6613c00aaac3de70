/*
 * Builds a live building from its card in a fixed order. The runtime record comes first, with its
 * shared unit and stats; the creator for the card's kind then takes ownership of it and returns
 * the building component; the board's services are handed over last. The stat hooks do nothing in
 * the base class, while GameplayBuildingFactory sends both through FillStats.
 */
#include "battle/buildings/building_factory.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/run_unit_upgrades.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/tower_data.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"
#include "meta/stats/tower_static_stats_repository.h"

#include <boost/core/demangle.hpp>

#include <stdexcept>
#include <typeinfo>

namespace quorvane {
namespace {

// Also true for a class derived from Data, so the first match in CreateBuilding's chain decides
// the kind.
template <class Data>
bool Is(const BaseBuildingData& data) {
    return dynamic_cast<const Data*>(&data) != nullptr;
}

}  // namespace

BaseBuilding& BuildingFactory::CreateBuilding(const BaseBuildingData& data, GridPosition slotPosition) {
    if (data.Template() == nullptr)
        throw std::invalid_argument("Building template of building data is missing: " + data.Name());
    // Made before the kind is known. For an unknown kind the throw below releases it again, and
    // the template has not been cloned by then.
    std::unique_ptr<BuildingRuntime> runtime = GetBuildingRuntime(data, slotPosition);
    BaseBuilding* building = nullptr;
    if (Is<UnitSpawnBuildingData>(data))
        building = &CreateUnitSpawnBuilding(data, std::move(runtime));
    else if (Is<TowerBuildingData>(data))
        building = &CreateTowerBuilding(data, std::move(runtime));
    else if (Is<AbilityCastBuildingData>(data))
        building = &CreateAbilityCastBuilding(data, std::move(runtime));
    else if (Is<PowerUpBuildingData>(data))
        building = &CreateUpgradeBuilding(data, std::move(runtime));
    else if (Is<MirrorBuildingData>(data))
        building = &CreateMirrorBuilding(data, std::move(runtime));
    else if (Is<ResourceBuildingData>(data))
        building = &CreateResourceBuilding(data, std::move(runtime));
    else if (Is<GraveyardBuildingData>(data))
        building = &CreateGraveyardBuilding(data, std::move(runtime));
    else
        throw std::invalid_argument("Unknown building type: " + boost::core::demangle(typeid(data).name()));
    if (_services.damageNumbers != nullptr)
        building->ShowHitsOn(*_services.damageNumbers);
    // These three are passed on even when null, unlike the damage numbers, which are skipped when
    // absent.
    building->SetGameplayInventorySystem(_services.inventory);
    building->SetBuildingRepository(_services.buildingRepository);
    building->SetBuildingSlotGrid(_services.buildingSlotGrid);
    return *building;
}

std::unique_ptr<BuildingRuntime> BuildingFactory::GetBuildingRuntime(const BaseBuildingData& data,
                                                                     GridPosition slotPosition) {
    // When this is null, or the board has no shared unit factory, the runtime is made without a
    // shared unit and its unit stats read as 0.
    const UnitData* spawnUnit = FieldingBuildingData::SpawnUnitOf(&data);
    std::unique_ptr<SharedUnit> sharedUnit;
    if (spawnUnit != nullptr && _services.sharedUnitDataFactory != nullptr) {
        sharedUnit = _services.sharedUnitDataFactory->Create(*spawnUnit);
        ApplyRunUnitUpgrades(*sharedUnit);
    }
    auto runtime = std::make_unique<BuildingRuntime>(data, std::move(sharedUnit));
    runtime->SetSlotGridPosition(slotPosition);
    if (const auto* tower = dynamic_cast<const TowerBuildingData*>(&data))
        InitializeTowerStats(*tower, *runtime);
    else if (const auto* abilityCast = dynamic_cast<const AbilityCastBuildingData*>(&data))
        InitializeAbilityCastStats(*abilityCast, *runtime);
    return runtime;
}

void BuildingFactory::ApplyRunUnitUpgrades(SharedUnit& sharedUnit) const {
    if (_services.runUnitUpgrades != nullptr)
        _services.runUnitUpgrades->ApplyTo(sharedUnit);
}

Node& BuildingFactory::InstantiateTemplate(const BaseBuildingData& data) {
    // Needs a scene in the services and a card with a template; CreateBuilding has checked the
    // template before its creators get here.
    return Instantiate(*data.Template(), *_services.scene, _services.parent);
}

void GameplayBuildingFactory::InitializeTowerStats(const TowerBuildingData& data, BuildingRuntime& runtime) {
    FillStats(data.TowerData(), runtime);
}

void GameplayBuildingFactory::InitializeAbilityCastStats(const AbilityCastBuildingData& data,
                                                         BuildingRuntime& runtime) {
    FillStats(data.TowerData(), runtime);
}

void GameplayBuildingFactory::FillStats(const TowerData* towerData, BuildingRuntime& runtime) {
    // A card without tower data leaves the runtime's stats as they were constructed.
    if (towerData == nullptr)
        return;
    TowerStats& stats = runtime.TowerStats();
    // Without a stat sheet the card's authored values become the base stats, with no changes or
    // multipliers on top.
    if (_towerStats == nullptr) {
        for (const auto& [stat, value] : towerData->Stats())
            stats.SetBaseStat(stat, value);
        return;
    }
    // Base values go in before the sheet's changes; in the reverse order SetBaseStat would replace
    // a stat that had already been changed.
    for (const auto& [stat, value] : _towerStats->GetBaseStats(towerData))
        stats.SetBaseStat(stat, value);
    for (const auto& [stat, value] : _towerStats->GetModifiedStats(towerData))
        stats.ChangeBaseStat(stat, value);
    for (const auto& [stat, value] : _towerStats->GetModifiedMultipliers(towerData))
        stats.ChangeStatMultipliers(stat, value);
}

}  // namespace quorvane
