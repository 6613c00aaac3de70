/*
 * Brings the game up once the container can supply its systems: loads the saves, initializes the
 * systems in a fixed order, then enters the state that matches the open scene. The two simulation
 * scenes share the loading and initialization but treat the saves differently and enter no state.
 * A start in the logo scene puts off the first state until the loading scene has been loaded. The
 * order inside Initialize matters, as later systems build on what earlier ones have set up.
 */
#include "app/project/project_bootstrapper.h"

#include "app/project/project_settings.h"
#include "app/states/game_state_machine.h"
#include "app/states/loading_state.h"
#include "app/states/scene_controller.h"
#include "app/states/scene_states.h"
#include "battle/endless/endless_run_restore_resolver.h"
#include "core/ads/ads_service.h"
#include "core/analytics/app_analytics_events.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "core/loading/loading_progress_controller.h"
#include "core/notifications/local_notification_service.h"
#include "core/notifications/notification_service.h"
#include "core/random/random_service.h"
#include "core/remote_config/ab_test_cohort_reporter.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_inventory_display_applier.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/review/app_review_system.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/save_file_store.h"
#include "core/saves/save_integrity.h"
#include "core/saves/save_load_data_service.h"
#include "core/settings/setting_service.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/chest_available_unit_card_provider.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_system.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/reward_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/player/player_install_tracker.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/meta_quest_system.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/static_stat_system.h"

