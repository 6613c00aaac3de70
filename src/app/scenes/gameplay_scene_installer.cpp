/*
 * Fills the container of a battle scene with the objects the world already made, the systems of a
 * run, the authored records and the debug tools. Objects that exist are registered by reference,
 * while systems are described by factories that look up their dependencies when they run, so a
 * group may depend on types that a later group binds. One flag, read from the endless context
 * before anything is bound, chooses between the stage and endless versions of the state machine,
 * the game over listener and the debug container. Content records are the exception to the late
 * lookups: they are fetched during installation, so the content database must be reachable
 * beforehand.
 */
#include "app/scenes/gameplay_scene_installer.h"
#include "battle/units/player_units_health_tracker.h"
#include "tools/upgrades/simulation_trackers.h"

#include "app/scenes/gameplay_run_bridges.h"
#include "app/scenes/gameplay_scene_boss_chest.h"
#include "app/scenes/gameplay_scene_fortune_wheel.h"
#include "app/scenes/gameplay_scene_mystery_card_shop.h"
#include "app/scenes/gameplay_scene_rock_paper_scissors.h"
#include "app/scenes/gameplay_scene_tutorials.h"
#include "app/scenes/gameplay_scene_world.h"
#include "app/scenes/scene_hooks.h"
#include "app/states/game_state_machine.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/boss/boss_fight_controller.h"
#include "battle/buildings/bonuses/building_bonus_trackers.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/fight_start_buff_system.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "battle/buildings/tracked_building_repository.h"
#include "battle/combat/battle_clock.h"
#include "battle/endless/endless_run_trackers.h"
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_picks.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_cards.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/battle_waves_progress.h"
#include "battle/run/board_processing_passes.h"
#include "battle/run/building_phase_preparation.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/coins/stake_token_drop_system.h"
#include "battle/run/endless_gameplay_state_machine.h"
#include "battle/run/field_loot_managers.h"
#include "battle/run/game_over_listener.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/layout/gameplay_player_stats_system.h"
#include "battle/run/layout/level_layout_loader.h"
#include "battle/run/layout/player_gameplay_setup.h"
#include "battle/run/progress/experience_object_manager.h"
#include "battle/run/progress/experience_spawning_listener.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/revive_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "battle/run/stage_gameplay_state_machine.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/gameplay_upgrade_picks.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/meta_upgrade_run_sources.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/trackers/enemy_kill_tracker_listener.h"
#include "battle/trackers/gameplay_dangerous_tracker.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_system.h"
#include "battle/waves/waves_config.h"
#include "core/ads/ads_service.h"
#include "core/analytics/gameplay_analytics_controller.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/save_load_data_service.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/economy/stage_run_reward_provider.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/talents/talent_collection_system.h"
#include "tools/debug/auto_play_panels.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/gameplay_debug_actions.h"
#include "tools/debug/gameplay_debug_system.h"
#include "tools/debug/play_state_debug_containers.h"
#include "tools/debug/rune_debug_system.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"

#include <string>

