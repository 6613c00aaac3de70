#pragma once
// The arena's computer opponent: it picks a strategy when the match starts, is dealt one card for every
// card the player picks, opens locked slots with the stake tokens it is given and plays its cards onto its
// own board, which is made of the stage game's board classes like the player's.
//
// The board is built here, as plain objects: a grid (inner 3×3 open, the ring locked) over an in-run
// inventory of its own, the building repository and its targets, the hand, the placement system over the
// opponent's building factory, and the five processing passes. The battle, which is two-sided in the
// arena, already keeps the opponent's unit pools and shared units and has them registered as the side's
// spawns; the board's squads and the summons of its abilities come from those. From the scene's container
// it resolves the GameplayInventoryCollection, the Battle and the ArenaEnemyStaticStatSystem, and, when
// bound, the hits' damage numbers, the UnitCardSystem and the UniformRandom to draw with (else the
// application's).
//
// The strategy: the debug override, else the first matches' strategy of this match's number, else one
// drawn from the tier's pool for after a win or a loss, avoiding those met lately. With none, the opponent
// is dealt nothing and places nothing for the whole match; that is logged.
//
// A card for a pick: the tier's weak card when its chance comes up; else the strategy's forced card of
// that position; else, in the first rounds, a unit-spawn card when the player is ahead on castle health by
// the strategy's gap or a weaker card when behind by it; else a preferred card at the strategy's chance,
// else any card of its pool. A strategy or list that yields nothing deals nothing, and that is logged.

#include "defs/arena/arena_strategy_data.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

namespace di {
class Container;
}

class ArenaConfig;
class ArenaEnemySetup;
class ArenaEnemyStaticStatSystem;
class ArenaSystem;
class ArenaWaveSystem;
class Battle;
class BuildingDataCollection;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingRepository;
class BuildingSlotGrid;
class BuildingTargetRepository;
class BuildingUpgradeProcessor;
class BuildingUpgradeRuntime;
class Castle;
class EnemyArenaBuildingFactory;
class GameplayInventoryCollection;
class GameplayInventorySystem;
class IDamageNumbers;
class MirrorBuildingProcessor;
class NeighbourUnitDevourProcessor;
class PhysicsLayers;
class ProcessingPhaseBonusProcessor;
class ResourceBuildingProcessor;
class SharedUnitRepository;
class SideUnitSpawnProvider;
class TowerUpdateIterator;
class UniformRandom;
class UnitCardSystem;
class UnitPoolManager;
class UpgradesConfig;

class ArenaEnemyController {
  public:
    // What the opponent's board is built over.
    struct BoardServices {
        Battle& battle;
        const GameplayInventoryCollection& inventoryCollection;
        const ArenaEnemyStaticStatSystem& enemyStaticStatSystem;
        // The hits' numbers; none: no numbers.
        IDamageNumbers* damageNumbers = nullptr;
        // The card levels the placement reads; none: the authored cards.
        const UnitCardSystem* unitCardSystem = nullptr;
        // What the buildings' layers are; none: the scene's physics layers.
        const PhysicsLayers* layers = nullptr;
        // What the opponent draws with; none: the application's stream.
        UniformRandom* random = nullptr;
    };

    // Builds the opponent's board over what the scene's container holds. The upgrades config is the
    // run's, as the player's board has it; the opponent's grid needs none of it.
    ArenaEnemyController(di::Container& container, const UpgradesConfig& upgradesConfig,
                         const BuildingDataCollection& buildingDataCollection,
                         TowerUpdateIterator& towerUpdateIterator,
                         SideUnitSpawnProvider& sideUnitSpawnProvider, ArenaSystem& arenaSystem,
                         ArenaWaveSystem& arenaWaveSystem, const ArenaConfig& config,
                         ArenaEnemySetup& enemySetup, const Castle& playerCastle);
    // The same over services given one by one.
    ArenaEnemyController(const BoardServices& services, const BuildingDataCollection& buildingDataCollection,
                         TowerUpdateIterator& towerUpdateIterator,
                         SideUnitSpawnProvider& sideUnitSpawnProvider, ArenaSystem& arenaSystem,
                         ArenaWaveSystem& arenaWaveSystem, const ArenaConfig& config,
                         ArenaEnemySetup& enemySetup, const Castle& playerCastle);
    ~ArenaEnemyController();
    ArenaEnemyController(const ArenaEnemyController&) = delete;
    ArenaEnemyController& operator=(const ArenaEnemyController&) = delete;

    // Set before Initialize (the arena's debug overrides): the match's strategy, recorded nowhere.
    void OverrideStrategy(const ArenaEnemyStrategyData* strategy) { _strategyOverride = strategy; }
    // Once, at the scene's start, after the opponent's stats are fixed and before the setup binds the grid:
    // the spawner fields from the opponent's pools, its towers join the re-targeting, and the strategy is
    // chosen (the one met is recorded with the arena's standing).
    void Initialize();
    // The opponent's towers leave the re-targeting; called as the scene ends.
    void Dispose();

