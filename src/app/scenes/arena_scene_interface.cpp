/*
 * Builds the drawn interface of an arena match and connects it to the match's systems, in two
 * phases. The constructor makes the views and the navigation, which the scene's installer needs
 * before the container is filled. Wire runs after the installation, resolves the systems, adds the
 * board views and injects everything. What the views refer to but no node owns, such as the
 * placement tracker, the info provider and the surrender handler, is kept in members of
 * ArenaSceneInterface. Optional services are looked up with TryResolve, and the parts that depend
 * on them are left unconnected when they are absent.
 */
#include "app/scenes/arena_scene_interface.h"

#include "app/scenes/arena_scene_world.h"
#include "app/scenes/gameplay_scene_interface.h"
#include "app/scenes/rewarded_video_services.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/arena/arena_fight_button_tracker.h"
#include "battle/arena/arena_fight_statistics.h"
#include "battle/arena/arena_upgrades_presenter.h"
#include "battle/battle.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/grid_expand_system.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/reroll_payment.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/units/shared_unit_factory.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_load_data_service.h"
#include "core/settings/setting_service.h"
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
#include "meta/stats/tower_static_stats_repository.h"
#include "ui/arena/arena_match_views.h"
#include "ui/board/board_views.h"
#include "ui/board/building_info_provider.h"
#include "ui/board/camera_aspect_ratio_adapter.h"
#include "ui/board/camera_state_controller.h"
#include "ui/board/card_sell_system.h"
#include "ui/board/ui_building_stat_change_display.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/economy/ui_skip_it_indicator.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "ui/run/upgrades/ui_upgrades_reroll.h"
#include "ui/run/upgrades/upgrades_panel_views.h"