namespace quorvane {

// The values are matched to the fields of Collaborators by position, so a new system must be added
// at the same place in both lists. A braced list is evaluated from left to right, which makes this
// also the order in which the systems are asked for; it is separate from the order in which
// Initialize starts them.
ProjectBootstrapper::Collaborators ProjectBootstrapper::Collaborators::Resolve(di::Container& container) {
    return {
        container.Resolve<RandomService>(),
        container.Resolve<ProjectSettings>(),
        container.Resolve<GameStateMachine>(),
        container.Resolve<LoadingProgressController>(),
        container.Resolve<ISaveLoadDataService>(),
        container.Resolve<SettingService>(),
        container.Resolve<RewardSystem>(),
        container.Resolve<EnergySystem>(),
        container.Resolve<StageSystem>(),
        container.Resolve<UnitCardSystem>(),
        container.Resolve<ChestAvailableUnitCardProvider>(),
        container.Resolve<UnitCardUpgradeAlertSystem>(),
        container.Resolve<UnitCardNewAlertSystem>(),
        container.Resolve<StaticStatSystem>(),
        container.Resolve<StageChestSystem>(),
        container.Resolve<IAdsService>(),
        container.Resolve<PlayerUpgradesSystem>(),
        container.Resolve<FeatureUnlockSystem>(),
        container.Resolve<EndlessModeSystem>(),
        container.Resolve<EndlessTicketSystem>(),
        container.Resolve<AppReviewSystem>(),
        container.Resolve<EquipmentEquipAlertSystem>(),
        container.Resolve<EquipmentUpgradeAlertSystem>(),
        container.Resolve<EquipmentMergeSystem>(),
        container.Resolve<LocalNotificationService>(),
        container.Resolve<DailyRewardsSystem>(),
        container.Resolve<PatrolRewardsSystem>(),
        container.Resolve<QuickPatrolSystem>(),
        container.Resolve<ABTestService>(),
        container.Resolve<ABTestCohortReporter>(),
        container.Resolve<CardPackVariantProvider>(),
        container.Resolve<CardPackInventoryDisplayApplier>(),
        container.Resolve<AppAnalyticsEvents>(),
        container.Resolve<SaveIntegrityReporter>(),
        container.Resolve<PlayerPowerSystem>(),
        container.Resolve<MetaQuestSystem>(),
        container.Resolve<DailyStreakQuestSystem>(),
        container.Resolve<HeroSystem>(),
        container.Resolve<HeroUpgradeAlertSystem>(),
        container.Resolve<HeroNewAlertSystem>(),
        container.Resolve<HeroSelectionAlertSystem>(),
        container.Resolve<PlayerInstallTracker>(),
        container.Resolve<ApplicationBackgroundSaveService>(),
        container.Resolve<ApplicationLifecycleService>(),
        container.Resolve<SceneController>(),
        container.Resolve<SceneManager>(),
        container.Resolve<ArenaPassSystem>(),
        container.Resolve<ArenaTicketSystem>(),
        container.Resolve<DailyDealsSystem>(),
        container.Resolve<EndlessRunRestoreResolver>(),
        container.Resolve<SaveFileStore>(),
        container.Resolve<NotificationService>(),
    };
}

// The simulations are told apart by the scene that is open at this moment. Both return early, so
// EnterInitialState runs only for the game proper.
void ProjectBootstrapper::OnCreated() {
    if (_c.sceneController.CurrentScene() == EconomySimulationScene) {
        BootstrapSimulation();
        return;
    }
    if (_c.sceneController.CurrentScene() == UpgradesSimulationScene) {
        BootstrapUpgradesSimulation();
        return;
    }
    BootstrapGame();
}

void ProjectBootstrapper::BootstrapUpgradesSimulation() {
    // Writes are suspended before Initialize, so that the systems it starts already run under the
    // suspension. The existing saves are still loaded, unlike in the economy simulation.
    _c.saveLoadDataService.SuspendWrites();
    Initialize();
}

void ProjectBootstrapper::BootstrapSimulation() {
    // The data is cleared before Initialize calls LoadAll. In the other order, the old progress
    // would already have been loaded when the clear came.
    _c.saveLoadDataService.ClearData();
    Initialize();
}

void ProjectBootstrapper::BootstrapGame() {
    Initialize();
    EnterInitialState();
}

void ProjectBootstrapper::Initialize() {
    // Loading comes before any system starts, so that each one finds the saved data in place when
    // it initializes.
    _c.saveLoadDataService.LoadAll();
    // A slot that the disk or its rights hide is kept as it is and not written over; its progress is missing
    // from this session, so the player hears of it at once rather than finding it gone.
    if (!_c.saveFileStore.UnreadableSlots().empty())
        _c.notificationService.Enqueue(UnreadableSavesText);
    _c.playerInstallTracker.Initialize();
    _c.appAnalyticsEvents.Initialize();
    _c.saveIntegrityReporter.Initialize();
    // The test service comes first, then the card pack variant, then the applier of its look. All
    // three precede the hero and unit card systems below.
    _c.abTestService.Initialize();
    _c.cardPackVariantProvider.Initialize();
    _c.cardPackInventoryDisplayApplier.Initialize();
    _c.randomService.Initialize();
    _c.projectSettings.Initialize();
    _c.settingService.Initialize();
    // The reward system is handed the background event itself, so it can react when the
    // application leaves the foreground without knowing the lifecycle service.
    _c.rewardSystem.Initialize(_c.applicationLifecycleService.OnBackgroundModeEnabled);
    _c.energySystem.Initialize();
    _c.stageSystem.Initialize();
    _c.abTestCohortReporter.Initialize();
    _c.appReviewSystem.Initialize();
    _c.stageChestSystem.Initialize();
    _c.equipmentEquipAlertSystem.Initialize();
    _c.equipmentUpgradeAlertSystem.Initialize();
    // The hero system goes before its three alert systems, and before the unit cards, because a
    // hero's cards unlock with the hero and the cards ask which heroes are unlocked.
    _c.heroSystem.Initialize();
    _c.heroUpgradeAlertSystem.Initialize();
    _c.heroNewAlertSystem.Initialize();
    // The selection alert reads the slots that the hero system's start filled.
    _c.heroSelectionAlertSystem.Initialize();
    _c.unitCardSystem.Initialize();
    _c.chestAvailableUnitCardProvider.Initialize();
    _c.unitCardUpgradeAlertSystem.Initialize();
    _c.unitCardNewAlertSystem.Initialize();
    _c.equipmentMergeSystem.Initialize();
    _c.playerUpgradesSystem.Initialize();
    _c.adsService.Initialize();
    _c.localNotificationService.Initialize();
    _c.dailyRewardsSystem.Initialize();
    _c.patrolRewardsSystem.Initialize();
    _c.quickPatrolSystem.Initialize();
    // Feature unlocking follows the heroes, the unit cards, the equipment and their upgrade
    // alerts: its rules read those alerts, and through the hero source they can switch hero
    // upgrades on or off and refresh the hero alerts.
    _c.featureUnlockSystem.Initialize();
    _c.staticStatSystem.Initialize();
    _c.playerPowerSystem.Initialize();
    _c.metaQuestSystem.Initialize();
    _c.dailyStreakQuestSystem.Initialize();
    _c.arenaPassSystem.Initialize();
    _c.arenaTicketSystem.Initialize();
    _c.endlessModeSystem.Initialize();
    _c.endlessTicketSystem.Initialize();
    _c.dailyDealsSystem.Initialize();
    // Comes last, so that background saving is set up only after all the systems above have been
    // initialized.
    _c.applicationBackgroundSaveService.Initialize();
}

// Picks the first state from the scene that is already open, so a run started directly in the
// menu, a battle or the arena skips the loading state. At most one state is entered here.
void ProjectBootstrapper::EnterInitialState() {
    const std::string scene = _c.sceneController.CurrentScene();
    if (scene == LoadingState::kScene) {
        _c.gameStateMachine.Enter<LoadingState>();
    } else if (scene == MenuState::kScene) {
        _c.gameStateMachine.Enter<MenuState>();
    } else if (scene == GameplayState::kScene) {
        // An interrupted endless run is taken back before the battle reads which run it is.
        _c.endlessRunRestoreResolver.ResolveSavedRun();
        _c.gameStateMachine.Enter<GameplayState>();
    } else if (scene == ArenaState::kScene) {
        _c.gameStateMachine.Enter<ArenaState>();
    } else if (scene == LogoScene) {
        // The logo scene has no state of its own. Progress starts now, and the connection is kept
        // in a member so that OnSceneLoaded can end it when the loading scene arrives.
        _c.loadingProgressController.StartProgress();
        _sceneLoaded = _c.sceneManager.SceneLoaded.Connect(
            [this](Scene& loaded, LoadMode mode) { OnSceneLoaded(loaded, mode); });
    } else {
        // Any other scene, the developers' ones included, runs with all systems initialized but no
        // state entered; this is logged and is not an error.
        log::Info("[ProjectBootstrapper] Started in {}: no application state", scene);
    }
}

// Called for each scene loaded after a logo start. Scenes other than the loading scene are ignored
// and leave the subscription in place.
void ProjectBootstrapper::OnSceneLoaded(Scene& scene, LoadMode) {
    if (scene.Name() != LoadingState::kScene)
        return;
    // Disconnects before entering the state, so that a later load of the loading scene, even one
    // set off by Enter itself, cannot enter LoadingState from here a second time.
    _sceneLoaded.Disconnect();
    _c.gameStateMachine.Enter<LoadingState>();
}

}  // namespace quorvane
