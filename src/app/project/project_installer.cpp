/*
 * Wires the whole project together by telling the container how to make each long-lived service
 * and system. InstallBindings runs the groups from engine objects up to factories; objects handed
 * in through the setup are bound as they are, and the rest are built by the container or by a
 * factory here. RewardSystem is the meeting point: the owners of tickets, experience, heroes,
 * equipment, patrol hours and card bundles register their handling with it from inside their own
 * factories. Small adapters and tickers connect systems to the cohort configuration and the
 * frame's time. The setup's objects have to outlive the container.
 */
#include "app/project/project_installer.h"

#include "app/project/analytics_bridges.h"
#include "app/project/catalogue_cohort_look.h"
#include "app/project/collection_shown_cards.h"
#include "app/project/feature_unlock_bridges.h"
#include "app/project/hero_unit_card_heroes.h"
#include "app/project/progress_sources.h"
#include "app/project/project_settings.h"
#include "app/project/rewarded_video_bridge.h"
#include "app/project/upgrade_track_stats.h"
#include "app/project/vendor_services.h"
#include "app/saves/arena_record_parts.h"
#include "app/saves/game_data_save_load_handler.h"
#include "app/saves/player_data_save_load_handler.h"
#include "app/saves/project_record_parts.h"
#include "app/saves/quest_record_parts.h"
#include "app/saves/saves_installer.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_controller.h"
#include "battle/endless/endless_run_restore_resolver.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/ads/vantor_ads_service.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/app_analytics_events.h"
#include "core/analytics/project_analytic_events_controller.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "core/notifications/local_notification_service.h"
#include "core/notifications/notification_service.h"
#include "core/random/random_service.h"
#include "core/remote_config/ab_test_cohort_reporter.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_inventory_display_applier.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "core/saves/save_integrity.h"
#include "core/saves/save_load_data_service.h"
#include "core/settings/setting_service.h"
#include "core/settings/vibration_service.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "core/time/game_clock.h"
#include "core/time/time_service.h"
#include "core/time/time_tick_service.h"
#include "defs/arena/arena_config.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "defs/player/player_level_up_config.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stages/stages_collection.h"
#include "defs/stats/player_stat_config.h"
#include "engine/audio/sound.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/tween/tween_runner.h"
#include "meta/arena/arena_leaderboard_provider.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/chest_available_unit_card_provider.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_auto_select_system.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/hero_stat_collectibles.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/hero_unlock_processors.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_bundle_reward_generator.h"
#include "meta/cards/unit_card_chest_cards.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/cards/unit_card_received_material_calculator.h"
#include "meta/cards/unit_card_stat_source.h"
#include "meta/cards/unit_card_system.h"
#include "meta/cards/unit_card_unlock_by_chest_processor.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/hero_reward_applier.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/reward_storage.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_run_reward_provider.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_reward_applier.h"
#include "meta/equipment/equipment_stat_source.h"
#include "meta/equipment/equipment_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "meta/equipment/equipment_upgrade_refund_system.h"
#include "meta/features/collection_feature_unlock_processors.h"
#include "meta/features/feature_unlock_processors.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/offers/offer_system.h"
#include "meta/patrol/patrol_reward_cohort_adjuster.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/player/player_install_tracker.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"
#include "meta/quests/enemy_kill_tracker.h"
#include "meta/quests/meta_quest_processor_factory.h"
#include "meta/quests/meta_quest_system.h"
#include "meta/shop/chest_system.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/talents/talent_stat_source.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_fade_display.h"
#include "ui/menu/ui_notification.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/project/project_overlays.h"
#include "ui/project/reward_element_templates.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_item_message.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_floating_text.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_factory.h"

#include <functional>

namespace quorvane {
namespace {

// Cooldowns and energy count the wall-clock seconds of every frame, in this order.
class EconomyTicker final : public di::ITickable {
  public:
    EconomyTicker(CooldownSystem& cooldowns, EnergySystem& energy) : _cooldowns(cooldowns), _energy(energy) {}
    // The frame's seconds are read once, so both systems advance by the same amount: a frame of
    // 0.02 seconds moves the cooldowns and then the energy by 0.02.
    void Tick() override {
        const double seconds = TimeService::DeltaTime();
        _cooldowns.Tick(seconds);
        _energy.Tick(seconds);
    }

  private:
    CooldownSystem& _cooldowns;
    EnergySystem& _energy;
};

// The arena's tickets come back on the frame's wall-clock seconds.
class ArenaTicketTicker final : public di::ITickable {
  public:
    explicit ArenaTicketTicker(ArenaTicketSystem& tickets) : _tickets(tickets) {}
    // Reads the same per-frame value as EconomyTicker, so tickets, cooldowns and energy agree on
    // how much time a frame took.
    void Tick() override { _tickets.Tick(TimeService::DeltaTime()); }