    const ArenaEnemyStrategyData* ActiveStrategy() const { return _activeStrategy; }
    const std::vector<const AddBuildingUpgrade*>& PendingBuildings() const { return _pendingBuildings; }
    int TotalReceivedCount() const { return _totalReceivedCount; }
    int AvailableCoins() const { return _availableCoins; }

    BuildingSlotGrid& EnemyGrid() const { return *_enemyGrid; }
    BuildingRepository& EnemyBuildingRepository() const { return *_enemyBuildingRepository; }
    BuildingTargetRepository& EnemyBuildingTargetRepository() const {
        return *_enemyBuildingTargetRepository;
    }
    BuildingPlacementHand& EnemyHand() const { return *_enemyHand; }
    BuildingPlacementSystem& EnemyPlacementSystem() const { return *_enemyPlacementSystem; }
    GameplayInventorySystem& EnemyInventory() const { return *_enemyInventory; }
    BuildingUpgradeProcessor& EnemyUpgradeProcessor() const { return *_enemyUpgradeProcessor; }
    ProcessingPhaseBonusProcessor& EnemyProcessingPhaseBonusProcessor() const {
        return *_enemyProcessingPhaseBonusProcessor;
    }
    NeighbourUnitDevourProcessor& EnemyNeighbourUnitDevourProcessor() const {
        return *_enemyNeighbourUnitDevourProcessor;
    }
    MirrorBuildingProcessor& EnemyMirrorProcessor() const { return *_enemyMirrorProcessor; }
    ResourceBuildingProcessor& EnemyResourceProcessor() const { return *_enemyResourceProcessor; }
    Castle& EnemyCastle() const;

    // One card for one pick of the player.
    void ReceiveRandomCard();
    // The cards dealt this round go into the hand, in the order dealt.
    void PreparePendingBuildings();
    bool HasExpandableSlots() const;
    // Opens a random locked slot beside an open one for a coin; false with no coin or no such slot.
    bool TryExpandRandomSlot();
    // Plays the hand's first card, or drops it when it finds no place; false with an empty hand.
    bool PlaceNextBuilding();
    // The pending cards into the hand and every hand card played at once.
    void PlaceAllPendingBuildings();
    // Every squad building's units back to capacity.
    void SpawnAllUnits();
    void ReceiveShards(int amount) { _availableCoins += amount; }

  private:
    void ChooseStrategy();
    void SplitCards();
    const AddBuildingUpgrade* ChooseCard() const;
    const AddBuildingUpgrade* WeakCard() const;
    const AddBuildingUpgrade* ForcedCard() const;
    const AddBuildingUpgrade* AdaptiveCard() const;
    const AddBuildingUpgrade* PriorityCard() const;
    const AddBuildingUpgrade* Pick(const std::vector<const AddBuildingUpgrade*>& cards) const;
    void PlaceBuilding(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    float CastleGap() const;

    // Collaborators.
    TowerUpdateIterator& _towerUpdateIterator;
    SideUnitSpawnProvider& _sideUnitSpawnProvider;
    ArenaSystem& _arenaSystem;
    ArenaWaveSystem& _arenaWaveSystem;
    const ArenaConfig& _config;
    ArenaEnemySetup& _enemySetup;
    const Castle& _playerCastle;
    UniformRandom& _random;

    // The opponent's board, in the order it is built.
    std::vector<const AddBuildingUpgrade*> _pendingBuildings;
    std::vector<const AddBuildingUpgrade*> _adaptiveStrongCards;
    std::vector<const AddBuildingUpgrade*> _adaptiveWeakCards;
    std::unique_ptr<GameplayInventorySystem> _enemyInventory;
    std::unique_ptr<BuildingSlotGrid> _enemyGrid;
    std::unique_ptr<quorvane::BuildingRepository> _enemyBuildingRepository;
    std::unique_ptr<quorvane::BuildingTargetRepository> _enemyBuildingTargetRepository;
    std::unique_ptr<BuildingPlacementHand> _enemyHand;
    UnitPoolManager& _enemyUnitPoolManager;
    SharedUnitRepository& _enemySharedUnitRepository;
    std::unique_ptr<EnemyArenaBuildingFactory> _enemyBuildingFactory;
    std::unique_ptr<BuildingPlacementSystem> _enemyPlacementSystem;
    std::unique_ptr<BuildingUpgradeProcessor> _enemyUpgradeProcessor;
    std::unique_ptr<ProcessingPhaseBonusProcessor> _enemyProcessingPhaseBonusProcessor;
    std::unique_ptr<NeighbourUnitDevourProcessor> _enemyNeighbourUnitDevourProcessor;
    std::unique_ptr<MirrorBuildingProcessor> _enemyMirrorProcessor;
    std::unique_ptr<ResourceBuildingProcessor> _enemyResourceProcessor;

    const ArenaEnemyStrategyData* _strategyOverride = nullptr;
    const ArenaEnemyStrategyData* _activeStrategy = nullptr;
    int _totalReceivedCount = 0;
    int _availableCoins = 0;
    bool _initialized = false;
};

}  // namespace quorvane
