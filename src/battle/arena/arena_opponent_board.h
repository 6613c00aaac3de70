#pragma once
// The opponent's whole board, made of the stage game's board classes a second time: its own run inventory,
// 5x5 slot grid, building repositories, hand, building factory (on the opponent's side, with the tier's
// multipliers), placement system, the five processing passes and the unit spawner over the battle's
// opponent pools. Its castle is the scene's.

#include "battle/arena/arena_factories.h"

#include <memory>

namespace quorvane {

class ArenaEnemyStaticStatSystem;
class Battle;
class BoardProcessingPasses;
class BuildingDataCollection;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingRepository;
class BuildingSlotGrid;
class BuildingTargetRepository;
class BuildingUnitSpawner;
class BuildingUpgradeProcessor;
class Castle;
class GameplayInventoryCollection;
class GameplayInventorySystem;
class IBoardProcessing;
class IDamageNumbers;
class MirrorBuildingProcessor;
class NeighbourUnitDevourProcessor;
class PhysicsLayers;
class ProcessingPhaseBonusProcessor;
class ResourceBuildingProcessor;
class SlotGridSpawnPatternsSettings;

class ArenaOpponentBoard {
  public:
    struct Setup {
        Battle& battle;
        const ArenaEnemyStaticStatSystem& enemyStats;
        const GameplayInventoryCollection& inventoryCollection;
        const BuildingDataCollection& buildingDataCollection;
        const SlotGridSpawnPatternsSettings& spawnPatterns;
        const PhysicsLayers* layers = nullptr;
        IDamageNumbers* damageNumbers = nullptr;
        quorvane::Castle& castle;
    };

    explicit ArenaOpponentBoard(const Setup& setup);
    ~ArenaOpponentBoard();
    ArenaOpponentBoard(const ArenaOpponentBoard&) = delete;
    ArenaOpponentBoard& operator=(const ArenaOpponentBoard&) = delete;

    BuildingSlotGrid& Grid() const { return *_grid; }
    BuildingRepository& Buildings() const { return *_buildings; }
    BuildingTargetRepository& BuildingTargets() const { return *_targets; }
    BuildingPlacementHand& Hand() const { return *_hand; }
    BuildingPlacementSystem& Placement() const { return *_placement; }
    BuildingUnitSpawner& Spawner() const { return *_spawner; }
    IBoardProcessing& Processing() const;
    GameplayInventorySystem& Inventory() const { return *_inventory; }
    quorvane::Castle& Castle() const { return _castle; }

  private:
    quorvane::Castle& _castle;
    std::unique_ptr<GameplayInventorySystem> _inventory;
    std::unique_ptr<BuildingSlotGrid> _grid;
    std::unique_ptr<BuildingRepository> _buildings;
    std::unique_ptr<BuildingTargetRepository> _targets;
    std::unique_ptr<BuildingPlacementHand> _hand;
    std::unique_ptr<BuildingUnitSpawner> _spawner;
    std::unique_ptr<EnemyArenaBuildingFactory> _factory;
    std::unique_ptr<BuildingPlacementSystem> _placement;
    std::unique_ptr<BuildingUpgradeProcessor> _upgrades;
    std::unique_ptr<ProcessingPhaseBonusProcessor> _bonuses;
    std::unique_ptr<NeighbourUnitDevourProcessor> _devours;
    std::unique_ptr<ResourceBuildingProcessor> _resources;
    std::unique_ptr<MirrorBuildingProcessor> _mirrors;
    std::unique_ptr<BoardProcessingPasses> _passes;
};

}  // namespace quorvane
