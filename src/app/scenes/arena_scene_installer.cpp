/*
 * Fills the arena scene's container and then starts the match from it. InstallBindings binds the
 * objects the world already owns as instances, the config records by their guid, and the remaining
 * systems as types or factory methods that resolve their dependencies when they run.
 * ArenaSceneBootstrapper::Start later resolves those systems and initializes them in dependency
 * order, ending with the first state. The link between the two is ArenaMatchBoards: making it
 * hands the player's grid, hand and processing to the world, so it has to exist before the state
 * machine does.
 */
#include "app/scenes/arena_scene_installer.h"
#include "battle/arena/arena_enemy_setup.h"
#include "tools/debug/arena_debug_system.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/play_state_debug_containers.h"
#include "ui/arena/arena_match_views.h"

#include "app/scenes/arena_scene_world.h"
#include "app/scenes/gameplay_scene_installer.h"
#include "app/scenes/scene_hooks.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_factories.h"
#include "battle/arena/arena_fight_button_tracker.h"
#include "battle/arena/arena_fight_statistics.h"
#include "battle/arena/arena_opponent_board.h"
#include "battle/arena/arena_scene_navigation.h"
#include "battle/arena/arena_stake_token_drop_system.h"
#include "battle/arena/arena_states.h"
#include "battle/arena/arena_upgrade_run_sources.h"
#include "battle/arena/arena_upgrades_presenter.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/board/placeable_card_checker.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/target_layers.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/run/board_processing_passes.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/layout/gameplay_player_stats_system.h"
#include "battle/run/layout/player_gameplay_setup.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/meta_upgrade_run_sources.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/unit_repository_factory.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "core/time/time_service.h"
#include "defs/arena/arena_config.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_system.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/reward_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "ui/board/card_sell_system.h"

#include <string>

namespace quorvane {
namespace {

// Binds a content record under its type, so that constructors can ask for a config without knowing
// its guid. Since the type is the key, this suits records of which the scene needs one per type.
template <class T>
void BindRecord(di::Container& container, const char* guid) {
    // Find gives null when there is no such record. That is turned into an error during
    // installation, with the guid in the message, instead of a null dereference on the line that
    // binds it.
    const T* record = container.Resolve<ContentDatabase>().Find<T>(guid);
    if (record == nullptr)
        throw di::Error(std::string("the arena scene needs ") + guid + ", which content does not have");
    // Find yields a const record while the binding is made for a plain T&, hence the cast. The
    // record is shared content, so code that receives it should treat it as read-only.
    container.Instance(const_cast<T&>(*record));
}

// The menu's arena page, where the match was entered from.
class ArenaMenuExit final : public IArenaExit {
  public:
    // Holds the game's state machine by reference, which therefore has to outlive the arena
    // scene's container.
    explicit ArenaMenuExit(GameStateMachine& machine) : _machine(machine) {}
    // The page is set before the state is entered, so that it is already in place when MenuState
    // starts; the other way round, the menu could open on another page.
    void ReturnToArenaPage() override {
        _machine.GetState<MenuState>().PendingPage = MenuNavigationPage::Arena;
        _machine.Enter<MenuState>();
    }

