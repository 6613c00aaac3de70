#include "app/scenes/menu_scene_shop.h"

#include "app/scenes/menu_scene_chests.h"
#include "engine/widgets/layout_group.h"

#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/offers/offer_data.h"
#include "meta/offers/offer_system.h"
#include "meta/shop/daily_deals_system.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/offers/menu_offer_presenter.h"
#include "ui/offers/ui_offer_floating_button.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/shop/shop_views.h"
#include "ui/shop/ui_shop_page.h"

#include <set>
#include <string_view>

namespace quorvane {

namespace {

// The chest row's measures: its heading, and the slots of the chests' builder, 30 apart.
constexpr float kChestsHeading = 90;
constexpr float kChestSlotHeight = 620;
constexpr float kChestSlotSpacing = 30;

// The treasury's purchases that content has, in order.
std::vector<const PurchaseData*> Purchases(di::Container& container,
                                           std::initializer_list<std::string_view> guids) {
    std::vector<const PurchaseData*> found;
    for (std::string_view guid : guids)
        if (const PurchaseData* purchase = container.Resolve<ContentDatabase>().Find<PurchaseData>(guid))
            found.push_back(purchase);
    return found;
}

}  // namespace

MenuShop BuildMenuShop(Node& page, Node& safe, di::Container& container, UIMenuSceneNavigation& navigation) {
    const Theme& theme = container.Resolve<Theme>();
    const UIPurchaseButton::Systems purchases{
        container.Resolve<PurchaseSystem>(), container.Resolve<PurchaseCountsTracker>(),
        container.Resolve<SkipItSystem>(), container.Resolve<VantorAnalyticsEvents>(),
        &container.Resolve<UIRewardFloating>()};
    MenuOfferPresenter& presenter = container.Resolve<MenuOfferPresenter>();
    OfferPopupRegistry& popups = container.Resolve<OfferPopupRegistry>();
    // The offers the page sells itself while their time lasts; every other offer has a slot that opens
    // its popup.
    const std::set<std::string_view> timed = {"offer.key_bundle"};
    std::vector<const OfferData*> offers, timedOffers;
    for (const Ref<OfferData>& offer : container.Resolve<OffersConfig>().Items())
        if (offer.Get() != nullptr && offer.Get()->PurchaseData() != nullptr) {
            BuildOfferPopup(safe, theme, *offer.Get(), purchases, &presenter, popups);
            (timed.contains(offer.Get()->Guid()) ? timedOffers : offers).push_back(offer.Get());
        }

    const ShopPageSetup setup{container.Resolve<DailyDealsSystem>(),
                              container.Resolve<CardPackVariantProvider>(),
                              container.Resolve<OfferSystem>(),
                              popups,
                              purchases,
                              container.Resolve<AnalyticsUILocationTracker>(),
                              container.Resolve<VantorAnalyticsEvents>(),
                              navigation.MenuHeader(),
                              offers,
                              Purchases(container, {"purchase.skip_it_pack", "purchase.key_for_gems"}),
                              timedOffers,
                              &presenter};
    ShopPageParts shop = BuildShopPage(page, theme, setup);
    // The first offer's button stands on the home page beside Play, on its right, as the endless mode's
    // does on its left: the columns above are full.
    if (Node* home = safe.Find("Pages/BattlePage"); home != nullptr && !offers.empty()) {
        Node& slot = AddRectChild(*home, "OfferButton").Place({1, 0}, {-25, 290}, {170, 200}).GetNode();
        UIOfferFloatingButton& button =
            BuildOfferFloatingButton(slot, theme, *offers.front(), container.Resolve<OfferSystem>(), popups);
        slot.AddComponent<OfferFloatingButtonController>(std::vector<UIOfferFloatingButton*>{&button},
                                                         container.Resolve<OfferSystem>(),
                                                         container.Resolve<PurchaseSystem>());
    }
    // The chest and pack slots join the chests row, one above another; without any the section stays out
    // of the page.
    Node& chests = BuildShopChestRow(shop.chestsRow, container, navigation);
    chests.GetComponent<RectTransform>()->SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition(
        {0, 0});
    const float slots = static_cast<float>(chests.ChildCount());
    shop.chestsSection.GetNode().GetComponent<LayoutElement>()->preferredHeight =
        kChestsHeading + slots * kChestSlotHeight + std::max(slots - 1, 0.0f) * kChestSlotSpacing;
    shop.chestsSection.GetNode().SetActive(slots > 0);
    UIShopPage* shopPage = &shop.page;
    navigation.SetShopPage([shopPage](RectTransform* target, bool isScrollToPosition, bool isAlignToTop) {
        shopPage->Open(target, isScrollToPosition, isAlignToTop);
    });
    // The daily deals sell the coins.
    return {presenter, shop.dailyDealsSection};
}

}  // namespace quorvane
