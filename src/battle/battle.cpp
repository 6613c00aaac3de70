/*
 * Builds and owns the parts of one battle, from factories and pools to targeting and ability
 * objects, and ties them to a scene node. The setup decides the shape: with its own state machines
 * each side gets its own unit factory and pools, otherwise both sides share one. SpawnUnit takes a
 * unit from its side's pool and gives it that side's shared data, and StartFight sets the ready
 * units moving. A ticker on the root node drives targeting and jumps each frame.
 */
#include "battle/battle.h"

#include "battle/abilities/ability_factory.h"
#include "battle/abilities/casts/ability_cast_factory.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/abilities/spawns/ability_spawn_factory.h"
#include "battle/abilities/targets/target_provider_factory.h"
#include "battle/arena/arena_factories.h"
#include "battle/arena/arena_unit_factory.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/moves/assassin_jump_iterator.h"
#include "battle/units/player_units_health_tracker.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/states/unit_state_machine_factory.h"
#include "battle/units/targeting/unit_target_holder_factory.h"
#include "battle/units/targeting/unit_update_iterator.h"
#include "battle/units/unit_factory.h"
#include "battle/units/unit_parts.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository_factory.h"
#include "core/pools/particle_pool.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

#include <stdexcept>

namespace quorvane {
namespace {

// Re-targets both sides and times the assassins' jumps once a frame, before the units of the battle update.
class BattleTicker : public Component {
  public:
    // Keeps references to parts the battle owns, so it must go before they do; it sits on the
    // battle's root node, which the destructor destroys first.
    BattleTicker(UnitTargetHolderUpdater& updater, AssassinJumpIterator& jumps)
        : _updater(updater), _jumps(jumps) {}
    void Update(float) override {
        _updater.Tick();
        _jumps.Tick();
    }

