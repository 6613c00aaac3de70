/*
 * Builds the battle scene's canvas and views, then ties them to the run's systems, in two steps.
 * The constructor makes the views from the theme, content and world, before the board exists, and
 * keeps them in _views. Wire then resolves the run's systems from the container, builds the board
 * views and injects systems into what the first step made, so it must come second. Helper objects
 * made in Wire belong to this component, and OnDestroyed disposes the two that need it. The
 * remaining methods pass events, open states and close calls through to the upgrades and shop
 * panels.
 */
#include "app/scenes/gameplay_scene_interface.h"

#include "app/scenes/gameplay_scene_boss_chest.h"
#include "app/scenes/gameplay_scene_fortune_wheel.h"
#include "app/scenes/gameplay_scene_mystery_card_shop.h"
#include "app/scenes/gameplay_scene_rock_paper_scissors.h"
#include "app/scenes/gameplay_scene_tutorials.h"
#include "app/scenes/gameplay_scene_world.h"
#include "app/scenes/rewarded_video_services.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/first_wave_fight_button_tracker.h"
#include "battle/board/grid_expand_system.h"
#include "battle/board/placeable_card_checker.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/hints/enemy_hint_config.h"
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/progress/experience_object_manager.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_exit.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/trackers/gameplay_dangerous_tracker.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/waves/wave_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "core/saves/save_load_data_service.h"
#include "core/settings/setting_service.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/rarity.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/unit_health_bar_layer.h"
#include "ui/board/board_views.h"
#include "ui/board/building_info_provider.h"
#include "ui/board/building_slot_view.h"
#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/board/camera_state_controller.h"
#include "ui/board/card_sell_system.h"
#include "ui/board/ui_building_stat_change_display.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/economy/ui_skip_it_indicator.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/minigames/fortune_wheel/fortune_wheel_views.h"
#include "ui/minigames/mystery_card_shop/mystery_card_shop_views.h"
#include "ui/minigames/mystery_card_shop/shop_rewarded_services.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/settings/gameplay_settings_listener.h"
#include "ui/run/settings/surrender_handler.h"
#include "ui/run/settings/ui_gameplay_settings_button.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/speed_up/ui_speed_up_alert.h"
#include "ui/run/speed_up/ui_speed_up_gameplay_switcher.h"
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"
#include "ui/run/ui_gameplay_alert_glow.h"
#include "ui/run/ui_gameplay_collected_coins.h"
#include "ui/run/ui_gameplay_end_popup.h"
#include "ui/run/ui_gameplay_inventory_amount_element.h"
#include "ui/run/ui_gameplay_level_progression.h"
#include "ui/run/ui_gameplay_panel.h"
#include "ui/run/ui_gameplay_scene_navigation.h"
#include "ui/run/ui_gameplay_time_view.h"
#include "ui/run/ui_revive_popup.h"
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "ui/run/upgrades/ui_upgrades_reroll.h"
#include "ui/run/upgrades/upgrades_panel_views.h"

