/*
 * Resolves the card systems once, bundles them into small structs and hands those to the builders
 * of the cards page, its alert badges and the hero and unit card popups. Each popup the navigator
 * opens is registered under its MenuPopup key. The order of building matters for the popups, since
 * they share one parent and a later sibling lies over an earlier one.
 */
#include "app/scenes/menu_cards.h"

#include "core/analytics/vantor_analytics_events.h"
#include "defs/cards/unit_card_config.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stats/static_stat_system.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/cards/ui_collectible_item_unlock_popup.h"
#include "ui/cards/ui_rune_unlock_popup.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/cards/ui_unit_card_unlock_popup.h"
#include "ui/heroes/hero_views.h"
#include "ui/heroes/ui_hero_control_popup.h"
#include "ui/heroes/ui_hero_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_project_holder.h"

namespace quorvane {

void BuildMenuCards(Node& safe, Node& cardsPage, Node* cardsTabButton, di::Container& container,
                    UIMenuSceneNavigation& navigation, std::vector<HeroControlCardsTab*>& heroControlPopups,
                    const CardRewardedVideo* rewardedVideo, UINotEnoughCoinsPopup* notEnoughCoins) {
    const Theme& theme = container.Resolve<Theme>();
    HeroSystem& heroes = container.Resolve<HeroSystem>();
    UnitCardSystem& unitCards = container.Resolve<UnitCardSystem>();
    InventorySystem& inventory = container.Resolve<InventorySystem>();
    VantorAnalyticsEvents& analytics = container.Resolve<VantorAnalyticsEvents>();
    // The page and four of the popups are given this same bundle, so they share one navigator and
    // one video payer; the payer is null when videos cannot be paid for.
    const CardScreenSystems systems{theme,      heroes,       unitCards, container.Resolve<RarityConfig>(),
                                    navigation, rewardedVideo};

    CardsPageParts page =
        BuildCardsPage(cardsPage, systems, inventory, container.Resolve<UIProjectHolder>(), &analytics);
    // One set of alert systems feeds both the heroes half's badge and the tab bar's, so the two
    // are driven by the same sources. The cards half's badge takes just the two unit card alerts
    // out of it.
    const CardAlertSystems alerts{
        container.Resolve<HeroUpgradeAlertSystem>(), container.Resolve<HeroSelectionAlertSystem>(),
        container.Resolve<HeroNewAlertSystem>(), container.Resolve<UnitCardUpgradeAlertSystem>(),
        container.Resolve<UnitCardNewAlertSystem>()};
    Node& heroesBadge = kit::AddBadge(page.heroesTabButton, theme).GetNode();
    page.heroesTabButton.AddComponent<UIHeroNavigationCombinedAlert>(heroesBadge, alerts, heroes, unitCards);
    Node& cardsBadge = kit::AddBadge(page.cardsTabButton, theme).GetNode();
    page.cardsTabButton.AddComponent<UIUnitCardCombinedAlert>(
        cardsBadge, alerts.unitCardUpgradeAlertSystem, alerts.unitCardNewAlertSystem, heroes, unitCards);
    // The caller finds the tab button by name and may pass null; the page's own badges are then
    // still made, and only the tab bar's mark is left out.
    if (cardsTabButton != nullptr) {
        RectTransform& badge = AddTabBadge(*cardsTabButton, theme);
        cardsTabButton->AddComponent<UINavigationCombinedAlert>(badge.GetNode(), alerts);
    }

    UIHeroControlPopup& heroControl = BuildHeroControlPopup(
        safe, systems,
        HeroPopupSystems{container.Resolve<FeatureUnlockSystem>(), container.Resolve<FeatureUnlockConfig>(),
                         inventory, analytics, container.Resolve<HeroModifierResolver>(), notEnoughCoins});
    navigation.SetPopup(MenuPopup::HeroControl, heroControl);
    navigation.SetPopup(MenuPopup::HeroUnlock, BuildHeroUnlockPopup(safe, systems));
    navigation.SetPopup(MenuPopup::CollectibleItemUnlock, BuildCollectibleItemUnlockPopup(safe, theme));
    // The caller's list is added to, not replaced, and holds a plain pointer to a popup that its
    // node owns.
    heroControlPopups.push_back(&heroControl);
    // Over the hero popup, whose cards tab opens it.
    UIRuneUnlockPopup& runePopup = BuildRuneUnlockPopup(safe, theme);
    UIUnitCardControlPopup& unitCardControl = BuildUnitCardControlPopup(
        safe, systems,
        UnitCardPopupSystems{container.Resolve<UnitCardConfig>(), inventory, analytics, notEnoughCoins,
                             &container.Resolve<StaticStatSystem>()},
        &runePopup);
    // The rune popup opens over the card's page.
    runePopup.GetNode().SetAsLastSibling();
    navigation.SetPopup(MenuPopup::UnitCardControl, unitCardControl);
    navigation.SetPopup(MenuPopup::UnitCardUnlock, BuildUnitCardUnlockPopup(safe, systems));
}

}  // namespace quorvane