namespace quorvane {
namespace {

// Looks up an authored record by its guid and registers it under type T. A wrong guid ends the
// installation with an error that names it: "waves_config.main" gives "the battle scene needs
// waves_config.main, which content does not have".
template <class T>
void BindRecord(di::Container& container, const char* guid) {
    const T* record = container.Resolve<ContentDatabase>().Find<T>(guid);
    if (record == nullptr)
        throw di::Error(std::string("the battle scene needs ") + guid + ", which content does not have");
    // The container hands out objects it may change; the systems take authored records as const.
    container.Instance(const_cast<T&>(*record));
}

}  // namespace

void GameplaySceneInstaller::InstallBindings(di::Container& container) {
    // The context may be absent, which counts as a stage run. The answer is stored once, so a
    // context that changes afterwards does not change which bindings were chosen.
    const EndlessRunContext* endless = container.TryResolve<EndlessRunContext>();
    _isEndlessRun = endless != nullptr && endless->IsEndlessRun();
    BindSceneObjects(container);
    // Must follow the flag above, as this group already picks the state machine by it.
    BindSystems(container);
    // The mystery card shop closes the board's systems; the fortune wheel and the hand game close the
    // abilities, as their own groups.
    BindMysteryCardShop(container);
    BindUnits(container);
    BindAbilities(container);
    BindFortuneWheel(container);
    BindRockPaperScissors(container);
    BindExperience(container);
    BindBossChest(container, _objects.world);
    BindCoins(container);
    BindConfigs(container);
    BindCollections(container);
    BindListeners(container);
    BindTutorials(container);
    BindDebug(container);
}

// Registers objects that were made before the installer ran. The container is given references to
// them, so the world, the tween runner and the interface objects have to outlive whatever resolves
// them.
void GameplaySceneInstaller::BindSceneObjects(di::Container& container) {
    GameplaySceneWorld& world = _objects.world;
    container.Instance(world.Castle());
    container.Instance(world.Waves());
    container.Instance(world.WaveMode());
    container.Instance(world.WaveFight());
    container.Instance(world.Battle());
    container.Instance(world.Battle().Clock());
    container.Instance(world.Boss());
    container.Instance(world.Environment());
    // A world can come without screen bounds; the type then stays unbound, while the general
    // environment above is bound either way.
    if (ScreenEnvironmentBounds* screen = world.ScreenBounds())
        container.Instance(*screen).WithInterfaces();
    // The interface type is spelled out here and on the next lines, so that users resolve the
    // interface and do not depend on which implementation the scene was given, be it the visible
    // one or that of an auto-played run.
    container.Instance<IGameplaySceneNavigation>(_objects.navigation);
    container.Instance<IUpgradesPanelNavigation>(_objects.upgradesPanel);
    container.Instance<IAutoPlayPanels>(_objects.autoPlayPanels);
    container.Instance<ICameraStateController>(_objects.camera);
    container.Instance<IStatChangeDisplays>(_objects.statChangeDisplays);
    container.Instance(_objects.tweens);
}

// Collects what the building factory needs for the player's side as plain pointers. The struct
// owns none of it, so the battle, the spawner, the hit display and the repositories must outlive
// the factory that receives it.
BuildingFactoryServices PlayerBoardFactoryServices(di::Container& c, Battle& battle, IDamageNumbers& hits,
                                                   BuildingUnitSpawner& spawner,
                                                   BuildingRepository& buildings) {
    BuildingFactoryServices services;
    services.scene = &battle.GetScene();
    // Buildings get the battle's root as their parent, the node from which the board's local slot
    // positions are measured.
    services.parent = &battle.Root();
    services.damageNumbers = &hits;
    services.sharedUnitDataFactory = &battle.PlayerUnitFactory();
    services.unitRepositories = &battle.Repositories();
    services.sharedAbilityFactory = &battle.PlayerAbilityFactory();
    services.abilityFactory = &battle.Abilities();
    services.buildingUnitSpawner = &spawner;
    services.spawnedUnitsTracker = &battle.SpawnedUnits();
    // These two come from the container, so making the building factory also makes the grid and
    // the inventory if nothing has resolved them yet.
    services.buildingSlotGrid = &c.Resolve<BuildingSlotGrid>();
    services.inventory = &c.Resolve<GameplayInventorySystem>();
    services.buildingRepository = &buildings;
    return services;
}

void BindPlayerBoardRules(di::Container& container) {
    // Made at start, before the board's first building, so that every building of a card shares its
    // fight-start buffs and each buff runs for its own seconds on the battle's clock.
    container.Single<FightStartBuffSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<FightStartBuffSystem>(c.Resolve<BuildingRepository>(),
                                                      &c.Resolve<BattleClock>());
    });
    // The system is bound by its own type and the wrapper under its interfaces. The scene's hooks
    // therefore reach the system through the wrapper, and the system does not have to implement
    // them. The same pairing returns throughout the installer.
    container.Single<DisposeOnly<FightStartBuffSystem>>().WithInterfaces();
    container.Lazy<BuildingPlacementHand>();
    // Making this system pulls in the grid, the building repository, the factory, the hand and the
    // inventory, so none of those may need the placement system while being made. The unit cards
    // are optional and arrive as null when they are not bound.
    container.Single<BuildingPlacementSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<BuildingPlacementSystem>(
            c.Resolve<BuildingSlotGrid>(), c.Resolve<BuildingRepository>(), c.Resolve<BuildingFactory>(),
            c.Resolve<BuildingPlacementHand>(), c.Resolve<BuildingDataCollection>(),
            &c.Resolve<GameplayInventorySystem>(), c.TryResolve<UnitCardSystem>());
    });
    container.Lazy<BuildingUpgradeProcessor>();
    container.Lazy<ProcessingPhaseBonusProcessor>();
    container.Lazy<NeighbourUnitDevourProcessor>();
    container.Lazy<ResourceBuildingProcessor>();
    container.Lazy<MirrorBuildingProcessor>();
    container.Lazy<IBoardProcessing, BoardProcessingPasses>();
    container.Lazy<GridExpandSystem>();
}