  private:
    GameStateMachine& _machine;
};

}  // namespace

// The factory methods below capture the world by reference and may run long after this method has
// returned, so the world must live as long as the container can still resolve. Locals of this
// method must not be captured by reference in them, except references to such long-lived objects.
void ArenaSceneInstaller::InstallBindings(di::Container& container) {
    ArenaSceneWorld& world = _objects.world;
    Battle& battle = world.Battle();
    // These four are bound under their interface types, named explicitly, so the systems do not
    // depend on whether a drawn interface or the auto-play navigation stands behind them. One
    // object may serve several of them.
    container.Instance<IArenaSceneNavigation>(_objects.navigation);
    container.Instance<IUpgradesPanelNavigation>(_objects.upgradesPanel);
    container.Instance<ICameraStateController>(_objects.camera);
    container.Instance<IStatChangeDisplays>(_objects.statChangeDisplays);
    container.Instance(_objects.tweens);
    container.Instance(world.Castle());
    container.Instance(battle);
    container.Instance(battle.Clock());
    container.Instance(battle.Repositories());
    container.Instance(world.Environment());
    // Screen bounds are optional: with a null pointer nothing is bound here, and the environment
    // bound above stands alone.
    if (ScreenEnvironmentBounds* screen = world.ScreenBounds())
        container.Instance(*screen).WithInterfaces();
    container.Instance(world.UnitCounts());
    container.Instance(world.UnitSpawner());
    container.Instance(world.Coins());
    container.Instance(world.Waves());
    container.Instance(world.EnemyStats());
    container.Instance(world.Opponent());
    // Both sides are described by the same Board struct, so the unit type, the buildings and the
    // castle must come from the same side in each. Mixing them would compile and credit one army's
    // fight to the other.
    container.Single<ArenaFightStatistics>().FromMethod([&world](di::Container&) {
        return std::make_unique<ArenaFightStatistics>(
            world.Battle().Repositories(),
            ArenaFightStatistics::Board{UnitType::PLAYER, world.Buildings(), world.Castle()},
            ArenaFightStatistics::Board{UnitType::ENEMY, world.Opponent().Buildings(), world.EnemyCastle()},
            world.Waves());
    });
    container.Single<InitializeAndDispose<ArenaFightStatistics>>().WithInterfaces();
    container.Instance(world.EnemyController());
    container.Instance(world.Buildings());
    container.Instance(world.BuildingTargets());

    // The guids are looked up as the lines run, so a missing record stops the installation here
    // and the bindings further down are not made.
    BindRecord<UpgradesConfig>(container, "upgrades_config.main");
    BindRecord<GameplayConfig>(container, "gameplay_config.main");
    BindRecord<GridExpandConfig>(container, "grid_expand_config.main");
    BindRecord<RerollConfig>(container, "reroll_config.main");
    BindRecord<GameplayUpgradeCollection>(container, "upgrades.all");
    BindRecord<GameplayInventoryCollection>(container, "gameplay_inventory.run");
    BindRecord<BuildingDataCollection>(container, "buildings.all");
    BindArenaDebug(container, container.Resolve<ContentDatabase>());

    container.Lazy<GameplayInventorySystem>();
    // Made by hand because the grid takes the inventory as a pointer. Resolving it here also
    // ensures that the inventory exists before the grid.
    container.Lazy<BuildingSlotGrid>().FromMethod([](di::Container& c) {
        return std::make_unique<BuildingSlotGrid>(&c.Resolve<GameplayInventorySystem>());
    });
    // Bound under both the base and the arena type, so board code that asks for a BuildingFactory
    // gets the arena's own.
    container.Lazy<BuildingFactory, PlayerArenaBuildingFactory>().FromMethod([&world](di::Container& c) {
        // The factory receives the address of these layers, so they are static: a plain local
        // would be gone as soon as this lambda returned. They are computed once, on the first
        // call.
        static const PhysicsLayers layers = TargetLayerService::BattleLayers();
        return std::make_unique<PlayerArenaBuildingFactory>(
            PlayerBoardFactoryServices(c, world.Battle(), world.Hits(), world.UnitSpawner(),
                                       world.Buildings()),
            c.TryResolve<TowerStaticStatsRepository>(), &layers);
    });
    BindPlayerBoardRules(container);
    // The card sale, whose mission step counts the match's round as its wave.
    container.Lazy<RunMissionSteps>().FromMethod([&world](di::Container& c) {
        return std::make_unique<RunMissionSteps>(c.Resolve<VantorAnalyticsEvents>(), c.Resolve<StageSystem>(),
                                                 world.Waves());
    });
    container.Lazy<CardSellSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<CardSellSystem>(c.Resolve<BuildingPlacementHand>(),
                                                c.Resolve<GameplayInventorySystem>(),
                                                c.Resolve<GameplayConfig>(), &c.Resolve<RunMissionSteps>());
    });
    container.Lazy<PlaceableCardChecker>();
    container.Lazy<ArenaFightButtonTracker>();

    container.Single<GameplayRewardSystem>();
    container.Single<GameplayPlayerStatsSystem>();
    container.Lazy<PlayerGameplaySetup>();
    container.Lazy<MetaUpgradeRunSources>();
    container.Lazy<ArenaUpgradeRunSources>();
    // The upgrades act on the run through the pointers in UpgradeRunObjects. The shared units and
    // the castle come from the world, the rest from the container, so resolving this system also
    // makes the rewards, the placement and the inventory first.
    container.Lazy<GameplayUpgradesSystem>().FromMethod([&world](di::Container& c) {
        UpgradeRunObjects objects;
        objects.sharedUnits = &world.Battle().PlayerSharedUnits();
        objects.rewards = &c.Resolve<GameplayRewardSystem>();
        objects.placement = &c.Resolve<BuildingPlacementSystem>();
        objects.inventory = &c.Resolve<GameplayInventorySystem>();
        objects.castle = &world.Castle();
        // ArenaUpgradeRunSources is passed here, not MetaUpgradeRunSources, although both are
        // bound above.
        return std::make_unique<GameplayUpgradesSystem>(c.Resolve<UpgradesConfig>(),
                                                        c.Resolve<GameplayUpgradeCollection>(),
                                                        c.Resolve<ArenaUpgradeRunSources>(), objects);
    });
    container.Lazy<RerollSystem>();
    container.Lazy<ArenaUpgradesPresenter>();
    container.Lazy<ArenaStakeTokenDropSystem>().WithInterfaces();

    container.Lazy<IArenaExit, ArenaMenuExit>();
    // Gathers what the end state needs in one object. The ad tracker and the save service go in as
    // pointers that are null where they are not bound; the match flow, the arena system, the
    // rewards, the exit and the debug system are required.
    container.Single<ArenaEndState::Services>().FromMethod([](di::Container& c) {
        return std::make_unique<ArenaEndState::Services>(ArenaEndState::Services{
            c.Resolve<ArenaMatchFlow>(), c.Resolve<ArenaSystem>(), c.Resolve<GameplayRewardSystem>(),
            c.Resolve<IArenaExit>(), c.TryResolve<InterstitialAdTracker>(),
            c.TryResolve<ISaveLoadDataService>(), &c.Resolve<ArenaDebugSystem>()});
    });
    // Making this object has a side effect: the player's grid, hand and processing are first set
    // on the world. Boards() is read after that, since the world does not own those three and
    // learns of them here.
    container.Single<ArenaMatchBoards>().FromMethod([&world](di::Container& c) {
        world.SetPlayerBoard(c.Resolve<BuildingSlotGrid>(), c.Resolve<BuildingPlacementHand>(),
                             c.Resolve<IBoardProcessing>());
        return std::make_unique<ArenaMatchBoards>(world.Boards());
    });
    container.Single<ArenaStateMachine>()
        .FromMethod([](di::Container& c) {
            // The result is not used; the call makes sure the world has its player board before
            // the machine exists.
            c.Resolve<ArenaMatchBoards>();
            return std::make_unique<ArenaStateMachine>(c, c.Resolve<BattleClock>());
        })
        .WithInterfaces<GameplayStateMachine>();
    // The cast runs now, during installation, and its result is captured by value. In a drawn
    // match it finds the interface's navigation and the debug container gets its upgrades panel;
    // when another class implements the interface, the cast gives null and the container gets no
    // panel.
    container.Single<ArenaStateDebugContainer>().FromMethod(
        [navigation = dynamic_cast<UIArenaSceneNavigation*>(&_objects.upgradesPanel)](di::Container& c) {
            return std::make_unique<ArenaStateDebugContainer>(
                c.Resolve<DebugService>(), c.Resolve<ArenaStateMachine>(),
                navigation != nullptr ? &navigation->UpgradesPanel() : nullptr);
        });
}

