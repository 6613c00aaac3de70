#pragma once
// One battle's units and abilities, made with its scene and destroyed with it, as often as fights are
// fought: the clock its timers run on, both sides' registries, the ability object pools, the module
// factories, the shared-unit factories and repositories, the unit pools and the re-targeting. Everything
// it makes lives under its own root node, which goes when it goes. A battle runs with or without a board
// (the sandbox has none) and with or without a wave driver; nothing in it is keyed by a definition alone
// beyond its own lifetime, so two battles never share state.

#include "battle/abilities/round_event_provider.h"
#include "defs/units/unit_types.h"

#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class AbilityCastFactory;
class AssassinJumpIterator;
class AbilityFactory;
class AbilityObjectPoolContainer;
class AbilitySpawnFactory;
class AbilitySpawnedUnitsTracker;
class AbilityStaticStatsRepository;
class BaseUnit;
class BattleClock;
class IBuildingTargets;
class EnemySharedAbilityFactory;
class GameplayEnemySharedUnitFactory;
class IBuildingBonusTrackers;
class IBuildingHealingTracker;
class IDamageNumbers;
class IRandomFieldPoint;
class IDamageable;
class Node;
class ParticlePoolContainer;
class PlayerSharedAbilityFactory;
class PlayerSharedUnitFactory;
class PlayerUnitsHealthTracker;
class Scene;
class ArenaEnemySharedUnitFactory;
class ArenaEnemyStaticStatSystem;
class BaseSharedUnitFactory;
class SharedUnitRepository;
class SideUnitSpawnProvider;
class TargetProviderFactory;
class UnitData;
class UnitFactory;
class UnitPartInjector;
class UnitPoolManager;
class UnitRepository;
class UnitRepositoryFactory;
class UnitStateMachineFactory;
class UnitStaticStatsRepository;
class UnitTargetHolderFactory;
class UnitTargetHolderUpdater;
struct WorldBounds;

struct WorldBounds;

struct BattleSetup {
    // The stat sheet's additions for the player's units and abilities; none: the authored stats.
    const UnitStaticStatsRepository* unitStats = nullptr;
    const AbilityStaticStatsRepository* abilityStats = nullptr;
    // The board's buildings and castle; none in a fight without a board.
    IBuildingTargets* buildings = nullptr;
    IDamageable* castle = nullptr;
    // The wave driver's round start; none: the battle's own signal.
    IRoundEventProvider* roundEvents = nullptr;
    IDamageNumbers* damageNumbers = nullptr;
    // The board's healing count and the play field's random points; none without them.
    IBuildingHealingTracker* healingTracker = nullptr;
    IRandomFieldPoint* randomFieldPoint = nullptr;
    // The play field's authored box and the box the camera sees, which free-flying ability objects keep
    // to; none: they fly until something else releases them.
    const WorldBounds* environmentBounds = nullptr;
    const WorldBounds* screenBounds = nullptr;
    // The board's bonus trackers of each building, which its units' looks follow; none without a board.
    IBuildingBonusTrackers* buildingBonuses = nullptr;
    // A fight between two boards (the arena): each side's units come from pools of that side, whatever
    // side their definition was authored for, behave as these machines say, and the opponent's shared
    // units take these multipliers. None: a stage, where a definition's side is its unit's.
    UnitStateMachineFactory* stateMachines = nullptr;
    const ArenaEnemyStaticStatSystem* arenaEnemyStats = nullptr;
};

class Battle {
  public:
    // The scene must have its services, physics on the battle layers and a crowd.
    Battle(Scene& scene, const BattleSetup& setup = {});
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // A unit of the definition from its side's pools, with its side's shared unit for summons, in play and
    // waiting for the fight.
    BaseUnit* SpawnUnit(const UnitData& unitData, const glm::vec3& position);
    // The same on a side of the caller's choosing; in a stage the side's pools still follow definitions.
    BaseUnit* SpawnUnit(const UnitData& unitData, const glm::vec3& position, UnitType side);
    // Whether each side makes its own units (the arena).
    bool IsTwoSided() const { return _enemyUnitPools != nullptr; }
    // Every unit of both sides starts following targets, and the assassins' jumps are timed from now.
    void StartFight();
    // The fight is over: no assassin jumps any more.
    void EndFight();
    // Raises the battle's own round start (when no wave driver was given).
    void RaiseRoundStarted();

