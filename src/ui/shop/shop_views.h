#pragma once
// The shop page and the offer popups, built from the kit: a scroll of sections (the daily deals with
// their timer, a row for the chests and packs, the plain purchases, the offers sold in the page while
// their time lasts, a row of offers), each section with its heading.

#include "ui/kit/theme.h"
#include "ui/rewards/ui_purchase_button.h"

#include <vector>

namespace quorvane {

class AnalyticsUILocationTracker;
class CardPackVariantProvider;
class DailyDealsSystem;
class MenuOfferPresenter;
class Node;
class OfferData;
class OfferPopupRegistry;
class OfferSystem;
class PurchaseData;
class RectTransform;
class UIDailyDealsSection;
class UIMenuHeader;
class UIOfferFloatingButton;
class UIOfferRewardsPopup;
class UIShopPage;
class VantorAnalyticsEvents;

struct ShopPageSetup {
    DailyDealsSystem& dailyDeals;
    const CardPackVariantProvider& cohort;
    OfferSystem& offers;
    OfferPopupRegistry& offerPopups;
    UIPurchaseButton::Systems purchases;
    AnalyticsUILocationTracker& location;
    VantorAnalyticsEvents& analytics;
    UIMenuHeader* header = nullptr;
    std::vector<const OfferData*> shopOffers;        // the offer row's slots, in order
    std::vector<const PurchaseData*> shopPurchases;  // the plain purchases' row, in order
    std::vector<const OfferData*> timedOffers;       // sold in the page itself while their time lasts
    MenuOfferPresenter* offerPresenter = nullptr;    // told when a timed offer's time runs out
};

struct ShopPageParts {
    UIShopPage& page;
    UIDailyDealsSection& dailyDeals;
    RectTransform& dailyDealsSection;
    RectTransform& chestsSection;  // its row holds the chest and pack slots
    Node& chestsRow;
    RectTransform& offersSection;
};
ShopPageParts BuildShopPage(Node& page, const Theme& theme, const ShopPageSetup& setup);

// The popup that sells an offer and lists its rewards; registered for its offer.
UIOfferRewardsPopup& BuildOfferPopup(Node& parent, const Theme& theme, const OfferData& offer,
                                     const UIPurchaseButton::Systems& purchases,
                                     MenuOfferPresenter* presenter, OfferPopupRegistry& registry);

// The home page's button of an offer, under the free gift; shown while the offer is on sale.
UIOfferFloatingButton& BuildOfferFloatingButton(Node& slot, const Theme& theme, const OfferData& offer,
                                                OfferSystem& offers, OfferPopupRegistry& popups);

}  // namespace quorvane