void GameplaySceneInstaller::BindSystems(di::Container& container) {
    // The factories below capture this name by reference. Since it is itself a reference, they
    // refer to the world object and not to a local variable, so they stay valid after this method
    // returns.
    GameplaySceneWorld& world = _objects.world;
    // The inventory the grid asks for is bound further down in this method. That works because the
    // lookup happens when the grid is made, not when it is bound.
    container.Lazy<BuildingSlotGrid>().FromMethod([](di::Container& c) {
        return std::make_unique<BuildingSlotGrid>(&c.Resolve<GameplayInventorySystem>());
    });
    container.Instance(world.Buildings());
    container.Instance(world.BuildingTargets());
    container.Instance(world.TrackedBuildings());
    container.Instance(world.BonusTrackers());
    // Bound under the base type, so the placement system resolves BuildingFactory without knowing
    // of the gameplay version. The tower stats may be missing, and the factory then receives null
    // for them.
    container.Lazy<BuildingFactory, GameplayBuildingFactory>().FromMethod([&world](di::Container& c) {
        return std::make_unique<GameplayBuildingFactory>(
            PlayerBoardFactoryServices(c, world.Battle(), world.Hits(), world.UnitSpawner(),
                                       world.Buildings()),
            c.TryResolve<TowerStaticStatsRepository>());
    });
    BindPlayerBoardRules(container);

    // One of the two machines is bound, and in both cases under GameplayStateMachine as well. The
    // bootstrapper and the debug tools resolve that base type and so need no branch of their own.
    if (_isEndlessRun)
        container.Single<EndlessGameplayStateMachine>()
            .FromMethod([](di::Container& c) {
                // The machine receives the container itself, besides the clock, so the container
                // must stay alive for as long as the machine does.
                return std::make_unique<EndlessGameplayStateMachine>(c, c.Resolve<BattleClock>());
            })
            .WithInterfaces<GameplayStateMachine>();
    else
        container.Single<StageGameplayStateMachine>()
            .FromMethod([](di::Container& c) {
                return std::make_unique<StageGameplayStateMachine>(c, c.Resolve<BattleClock>());
            })
            .WithInterfaces<GameplayStateMachine>();
    container.Single<GameplayRewardSystem>();
    container.Lazy<GameplayInventorySystem>();
    container.Single<GameplayPlayerStatsSystem>();
    container.Lazy<PlayerGameplaySetup>();
    container.Lazy<IRunCastle, RunCastle>();
    container.Lazy<SelectedStage, SelectedStageOfStages>();
    container.Lazy<StageRewardCohort, CardPackStageRewardCohort>();
    container.Lazy<StageRunRewardProvider>();
    container.Lazy<IRunEndRewards, RunEndRewards>();
    container.Lazy<IRunExit, GameplayRunExit>();
    // Here the tracker is only described; the hook that initializes and disposes it is bound with
    // the other listeners. The snapshot's system resolves the same tracker, so what it restores
    // and what the run counts meet in one object.
    container.Lazy<BuildingDamageTracker>().FromMethod([&world](di::Container& c) {
        return std::make_unique<BuildingDamageTracker>(
            c.Resolve<TrackedBuildingRepository>(), world.Battle().EnemyUnits(), world.Battle().PlayerUnits(),
            &world.Battle().Spawns());
    });
    container.Single<SpeedUpGameplaySystem>();
    // Written out as a factory because the constructor takes a grouped Board, optional services
    // and pointers. Making it resolves nearly the whole run: waves, levels, board, castle,
    // upgrades, speed and rewards. None of these may ask for the restore system in their own
    // construction, or the lookups would run in a circle.
    container.Lazy<RestoreGameplayProgressSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<RestoreGameplayProgressSystem>(
            c.Resolve<StageSystem>(), c.Resolve<WaveSystem>(), c.Resolve<GameplayLevelSystem>(),
            c.Resolve<RestoreGameplayRuntimeData>(),
            RestoreGameplayProgressSystem::Board{
                c.Resolve<BuildingSlotGrid>(), c.Resolve<BuildingPlacementSystem>(),
                c.Resolve<BuildingPlacementHand>(), c.Resolve<BuildingRepository>(),
                c.Resolve<BuildingTargetRepository>(), c.Resolve<BuildingDamageTracker>()},
            c.Resolve<GameplayInventorySystem>(), c.Resolve<IRunCastle>(),
            c.Resolve<GameplayUpgradeCollection>(), c.Resolve<SpeedUpPurchaseSystem>(),
            c.Resolve<SpeedUpGameplaySystem>(), c.Resolve<GameplayRewardSystem>(),
            c.Resolve<InventorySystem>(), &c.Resolve<GameplayUpgradesSystem>(),
            &c.Resolve<BossChestUpgradeSystem>(), c.TryResolve<EndlessRunContext>(),
            c.TryResolve<EndlessModeSystem>());
    });
    // Dispose only, because the bootstrapper calls Initialize on this system itself, at a fixed
    // place after the rerolls and before the upgrades. A wrapper that also initialized would do so
    // a second time and outside that order.
    container.Single<DisposeOnly<RestoreGameplayProgressSystem>>().WithInterfaces();
    container.Lazy<GameplayLevelSystem>();
    container.Lazy<RunMissionSteps>().FromMethod([](di::Container& c) {
        return std::make_unique<RunMissionSteps>(c.Resolve<VantorAnalyticsEvents>(), c.Resolve<StageSystem>(),
                                                 c.Resolve<WaveSystem>());
    });
    // The reports of the waves, of the picks from the offers, the boss chest and the mystery card shop,
    // and of an endless run's end.
    container.Lazy<BattleWavesProgress>().FromMethod([&world](di::Container& c) {
        return std::make_unique<BattleWavesProgress>(c.Resolve<WaveSystem>(), world.Battle().PlayerHealth(),
                                                     c.Resolve<IRunCastle>());
    });
    container.Lazy<GameplayUpgradePicks>();
    container.Lazy<BossChestUpgradePicks>();
    container.Lazy<MysteryCardShopCards>();
    // Bound as a Single under its interfaces, since nothing in the bootstrapper starts it by name.
    container.Single<GameplayAnalyticsController>()
        .FromMethod([](di::Container& c) {
            // The endless context is handed over twice: as the controller's own argument and as
            // the last of its sources, the one that reports an endless run's end.
            EndlessRunContext& endless = c.Resolve<EndlessRunContext>();
            return std::make_unique<GameplayAnalyticsController>(
                c.Resolve<VantorAnalyticsEvents>(), c.Resolve<IStageProgress>(), endless,
                GameplayAnalyticsController::Sources{
                    c.Resolve<BattleWavesProgress>(), c.Resolve<GameplayUpgradePicks>(),
                    c.Resolve<BossChestUpgradePicks>(), c.Resolve<MysteryCardShopCards>(), endless});
        })
        .WithInterfaces();
    container.Lazy<LevelLayoutLoader>();
    container.Lazy<BuildingPhasePreparation>();
}