  private:
    UnitTargetHolderUpdater& _updater;
    AssassinJumpIterator& _jumps;
};

// Called while the battle's members are being initialised, so a scene without the service makes
// the constructor throw and no battle comes to exist.
TweenRunner& TweensOf(Scene& scene) {
    TweenRunner* tweens = scene.Service<TweenRunner>();
    if (tweens == nullptr)
        throw std::logic_error("A battle's scene needs its scene services first");
    return *tweens;
}

}  // namespace

// Members are initialised in the order the class declares them, and many of these read earlier
// ones: the clock, repositories, target holders, state machines and ability factory must stand
// before MakeUnitFactory runs, and the unit factory before its pools. Moving a declaration can
// therefore make one of them read a member not yet built. Missing stats fall back to the empty
// repositories, and a missing round event provider to the battle's own signal. The arena's enemy
// stats and its state machines are tested separately, so either can be given alone.
Battle::Battle(Scene& scene, const BattleSetup& setup)
    : _scene(scene),
      _root(&scene.CreateNode("Battle")),
      _roundEvents(setup.roundEvents ? setup.roundEvents : &_roundSignal),
      _emptyUnitStats(std::make_unique<UnitStaticStatsRepository>()),
      _emptyAbilityStats(std::make_unique<AbilityStaticStatsRepository>()),
      _clock(std::make_unique<BattleClock>(scene.Time(), TweensOf(scene))),
      _repositories(std::make_unique<UnitRepositoryFactory>()),
      _abilityObjects(
          std::make_unique<AbilityObjectPoolContainer>(scene, *_clock, &_root->AddChild("AbilityObjects"))),
      _targetProviders(std::make_unique<TargetProviderFactory>(setup.randomFieldPoint)),
      _casts(std::make_unique<AbilityCastFactory>()),
      _spawns(std::make_unique<AbilitySpawnFactory>(setup.healingTracker)),
      _abilityFactory(std::make_unique<AbilityFactory>(*_abilityObjects, *_targetProviders, *_casts, *_spawns,
                                                       _roundEvents, *_clock)),
      _playerSharedAbilityFactory(std::make_unique<PlayerSharedAbilityFactory>(
          *_abilityObjects, setup.abilityStats ? *setup.abilityStats : *_emptyAbilityStats)),
      _enemySharedAbilityFactory(std::make_unique<EnemySharedAbilityFactory>(*_abilityObjects)),
      _playerSharedUnitFactory(std::make_unique<quorvane::PlayerSharedUnitFactory>(
          *_playerSharedAbilityFactory, setup.unitStats ? *setup.unitStats : *_emptyUnitStats)),
      _enemySharedUnitFactory(std::make_unique<GameplayEnemySharedUnitFactory>(*_enemySharedAbilityFactory)),
      _targetHolders(std::make_unique<UnitTargetHolderFactory>()),
      _stateMachines(setup.stateMachines != nullptr
                         ? nullptr
                         : std::make_unique<UnitStateMachineFactory>(setup.buildings, setup.castle)),
      _unitFactory(MakeUnitFactory(UnitType::PLAYER, scene, &_root->AddChild("Units"), setup)),
      _unitPools(std::make_unique<UnitPoolManager>(*_unitFactory)),
      _arenaEnemySharedUnitFactory(setup.arenaEnemyStats != nullptr
                                       ? std::make_unique<ArenaEnemySharedUnitFactory>(
                                             *_enemySharedAbilityFactory, *setup.arenaEnemyStats)
                                       : nullptr),
      _enemyUnitFactory(setup.stateMachines != nullptr
                            ? MakeUnitFactory(UnitType::ENEMY, scene, &_root->AddChild("EnemyUnits"), setup)
                            : nullptr),
      _enemyUnitPools(_enemyUnitFactory ? std::make_unique<UnitPoolManager>(*_enemyUnitFactory) : nullptr),
      _playerSharedUnits(std::make_unique<SharedUnitRepository>(*_playerSharedUnitFactory)),
      _enemySharedUnits(std::make_unique<SharedUnitRepository>(
          _arenaEnemySharedUnitFactory ? static_cast<BaseSharedUnitFactory&>(*_arenaEnemySharedUnitFactory)
                                       : *_enemySharedUnitFactory)),
      _sideSpawns(std::make_unique<SideUnitSpawnProvider>(*_unitPools, *_playerSharedUnits)),
      _spawnedUnits(std::make_unique<AbilitySpawnedUnitsTracker>()),
      _retargeting(std::make_unique<UnitTargetHolderUpdater>(*_repositories->GetRepository(UnitType::PLAYER),
                                                             *_repositories->GetRepository(UnitType::ENEMY),
                                                             *_clock)),
      _playerHealth(std::make_unique<PlayerUnitsHealthTracker>(
          *_repositories->GetRepository(UnitType::PLAYER), *_roundEvents)),
      _assassinJumps(std::make_unique<AssassinJumpIterator>(*_clock)),
      _particles(std::make_unique<ParticlePoolContainer>(scene, &_root->AddChild("Particles"))),
      _partInjector(std::make_unique<UnitPartInjector>(*_assassinJumps, *_particles, _roundEvents,
                                                       *_abilityObjects, *_sideSpawns,
                                                       setup.buildingBonuses)) {
    // Handed over after construction because of a circle: the injector needs the side spawns,
    // these need the pools, and the pools need the factory. No unit should be made before this
    // point.
    _unitFactory->SetPartInjector(_partInjector.get());
    if (_enemyUnitFactory)
        _enemyUnitFactory->SetPartInjector(_partInjector.get());
    _abilityObjects->SetPlayField(setup.environmentBounds, setup.screenBounds);
    // The provider was built with the player's pools and shared units, so the enemy side is added
    // here. In a battle without separate enemy pools, UnitPools returns the common ones, and only
    // the shared units differ between the sides.
    _sideSpawns->Register(UnitType::ENEMY, UnitPools(UnitType::ENEMY), *_enemySharedUnits);
    _abilityObjects->SetPlayField(setup.environmentBounds, setup.screenBounds);
    _abilityObjects->Services() = {_sideSpawns.get(), _spawnedUnits.get()};
    _retargeting->Initialize();
    _root->AddComponent<BattleTicker>(*_retargeting, *_assassinJumps);
}

// Targeting is shut down before the units it works on are destroyed. The flush carries out the
// destruction within this body, while the members are still alive; they are released only after it
// ends.
Battle::~Battle() {
    _retargeting->Dispose();
    // Units and objects go first, while everything they point at still exists.
    _root->Destroy();
    _scene.FlushDestroyed();
}

UnitRepository& Battle::PlayerUnits() const {
    return *_repositories->GetRepository(UnitType::PLAYER);
}

UnitRepository& Battle::EnemyUnits() const {
    return *_repositories->GetRepository(UnitType::ENEMY);
}

// Runs from the constructor's initialiser list, so it may use only members that are already built.
// Without state machines in the setup it makes a plain factory and ignores the side; with them it
// makes an arena factory that puts its units on the given side.
std::unique_ptr<UnitFactory> Battle::MakeUnitFactory(UnitType side, Scene& scene, Node* parent,
                                                     const BattleSetup& setup) {
    // The battle makes its own state machine factory exactly when the setup brings none, so the
    // pointer read here is not null.
    UnitStateMachineFactory& stateMachines = setup.stateMachines ? *setup.stateMachines : *_stateMachines;
    if (setup.stateMachines == nullptr)
        return std::make_unique<UnitFactory>(scene, parent, *_repositories, *_targetHolders, stateMachines,
                                             *_abilityFactory, *_clock, setup.damageNumbers);
    return std::make_unique<ArenaUnitFactory>(side, scene, parent, *_repositories, *_targetHolders,
                                              stateMachines, *_abilityFactory, *_clock, setup.damageNumbers);
}

// Follows the same choice as the enemy's shared units: the arena's factory when enemy stats were
// given, else the common enemy factory.
BaseSharedUnitFactory& Battle::ArenaEnemyUnitFactory() const {
    if (_arenaEnemySharedUnitFactory)
        return *_arenaEnemySharedUnitFactory;
    return *_enemySharedUnitFactory;
}

// Only an enemy with pools of its own gets them; any other request falls to the common pools.
UnitPoolManager& Battle::UnitPools(UnitType side) const {
    return side == UnitType::ENEMY && _enemyUnitPools ? *_enemyUnitPools : *_unitPools;
}

BaseUnit* Battle::SpawnUnit(const UnitData& unitData, const glm::vec3& position) {
    return SpawnUnit(unitData, position, unitData.UnitType());
}

// The side selects both the pool and the shared data, so one definition can be fielded by either
// side with different stats. A pool that yields no unit gives null, which callers must expect, and
// then no shared data is looked up.
BaseUnit* Battle::SpawnUnit(const UnitData& unitData, const glm::vec3& position, UnitType side) {
    BaseUnit* unit = _sideSpawns->GetPoolManager(side).Get(unitData, position);
    if (unit == nullptr)
        return nullptr;
    unit->Init(_sideSpawns->GetSharedUnitRepository(side).GetSharedUnit(unitData));
    return unit;
}

void Battle::StartFight() {
    for (UnitRepository* side : {&PlayerUnits(), &EnemyUnits()}) {
        // A copy, so a state change that adds or removes units in the repository cannot upset the
        // loop.
        const std::vector<BaseUnit*> units = side->Units();
        for (BaseUnit* unit : units)
            if (BaseUnitStateMachine* machine = unit->GetStateMachine(); machine && unit->IsReady())
                machine->SetState(machine->TargetFollowState());
    }
    _assassinJumps->Activate();
}

// Stops only the assassins' jumps; the units' states are left as they are.
void Battle::EndFight() {
    _assassinJumps->Deactivate();
}

// The parts built here listen to _roundEvents, which is this signal only when the setup brought no
// provider. With a provider, as when the arena's wave system is passed in, round starts must come
// from that provider.
void Battle::RaiseRoundStarted() {
    _roundSignal.Raise();
}

}  // namespace quorvane