namespace quorvane {

// The views the first step made, for the second.
struct GameplaySceneViews {
    // Filled by brace initialisation in the constructor, so the fields must stay in the same order
    // as the list there. The reference members also mean that a finished object cannot be assigned
    // over; it is made once, when the views exist.
    const Theme& theme;
    Camera& camera;
    CameraStateController& cameraStates;
    Node& overlays;
    Node& safe;
    // The hud, upgrades and shop bundles are copied in whole. Some hud members are pointers that
    // may be null, such as currency and collectedCoins, so test those before use.
    GameplayHudViews hud;
    UpgradesPanelViews upgrades;
    UIGameplayEndPopup& end;
    UIGameplaySettingsPopup& settings;
    UISpeedUpPurchasePopup& speedUpPurchase;
    UIRevivePopup& revive;
    UIGameplaySceneNavigation& navigation;
    MysteryCardShopViews shop;
    UIFortuneWheelPopup& fortuneWheel;
};

namespace {

// The board's view from above while building, and the wider view over the field in a fight.
const CameraStateSettings kBuildingView({0, 10, 0.5f}, 10.6f);
const CameraStateSettings kFightView({0, 10, 4.9f}, 13.0f);

}  // namespace

// Adds the camera's components and the canvas root, and hands back references for the caller to
// build on. The two views and the debug settings are parameters, so a caller picks its own
// framing. The camera node must already carry a Camera, because the lookup is dereferenced at
// once.
BattleInterfaceRoot BuildBattleInterfaceRoot(Scene& scene, Node& cameraNode, const Theme& theme,
                                             const char* name, const CameraStateSettings& buildingView,
                                             const CameraStateSettings& fightView,
                                             const GameplayDebugSettings* debugSettings) {
    Camera& camera = *cameraNode.GetComponent<Camera>();
    // The controller comes before the aspect ratio adapter, which takes it by reference and works
    // on it.
    CameraStateController& cameraStates =
        cameraNode.AddComponent<CameraStateController>(camera, buildingView, fightView, debugSettings);
    CameraAspectRatioAdapter::Settings thin;
    // The board stays wide enough for a finger on the thinnest screens.
    thin.thinScreenSizeMultiplier = 1.3f;
    thin.buildingStateThinScreenZOffset = 1.4f;
    cameraNode.AddComponent<CameraAspectRatioAdapter>(cameraStates, 0.0f, thin);

    Node& root = scene.CreateNode(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // Overlays and the health bar layer sit directly under the root, beside the safe area. The
    // SafeArea component is on the \"Safe\" node alone, so only what is built under that node is
    // subject to it.
    Node& overlays = AddRectChild(root, "BuildingOverlays").Stretch().GetNode();
    AddUnitHealthBarLayer(root, theme, camera);
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    return {camera, cameraStates, root, overlays, safe};
}

// First step. Theme, ContentDatabase and UIRewardsFactory must already be in the container, while
// the debug settings are optional and may arrive as null. The run's systems are not resolved here;
// anything that needs them belongs in Wire.
GameplaySceneInterface::GameplaySceneInterface(Scene& scene, Node& cameraNode, di::Container& container,
                                               GameplaySceneWorld& world) {
    const Theme& theme = container.Resolve<Theme>();
    BattleInterfaceRoot base =
        BuildBattleInterfaceRoot(scene, cameraNode, theme, "UIGameplayScene", kBuildingView, kFightView,
                                 container.TryResolve<GameplayDebugSettings>());
    Camera& camera = base.camera;
    CameraStateController& cameraStates = base.cameraStates;
    Node& root = base.root;
    Node& overlays = base.overlays;
    Node& safe = base.safe;

    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    // The config may be absent from the content, in which case the hud is built with a null
    // currency item. Later code therefore checks the hud's currency view before using it.
    const GameplayConfig* config = content.Find<GameplayConfig>("gameplay_config.main");
    GameplayHudViews hud = BuildGameplayHud(safe, theme,
                                            {&world.Waves(), content.Find<InventoryItemData>("item.coins"),
                                             config != nullptr ? config->GameplayCurrencyItem() : nullptr});
    UpgradesPanelViews upgrades = BuildUpgradesPanel(safe, theme);
    // Taken as a pointer so that the lambda below can copy it. The callback then depends on the
    // factory in the container and not on anything local to this constructor.
    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    UIGameplayEndPopup& end = BuildGameplayEndPopup(
        safe, theme, [rewards](Node& parent, const ShownReward& reward) -> RectTransform& {
            return rewards->CreateElement(reward, parent);
        });
    // The navigation component takes all its popups and panels at once, so they are built first
    // and gathered here. The board's hand and placement panel do not exist yet; WireBoard adds
    // them through SetBoardViews.
    UIGameplaySceneNavigation::Parts parts;
    parts.endPopup = &end;
    UIRevivePopup& revive = BuildRevivePopup(safe, theme);
    parts.revivePopup = &revive;
    parts.restorePopup = &BuildRestoreGameplayProgressPopup(safe, theme);
    UIGameplaySettingsPopup& settings = BuildGameplaySettingsPopup(safe, theme);
    parts.settingsPopup = &settings;
    UISpeedUpPurchasePopup& speedUpPurchase = BuildSpeedUpPurchasePopup(safe, theme);
    parts.speedUpPurchasePopup = &speedUpPurchase;
    parts.enemyHintPopup = &BuildEnemyHintPopup(safe, theme);
    parts.upgradesPanel = &upgrades.panel;
    parts.gameplayPanel = &hud.panel;
    parts.roundAnnouncer = hud.roundAnnouncer;
    parts.alertMessage = hud.alertMessage;
    parts.bossChestUpgradesPanel = &BuildBossChestViews(safe, theme);
    MysteryCardShopViews shop = BuildMysteryCardShopPanel(safe, theme);
    parts.mysteryCardShopPanel = &shop.panel;
    // Built here with the other popups but not part of the navigation's parts; it is kept in
    // _views and gets its systems in WireBoard.
    UIFortuneWheelPopup& fortuneWheel = BuildFortuneWheelPopup(safe, theme);
    // Must follow the last assignment to parts, since the component is created from the values
    // they hold at this point.
    UIGameplaySceneNavigation& navigation = root.AddComponent<UIGameplaySceneNavigation>(parts);
    // The world was made before the interface, so its boss bar receives its view only now that the
    // navigation exists.
    world.BossBar().SetView(navigation);
    hud.settingsButton.Inject(navigation);
    // The panel gets the camera controller's transition event, not the controller, so it can
    // follow changes of view without steering them.
    hud.panel.Inject(cameraStates.OnStateTransition);

    // The list follows the field order of GameplaySceneViews. Braces with new work for this
    // aggregate, whereas std::make_unique initialises with parentheses, which aggregates accept
    // only from C++20 on.
    _views = std::unique_ptr<GameplaySceneViews>(
        new GameplaySceneViews{theme, camera, cameraStates, overlays, safe, hud, upgrades, end, settings,
                               speedUpPurchase, revive, navigation, shop, fortuneWheel});
}

// Defined here because the unique_ptr to GameplaySceneViews can delete only a complete type, and
// that struct is defined in this source file. Defaulting the destructor in the header would not
// compile where the struct is merely declared.
GameplaySceneInterface::~GameplaySceneInterface() = default;

// Usable as soon as the constructor has returned, before Wire, so the navigation can be handed to
// the container's bindings.
UIGameplaySceneNavigation& GameplaySceneInterface::Navigation() const {
    return _views->navigation;
}
CameraStateController& GameplaySceneInterface::CameraStates() const {
    return _views->cameraStates;
}

// Second step, to be called once the container can resolve the run's systems, since the helpers
// below ask for placement, inventory, upgrades, speed-up and others with Resolve.
void GameplaySceneInterface::Wire(di::Container& container, GameplaySceneWorld& world) {
    _views->cameraStates.SetShakeOffset(&world.CameraShake());
    // Only the address is kept, so the world's repository must stay alive for as long as
    // DisplaysWithQueuedChanges may be called.
    _buildings = &world.Buildings();
    WireBoard(container, world);
    WireViews(container, world);
    WireHud(container);
    WireRewardedButtons(container);
    // The experience flies to the level bar and the coins to the currency counter; each pulses as they land.
    world.Experience().SetCollectionTarget(&RectOf(_views->hud.levelProgression));
    if (_views->hud.currency != nullptr)
        world.Coins().SetCollectionTarget(&_views->hud.currency->TargetContainer());
}

// Makes the board's helper objects first and the board views after them, because the views take
// the helpers by reference or raw pointer. The helpers are stored in members so that they outlive
// this call.
void GameplaySceneInterface::WireBoard(di::Container& c, GameplaySceneWorld& world) {
    BuildingPlacementSystem& placement = c.Resolve<BuildingPlacementSystem>();
    GameplayInventorySystem& inventory = c.Resolve<GameplayInventorySystem>();
    // The tracker, the selling, the previews and the card checker all work on the same placement
    // hand, so they see the same cards.
    _tracker = std::make_unique<BuildingPlacementStateTracker>(placement.Hand());
    _sell = std::make_unique<CardSellSystem>(placement.Hand(), inventory, c.Resolve<GameplayConfig>(),
                                             c.TryResolve<RunMissionSteps>());
    // The previews build their units and abilities as the board's buildings do, from the stat sheet.
    _info = std::make_unique<BuildingInfoProvider>(
        placement.Hand(), &world.Battle().PlayerUnitFactory(), &world.Battle().PlayerAbilityFactory(),
        c.TryResolve<TowerStaticStatsRepository>(), &inventory, c.TryResolve<UnitCardSystem>());
    BuildingSlotGrid& grid = c.Resolve<BuildingSlotGrid>();
    // Must be made before the fight button tracker, which receives it dereferenced in its
    // constructor.
    _placeableCards = std::make_unique<PlaceableCardChecker>(placement.Hand(), grid, world.Buildings());
    _fightButtonTracker = std::make_unique<FirstWaveFightButtonTracker>(
        placement.Hand(), grid, world.Buildings(), world.Waves(), c.Resolve<StageSystem>(), *_placeableCards);
    // The lambdas below capture this reference, which means the component itself and not a local
    // object, so they stay valid after the method returns while the navigation component lives.
    UIGameplaySceneNavigation& navigation = _views->navigation;
    BoardViews board = BuildBoardViews(
        GetNode(), _views->overlays, _views->safe, _views->theme, _views->camera,
        BoardViewsSetup{
            placement,
            *_tracker,
            world.Buildings(),
            {*_tracker, c.Resolve<GameplayConfig>(), &world.Waves(), c.Resolve<GridExpandSystem>(), inventory,
             [&navigation](bool visible) { navigation.ShowCardHandHolder(visible); }, nullptr,
             c.TryResolve<PlayerGameplayProgressService>(), _fightButtonTracker.get()},
            _sell.get(),
            _info.get(),
            c.TryResolve<UnitCardSystem>(),
            BOARD_LAYOUT});
    // The sell system was made before the hand view existed, so its last-card event is connected
    // to the hand here.
    board.hand.RelayLastCardSelling(_sell->OnLastCardSelling);
    // Points are gathered in slot view order, and a slot without one is skipped. With three slots
    // of which the second has no point, the list has two entries and index 1 is the third slot's,
    // so an index here is not a slot index.
    std::vector<SlotGridSpawnPoint*> spawnPoints;
    for (BuildingSlotView* slot : board.slotViews)
        if (auto* point = slot->GetNode().GetComponentInChildren<SlotGridSpawnPoint>())
            spawnPoints.push_back(point);
    world.UnitSpawner().SetSpawnerSlots(std::move(spawnPoints));
    // Needs the hand and slot views, so it follows BuildBoardViews. The rock-paper-scissors button
    // is passed as a callback because its views are built only at the end of this method; reading
    // the button now would be too early.
    BuildGameplayTutorials(
        c, {_views->safe, _views->theme, _views->camera, board.hand, board.slotViews, _views->upgrades.panel,
            [&navigation] { return navigation.RockPaperScissorsButton(); }, _views->hud.currency});
    // The returned services are kept in a member, so they last beyond this call. The shop button
    // comes from the placement views, which is why the shop is wired here and not with the other
    // panels.
    _shopServices = WireMysteryCardShopViews(c, _views->shop, board.placement.shopButton, navigation);
    WireFortuneWheelPopup(c, _views->fortuneWheel);
    // Completes the navigation with the board parts that its constructor could not receive. The
    // node and the view are passed separately for both the hand and the placement panel.
    navigation.SetBoardViews(&board.hand.GetNode(), &board.hand, &board.placement.panel.GetNode(),
                             &board.placement.panel);
    BuildRockPaperScissorsViews(c, _views->safe, _views->theme, navigation, board.placement.panel);
}

// Systems the run cannot do without are taken with Resolve. Optional ones use TryResolve, and each
// null is either passed on as a pointer or checked, leaving that feature unwired.
void GameplaySceneInterface::WireViews(di::Container& c, GameplaySceneWorld& world) {
    GameplayUpgradesPresenter& presenter = c.Resolve<GameplayUpgradesPresenter>();
    _views->upgrades.panel.Inject(c.Resolve<GameplayUpgradesSystem>(), presenter,
                                  c.TryResolve<UnitCardSystem>(),
                                  c.Resolve<ContentDatabase>().Find<RarityConfig>("rarity_config.main"));
    _views->upgrades.progress.Inject(presenter);
    // The reroll button pays by skip-it token or video, so it is shown only where both services exist.
    IAdsService* rerollAds = c.TryResolve<IAdsService>();
    // The analytics and economy services are required as well, because InjectBase takes all four
    // by reference. If one is missing, neither inject call runs.
    SkipItSystem* skipIt = c.TryResolve<SkipItSystem>();
    VantorAnalyticsEvents* analytics = c.TryResolve<VantorAnalyticsEvents>();
    EconomyAnalytics* economy = c.TryResolve<EconomyAnalytics>();
    if (rerollAds != nullptr && skipIt != nullptr && analytics != nullptr && economy != nullptr) {
        _views->upgrades.reroll.InjectBase(*rerollAds, c.Resolve<RerollSystem>(), *analytics, *skipIt,
                                           *economy);
        _views->upgrades.reroll.Inject(presenter, _views->navigation, c.Resolve<StageSystem>());
    }
    WireBossChestViews(c, _views->navigation.BossChestPanelView(), _views->camera);
    // The world owns the wave rules chosen for this run, so the time view takes them from there
    // and not from the container.
    _views->hud.timeView.Inject(world.Waves());
    // After an endless run the popup shows the player's place on the cycle's board, and its Continue
    // opens the menu on the endless page.
    EndlessModeSystem* endless = c.TryResolve<EndlessModeSystem>();
    // May be null, as may the endless system. Both pointers are copied into the callbacks below,
    // which check them when they run.
    GameStateMachine* states = c.TryResolve<GameStateMachine>();
    // The rank is a callback, so it is read when the popup asks and not while wiring, when the run
    // has yet to be played. Without an endless system it yields 0.
    _views->end.Inject({c.Resolve<IRunExit>(), c.Resolve<GameplayRewardSystem>(),
                        c.TryResolve<ISaveLoadDataService>(), &c.Resolve<StageSystem>(),
                        &c.Resolve<IRunCastle>(),
                        [endless] { return endless != nullptr ? endless->GetPlayerRank() : 0; },
                        [states] {
                            // This only leaves the wanted page on the menu state; it does not
                            // start the change of state, so it has to run before the menu reads
                            // the page.
                            if (states != nullptr)
                                states->GetState<MenuState>().PendingPage = MenuNavigationPage::EndlessMode;
                        }});
    // The damage list is placed inside the end popup's own container, so the popup must already be
    // built.
    BuildBuildingDamageStats(_views->end.FightStatsContainer(), _views->theme,
                             c.Resolve<BuildingDamageTracker>());
    // Made before the settings popup is injected, because the popup takes it by reference, and
    // kept in a member so that it outlives this call.
    _surrender = std::make_unique<GameplaySurrenderHandler>(c.Resolve<GameplayStateMachine>());
    UIProjectHolder* project = c.TryResolve<UIProjectHolder>();
    if (SettingService* settings = c.TryResolve<SettingService>())
        _views->settings.Inject(*settings, *_surrender,
                                project != nullptr ? project->ConfirmationPopup() : nullptr);

    // Hints need both the configured list and the record of hints already seen. With either
    // missing no hint system is made and _enemyHints stays null.
    const EnemyHintConfig* hints = c.Resolve<ContentDatabase>().Find<EnemyHintConfig>("enemy_hints.main");
    EnemyHintRuntimeData* seen = c.TryResolve<EnemyHintRuntimeData>();
    if (hints != nullptr && seen != nullptr)
        _enemyHints = std::make_unique<EnemyHintSystem>(*hints, world.Waves(), _views->navigation, *seen);
    ApplicationLifecycleService* lifecycle = c.TryResolve<ApplicationLifecycleService>();
    IAdsService* ads = c.TryResolve<IAdsService>();
    if (lifecycle != nullptr && ads != nullptr) {
        // Initialize is paired with the Dispose in OnDestroyed. Without the lifecycle or the ads
        // service the listener is never made, which is why that method checks for null.
        _settingsListener = std::make_unique<GameplaySettingsListener>(
            *lifecycle, _views->navigation, c.Resolve<GameplayStateMachine>(), *ads);
        _settingsListener->Initialize();
    }
}

// The level bar, the glow and the speed controls are always wired, while the collected coins and
// the currency counter are pointers and are skipped when the hud was built without them.
void GameplaySceneInterface::WireHud(di::Container& c) {
    GameplayHudViews& hud = _views->hud;
    hud.levelProgression.Inject(c.Resolve<GameplayLevelSystem>());
    hud.alertGlow.Inject(c.Resolve<GameplayDangerousTracker>());
    if (hud.collectedCoins != nullptr)
        hud.collectedCoins->Inject(c.Resolve<GameplayRewardSystem>(), &c.Resolve<GameplayStateMachine>());
    if (hud.currency != nullptr)
        hud.currency->Inject(c.Resolve<GameplayInventorySystem>());
    // The switcher, the alert and the purchase popup are given the same three system objects, so a
    // purchase made in the popup and the switcher's state come from one source.
    SpeedUpGameplaySystem& speed = c.Resolve<SpeedUpGameplaySystem>();
    SpeedUpPurchaseSystem& purchase = c.Resolve<SpeedUpPurchaseSystem>();
    SpeedUpAlertSystem& alert = c.Resolve<SpeedUpAlertSystem>();
    hud.speedSwitcher.Inject(speed, purchase, alert, _views->navigation);
    hud.speedAlert.Inject(alert);
    _views->speedUpPurchase.Inject(speed, purchase, alert);
}

// Covers the speed-up purchase, the doubled end reward and the revive. The reroll button is wired
// in WireViews and the shop's buttons through WireMysteryCardShopViews, so a new rewarded button
// in this list must not also be injected there.
void GameplaySceneInterface::WireRewardedButtons(di::Container& c) {
    IAdsService* ads = c.TryResolve<IAdsService>();
    SkipItSystem* skipIt = c.TryResolve<SkipItSystem>();
    VantorAnalyticsEvents* analytics = c.TryResolve<VantorAnalyticsEvents>();
    EconomyAnalytics* economy = c.TryResolve<EconomyAnalytics>();
    // A button without its services never shows, so it offers nothing it could not pay for.
    if (ads == nullptr || skipIt == nullptr || analytics == nullptr || economy == nullptr)
        return;
    // One object shared by the three buttons and held in a member, so it is still there when a
    // button is pressed long after this method ends.
    _rewardedVideos = std::make_unique<RewardedVideoServices>(*ads, *skipIt, *analytics, *economy);
    for (UIRewardedVideoButton* button :
         {&_views->speedUpPurchase.RewardedVideoButton(), &_views->end.DoubleRewardButton(),
          &_views->revive.RewardedVideoButton()}) {
        // The same object fills three parameters, so RewardedVideoServices must keep converting to
        // each of the three types that Inject expects.
        button->Inject(*_rewardedVideos, *_rewardedVideos, *_rewardedVideos);
        // The token mark is optional: a button whose node has no such component is still fully
        // injected.
        if (UISkipItIndicator* tokenMark = button->GetNode().GetComponent<UISkipItIndicator>())
            tokenMark->Inject(*skipIt);
    }
}

// Before Wire has set the repository this gives an empty list, so callers need not know which step
// the interface has reached.
std::vector<IStatChangeDisplay*> GameplaySceneInterface::DisplaysWithQueuedChanges() {
    if (_buildings == nullptr)
        return {};
    return StatChangeDisplaysWithQueuedChanges(*_buildings);
}

// Either pointer can be null, when Wire never ran or a service was missing. Dispose leaves both
// objects allocated; they are freed later, with this component's members.
void GameplaySceneInterface::OnDestroyed() {
    if (_settingsListener != nullptr)
        _settingsListener->Dispose();
    if (_fightButtonTracker != nullptr)
        _fightButtonTracker->Dispose();
}

// Returns the panel's own event and not a copy, so listeners subscribe directly to the panel and
// depend on its lifetime.
Event<>& GameplaySceneInterface::OnUpgradesSpawned() {
    return _views->upgrades.panel.OnUpgradesSpawned;
}
void GameplaySceneInterface::CloseUpgradesPanel() {
    _views->upgrades.panel.Close();
}
// Open is read from the panel node's own active flag, so whatever hides the panel must deactivate
// that node. The shop panel answers through its own IsOpen instead.
bool GameplaySceneInterface::IsUpgradesPanelOpen() const {
    return _views->upgrades.panel.GetNode().IsActiveSelf();
}

Event<>& GameplaySceneInterface::OnMysteryCardShopOpened() {
    return _views->shop.panel.OnOpened;
}
void GameplaySceneInterface::CloseMysteryCardShopPanel() {
    _views->shop.panel.Close();
}
bool GameplaySceneInterface::IsMysteryCardShopPanelOpen() const {
    return _views->shop.panel.IsOpen();
}

}  // namespace quorvane