void GameplaySceneInstaller::BindUnits(di::Container& container) {
    GameplaySceneWorld& world = _objects.world;
    Battle& battle = world.Battle();
    container.Instance(battle.Repositories());
    container.Instance(battle.SpawnedUnits());
    container.Instance(battle.UnitPools());
    container.Instance(world.UnitCounts());
    container.Lazy<ExperienceSpawningListener>();
    // The bootstrapper does not start this listener, so the wrapper has to cover both ends of its
    // life. The kill listener and the lifetime tracker below are bound the same way for the same
    // reason.
    container.Single<InitializeAndDispose<ExperienceSpawningListener>>().WithInterfaces();
    // The listener is given the enemy repository alone, so the player's own losses do not pass
    // through it.
    container.Lazy<EnemyKillTrackerListener>().FromMethod([&battle](di::Container& c) {
        return std::make_unique<EnemyKillTrackerListener>(battle.EnemyUnits(), c.Resolve<EnemyKillTracker>());
    });
    container.Single<InitializeAndDispose<EnemyKillTrackerListener>>().WithInterfaces();
    container.Instance(world.UnitSpawner());
    // What the upgrades simulator's log reads of every battle.
    container.Instance(battle.PlayerHealth());
    container.Single<EnemyUnitsDamageDealtTracker>();
    container.Single<EnemySurvivalSnapshotTracker>();
    container.Lazy<UnitPowerTracker>();
    // The factory gets the battle's own clock, the object that was registered for the state
    // machine and the fight-start buffs, so all three go by the same time.
    container.Lazy<UnitLifeTimeTrackerFactory>().FromMethod([&battle](di::Container& c) {
        return std::make_unique<UnitLifeTimeTrackerFactory>(c.Resolve<UnitRepositoryFactory>(),
                                                            battle.Clock());
    });
    container.Single<InitializeAndDispose<UnitLifeTimeTrackerFactory>>().WithInterfaces();
}

