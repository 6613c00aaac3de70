#include "app/scenes/menu_scene.h"

#include "app/scenes/menu_cards.h"
#include "app/scenes/menu_scene_bootstrapper.h"
#include "app/scenes/menu_scene_installer.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "core/ads/ads_config.h"
#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/notifications/notification_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/stage_system.h"
#include "ui/ads/menu_interstitial_presenter.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/ui_interstitial_choice_popup.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/energy/ui_purchase_energy_popup.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/gameplay_entry.h"
#include "ui/menu/menu_models.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_home_page.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/review/ui_app_review_popup.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/settings/ui_settings_button.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quorvane {
namespace {

// The adapters through which the menu's views read the game, alive as long as the scene.
class MenuSceneModels : public Component {
  public:
    MenuSceneModels(CardPackVariantProvider& cohort, FeatureUnlockSystem& features)
        : cardPackCohort(cohort), navigationFeatures(features) {}
    MenuCardPackCohort cardPackCohort;
    MenuNavigationFeatures navigationFeatures;
    std::vector<HeroControlCardsTab*> heroControlPopups;
};

template <class T>
const T& OnlyRecord(const ContentDatabase& content, const char* kind) {
    const std::vector<const T*> all = content.All<T>();
    if (all.size() != 1)
        throw di::Error(
            fmt::format("the menu needs exactly one {} in content, and there are {}", kind, all.size()));
    return *all.front();
}

const PurchaseData& Purchase(const ContentDatabase& content, std::string_view guid) {
    const PurchaseData* purchase = content.Find<PurchaseData>(guid);
    if (purchase == nullptr)
        throw di::Error(fmt::format("the menu sells {}, which content does not have", guid));
    return *purchase;
}

// The bar's tabs, shop first. Pages of features still to come are locked tabs, never blank pages.
// A locked tab names its requirement when the feature has one the player can work towards.
std::vector<MenuTab> Tabs(const FeatureUnlockSystem& features) {
    const auto gated = [&features](const char* name, const char* icon, const char* guid) {
        MenuTab tab{name, icon, guid, name, std::string(name) + " unlocks as you progress"};
        if (const FeatureItem* item = features.GetFeatureItem(guid)) {
            const FeatureItemData& data = item->Data();
            tab.featureTitle = data.SingleLineTitle();
            if (data.IsLevelUnlock() || data.IsStageUnlock())
                tab.lockMessage = data.UnlockRequirementMessage() + " to unlock " + name;
        }
        return tab;
    };
    return {gated("Shop", "icons/shop", "feature.shop"), gated("Cards", "icons/cards", "feature.heroes"),
            MenuTab{"Battle", "icons/swords", "", "", ""}, gated("Gear", "icons/helmet", "feature.inventory"),
            gated("Arena", "icons/trophy", "feature.pvp_arena")};
}
constexpr std::size_t kCardsTab = 1;
constexpr std::size_t kHomeTab = 2;
constexpr std::size_t kArenaTab = 4;

}  // namespace

void BuildMenuScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#62c4ff"));

    Node& root = scene.CreateNode("UIMenuScene");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    auto& models = di::AddComponent<MenuSceneModels>(root, container);
    UIRewardFloating& floating = container.Resolve<UIRewardFloating>();

    Node& pages = AddRectChild(safe, "Pages").Stretch().GetNode();
    MenuTabBarParts tabs =
        BuildMenuTabBar(safe, pages, theme, Tabs(container.Resolve<FeatureUnlockSystem>()), kHomeTab,
                        kArenaTab, models.navigationFeatures, &models.cardPackCohort);
    HomePageParts home = BuildHomePage(*tabs.pages[kHomeTab], theme);
    MenuHeaderParts header = BuildMenuHeader(safe, theme, container.Resolve<InventorySystem>(), floating,
                                             "item.gems", "item.coins");

    auto& navigation = root.AddComponent<UIMenuSceneNavigation>(
        UIMenuSceneNavigation::Parts{&pages, &tabs.controller, &header.header});
    UIInterstitialChoicePopup& interstitialChoice =
        UIInterstitialChoicePopup::Create(safe, theme, container.Resolve<VantorAnalyticsEvents>());
    MenuSceneInstaller installer(
        {navigation, OnlyRecord<PurchaseAlertCollection>(content, "PurchaseAlertCollection"),
         OnlyRecord<PurchaseCollection>(content, "PurchaseCollection"), models.cardPackCohort,
         models.navigationFeatures, interstitialChoice, models.heroControlPopups});
    container.Install(installer);
    navigation.Inject(container.Resolve<EventQueueSystem>(), &models.cardPackCohort,
                      &container.Resolve<UIRewardOverlay>(), &container.Resolve<UIRewardOverlaySpecial>());

    BuildMenuCards(safe, *tabs.pages[kCardsTab], safe.Find("UINavigationController/Cards"), container,
                   navigation, models.heroControlPopups);

    EnergySystem& energy = container.Resolve<EnergySystem>();
    AddEnergyView(header.energyCounter, energy, floating, navigation);
    const UIPurchaseButton::Systems purchases{
        container.Resolve<PurchaseSystem>(), container.Resolve<PurchaseCountsTracker>(),
        container.Resolve<SkipItSystem>(), container.Resolve<VantorAnalyticsEvents>(), &floating};
    // The free gift of the home page: the rewards fly from it to their counters, then the overlay shows.
    AddPurchaseButton(home.giftSlot, "FreeGift", theme, Ramp::Green, {170, 190},
                      Purchase(content, "purchase.free_gift"), purchases, "icons/gift");
    root.AddComponent<UIHomePage>(
        UIHomePage::Parts{home.stageNumber, home.stageName, home.playButton, &home.playPrice},
        UIHomePage::Systems{container.Resolve<StageSystem>(), energy, navigation,
                            container.Resolve<IGameplayEntry>(), container.Resolve<NotificationService>()});

    UIPurchaseEnergyPopup& energyPopup =
        BuildPurchaseEnergyPopup(safe, theme,
                                 {{&Purchase(content, "purchase.energy_for_coins"), Ramp::Blue},
                                  {&Purchase(content, "purchase.energy_for_gems"), Ramp::Gold},
                                  {&Purchase(content, "purchase.energy_video"), Ramp::Green}},
                                 purchases, container.Resolve<VantorAnalyticsEvents>());
    navigation.SetPopup(MenuPopup::PurchaseEnergy, energyPopup);
    AppReviewSystem& reviews = container.Resolve<AppReviewSystem>();
    navigation.SetPopup(MenuPopup::AppReview,
                        BuildAppReviewPopup(safe, theme, reviews, container.Resolve<IAppReviewService>()));

    header.settingsButton.GetNode().AddComponent<UISettingsButton>(header.settingsButton,
                                                                   container.Resolve<UIProjectHolder>());
    MenuState& menu = container.Resolve<GameStateMachine>().GetState<MenuState>();
    container.Instance(di::AddComponent<MenuInterstitialPresenter>(root, container));
    di::AddComponent<MenuSceneBootstrapper>(root, container, menu.PendingPage);
}

}  // namespace quorvane