namespace quorvane {

// Carries the views from the constructor over to Wire. The reference members do not own their
// nodes and components, so the struct is of use only while the scene's nodes exist. Being
// references, they also have to be bound at construction, which is why the struct is filled in one
// go at the end of the constructor.
struct ArenaSceneViews {
    const Theme& theme;
    Camera& camera;
    CameraStateController& cameraStates;
    Node& overlays;
    Node& safe;
    UpgradesPanelViews upgrades;
    UIGameplaySettingsPopup& settings;
    ArenaMatchViews match;
    UIArenaSceneNavigation& navigation;
};

namespace {

// The player's board from above while building, and the whole field, both boards and castles, in a fight.
const CameraStateSettings kBuildingView({0, 10, 0.5f}, 10.6f);
const CameraStateSettings kFightView({0, 10, 10.5f}, 18.5f);

}  // namespace

// Uses the stage's board layout, the same one Wire passes to BuildBoardViews, so that buildings
// placed by the bootstrapper land on the slots that are drawn. The two have to change together.
glm::vec3 ArenaSceneInterface::PlayerSlotWorldPosition(GridPosition position) {
    return SlotWorldPosition(GameplaySceneInterface::BOARD_LAYOUT, position);
}

// The world is left unused here, because connecting it also needs systems that are not bound yet;
// that is Wire's part. Just the theme, the rewards factory and the optional debug settings are
// resolved at this point.
ArenaSceneInterface::ArenaSceneInterface(Scene& scene, Node& cameraNode, di::Container& container,
                                         ArenaSceneWorld& /*world*/) {
    const Theme& theme = container.Resolve<Theme>();
    BattleInterfaceRoot base =
        BuildBattleInterfaceRoot(scene, cameraNode, theme, "UIArenaScene", kBuildingView, kFightView,
                                 container.TryResolve<GameplayDebugSettings>());
    Camera& camera = base.camera;
    CameraStateController& cameraStates = base.cameraStates;
    Node& root = base.root;
    Node& overlays = base.overlays;
    Node& safe = base.safe;

    // Kept as a pointer so that the lambda below copies it. A captured reference to a local would
    // not be a concern then, but the factory itself has to outlive the views that call the lambda.
    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    ArenaMatchViews match = BuildArenaMatchViews(
        safe, theme, [rewards](Node& parent, const ShownReward& reward) -> RectTransform& {
            return rewards->CreateElement(reward, parent);
        });
    UpgradesPanelViews upgrades = BuildUpgradesPanel(safe, theme);
    UIGameplaySettingsPopup& settings = BuildGameplaySettingsPopup(safe, theme);
    // Made after the panels, because its Parts name the gameplay panel, the upgrades panel, the
    // end panel and the settings popup.
    UIArenaSceneNavigation& navigation = root.AddComponent<UIArenaSceneNavigation>(
        UIArenaSceneNavigation::Parts{match.gameplayPanel, upgrades.panel, match.endPanel, settings});
    // The initializers follow the declaration order of ArenaSceneViews, so a new field has to be
    // added at the same place in both.
    _views = std::unique_ptr<ArenaSceneViews>(new ArenaSceneViews{theme, camera, cameraStates, overlays, safe,
                                                                  upgrades, settings, match, navigation});
}

// Defined here, not in the header, because destroying the unique_ptr needs the complete
// ArenaSceneViews, which is defined above.
ArenaSceneInterface::~ArenaSceneInterface() = default;

// Valid as soon as the constructor is done; the scene builder passes it to the installer before
// Wire has run.
UIArenaSceneNavigation& ArenaSceneInterface::Navigation() const {
    return _views->navigation;
}

CameraStateController& ArenaSceneInterface::CameraStates() const {
    return _views->cameraStates;
}

// Call once, after the installer has filled the container and before the match starts. The views
// keep references to the systems and the world, so neither may go away while they are in use.
void ArenaSceneInterface::Wire(di::Container& c, ArenaSceneWorld& world) {
    // Takes the address of the world's shake value, not a copy, so the camera follows it as it
    // changes.
    _views->cameraStates.SetShakeOffset(&world.CameraShake());
    _buildings = &world.Buildings();
    BuildingPlacementSystem& placement = c.Resolve<BuildingPlacementSystem>();
    GameplayInventorySystem& inventory = c.Resolve<GameplayInventorySystem>();
    // A member, since the board views are handed a reference to it and remain after this method
    // returns.
    _tracker = std::make_unique<BuildingPlacementStateTracker>(placement.Hand());
    CardSellSystem& sell = c.Resolve<CardSellSystem>();
    // The previews build their units and abilities as the board's buildings do, from the stat sheet.
    _info = std::make_unique<BuildingInfoProvider>(
        placement.Hand(), &world.Battle().PlayerUnitFactory(), &world.Battle().PlayerAbilityFactory(),
        c.TryResolve<TowerStaticStatsRepository>(), &inventory, c.TryResolve<UnitCardSystem>());
    UIArenaSceneNavigation& navigation = _views->navigation;
    // Filled by position, so the null entries matter: they hold the places of parts that an arena
    // match does not supply. The callback lets the panel show or hide the card hand through the
    // navigation.
    UIBuildingPlacementPanel::Board panel{
        *_tracker,
        c.Resolve<GameplayConfig>(),
        nullptr,
        c.Resolve<GridExpandSystem>(),
        inventory,
        [&navigation](bool visible) { navigation.ShowCardHandHolder(visible); },
        nullptr,
        nullptr,
        &c.Resolve<ArenaFightButtonTracker>()};
    BoardViews board = BuildBoardViews(
        GetNode(), _views->overlays, _views->safe, _views->theme, _views->camera,
        BoardViewsSetup{placement, *_tracker, world.Buildings(), panel, &sell, _info.get(),
                        c.TryResolve<UnitCardSystem>(), GameplaySceneInterface::BOARD_LAYOUT});
    board.hand.RelayLastCardSelling(sell.OnLastCardSelling);
    // The navigation was made before the board views existed and gets them here. The two calls
    // that follow hide them, so they have to come after this one; hand and panel then stay hidden
    // until something shows them.
    navigation.SetBoardViews(&board.hand.GetNode(), &board.hand, &board.placement.panel.GetNode(),
                             &board.placement.panel);
    navigation.ShowCardHandHolder(false);
    navigation.ShowBuildingPlacementPanel(false);

    ArenaUpgradesPresenter& presenter = c.Resolve<ArenaUpgradesPresenter>();
    // The card system and the rarity record are passed as pointers and may be null.
    _views->upgrades.panel.Inject(c.Resolve<GameplayUpgradesSystem>(), presenter,
                                  c.TryResolve<UnitCardSystem>(),
                                  c.Resolve<ContentDatabase>().Find<RarityConfig>("rarity_config.main"));
    _views->upgrades.progress.Inject(presenter);
    // The reroll pays by skip-it token or video, so it is shown only where both services exist.
    IAdsService* ads = c.TryResolve<IAdsService>();
    SkipItSystem* skipIt = c.TryResolve<SkipItSystem>();
    VantorAnalyticsEvents* analytics = c.TryResolve<VantorAnalyticsEvents>();
    EconomyAnalytics* economy = c.TryResolve<EconomyAnalytics>();
    // All four services are needed together. If just one is absent, say the analytics, the whole
    // block is skipped, and neither the reroll nor the double reward button is connected.
    if (ads != nullptr && skipIt != nullptr && analytics != nullptr && economy != nullptr) {
        UIUpgradesReroll& reroll = _views->upgrades.reroll;
        reroll.SetAdsPlacementName(RerollPlacements::Arena);
        reroll.InjectBase(*ads, c.Resolve<RerollSystem>(), *analytics, *skipIt, *economy);
        reroll.Inject(presenter, &_views->upgrades.panel, nullptr);
        // A button without its services never shows, so it offers nothing it could not pay for.
        _rewardedVideos = std::make_unique<RewardedVideoServices>(*ads, *skipIt, *analytics, *economy);
        // The same object is passed three times because it fills three separate roles for the
        // button. It is held in a member so that it outlives this method.
        UIRewardedVideoButton& doubleReward = _views->match.endPanel.DoubleRewardButton();
        doubleReward.Inject(*_rewardedVideos, *_rewardedVideos, *_rewardedVideos);
        // The token mark is optional on the button, so a button without one is still connected.
        if (UISkipItIndicator* tokenMark = doubleReward.GetNode().GetComponent<UISkipItIndicator>())
            tokenMark->Inject(*skipIt);
    }

    // Owned here because the settings popup is given a reference to it. It acts on the base state
    // machine, which in this scene is the arena's.
    _surrender = std::make_unique<ArenaSurrenderHandler>(c.Resolve<GameplayStateMachine>());
    UIProjectHolder* project = c.TryResolve<UIProjectHolder>();
    // Without a setting service the popup stays unconnected. Without a project holder it is
    // connected, but gets no confirmation popup.
    if (SettingService* settings = c.TryResolve<SettingService>())
        _views->settings.Inject(*settings, *_surrender,
                                project != nullptr ? project->ConfirmationPopup() : nullptr);
    _settingsClick =
        _views->match.settingsButton.OnClick().Connect([&navigation] { navigation.OpenSettingsPopup(); });
    UIArenaGameplayPanel& header = _views->match.gameplayPanel;
    // The player's castle goes first and the opponent's second; swapping them would show each side
    // the other's health.
    header.Inject(_views->cameraStates.OnStateTransition, world.Castle(), world.EnemyCastle());
    header.GetParts().arenaWaveText.Inject(world.Waves());
    _views->match.endPanel.Inject(c.Resolve<GameplayRewardSystem>(), c.TryResolve<ISaveLoadDataService>(),
                                  &c.Resolve<ArenaFightStatistics>());
    header.GetParts().arenaRoundAnnouncer.Inject(world.Waves(), c.Resolve<GameplayStateMachine>());
}

// The installer binds this object before Wire has set the buildings, so an early call is possible
// and gets an empty list.
std::vector<IStatChangeDisplay*> ArenaSceneInterface::DisplaysWithQueuedChanges() {
    if (_buildings == nullptr)
        return {};
    return StatChangeDisplaysWithQueuedChanges(*_buildings);
}

}  // namespace quorvane