void GameplaySceneInstaller::BindAbilities(di::Container& container) {
    container.Lazy<MetaUpgradeRunSources>();
    // A factory is needed because the upgrades act on objects of two origins: shared units and
    // castle from the world, rewards, placement and inventory from the container. They are
    // resolved while the system is being made, so none of them may require the upgrades system in
    // its constructor.
    container.Lazy<GameplayUpgradesSystem>().FromMethod([&world = _objects.world](di::Container& c) {
        UpgradeRunObjects objects;
        objects.sharedUnits = &world.Battle().PlayerSharedUnits();
        objects.rewards = &c.Resolve<GameplayRewardSystem>();
        objects.placement = &c.Resolve<BuildingPlacementSystem>();
        objects.inventory = &c.Resolve<GameplayInventorySystem>();
        objects.castle = &world.Castle();
        return std::make_unique<GameplayUpgradesSystem>(c.Resolve<UpgradesConfig>(),
                                                        c.Resolve<GameplayUpgradeCollection>(),
                                                        c.Resolve<MetaUpgradeRunSources>(), objects);
    });
    // Reachable in two ways: by its own type for the bootstrapper and the debug tools, and as
    // ILevelUpOffers for the revive system, which needs no more than the offers.
    container.Single<GameplayUpgradesPresenter>().WithInterfaces<ILevelUpOffers>();
    container.Lazy<RerollSystem>();
}

void GameplaySceneInstaller::BindExperience(di::Container& container) {
    container.Instance(_objects.world.Experience());
    // The revive system takes the field's experience through this interface, and the coins through
    // the matching one below, instead of depending on the world's managers.
    container.Lazy<IExperienceCollection, ExperienceLootCollection>();
}

void GameplaySceneInstaller::BindCoins(di::Container& container) {
    container.Instance(_objects.world.Coins());
    container.Lazy<ICoinCollection, CoinLootCollection>();
    container.Lazy<StakeTokenDropSystem>();
    container.Single<InitializeAndDispose<StakeTokenDropSystem>>().WithInterfaces();
}

// The records are looked up as they are bound, so the first missing one throws and the groups
// after it are not bound. A guid and its type belong together: the lookup asks for that type under
// that guid.
void GameplaySceneInstaller::BindConfigs(di::Container& container) {
    BindRecord<UpgradesConfig>(container, "upgrades_config.main");
    BindRecord<GameplayConfig>(container, "gameplay_config.main");
    BindRecord<GridExpandConfig>(container, "grid_expand_config.main");
    BindRecord<RerollConfig>(container, "reroll_config.main");
    BindRecord<EnemyConfig>(container, "enemy_config.main");
    BindRecord<WavesConfig>(container, "waves_config.main");
    BindRecord<SlotGridSpawnPatternsSettings>(container, "spawn_patterns.slot_grid");
}