  private:
    ArenaTicketSystem& _tickets;
};

// Moves the daily deals on by the frame's wall-clock seconds. It holds only a reference, so it
// adds no state of its own to the deals.
class DailyDealsTicker final : public di::ITickable {
  public:
    explicit DailyDealsTicker(DailyDealsSystem& deals) : _deals(deals) {}
    void Tick() override { _deals.Tick(TimeService::DeltaTime()); }

  private:
    DailyDealsSystem& _deals;
};

// Cohort A's stage chests, from the unit card cohort configuration: a legendary card every few stages and,
// in the normal mode, card materials in place of the removed rewards.
class StageChestCardPackCohort final : public StageChestCohort {
  public:
    StageChestCardPackCohort(CardPackVariantProvider& provider, const UnitCardCohortConfig& config)
        : _provider(provider), _config(config) {}
    // Asked of the provider on every call and never stored, so the answer follows the provider.
    // The two methods below do not check the cohort themselves; a caller that is not in cohort A
    // would still get cohort A's rewards from them.
    bool IsCohortA() const override { return _provider.IsCohortA(); }
    Rewards GetStageChestRewards(const StageChestData& data, StageModeType mode, int stageIndex,
                                 int tierIndex) const override {
        // The configuration knows only normal or not normal. NORMAL becomes true and every other
        // mode becomes false, so a mode added later counts as not normal here without any further
        // change.
        return _config.GetStageChestRewards(data, mode == StageModeType::NORMAL, stageIndex, tierIndex);
    }
    // Takes no mode, so for this cohort a stage index gives the same chest type in every mode,
    // while the rewards above may differ between modes.
    StageChestType GetStageChestType(const StageChestData& data, int stageIndex) const override {
        return _config.GetStageChestType(data, stageIndex);
    }

  private:
    CardPackVariantProvider& _provider;
    const UnitCardCohortConfig& _config;
};

// Cohort A's endless rewards, from the unit card cohort configuration.
class EndlessCardPackCohort final : public EndlessCohortRewards {
  public:
    EndlessCardPackCohort(CardPackVariantProvider& provider, const UnitCardCohortConfig& config)
        : _provider(provider), _config(config) {}
    bool IsCohortA() const override { return _provider.IsCohortA(); }
    // Like the stage chest adapter, this passes the question on without looking at the cohort, so
    // IsCohortA has to be asked first.
    Rewards GetMilestoneBonusRewards(int requiredWave) const override {
        return _config.GetEndlessMilestoneBonusRewards(requiredWave);
    }
    // The optional is handed on untouched. An empty one means that the configuration has no
    // override for that rank, and no default is put in its place here.
    std::optional<Rewards> TryGetPlacementRewardOverride(int rank) const override {
        return _config.TryGetEndlessPlacementRewardOverride(rank);
    }