// The order matters: most calls here initialize something that a later one, or the first state,
// reads. New setup belongs above the Enter call.
void ArenaSceneBootstrapper::Start() {
    di::Container& c = _container;
    // Time is reset through a static call, not on an object of this scene, so it has to be done
    // explicitly before anything here can read it.
    TimeService::Reset();
    // Resolved for its side effect of giving the world the player's board.
    c.Resolve<ArenaMatchBoards>();
    // An empty function means that buildings are not positioned from here. Otherwise the handler
    // is connected before the setup below, because a building added earlier would miss the event
    // and keep the position it had.
    if (_slotPlacement)
        _connections +=
            _world.Buildings().OnBuildingAdded.Connect([placement = _slotPlacement](BaseBuilding& b) {
                b.GetNode().SetWorldPosition(placement(b.Runtime().SlotGridPosition()));
            });
    c.Resolve<GameplayPlayerStatsSystem>().Initialize();
    c.Resolve<PlayerGameplaySetup>().Initialize();
    c.Resolve<RerollSystem>().Initialize();
    GameplayUpgradesSystem& upgrades = c.Resolve<GameplayUpgradesSystem>();
    upgrades.Initialize();
    const ArenaConfig& config = c.Resolve<ArenaConfig>();
    // Both numbers have to be set before the upgrade selection state is entered at the end, since
    // the opening picks begin there.
    upgrades.SetOpeningUnitSpawnRule(config.OpeningPicksCount(), config.OpeningUnitSpawnPicks());
    ArenaSystem& arena = c.Resolve<ArenaSystem>();
    // The debug switches first, then the opponent's stats, the opponent, and its setup over its grid.
    ArenaDebugSystem& debug = c.Resolve<ArenaDebugSystem>();
    debug.Initialize();
    // The opponent's stats are set up from the player's current arena rating, ahead of the
    // opponent that uses them.
    _world.EnemyStats().Initialize(arena.Rating());
    _world.EnemyController().Initialize();
    // The setup works on the controller's grid, so the controller is initialized first.
    _world.Opponent().EnemySetup().Initialize(_world.EnemyController().EnemyGrid());
    _world.Coins().Inject(c.Resolve<GameplayInventorySystem>(), c.Resolve<GameplayConfig>(), nullptr);
    // This system is bound lazily and nothing else here asks for it, so it is resolved just to
    // bring it into being before the first round.
    c.Resolve<ArenaStakeTokenDropSystem>();
    // Entered once everything above is ready, because the state may use those systems at once.
    c.Resolve<ArenaStateMachine>().Enter<ArenaUpgradeSelectionState>();
    // Passes the address of the sound inside the config record, so the config must stay alive
    // while the music can play.
    AudioService::PlayMusic(&c.Resolve<SoundsConfig>().gameMusic);
}

}  // namespace quorvane
