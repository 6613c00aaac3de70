#pragma once
// The opponent's side of the arena scene around its controller: the controller builds and plays the board
// (grid, repositories, hand, placement and the five passes, of the stage game's classes); this holds what
// the scene adds to it: the spawner of the opponent's squads, its setup (the spawner, the board's slot
// views and the castle), the passes run as one processing, and the tower re-targeting both boards share.

#include <memory>

namespace quorvane {

class ArenaConfig;
class ArenaEnemyController;
class ArenaEnemySetup;
class ArenaEnemyStaticStatSystem;
class ArenaSystem;
class ArenaWaveSystem;
class Battle;
class BoardProcessingPasses;
class BuildingDataCollection;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingRepository;
class BuildingSlotGrid;
class BuildingTargetRepository;
class BuildingUnitSpawner;
class Castle;
class EnemyBuildingSlotGridView;
class GameplayInventoryCollection;
class GameplayInventorySystem;
class IBoardProcessing;
class IDamageNumbers;
class PhysicsLayers;
class SlotGridSpawnPatternsSettings;
class TowerUpdateIterator;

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
        const quorvane::Castle& playerCastle;
        EnemyBuildingSlotGridView& gridView;
        BuildingRepository& playerBuildings;  // the tower re-targeting's own board
        ArenaSystem& arenaSystem;
        ArenaWaveSystem& waves;
        const ArenaConfig& config;
    };

    explicit ArenaOpponentBoard(const Setup& setup);
    ~ArenaOpponentBoard();
    ArenaOpponentBoard(const ArenaOpponentBoard&) = delete;
    ArenaOpponentBoard& operator=(const ArenaOpponentBoard&) = delete;

    ArenaEnemyController& Controller() const { return *_controller; }
    ArenaEnemySetup& EnemySetup() const { return *_setup; }
    BuildingSlotGrid& Grid() const;
    BuildingRepository& Buildings() const;
    BuildingTargetRepository& BuildingTargets() const;
    BuildingPlacementHand& Hand() const;
    BuildingPlacementSystem& Placement() const;
    BuildingUnitSpawner& Spawner() const { return *_spawner; }
    IBoardProcessing& Processing() const;
    GameplayInventorySystem& Inventory() const;
    quorvane::Castle& Castle() const { return _castle; }
    // The tower re-targeting over the player's board, which the opponent's towers join; the scene ticks it.
    TowerUpdateIterator& Towers() const { return *_towers; }

  private:
    quorvane::Castle& _castle;
    std::unique_ptr<BuildingUnitSpawner> _spawner;
    ArenaEnemySetup* _setup = nullptr;
    std::unique_ptr<TowerUpdateIterator> _towers;
    std::unique_ptr<ArenaEnemyController> _controller;
    std::unique_ptr<BoardProcessingPasses> _passes;
};

}  // namespace quorvane