    Scene& GetScene() const { return _scene; }
    Node& Root() const { return *_root; }
    BattleClock& Clock() const { return *_clock; }
    UnitRepositoryFactory& Repositories() const { return *_repositories; }
    UnitRepository& PlayerUnits() const;
    UnitRepository& EnemyUnits() const;
    AbilityObjectPoolContainer& AbilityObjects() const { return *_abilityObjects; }
    AbilityFactory& Abilities() const { return *_abilityFactory; }
    TargetProviderFactory& TargetProviders() const { return *_targetProviders; }
    AbilitySpawnFactory& Spawns() const { return *_spawns; }
    UnitPoolManager& UnitPools() const { return *_unitPools; }
    // The pools of a side: in a stage both sides share one.
    UnitPoolManager& UnitPools(UnitType side) const;
    SharedUnitRepository& PlayerSharedUnits() const { return *_playerSharedUnits; }
    SharedUnitRepository& EnemySharedUnits() const { return *_enemySharedUnits; }
    SideUnitSpawnProvider& SideSpawns() const { return *_sideSpawns; }
    AbilitySpawnedUnitsTracker& SpawnedUnits() const { return *_spawnedUnits; }
    UnitTargetHolderUpdater& Retargeting() const { return *_retargeting; }
    PlayerUnitsHealthTracker& PlayerHealth() const { return *_playerHealth; }
    AssassinJumpIterator& AssassinJumps() const { return *_assassinJumps; }
    ParticlePoolContainer& Particles() const { return *_particles; }
    IRoundEventProvider& RoundEvents() const { return *_roundEvents; }
    quorvane::PlayerSharedUnitFactory& PlayerUnitFactory() const { return *_playerSharedUnitFactory; }
    GameplayEnemySharedUnitFactory& EnemyUnitFactory() const { return *_enemySharedUnitFactory; }
    // What the board's towers and ability-cast buildings make their main abilities with.
    PlayerSharedAbilityFactory& PlayerAbilityFactory() const { return *_playerSharedAbilityFactory; }
    // The opponent's in the arena: ability data without the player's stat modifiers.
    EnemySharedAbilityFactory& EnemyAbilityFactory() const { return *_enemySharedAbilityFactory; }
    // The arena opponent's shared units, grown by the tier's multipliers; the stage enemies' factory when
    // the battle was set up without the arena's multipliers.
    BaseSharedUnitFactory& ArenaEnemyUnitFactory() const;

  private:
    std::unique_ptr<UnitFactory> MakeUnitFactory(UnitType side, Scene& scene, Node* parent,
                                                 const BattleSetup& setup);

    Scene& _scene;
    Node* _root;
    RoundSignal _roundSignal;
    IRoundEventProvider* _roundEvents;
    std::unique_ptr<class UnitStaticStatsRepository> _emptyUnitStats;
    std::unique_ptr<class AbilityStaticStatsRepository> _emptyAbilityStats;
    std::unique_ptr<BattleClock> _clock;
    std::unique_ptr<UnitRepositoryFactory> _repositories;
    std::unique_ptr<AbilityObjectPoolContainer> _abilityObjects;
    std::unique_ptr<TargetProviderFactory> _targetProviders;
    std::unique_ptr<AbilityCastFactory> _casts;
    std::unique_ptr<AbilitySpawnFactory> _spawns;
    std::unique_ptr<AbilityFactory> _abilityFactory;
    std::unique_ptr<PlayerSharedAbilityFactory> _playerSharedAbilityFactory;
    std::unique_ptr<EnemySharedAbilityFactory> _enemySharedAbilityFactory;
    std::unique_ptr<quorvane::PlayerSharedUnitFactory> _playerSharedUnitFactory;
    std::unique_ptr<GameplayEnemySharedUnitFactory> _enemySharedUnitFactory;
    std::unique_ptr<UnitTargetHolderFactory> _targetHolders;
    std::unique_ptr<UnitStateMachineFactory> _stateMachines;
    std::unique_ptr<UnitFactory> _unitFactory;
    std::unique_ptr<UnitPoolManager> _unitPools;
    std::unique_ptr<ArenaEnemySharedUnitFactory> _arenaEnemySharedUnitFactory;
    std::unique_ptr<UnitFactory> _enemyUnitFactory;
    std::unique_ptr<UnitPoolManager> _enemyUnitPools;
    std::unique_ptr<SharedUnitRepository> _playerSharedUnits;
    std::unique_ptr<SharedUnitRepository> _enemySharedUnits;
    std::unique_ptr<SideUnitSpawnProvider> _sideSpawns;
    std::unique_ptr<AbilitySpawnedUnitsTracker> _spawnedUnits;
    std::unique_ptr<UnitTargetHolderUpdater> _retargeting;
    std::unique_ptr<PlayerUnitsHealthTracker> _playerHealth;
    std::unique_ptr<AssassinJumpIterator> _assassinJumps;
    std::unique_ptr<ParticlePoolContainer> _particles;
    std::unique_ptr<UnitPartInjector> _partInjector;
};

}  // namespace quorvane