// The upgrades, placement and restore systems resolve these collections although their own
// bindings were made earlier; their factories must therefore not run before this point.
void GameplaySceneInstaller::BindCollections(di::Container& container) {
    BindRecord<GameplayUpgradeCollection>(container, "upgrades.all");
    BindRecord<GameplayInventoryCollection>(container, "gameplay_inventory.run");
    BindRecord<BuildingDataCollection>(container, "buildings.all");
}

void GameplaySceneInstaller::BindListeners(di::Container& container) {
    // The revive system spans the run's waves, castle, offers and payment services. Its Field is
    // filled by position with what can be lying or standing on the battlefield: enemies,
    // experience, coins and the boss chest.
    container.Lazy<ReviveSystem>().FromMethod([&world = _objects.world](di::Container& c) {
        return std::make_unique<ReviveSystem>(
            c.Resolve<WaveSystem>(), c.Resolve<WaveFight>(), c.Resolve<IRunCastle>(),
            ReviveSystem::Field{world.Battle().EnemyUnits(), c.Resolve<IExperienceCollection>(),
                                c.Resolve<ICoinCollection>(), c.Resolve<BossChestManager>()},
            c.Resolve<ILevelUpOffers>(), c.Resolve<RunMissionSteps>(), c.Resolve<IAdsService>(),
            c.Resolve<SkipItSystem>());
    });
    container.Single<InitializeAndDispose<ReviveSystem>>().WithInterfaces();
    container.Lazy<GameplayDangerousTracker>();
    container.Single<InitializeAndDispose<GameplayDangerousTracker>>().WithInterfaces();
    // The tracker itself was bound with the systems; this adds its start and end to the scene.
    container.Single<InitializeAndDispose<BuildingDamageTracker>>().WithInterfaces();
    // Both endless listeners in every run; they act only while an endless run is in progress.
    if (container.TryResolve<EndlessRunContext>() != nullptr) {
        container.Lazy<EndlessRunTracker>();
        container.Single<InitializeAndDispose<EndlessRunTracker>>().WithInterfaces();
        container.Lazy<EndlessGuaranteedUpgradeTracker>();
        container.Single<InitializeAndDispose<EndlessGuaranteedUpgradeTracker>>().WithInterfaces();
    }
    // The choice is hidden behind BaseGameOverListener, which the bootstrapper resolves and
    // initializes once the waves are ready; the binding after it therefore only has to dispose it.
    if (_isEndlessRun)
        container.Lazy<BaseGameOverListener, EndlessGameOverListener>();
    else
        container.Lazy<BaseGameOverListener, StageGameOverListener>();
    container.Single<DisposeOnly<BaseGameOverListener>>().WithInterfaces();
}

