#include "battle/arena/arena_opponent_board.h"

#include "battle/abilities/shared_ability_factory.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "battle/run/board_processing_passes.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/spawning/building_unit_spawner.h"
#include "engine/scene/node.h"

namespace quorvane {

ArenaOpponentBoard::ArenaOpponentBoard(const Setup& setup) : _castle(setup.castle) {
    Battle& battle = setup.battle;
    _inventory = std::make_unique<GameplayInventorySystem>(setup.inventoryCollection);
    _grid = std::make_unique<BuildingSlotGrid>(_inventory.get());
    _buildings = std::make_unique<BuildingRepository>();
    _targets = std::make_unique<BuildingTargetRepository>(*_buildings);
    _hand = std::make_unique<BuildingPlacementHand>();
    _spawner = std::make_unique<BuildingUnitSpawner>(setup.spawnPatterns, &battle.UnitPools(UnitType::ENEMY));
    _spawner->SetBuildingSlotGrid(_grid.get());

    BuildingFactoryServices services;
    services.scene = &battle.GetScene();
    services.parent = &battle.Root();
    services.damageNumbers = setup.damageNumbers;
    services.sharedUnitDataFactory = &battle.ArenaEnemyUnitFactory();
    services.unitRepositories = &battle.Repositories();
    services.sharedAbilityFactory = &battle.EnemyAbilityFactory();
    services.abilityFactory = &battle.Abilities();
    services.buildingUnitSpawner = _spawner.get();
    services.spawnedUnitsTracker = &battle.SpawnedUnits();
    services.buildingSlotGrid = _grid.get();
    services.inventory = _inventory.get();
    services.buildingRepository = _buildings.get();
    _factory = std::make_unique<EnemyArenaBuildingFactory>(services, setup.layers, setup.enemyStats);
    _placement = std::make_unique<BuildingPlacementSystem>(
        *_grid, *_buildings, *_factory, *_hand, setup.buildingDataCollection, _inventory.get(), nullptr);

    BattleClock& clock = battle.Clock();
    _upgrades = std::make_unique<BuildingUpgradeProcessor>(*_buildings, *_grid, clock);
    _bonuses = std::make_unique<ProcessingPhaseBonusProcessor>(*_buildings, *_grid, clock);
    _devours = std::make_unique<NeighbourUnitDevourProcessor>(*_placement, clock);
    _resources = std::make_unique<ResourceBuildingProcessor>(*_buildings, *_inventory, clock);
    _mirrors = std::make_unique<MirrorBuildingProcessor>(*_buildings, clock);
    _passes =
        std::make_unique<BoardProcessingPasses>(*_upgrades, *_bonuses, *_devours, *_resources, *_mirrors);
}

ArenaOpponentBoard::~ArenaOpponentBoard() = default;

IBoardProcessing& ArenaOpponentBoard::Processing() const {
    return *_passes;
}

}  // namespace quorvane
