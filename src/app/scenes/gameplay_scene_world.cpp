/*
 * Makes the battle's objects in one pass as the component is created, each after the ones it
 * takes: building repositories, castle, wave mode and boss controller, then the battle, then the
 * spawners, trackers and wave driver that draw on the battle. Plain objects are held by
 * unique_ptr, while the castle, the bounds, the wave parts and the loot managers are components
 * owned by their nodes and kept as raw pointers. The wave driver's start event is passed on as the
 * battle's round start. Release takes the owned part down in a set order and can run twice, from
 * OnDestroyed and from the destructor.
 */
#include "app/scenes/gameplay_scene_world.h"

#include "battle/battle.h"
#include "battle/boss/boss_fight_controller.h"
#include "battle/buildings/bonuses/building_bonus_trackers.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/buildings/shake_offset.h"
#include "battle/buildings/tower_attack.h"
#include "battle/buildings/tracked_building_repository.h"
#include "battle/endless/endless_wave_mode_provider.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/progress/experience_object_manager.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/spawning/slot_grid_unit_spawner_enemy.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_system.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_data.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <string>

namespace quorvane {
namespace {

template <class T>
const T& Require(const ContentDatabase& content, const char* guid) {
    // A missing record ends the scene's building here with its guid in the message, so callers can
    // bind the result to a reference without a check of their own.
    const T* found = content.Find<T>(guid);
    if (found == nullptr)
        throw di::Error(std::string("the battle scene needs ") + guid + ", which content does not have");
    return *found;
}

constexpr const char* kFallbackTowerAttack = "template.building.fallback_tower_attack";

}  // namespace

GameplaySceneWorld::GameplaySceneWorld(const Setup& setup) : _setup(setup) {}

// Covers a world destroyed without OnDestroyed; after one, Release finds its pointers already
// null.
GameplaySceneWorld::~GameplaySceneWorld() {
    Release();
}

void GameplaySceneWorld::OnCreated() {
    const ContentDatabase& content = _setup.content;
    Scene& scene = GetScene();
    // The two repositories below are built on this one, so it is made first; it is also declared
    // first, which makes it the last of the three to be destroyed.
    _buildings = std::make_unique<BuildingRepository>();
    _targets = std::make_unique<BuildingTargetRepository>(*_buildings);
    _tracked = std::make_unique<TrackedBuildingRepository>(*_buildings);
    _bonusTrackers = std::make_unique<BuildingBonusTrackers>();
    _cameraShake = std::make_unique<ShakeOffset>();

    // The record is fetched as a base building and then cast, so a guid that is absent and one
    // that holds another kind of building fail with different messages.
    const auto* castleData =
        dynamic_cast<const CastleBuildingData*>(&Require<BaseBuildingData>(content, "building.castle"));
    if (castleData == nullptr)
        throw di::Error("the battle scene's building.castle is not a castle");
    // The castle's template brings its model, its collider and its look; a bare castle without one.
    Node& castleNode = castleData->Template() != nullptr
                           ? Instantiate(*castleData->Template(), scene, &GetNode())
                           : scene.CreateNode("Castle", &GetNode());
    castleNode.SetLocalPosition(CASTLE_POSITION);
    // A template may bring its own Castle, which is then kept; otherwise the transform node and
    // the component are added by hand, so both paths end with a castle.
    _castle = castleNode.GetComponent<quorvane::Castle>();
    if (_castle == nullptr) {
        castleNode.AddChild(quorvane::Castle::CastleTransformNodeName);
        _castle = &castleNode.AddComponent<quorvane::Castle>();
    }
    _castle->SetCastleData(*castleData);
    // The relay is a member and can be handed out before it has a view: until one is set, a hit
    // reaches the watcher alone, if there is one.
    _castle->Inject(&_hits, _cameraShake.get());

    if (_setup.endlessMode != nullptr)
        _mode = std::make_unique<EndlessWaveModeProvider>(*_setup.endlessMode);
    else
        _mode = std::make_unique<StageWaveModeProvider>(_setup.stageSystem);
    // The bar relay ignores calls while it has no living view, so the controller can be made
    // before the interface.
    _boss = std::make_unique<BossFightController>(&_setup.sounds, &_bossBar);
    Node& wavesNode = scene.CreateNode("Waves", &GetNode());

    BattleSetup setup;
    setup.unitStats = _setup.unitStats;
    setup.abilityStats = _setup.abilityStats;
    setup.buildings = _targets.get();
    setup.castle = _castle;
    setup.damageNumbers = &_hits;
    setup.buildingBonuses = _bonusTrackers.get();
    _environmentBounds = &GetNode().AddComponent<EnvironmentBounds>(_fieldBounds);
    // Both bounds start as the authored box. A camera replaces the screen bounds below and adds
    // the random point source, while the environment bounds stay the box.
    setup.environmentBounds = &_environmentBounds->Bounds();
    setup.screenBounds = &_environmentBounds->Bounds();
    if (_setup.camera != nullptr) {
        _screenBounds = std::make_unique<ScreenEnvironmentBounds>(*_setup.camera);
        setup.screenBounds = &_screenBounds->Bounds();
        setup.randomFieldPoint = _screenBounds.get();
    }
    _battle = std::make_unique<quorvane::Battle>(scene, setup);
    // The iterator runs on the battle's clock, so it is made after the battle and dropped before
    // it in Release.
    _towers = std::make_unique<TowerUpdateIterator>(*_buildings, _battle->Clock());
    _towers->Initialize();

    const auto& patterns = Require<SlotGridSpawnPatternsSettings>(content, "spawn_patterns.slot_grid");
    _enemySpawner = std::make_unique<SlotGridUnitSpawnerEnemy>(patterns, _battle->UnitPools(),
                                                               _battle->EnemyUnitFactory(), _boss.get());
    _unitSpawner = std::make_unique<BuildingUnitSpawner>(patterns, &_battle->UnitPools());
    // The trackers count from the battle's repositories and are initialised before the fallback
    // towers and the wave fight ask for theirs.
    _unitCounts = std::make_unique<UnitCountTrackerFactory>(_battle->Repositories());
    _unitCounts->Initialize();
    // The castle's fallback towers switch on once the player's last unit is gone, and shoot till the next
    // wave.
    _towerAttacks = std::make_unique<TowerAttackFactory>(
        scene, Require<NodeTemplate>(content, kFallbackTowerAttack), &_battle->Root());
    InjectFallbackTowers(castleNode, *_unitCounts->GetTracker(UnitType::PLAYER), _battle->RoundEvents(),
                         _battle->Repositories(), *_towerAttacks);

    _waveSystem = &wavesNode.AddComponent<WaveSystem>(
        _setup.stageSystem, *_enemySpawner, Require<EnemyConfig>(content, "enemy_config.main"), *_mode);
    _waveFight = &wavesNode.AddComponent<quorvane::WaveFight>(*_battle, *_waveSystem,
                                                              *_unitCounts->GetTracker(UnitType::ENEMY));
    // The battle is made before its driver, so it relays the wave start as its own round start.
    _connections += _waveSystem->OnWaveStarted.Connect([this] { _battle->RaiseRoundStarted(); });

    Node& loot = scene.CreateNode("Loot", &GetNode());
    _experience = &loot.AddComponent<ExperienceObjectManager>();
    _coins = &loot.AddComponent<GameplayCoinObjectManager>();
}

void GameplaySceneWorld::Update(float /*deltaTime*/) {
    // Release drops the iterator, so an update that comes afterwards does nothing.
    if (_towers)
        _towers->Tick();
}

void GameplaySceneWorld::Release() {
    // The wave start handler dereferences the battle, so the connection is cut before anything is
    // freed.
    _connections.Clear();
    // Disposed while the battle's repositories still exist, but freed only after the battle.
    if (_unitCounts)
        _unitCounts->Dispose();
    _towers.reset();
    // The battle goes first: its units hold the spawners' shared units, and its root the projectiles.
    _battle.reset();
    _towerAttacks.reset();
    _enemySpawner.reset();
    _unitSpawner.reset();
    _unitCounts.reset();
    _boss.reset();
}

}  // namespace quorvane
