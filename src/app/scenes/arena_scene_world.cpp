/*
 * Builds the two-sided arena battle under one node and takes it down again. OnCreated first makes
 * the repositories, castles and services, then the battle out of pointers to them, then what reads
 * the battle: unit counts, fallback towers, the player's spawner and the opponent's board. The
 * player's grid and hand come later through SetPlayerBoard, which completes the state machine
 * factory and fills _boards, so Boards() has nothing to return before that call. Release undoes
 * this in an order of its own, because the parts hold references to each other.
 */
#include "app/scenes/arena_scene_world.h"

#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_layer_helper.h"
#include "battle/arena/arena_opponent_board.h"
#include "battle/arena/arena_unit_state_machine_factory.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/arena/enemy_building_slot_view.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/bonuses/building_bonus_trackers.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/buildings/shake_offset.h"
#include "battle/buildings/tower_attack.h"
#include "battle/buildings/tracked_building_repository.h"
#include "battle/combat/target_layers.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/arena/arena_config.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/arena/arena_system.h"
#include "ui/arena/enemy_board_views.h"

#include <string>

namespace quorvane {
namespace {

// Turns a missing content entry into a di::Error that names its guid, so the callers below can use
// the result without a null check and a gap in content stops the scene as it is built.
template <class T>
const T& Require(const ContentDatabase& content, const char* guid) {
    const T* found = content.Find<T>(guid);
    if (found == nullptr)
        throw di::Error(std::string("the arena scene needs ") + guid + ", which content does not have");
    return *found;
}

constexpr float kSlotStep = 1.6f;
// The boards lie between the castles: this middle is 3.8 in front of the player's castle at z -5,
// and the opponent's is 6.5 in front of its castle at z 21.
constexpr float kPlayerBoardMiddleZ = -1.2f;
constexpr float kEnemyBoardMiddleZ = 14.5f;
// The opponent's tiles stand as far apart as the player's on screen.
constexpr float kEnemyStepX = 2.0f;
constexpr float kEnemyStepZ = 1.71f;

}  // namespace

// GRID_SIZE / 2 is an integer division, so the slot with that index in both directions stands on
// the board's middle. One column further gives x = 1.6, and one row further gives z = -1.2 + 1.6 =
// 0.4, away from the player's castle.
glm::vec3 ArenaSceneWorld::PlayerSlotPosition(GridPosition position) {
    const float middle = static_cast<float>(BuildingSlotGrid::GRID_SIZE / 2);
    return {(static_cast<float>(position.x) - middle) * kSlotStep, 0,
            kPlayerBoardMiddleZ + (static_cast<float>(position.y) - middle) * kSlotStep};
}

// The slot views and EnemySlotPosition both take their layout from here, so a computed position
// stays on its tile when a step or the middle changes.
BoardViewLayout ArenaSceneWorld::EnemyBoardLayout() {
    return {{0, 0, kEnemyBoardMiddleZ}, {kEnemyStepX, kEnemyStepZ}};
}

glm::vec3 ArenaSceneWorld::EnemySlotPosition(GridPosition position) {
    return EnemySlotWorldPosition(EnemyBoardLayout(), position);
}

// Only stores the setup; the world itself is made in OnCreated. The copy still holds references to
// the content, the config and the arena system, so these must outlive this component.
ArenaSceneWorld::ArenaSceneWorld(const Setup& setup)
    : _setup(setup), _layers(TargetLayerService::BattleLayers()) {}

// Covers a world that goes without OnDestroyed. After OnDestroyed the pointers are already empty
// and resetting them again does nothing.
ArenaSceneWorld::~ArenaSceneWorld() {
    Release();
}

// Both castles are made here from the same content entry and differ only in position and layer.
// _cameraShake must exist before the call, since its raw pointer is handed to the castle.
Castle& ArenaSceneWorld::MakeCastle(const glm::vec3& position, UnitType side) {
    // The entry is looked up by its base type and then narrowed, so an entry of another building
    // kind gets its own message instead of passing for a missing one.
    const auto* castleData = dynamic_cast<const CastleBuildingData*>(
        &Require<BaseBuildingData>(_setup.content, "building.castle"));
    if (castleData == nullptr)
        throw di::Error("the arena scene's building.castle is not a castle");
    Scene& scene = GetScene();
    Node& castleNode = castleData->Template() != nullptr
                           ? Instantiate(*castleData->Template(), scene, &GetNode())
                           : scene.CreateNode("Castle", &GetNode());
    castleNode.SetLocalPosition(position);
    quorvane::Castle* castle = castleNode.GetComponent<quorvane::Castle>();
    // A template may bring its own Castle component, which is then kept. Otherwise the named
    // transform child is added before the component, so it is already there when the castle is
    // created.
    if (castle == nullptr) {
        castleNode.AddChild(quorvane::Castle::CastleTransformNodeName);
        castle = &castleNode.AddComponent<quorvane::Castle>();
    }
    castle->SetCastleData(*castleData);
    castle->Inject(&_hits, _cameraShake.get());
    // Each castle on its side's layer, so the other side's area hits find it and its own side's never do.
    ArenaLayerHelper::SetUnitLayer(castleNode, _layers, side);
    return *castle;
}

void ArenaSceneWorld::OnCreated() {
    const ContentDatabase& content = _setup.content;
    Scene& scene = GetScene();
    // The target and tracked repositories are built over this one by reference, so it is made
    // first, and as the earlier member it is also destroyed after them.
    _buildings = std::make_unique<BuildingRepository>();
    _targets = std::make_unique<BuildingTargetRepository>(*_buildings);
    _tracked = std::make_unique<TrackedBuildingRepository>(*_buildings);
    _bonusTrackers = std::make_unique<BuildingBonusTrackers>();
    _cameraShake = std::make_unique<ShakeOffset>();
    _castle = &MakeCastle(PLAYER_CASTLE_POSITION, UnitType::PLAYER);
    _enemyCastle = &MakeCastle(ENEMY_CASTLE_POSITION, UnitType::ENEMY);
    // MakeCastle names both nodes alike, so the second one is renamed to tell them apart by name.
    _enemyCastle->GetNode().SetName("EnemyCastle");

    _waves = std::make_unique<ArenaWaveSystem>(_setup.config);
    // The random source is called with max + 1 as its end: a draw from 2 to 4 becomes Range(2, 5).
    _enemyStats = std::make_unique<ArenaEnemyStaticStatSystem>(
        _setup.config, [](int min, int max) { return UniformRandom::Current().Range(min, max + 1); });

    // The battle needs this factory now, while the boards are not complete yet, so it starts with
    // an empty opposing board and gets both sides in SetPlayerBoard.
    _stateMachines = std::make_unique<ArenaUnitStateMachineFactory>(_layers, ArenaOpposingBoard{});
    BattleSetup setup;
    setup.unitStats = _setup.unitStats;
    setup.abilityStats = _setup.abilityStats;
    setup.buildings = _targets.get();
    setup.castle = _castle;
    setup.roundEvents = _waves.get();
    setup.damageNumbers = &_hits;
    setup.buildingBonuses = _bonusTrackers.get();
    _environmentBounds = &GetNode().AddComponent<EnvironmentBounds>(_fieldBounds);
    setup.environmentBounds = &_environmentBounds->Bounds();
    setup.screenBounds = &_environmentBounds->Bounds();
    // Both bounds point at the authored box until here. With a camera only the screen bounds move
    // to its view; the environment bounds stay on the box.
    if (_setup.camera != nullptr) {
        _screenBounds = std::make_unique<ScreenEnvironmentBounds>(*_setup.camera);
        setup.screenBounds = &_screenBounds->Bounds();
        setup.randomFieldPoint = _screenBounds.get();
    }
    setup.stateMachines = _stateMachines.get();
    setup.arenaEnemyStats = _enemyStats.get();
    _battle = std::make_unique<quorvane::Battle>(scene, setup);
    // The trackers count from the battle's repositories, so they follow the battle, and they are
    // initialized before the fallback towers below ask for the player's.
    _unitCounts = std::make_unique<UnitCountTrackerFactory>(_battle->Repositories());
    _unitCounts->Initialize();
    // The player's castle defends itself with its fallback towers once the player's last unit is gone; the
    // opponent's keeps them idle.
    _towerAttacks = std::make_unique<TowerAttackFactory>(
        scene, Require<NodeTemplate>(content, "template.building.fallback_tower_attack"), &_battle->Root());
    InjectFallbackTowers(_castle->GetNode(), *_unitCounts->GetTracker(UnitType::PLAYER),
                         _battle->RoundEvents(), _battle->Repositories(), *_towerAttacks);

    const auto& patterns = Require<SlotGridSpawnPatternsSettings>(content, "spawn_patterns.slot_grid");
    _unitSpawner = std::make_unique<BuildingUnitSpawner>(patterns, &_battle->UnitPools(UnitType::PLAYER));
    // The opponent's tiles over their plate; they hold the opponent's buildings where they stand.
    EnemyBuildingSlotGridView& gridView = BuildEnemyBoardSlotViews(GetNode(), EnemyBoardLayout());
    // The fields are filled by position. The opponent's castle comes before the player's, and as
    // both have the same type, swapping them would still compile.
    _opponent = std::make_unique<ArenaOpponentBoard>(ArenaOpponentBoard::Setup{
        *_battle, *_enemyStats, Require<GameplayInventoryCollection>(content, "gameplay_inventory.run"),
        Require<BuildingDataCollection>(content, "buildings.all"), patterns, &_layers, &_hits, *_enemyCastle,
        *_castle, gridView, *_buildings, _setup.arenaSystem, *_waves, _setup.config});
    // One circle re-targets the towers of both boards; the opponent's join it as its controller starts.
    _opponent->Towers().Initialize();

    Node& loot = scene.CreateNode("Loot", &GetNode());
    _coins = &loot.AddComponent<GameplayCoinObjectManager>();
}

// The check lets an update that comes after Release pass without touching the opponent's board.
void ArenaSceneWorld::Update(float /*deltaTime*/) {
    if (_opponent)
        _opponent->Towers().Tick();
}

ArenaEnemyController& ArenaSceneWorld::EnemyController() const {
    return _opponent->Controller();
}

// Needs OnCreated to have run, as it dereferences the spawner, the factory and the opponent's
// board. The grid is kept by address, so it must live as long as the spawner uses it.
void ArenaSceneWorld::SetPlayerBoard(BuildingSlotGrid& grid, BuildingPlacementHand& hand,
                                     IBoardProcessing& processing) {
    _unitSpawner->SetBuildingSlotGrid(&grid);
    // Each side's entry holds that side's own building targets, castle and unit count.
    _stateMachines->SetPlayerBoard({_targets.get(), _castle, _unitCounts->GetTracker(UnitType::PLAYER)});
    _stateMachines->SetOpponentBoard(
        {&_opponent->BuildingTargets(), _enemyCastle, _unitCounts->GetTracker(UnitType::ENEMY)});
    _boards.emplace(ArenaMatchBoards{*_buildings, *_targets, *_unitSpawner, hand, processing, *_castle,
                                     *_opponent, *_unitCounts});
}

void ArenaSceneWorld::Release() {
    _connections.Clear();
    // The trackers let go while the battle's repositories they were made from still exist; the
    // factory itself is freed last.
    if (_unitCounts)
        _unitCounts->Dispose();
    _boards.reset();
    // The battle goes first: its units hold the boards' shared units; then the opponent's board.
    _battle.reset();
    _towerAttacks.reset();
    _opponent.reset();
    _unitSpawner.reset();
    _unitCounts.reset();
}

}  // namespace quorvane
