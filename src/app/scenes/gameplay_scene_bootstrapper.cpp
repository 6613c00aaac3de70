/*
 * Takes a battle scene from built to running in two steps: StartSystems initializes the systems
 * and makes the event subscriptions, then StartRun enters the first state and starts the music.
 * Systems are looked up in the container by type, while the spawner, waves, buildings and pickups
 * come straight from the world. Subscriptions have to exist before the first state is entered,
 * because that state may already cause the events they listen for. They are gathered in one
 * connection set, which is cleared when the component is destroyed.
 */
#include "app/scenes/gameplay_scene_bootstrapper.h"

#include "app/scenes/gameplay_scene_world.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/castle.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/game_over_listener.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/layout/gameplay_player_stats_system.h"
#include "battle/run/layout/level_layout_loader.h"
#include "battle/run/layout/player_gameplay_setup.h"
#include "battle/run/progress/experience_object_manager.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/states/first_upgrades_selection_state.h"
#include "battle/run/states/restore_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/waves/wave_system.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "core/time/time_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/debug/gameplay_debug_system.h"
#include "tools/debug/rune_debug_system.h"

namespace quorvane {
namespace {

// The board before the castle: slot (x, y) at these world steps from the middle slot, rows towards the
// enemy as y grows.
constexpr float kSlotStep = 1.6f;
constexpr float kBoardMiddleZ = -1.2f;

glm::vec3 SlotPosition(GridPosition position) {
    const float middle = static_cast<float>(BuildingSlotGrid::GRID_SIZE / 2);
    return {(static_cast<float>(position.x) - middle) * kSlotStep, 0,
            kBoardMiddleZ + (static_cast<float>(position.y) - middle) * kSlotStep};
}

}  // namespace

void GameplaySceneBootstrapper::Start() {
    StartSystems();
    StartRun();
}

void GameplaySceneBootstrapper::StartSystems() {
    di::Container& c = _container;
    // The time service is static, so it outlives a scene; without the reset, its state from an
    // earlier run would carry over into this one.
    TimeService::Reset();
    c.Resolve<GameplayDebugSystem>().Initialize();
    c.Resolve<RuneDebugSystem>().Initialize();
    // The spawner comes from the world and the grid from the container, so neither can find the
    // other until they are joined here.
    _world.UnitSpawner().SetBuildingSlotGrid(&c.Resolve<BuildingSlotGrid>());
    // Connected ahead of the castle setup, the snapshot and the first state, since the handler
    // places a building at the moment it is added and does not go back over earlier ones.
    FollowBoard();
    c.Resolve<LevelLayoutLoader>().Initialize();
    c.Resolve<GameplayPlayerStatsSystem>().Initialize();
    c.Resolve<PlayerGameplaySetup>().Initialize();
    c.Resolve<SpeedUpGameplaySystem>().Initialize();
    c.Resolve<RerollSystem>().Initialize();
    c.Resolve<RestoreGameplayProgressSystem>().Initialize();
    c.Resolve<GameplayUpgradesSystem>().Initialize();
    c.Resolve<BossChestUpgradeSystem>().Initialize();
    c.Resolve<GameplayUpgradesPresenter>().Initialize();
    _world.Waves().Initialize();
    c.Resolve<BaseGameOverListener>().Initialize();
    _world.Experience().Inject(c.Resolve<GameplayLevelSystem>(), &_camera);
    _world.Coins().Inject(c.Resolve<GameplayInventorySystem>(), c.Resolve<GameplayConfig>(), &_camera);
    if (_session != nullptr)
        FollowSession();
}

void GameplaySceneBootstrapper::StartRun() {
    di::Container& c = _container;
    c.Resolve<GameplayLevelSystem>().Initialize();
    GameplayStateMachine& machine = c.Resolve<GameplayStateMachine>();
    if (c.Resolve<RestoreGameplayRuntimeData>().CanRestoreProgress())
        machine.Enter<RestoreState>();
    else
        machine.Enter<FirstUpgradesSelectionState>();
    AudioService::PlayMusic(&c.Resolve<SoundsConfig>().gameMusic);
}

void GameplaySceneBootstrapper::FollowBoard() {
    // With a placement callback its answer is a world position, so it is set as one. The handler
    // takes a copy of the callback and needs nothing from this component.
    if (_slotPlacement) {
        _connections +=
            _world.Buildings().OnBuildingAdded.Connect([placement = _slotPlacement](BaseBuilding& building) {
                building.GetNode().SetWorldPosition(placement(building.Runtime().SlotGridPosition()));
            });
        // Leaving here keeps it to one handler; with both connected, a building would be moved
        // twice.
        return;
    }
    // These steps are local to the building's parent, so the board keeps its shape wherever that
    // parent stands.
    _connections += _world.Buildings().OnBuildingAdded.Connect([](BaseBuilding& building) {
        building.GetNode().SetLocalPosition(SlotPosition(building.Runtime().SlotGridPosition()));
    });
}

// Needs a session: the caller checks the pointer first. The handlers hold the session by
// reference, so it must outlive the scene's events.
void GameplaySceneBootstrapper::FollowSession() {
    AutoPlaySession& session = *_session;
    _world.Hits().watcher = [&session](const Damage& damage) { session.Checksum().AddHit(damage); };
    _connections += _container.Resolve<GameplayUpgradesSystem>().OnUpgradeAppliedObserved.Connect(
        [&session](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
            // The checksum is fed the source's enum number, so renumbering UpgradeSource changes
            // the checksum of an otherwise equal run.
            session.Checksum().AddPick(upgrade.Guid(), static_cast<int>(source));
        });
    _connections += _container.Resolve<GameplayStateMachine>().OnStateEntered.Connect(
        [&session](BaseGameplayState&) { session.NoteProgress(); });
}

}  // namespace quorvane