  private:
    CardPackVariantProvider& _provider;
    const UnitCardCohortConfig& _config;
};

}  // namespace

// The order of the groups is mostly for reading, because the factories resolve their arguments
// when they run and not when they are bound: the energy factory, for example, asks for
// StageSystem, which is bound after it. Inside BindSystems the place of the tickers does matter.
void ProjectInstaller::InstallBindings(di::Container& container) {
    BindCore(container);
    BindUI(container);
    BindServices(container);
    BindAdsService(container);
    BindAppReviewService(container);
    BindAnalytics(container);
    BindSystems(container);
    BindCollectibles(container);
    BindFeatures(container);
    BindSaveLoad(container);
    BindFactories(container);
}

void ProjectInstaller::BindCore(di::Container& container) {
    // The container is bound in itself, so a bound object can ask for it as an ordinary
    // dependency.
    container.Instance(container);
    container.Instance(_setup.loop);
    // The scene manager belongs to the loop but is bound separately, so a class that needs only
    // scenes does not have to take the loop.
    container.Instance(_setup.loop.Scenes());
    container.Single<ProjectSettings>();
    container.Single<GameStateMachine>();
    container.Single<SceneController>();
    container.Lazy<LoadingProgressController>().WithInterfaces();
}

// The overlays already exist when this runs. They are bound as references to the setup's objects,
// and the reward presenter and the rewards factory further down pick some of them up by type.
void ProjectInstaller::BindUI(di::Container& container) {
    ProjectOverlays& overlays = _setup.overlays;
    container.Instance(overlays.holder);
    container.Instance(overlays.rewardFloating);
    container.Instance(overlays.rewardFloatingText);
    container.Instance(overlays.rewardOverlay);
    container.Instance(overlays.rewardOverlaySpecial);
    container.Instance(overlays.itemMessage);
    // What the services below show through.
    container.Instance<ISceneCurtain>(overlays.fadeDisplay);
    // Bound under the interface and not under the view's own type, so a service that shows a toast
    // depends only on IToastView.
    container.Instance<IToastView>(overlays.notification);
}

void ProjectInstaller::BindServices(di::Container& container) {
    Platform& platform = _setup.platform;
    container.Instance(platform);
    // Preferences and the random source are parts of the platform, bound on their own so that
    // their users need not depend on the whole platform.
    container.Instance(platform.Prefs());
    container.Instance(platform.Random());
    // The container takes objects it may hand out for change, hence the cast. The records are
    // still shared authored data, and a system that wrote to one would change it for every other
    // reader.
    container.Instance(const_cast<ContentDatabase&>(_setup.content));
    // This is the unshifted device clock. Systems whose rules should follow the debug shift
    // resolve GameClock instead; taking this one by mistake compiles but ignores the shift.
    container.Instance(_setup.deviceClock);
    container.Instance(_setup.zone);
    container.Single<RandomService>().WithArguments(&platform.Random());
    container.Single<TimeService>().WithInterfaces();
    // The std::cref passes the loop's own time object. Without the wrapper the argument could be
    // stored as a copy, and a copy would stay at the moment it was made.
    container.Single<TimeTickService>().WithInterfaces().WithArguments(std::cref(_setup.loop.Time()));
    // The clock of the rules: the device clock with the time service's debug shift.
    container.Single<GameClock>();
    container.Single<SettingService>();
    container.Single<AudioService>();
    container.Single<NotificationService>();
    container.Instance<IHaptics>(_setup.vendors.haptics);
    container.Single<VibrationService>();
    container.Instance<ILocalNotifications>(_setup.vendors.notifications);
    // Built by hand because its second argument is an event inside ApplicationLifecycleService, a
    // member the container cannot find by type. Resolving the lifecycle service here also makes
    // sure that it exists before the notifications use its event.
    container.Single<LocalNotificationService>().FromMethod([](di::Container& c) {
        return std::make_unique<LocalNotificationService>(
            c.Resolve<ILocalNotifications>(), c.Resolve<ApplicationLifecycleService>().OnFocusStatusChanged);
    });
    container.Instance<IRemoteConfigSource>(_setup.vendors.remoteConfig);
    container.Single<ABTestService>();
    container.Single<CardPackVariantProvider>();
    // The first type is what users ask for and the second is what gets built. The same form is
    // used below wherever a lower layer declares an interface and this layer supplies the class.
    container.Lazy<ICardCohortLook, CatalogueCohortLook>();
    container.Lazy<CardPackInventoryDisplayApplier>().WithInterfaces();
}

void ProjectInstaller::BindAdsService(di::Container& container) {
    // The vendor's ads object comes from the setup and is bound by interface, so another
    // implementation can be passed in without touching the ads service's binding.
    container.Instance<IAdsSdk>(_setup.vendors.ads);
    container.Single<IAdsService, VantorAdsService>();
}

// The argument is a factory and not a manager: each call to it makes a new LoggedReviewManager, so
// nothing is carried over from one manager to the next.
void ProjectInstaller::BindAppReviewService(di::Container& container) {
    // The store's review library stands in as a manager that records both steps in the log.
    container.Lazy<IAppReviewService, AndroidAppReviewService>().WithArguments(
        AndroidAppReviewService::ManagerFactory([] { return std::make_shared<LoggedReviewManager>(); }));
}

void ProjectInstaller::BindAnalytics(di::Container& container) {
    container.Instance<IVantorAnalyticsSdk>(_setup.vendors.vantorAnalytics);
    container.Instance<IAppAnalyticsSdk>(_setup.vendors.appAnalytics);
    container.Lazy<ItemAnalyticsInfos>();
    container.Lazy<IStageProgress, StageProgress>();
    container.Lazy<IPlayerInstall, PlayerInstall>();
    container.Lazy<IPlayerLevel, PlayerLevel>();
    container.Lazy<IInventoryEvents, InventoryAnalyticsEvents>();
    container.Lazy<AnalyticsUILocationTracker>();
    container.Lazy<VantorAnalyticsEvents>();
    container.Lazy<AppAnalyticsEvents>();
    // The reward, energy and hero factories below all resolve EconomyAnalytics and so report
    // through this one bridge, without naming an analytics class themselves.
    container.Lazy<EconomyAnalytics, EconomyAnalyticsBridge>();
    container.Lazy<ISaveIntegrityIssueTracker, SaveIntegrityAnalytics>();
    container.Lazy<SaveIntegrityReporter>().WithInterfaces();
    container.Lazy<ABTestCohortReporter>();
    container.Single<ProjectAnalyticEventsController>();
}

void ProjectInstaller::BindSystems(di::Container& container) {
    // A second name for the setup's content. The lambda below that captures it by reference
    // reaches the content itself, which therefore has to exist when that factory runs.
    const ContentDatabase& content = _setup.content;
    // Bound under PendingTutorials as well, which is how the feature unlock factory just below
    // receives the tutorials without knowing the menu's tutorial class.
    container.Single<MenuTutorialSystem>().WithInterfaces<PendingTutorials>();
    container.Single<FeatureUnlockSystem>().FromMethod([](di::Container& c) {
        // Making this system also makes every system linked to it, because each one is resolved
        // inside this factory. A linked system that asked for FeatureUnlockSystem in its own
        // constructor or factory would close a circle, so such a need has to be met after
        // construction.
        const FeatureUnlockConfig& config = c.Resolve<FeatureUnlockConfig>();
        auto features = std::make_unique<FeatureUnlockSystem>(config, c.Resolve<DebuggerSystem>(),
                                                              c.Resolve<PendingTutorials>());
        // In linking order: daily rewards, patrol rewards and the daily streak quest before the heroes,
        // the arena and the endless mode.
        features->AddLinkedSystem(config.DailyRewardsFeature(), c.Resolve<DailyRewardsSystem>());
        // Each link pairs a feature from the configuration with the system it belongs to. A new
        // feature with a system of its own needs its line here, at the place in the order where it
        // is meant to start.
        features->AddLinkedSystem(config.PatrolRewardsFeature(), c.Resolve<PatrolRewardsSystem>());
        features->AddLinkedSystem(config.DailyStreakQuestFeature(), c.Resolve<DailyStreakQuestSystem>());
        features->AddLinkedSystem(config.HeroFeature(), c.Resolve<HeroSystem>());
        features->AddLinkedSystem(config.PvpArenaFeature(), c.Resolve<ArenaSystem>());
        features->AddLinkedSystem(config.EndlessModeFeature(), c.Resolve<EndlessModeSystem>());
        return features;
    });
    container.Single<CooldownSystem>().FromMethod(
        [](di::Container& c) { return std::make_unique<CooldownSystem>(c.Resolve<GameClock>()); });
    container.Single<RewardSystem>()
        .FromMethod([](di::Container& c) {
            // The inventory and the energy are given to the constructor, while other kinds of
            // reward are added later by their owners. Those owners resolve RewardSystem in their
            // factories, so this factory must not resolve them in turn. A kind added that way is
            // handled only once its owner has been built. The save callback keeps a reference to
            // the container, so it may not be called after the container is gone.
            auto rewards = std::make_unique<RewardSystem>(
                c.Resolve<InventorySystem>(), c.Resolve<EnergySystem>(), c.Resolve<EnergyConfig>(),
                c.Resolve<EconomyAnalytics>(), c.Resolve<RewardPresenter>());
            // An overlay claim is written at once. The save service is asked for at that first save: its
            // handlers read systems that are built with this one.
            rewards->SetSaveAll([&c] { c.Resolve<ISaveLoadDataService>().SaveAll(); });
            return rewards;
        })
        .WithInterfaces();
    container.Single<InventorySystem>();
    container.Single<SkipItSystem>().FromMethod([&content](di::Container& c) {
        // The skip-it item is named in the ads configuration and looked up in the content, so
        // changing the item is a matter of authored data and needs no change here.
        const AdsConfig& ads = c.Resolve<AdsConfig>();
        return std::make_unique<SkipItSystem>(content.Find<InventoryItemData>(ads.skipItItemData),
                                              c.Resolve<InventorySystem>());
    });
    container.Single<EnergySystem>().FromMethod([](di::Container& c) {
        // The stage system is resolved once and captured by reference, but its index is read each
        // time the function is called. If the index moves from 4 to 5, the next call returns 5
        // without the energy system being told.
        StageSystem& stages = c.Resolve<StageSystem>();
        return std::make_unique<EnergySystem>(
            c.Resolve<EnergyConfig>(), c.Resolve<InventorySystem>(), c.Resolve<EconomyAnalytics>(),
            // The recovery period follows the furthest stage of the mode the player has selected.
            c.Resolve<GameClock>(), [&stages] { return stages.LastAvailableIndex(); });
    });
    // WithInterfaces also binds the ticker as the di::ITickable it implements; the two systems it
    // drives are resolved through its constructor.
    container.Single<EconomyTicker>().WithInterfaces();
    // Called at this point on purpose: the patrol has to tick directly after EconomyTicker, so its
    // bindings follow that one and come before the arena's ticker. Another tickable placed between
    // them would break that order.
    BindLiveOps(container);
    container.Single<ArenaSystem>();
    container.Single<ArenaPassSystem>();
    container.Single<ArenaTicketSystem>().FromMethod([](di::Container& c) {
        // The system is made first and the applier added second, because the applier needs the
        // object's address. The capture refers to the object and not to the local pointer, so it
        // stays valid when the pointer is returned. The applier matches by item type: a reward of
        // 3 arena tickets ends in AddAmount(3).
        auto tickets = std::make_unique<ArenaTicketSystem>(c.Resolve<ArenaConfig>(), c.Resolve<GameClock>());
        // Granted tickets go to the count, never into the inventory.
        c.Resolve<RewardSystem>().AddApplier<ArenaTicketItemData>(
            [&system = *tickets](const Reward& reward) { system.AddAmount(reward.Amount()); });
        return tickets;
    });
    container.Single<ArenaTicketTicker>().WithInterfaces();
    container.Lazy<ArenaMatchFlow>();
    container.Lazy<ArenaLeaderboardProvider>();
    container.Single<StageSystem>();
    // The chest system's cohort question is answered by the adapter at the top of this file, which
    // keeps the unit card cohort configuration out of the chest system's own dependencies.
    container.Lazy<StageChestCohort, StageChestCardPackCohort>();
    container.Single<StageChestSystem>();
    container.Lazy<EndlessCohortRewards, EndlessCardPackCohort>();
    container.Single<EndlessModeSystem>().WithInterfaces();
    // Names its interfaces one by one, so the run context is offered as progress and as run end
    // and as nothing else besides its own type.
    container.Single<EndlessRunContext>().WithInterfaces<IEndlessRunProgress, IEndlessRunEnd>();
    container.Lazy<EndlessRunRewardProvider>();
    container.Lazy<EndlessRunRestoreResolver>();
    container.Single<EndlessTicketSystem>()
        .FromMethod([](di::Container& c) {
            // The endless ticket is recognised by the address of its record and not by an item
            // type as the arena's is, so a second record with equal values would not match. The
            // address is taken once, when the factory runs. If the configuration names no item the
            // pointer is null, and the comparison is then false for every item.
            const EndlessModeConfig& config = c.Resolve<EndlessModeConfig>();
            auto tickets = std::make_unique<EndlessTicketSystem>(config);
            // A granted ticket is counted here, never in the inventory.
            c.Resolve<RewardSystem>().AddApplier(
                [ticket = config.TicketItemData().Get()](const InventoryItemData& item) {
                    return &item == ticket;
                },
                [&system = *tickets](const Reward& reward) { system.AddAmount(reward.Amount()); });
            return tickets;
        })
        .WithInterfaces();
    container.Single<HardModeAlertSystem>();
    container.Single<SpeedUpPurchaseSystem>();
    container.Single<SpeedUpAlertSystem>();
    container.Single<EnemyHintRuntimeData>();
    container.Single<UnitStaticStatsRepository>();
    container.Single<AbilityStaticStatsRepository>();
    container.Single<PlayerStaticStatsRepository>();
    container.Single<TowerStaticStatsRepository>();
    // The sheet reads heroes, unit cards, talents, the upgrade track and equipment; each binds its own
    // source in place of the empty one as it lands.
    container.Lazy<IStatCollectibles, HeroStatCollectibles>().FromMethod([](di::Container& c) {
        return std::make_unique<HeroStatCollectibles>(
            c.Resolve<HeroSystem>(), c.Resolve<HeroModifierResolver>(), &c.Resolve<UnitCardStatSource>());
    });
    // Talents, the upgrade track and equipment each have an interface of their own, so one source
    // can be replaced here without touching the others.
    container.Lazy<IStatTalents, TalentStatSource>();
    container.Lazy<IStatUpgradeTrack, UpgradeTrackStats>();
    container.Lazy<IStatEquipment, EquipmentStatSource>();
    container.Single<StaticStatSystem>();
    container.Single<EquipmentSystem>().FromMethod([](di::Container& c) {
        // The applier is registered before the system is handed over, so equipment granted as a
        // reward has an owner from the moment the system can be resolved. Moving the pointer out
        // does not move the object that the applier was given.
        auto equipment =
            std::make_unique<EquipmentSystem>(c.Resolve<EquipmentConfig>(), c.Resolve<InventorySystem>());
        AddEquipmentRewardApplier(c.Resolve<RewardSystem>(), *equipment);
        return equipment;
    });
    container.Single<EquipmentEquipAlertSystem>();
    container.Single<EquipmentUpgradeAlertSystem>();
    container.Lazy<EquipmentUpgradeRefundSystem>();
    container.Single<EquipmentMergeSystem>();
    container.Single<EquipmentMergePresenter>();
    container.Single<PlayerLevelSystem>().FromMethod([](di::Container& c) {
        // The link runs both ways: the level system gets RewardSystem in its constructor, and
        // RewardSystem gets an applier that calls back into the level system. Resolving in this
        // direction only avoids a circle. A reward of 50 experience becomes AddExperience(50). The
        // background event is passed as a member of the lifecycle service, which is why the
        // factory is written by hand.
        RewardSystem& rewards = c.Resolve<RewardSystem>();
        auto level = std::make_unique<PlayerLevelSystem>(
            c.Resolve<PlayerLevelUpConfig>(), rewards,
            c.Resolve<ApplicationLifecycleService>().OnBackgroundModeEnabled);
        rewards.AddApplier<ExperienceItemData>(
            [&system = *level](const Reward& reward) { system.AddExperience(reward.Amount()); });
        return level;
    });
    container.Single<PlayerUpgradesSystem>();
    container.Lazy<PurchaseCountsTracker>();
    container.Single<MetaQuestSystem>();
    container.Single<DailyStreakQuestSystem>();
    container.Single<DailyStreakRewardedAdsTracker>();
    container.Lazy<EnemyKillTracker>();
    container.Single<AppReviewSystem>();
    container.Single<RerollRuntimeData>();
    container.Single<MysteryCardShopRuntimeData>();
    // Takes both clocks, the device's own and the shifted one of the rules. They are different
    // types, so they cannot be swapped by accident. The version is a value read from the platform,
    // which the container could not supply by type.
    container.Single<PlayerInstallTracker>().FromMethod([](di::Container& c) {
        return std::make_unique<PlayerInstallTracker>(c.Resolve<Clock>(), c.Resolve<GameClock>(),
                                                      c.Resolve<Platform>().Version());
    });
    // Measures on GameClock and not on the device clock, so the debug shift of time also reaches
    // the timing of interstitial ads.
    container.Single<InterstitialAdTracker>().FromMethod([](di::Container& c) {
        return std::make_unique<InterstitialAdTracker>(c.Resolve<AdsConfig>(), c.Resolve<GameClock>());
    });
    container.Single<PlayerGameplayProgressService>();
    container.Single<PlayerPowerSystem>();
    container.Lazy<RewardedVideo, RewardedVideoBridge>();
    container.Lazy<RewardPresenter, UIRewardPresenter>().FromMethod([](di::Container& c) {
        // The views are filled in by position: floating, overlay, special overlay, floating text.
        // That differs from the order in which BindUI binds them, so follow the struct and not
        // that list when adding one.
        return std::make_unique<UIRewardPresenter>(UIRewardPresenter::Views{
            &c.Resolve<UIRewardFloating>(), &c.Resolve<UIRewardOverlay>(),
            &c.Resolve<UIRewardOverlaySpecial>(), &c.Resolve<UIRewardFloatingText>()});
    });
    container.Lazy<OfferProgress, ProjectOfferProgress>();
    // Its progress comes from the bridge bound just above, so the offers need no direct dependency
    // on the systems that progress is read from.
    container.Single<OfferSystem>().WithInterfaces();
    container.Single<TalentCollectionSystem>();
    container.Single<TalentCanDrawTracker>().WithInterfaces();
}

// Daily rewards, the patrol and the quick patrol. The patrol ticks right after cooldowns and energy.
void ProjectInstaller::BindLiveOps(di::Container& container) {
    // The daily rewards report through an interface of their own, resolved in the factory below,
    // and the bridge connects it to the project's analytics.
    container.Lazy<DailyRewardsAnalytics, DailyRewardsAnalyticsBridge>();
    container.Single<DailyRewardsSystem>().FromMethod([](di::Container& c) {
        // Resolving HeroSystem here also makes sure that its factory has run, and that factory
        // registers the applier for hero rewards. By the time daily rewards exist, a hero among
        // them can be granted.
        return std::make_unique<DailyRewardsSystem>(
            c.Resolve<DailyRewardsConfig>(), c.Resolve<UnitCardCohortConfig>(),
            c.Resolve<CardPackVariantProvider>(), c.Resolve<CooldownSystem>(), c.Resolve<RewardSystem>(),
            c.Resolve<HeroSystem>(), c.Resolve<LocalNotificationService>(),
            c.Resolve<DailyRewardsAnalytics>());
    });
    container.Lazy<PatrolRewardCohortAdjuster>();
    container.Single<PatrolRewardsSystem>()
        .FromMethod([](di::Container& c) {
            // The configuration and the stage system are kept as references because the expander
            // below uses them long after this factory has returned. Both are held by the container
            // or the content and not by this scope.
            const PatrolRewardsConfig& config = c.Resolve<PatrolRewardsConfig>();
            StageSystem& stages = c.Resolve<StageSystem>();
            // A patrol-hour item stands for an hour of the furthest stage's patrol rates.
            c.Resolve<RewardSystem>().AddExpander<PatrolHourItemData>(
                [&config, &stages](const Reward& reward, RewardStorage& into) {
                    // The stage is read when the reward is expanded and not when the item was
                    // earned. Two patrol-hour items at stage index 4 add what the bundle for index
                    // 4 gives for 2.0 hours. If there is no bundle for the index, nothing is added
                    // and the items expand to nothing.
                    if (const PatrolRewardBundle* bundle =
                            config.GetRewardsPerStage(stages.LastAvailableIndex()))
                        into.Add(bundle->GetRewards(static_cast<float>(reward.Amount())));
                });
            return std::make_unique<PatrolRewardsSystem>(config, stages, c.Resolve<RewardSystem>(),
                                                         c.Resolve<PatrolRewardCohortAdjuster>(),
                                                         c.Resolve<GameClock>());
        })
        .WithInterfaces();
    container.Single<QuickPatrolSystem>()
        .FromMethod([](di::Container& c) {
            // Filled in by position in the order of the struct. It shares the configuration and
            // the cohort adjuster with the ordinary patrol but does not take PatrolRewardsSystem,
            // so the two can be built in either order.
            return std::make_unique<QuickPatrolSystem>(QuickPatrolSystem::Collaborators{
                c.Resolve<PatrolRewardsConfig>(), c.Resolve<EnergySystem>(), c.Resolve<InventorySystem>(),
                c.Resolve<RewardedVideo>(), c.Resolve<CooldownSystem>(), c.Resolve<RewardSystem>(),
                c.Resolve<StageSystem>(), c.Resolve<SkipItSystem>(),
                c.Resolve<PatrolRewardCohortAdjuster>()});
        })
        .WithInterfaces();
}

// Binds heroes, unit cards, chests and the daily deals. The hero and bundle factories also extend
// RewardSystem, so leaving one of them out would drop a kind of reward as well as a system.
void ProjectInstaller::BindCollectibles(di::Container& container) {
    // Cohort B levels heroes by the modifiers cohort's own table.
    container.Single<HeroSystem>().FromMethod([](di::Container& c) {
        // The last argument is the address of a table inside the configuration record and not a
        // copy, so the record has to outlive the hero system.
        auto heroes = std::make_unique<HeroSystem>(
            c.Resolve<HeroConfig>(), c.Resolve<InventorySystem>(), c.Resolve<EconomyAnalytics>(),
            c.Resolve<CardPackVariantProvider>(), &c.Resolve<ModifiersCohortConfig>().HeroLevelUp());
        // RewardSystem does not know heroes by itself; this call teaches it to pass hero rewards
        // on to this system. It has to come before the return, while the pointer can still be
        // dereferenced here.
        AddHeroRewardApplier(c.Resolve<RewardSystem>(), *heroes);
        return heroes;
    });
    container.Single<HeroModifierResolver>();
    container.Single<HeroAutoSelectSystem>();
    container.Single<HeroUpgradeAlertSystem>();
    container.Single<HeroNewAlertSystem>();
    container.Single<HeroSelectionAlertSystem>();
    container.Single<StageHeroUnlockProcessor>();
    container.Single<HeroUnlockByInventoryItemProcessor>();
    // The unit cards see heroes only through IUnitCardHeroes, so the bridge carries the dependency
    // on the hero side and the card system does not need it.
    container.Lazy<IUnitCardHeroes, HeroUnitCardHeroes>();
    container.Single<UnitCardProgressionResolver>();
    container.Single<UnitCardSystem>();
    container.Single<UnitCardReceivedMaterialCalculator>();
    container.Single<ChestAvailableUnitCardProvider>();
    container.Single<UnitCardUpgradeAlertSystem>();
    container.Single<UnitCardNewAlertSystem>();
    container.Single<UnitCardRarityDropResolver>();
    container.Single<UnitCardBundleRewardGenerator>().FromMethod([](di::Container& c) {
        // A card bundle is not granted as an item: the expander registered below turns it into
        // actual cards through this generator. The drop resolver, the progression and the list of
        // available cards are shared with the other users of the container, so every user works on
        // the same state.
        auto generator = std::make_unique<UnitCardBundleRewardGenerator>(
            c.Resolve<CardPackVariantProvider>(), c.Resolve<ChestAvailableUnitCardProvider>(),
            c.Resolve<UnitCardProgressionResolver>(), c.Resolve<UnitCardCohortConfig>(),
            c.Resolve<UnitCardRarityDropResolver>());
        AddUnitCardBundleExpander(c.Resolve<RewardSystem>(), *generator);
        return generator;
    });
    container.Single<UnitCardStatSource>();
    container.Single<ChestSystem>();
    container.Single<UnitCardChestCards>();
    container.Single<DailyDealsSystem>();
    // Bound in this group beside the system it drives, and therefore after the tickers of
    // BindSystems. WithInterfaces binds it as a tickable.
    container.Single<DailyDealsTicker>().WithInterfaces();
    container.Single<UnitCardUnlockByChestProcessor>();
}

// Binds the processors that unlock features from progress. They share the one FeatureUnlockSystem,
// and what differs between them is the progress or the alert that each one is given.
void ProjectInstaller::BindFeatures(di::Container& container) {
    container.Single<LevelFeatureUnlockProcessor>();
    container.Single<StageFeatureUnlockProcessor>();
    // The offers' processor belongs to the menu scene, which starts it with its offers.
    container.Single<StageChestFeatureUnlockProcessor>();
    // The hero features ask their questions through HeroFeatureSource, so the processors do not
    // have to take the hero collection directly.
    container.Lazy<HeroFeatureSource, HeroCollectionFeatureSource>();
    container.Lazy<UnitCardUpgradeAlert>();
    container.Lazy<EquipmentUpgradeAlert>();
    container.Single<HeroFeatureUnlockProcessor>();
    container.Single<HeroSelectionFeatureUnlockProcessor>();
    container.Single<UnitCardUpgradeFeatureUnlockProcessor>().FromMethod([](di::Container& c) {
        // The alert is named by hand so that this processor gets the unit card alert. The
        // equipment processor below has the same shape and gets the equipment alert; exchanging
        // the two would tie a feature to the wrong kind of upgrade.
        return std::make_unique<UnitCardUpgradeFeatureUnlockProcessor>(c.Resolve<FeatureUnlockSystem>(),
                                                                       c.Resolve<FeatureUnlockConfig>(),
                                                                       c.Resolve<UnitCardUpgradeAlert>());
    });
    container.Single<EquipmentUpgradeFeatureUnlockProcessor>().FromMethod([](di::Container& c) {
        return std::make_unique<EquipmentUpgradeFeatureUnlockProcessor>(c.Resolve<FeatureUnlockSystem>(),
                                                                        c.Resolve<FeatureUnlockConfig>(),
                                                                        c.Resolve<EquipmentUpgradeAlert>());
    });
    container.Single<HeroUpgradeFeatureUnlockProcessor>();
}

void ProjectInstaller::BindSaveLoad(di::Container& container) {
    // The saves installer is a local that ends with this method, so nothing it binds may keep a
    // reference to it. The zone is passed by address and belongs to the setup, which stays.
    SavesInstaller saves(_setup.platform, &_setup.zone);
    container.Install(saves);
    container.Single<ProjectRecordParts>().FromMethod([](di::Container& c) {
        // Joins the two save handlers with the systems whose data they carry. Each owner is
        // resolved here, so all of them exist before the record parts do, including those bound as
        // lazy, such as PurchaseCountsTracker. Both lists are filled by position. A system with
        // new saved data needs a member in the matching struct and an entry at the same place
        // here, since its state is not tied to a record otherwise.
        return std::make_unique<ProjectRecordParts>(
            c.Resolve<GameDataSaveLoadHandler>(),
            ProjectRecordParts::GameDataOwners{
                c.Resolve<StageSystem>(), c.Resolve<StageChestSystem>(), c.Resolve<FeatureUnlockSystem>(),
                c.Resolve<DailyRewardsSystem>(), c.Resolve<PatrolRewardsSystem>(),
                c.Resolve<AppReviewSystem>(), c.Resolve<ABTestService>(), c.Resolve<RerollRuntimeData>(),
                c.Resolve<MysteryCardShopRuntimeData>(), c.Resolve<OfferSystem>(),
                c.Resolve<DailyDealsSystem>(), c.Resolve<MenuTutorialSystem>()},
            c.Resolve<PlayerDataSaveLoadHandler>(),
            ProjectRecordParts::PlayerDataOwners{
                c.Resolve<PlayerLevelSystem>(), c.Resolve<EnergySystem>(), c.Resolve<CooldownSystem>(),
                c.Resolve<PlayerUpgradesSystem>(), c.Resolve<PlayerGameplayProgressService>(),
                c.Resolve<PlayerInstallTracker>(), c.Resolve<PurchaseCountsTracker>(),
                c.Resolve<InterstitialAdTracker>(), c.Resolve<HardModeAlertSystem>(),
                c.Resolve<SpeedUpAlertSystem>(), c.Resolve<ChestSystem>(),
                c.Resolve<EnemyHintRuntimeData>()});
    });
    // The arena's and the quests' records are joined by parts of their own, so a change to those
    // records does not touch the long lists above.
    container.Single<ArenaRecordParts>();
    container.Single<QuestRecordParts>();
}

void ProjectInstaller::BindFactories(di::Container& container) {
    container.Lazy<IShownCards, CollectionShownCards>().FromMethod([](di::Container& c) {
        // Takes the rarity configuration beside the card system, so the shown cards draw on the
        // same rarity record as every other user of it.
        return std::make_unique<CollectionShownCards>(c.Resolve<UnitCardSystem>(), c.Resolve<RarityConfig>());
    });
    container.Lazy<UIRewardsFactory>().FromMethod([](di::Container& c) {
        // The item message is asked for with TryResolve, unlike the theme, so the factory does not
        // insist on that view being bound. The shown cards come through the interface bound just
        // above.
        return std::make_unique<UIRewardsFactory>(
            RewardElementTemplates(c.Resolve<Theme>(), c.TryResolve<UIItemMessage>()),
            c.Resolve<IShownCards>());
    });
    container.Lazy<MetaQuestProcessorFactory>();
}

}  // namespace quorvane