void GameplaySceneInstaller::BindDebug(di::Container& container) {
    // The first collaborators are filled by position and must keep the order of the struct's
    // fields; the rest are assigned by name below. The rune panel is asked of the navigation when
    // the system is made, so the navigation must be able to answer by then.
    container.Single<GameplayDebugSystem>().FromMethod([&world = _objects.world](di::Container& c) {
        GameplayDebugSystem::Collaborators collaborators{
            c.Resolve<GameplayDebugSettings>(),
            c.Resolve<StageSystem>(),
            c.Resolve<IAutoPlayPanels>(),
            c.Resolve<GameplayUpgradesSystem>(),
            c.Resolve<GameplayUpgradesPresenter>(),
            c.Resolve<WaveSystem>(),
            c.Resolve<GameplayStateMachine>(),
            c.Resolve<BuildingPlacementSystem>(),
            c.Resolve<GridExpandSystem>(),
            world.Battle().EnemyUnits(),
            c.Resolve<TweenRunner>(),
            c.Resolve<BossChestUpgradeSystem>(),
            c.Resolve<IGameplaySceneNavigation>().BossChestUpgradesPanel()};
        collaborators.rockPaperScissors = &c.Resolve<RockPaperScissorsSystem>();
        collaborators.inventory = &c.Resolve<GameplayInventorySystem>();
        collaborators.mysteryCardShop = &c.Resolve<MysteryCardShopSystem>();
        collaborators.gameplayConfig = &c.Resolve<GameplayConfig>();
        collaborators.playerUpgrades = &c.Resolve<PlayerUpgradesSystem>();
        collaborators.heroes = &c.Resolve<HeroSystem>();
        collaborators.unitCards = &c.Resolve<UnitCardSystem>();
        // The loop is the one optional collaborator here; it stays null when the container has
        // none.
        collaborators.loop = c.TryResolve<Loop>();
        return std::make_unique<GameplayDebugSystem>(collaborators);
    });
    container.Single<DisposeOnly<GameplayDebugSystem>>().WithInterfaces();
    // Registered as IDisposable alone, besides its own type, because the bootstrapper calls its
    // Initialize directly.
    container.Single<RuneDebugSystem>()
        .FromMethod([&world = _objects.world](di::Container& c) {
            // The progression resolver is taken from the same card system that is passed next to
            // it, so both always speak of the same cards. The hand likewise comes from the
            // placement system and not from a separate lookup.
            UnitCardSystem& cards = c.Resolve<UnitCardSystem>();
            return std::make_unique<RuneDebugSystem>(RuneDebugSystem::Collaborators{
                c.Resolve<GameplayDebugSettings>(), cards, cards.ProgressionResolver(),
                c.Resolve<CardPackVariantProvider>(), c.Resolve<StaticStatSystem>(),
                c.Resolve<GameplayStateMachine>(), c.Resolve<WaveSystem>(), world.Battle().EnemyUnits(),
                c.Resolve<BossChestManager>(), c.Resolve<BossChestUpgradeSystem>(),
                c.Resolve<GameplayUpgradesSystem>(), c.Resolve<BuildingPlacementSystem>().Hand(),
                world.Buildings(), c.Resolve<IGameplaySceneNavigation>().BossChestUpgradesPanel(),
                c.Resolve<HeroSystem>()});
        })
        .WithInterfaces<di::IDisposable>();
    // The two debug containers mirror the choice of state machine. The endless one works on the
    // run's context and the enemies; the stage one on the castle, the boss chest, the navigation
    // and the wheel's popup.
    if (_isEndlessRun)
        container.Single<EndlessPlayStateDebugContainer>()
            .FromMethod([&world = _objects.world](di::Container& c) {
                return std::make_unique<EndlessPlayStateDebugContainer>(
                    c.Resolve<DebugService>(), c.Resolve<GameplayStateMachine>(), c.Resolve<WaveSystem>(),
                    c.Resolve<GameplayInventorySystem>(), c.Resolve<GameplayConfig>(),
                    c.Resolve<GameplayUpgradesSystem>(), c.Resolve<BuildingPlacementSystem>().Hand(),
                    c.Resolve<EndlessRunContext>(), world.Battle().EnemyUnits());
            })
            .WithInterfaces();
    else
        container.Single<StagePlayStateDebugContainer>()
            .FromMethod([&world = _objects.world](di::Container& c) {
                // The popup enters the container through WireFortuneWheelPopup, not through this
                // installer. It is therefore looked up as optional: a container made before that
                // call receives null and has to do without the popup.
                return std::make_unique<StagePlayStateDebugContainer>(
                    c.Resolve<DebugService>(), c.Resolve<GameplayStateMachine>(), c.Resolve<WaveSystem>(),
                    c.Resolve<GameplayInventorySystem>(), c.Resolve<GameplayConfig>(),
                    c.Resolve<GameplayUpgradesSystem>(), c.Resolve<BuildingPlacementSystem>().Hand(),
                    world.Castle(), c.Resolve<BossChestUpgradeSystem>(),
                    c.Resolve<IGameplaySceneNavigation>(), c.TryResolve<UIFortuneWheelPopup>());
            })
            .WithInterfaces();
    // Naming the event first lets the lambda capture it instead of the installer, so the factory
    // still works once the installer is gone, as long as the event itself lives.
    Event<const KeyEvent&>& keys = _objects.keys;
    container.Single<GameplayDebugActions>().FromMethod([&keys](di::Container& c) {
        return std::make_unique<GameplayDebugActions>(keys, c.Resolve<GameplayUpgradesPresenter>(),
                                                      c.Resolve<IAutoPlayPanels>());
    });
}

}  // namespace quorvane
