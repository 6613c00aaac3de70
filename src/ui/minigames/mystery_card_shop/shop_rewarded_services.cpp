/*
 * Lets a rewarded-video button work with the battle's ads, skip-it tokens, analytics and economy
 * reports through one object that implements all three interfaces it asks for. It stores
 * references and no state of its own, so the four services must outlive it. Calls are passed
 * straight on, except that a video is checked for readiness first and a spent token is turned into
 * an economy event.
 */
#include "ui/minigames/mystery_card_shop/shop_rewarded_services.h"

#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"

namespace quorvane {

ShopRewardedServices::ShopRewardedServices(IAdsService& ads, SkipItSystem& skipIts,
                                           VantorAnalyticsEvents& analytics, EconomyAnalytics& economy)
    : _ads(ads), _skipIts(skipIts), _analytics(analytics), _economy(economy) {}

bool ShopRewardedServices::IsRewardedReady() const {
    return _ads.IsRewardedAdsReady();
}

// Hands out the ads service's own event, so nothing has to be raised again here.
Event<>& ShopRewardedServices::OnRewardedStatusChanged() {
    return _ads.OnRewardedStatusChanged;
}

void ShopRewardedServices::ShowRewarded(const std::string& placementName, const std::vector<ShownReward>&,
                                        std::function<void(bool success)> onResult) {
    // With no video ready the callback gets false before this call returns, so callers must cope
    // with an immediate answer. An empty callback is skipped, as invoking one throws.
    if (!_ads.IsRewardedAdsReady()) {
        if (onResult)
            onResult(false);
        return;
    }
    _ads.ShowRewardedAds(placementName, std::nullopt, std::move(onResult));
}

void ShopRewardedServices::TrackMonetisationImpression(const std::string& interfaceName) {
    _analytics.TrackMonetisationImpression(interfaceName);
}

void ShopRewardedServices::TrackMonetisationClick(const std::string& interfaceName, const std::string& type) {
    _analytics.TrackMonetisationClick(interfaceName, type);
}

void ShopRewardedServices::TrackSkipItSpent(const std::string& transactionName,
                                            const std::vector<ShownReward>&) {
    // Location and price are read at the moment of the report; the rewards passed in are not part
    // of it.
    _economy.TrackEconomy(
        EconomyEvent{transactionName, _economy.CurrentLocation(), _skipIts.BuildSpentPrice()});
}

int ShopRewardedServices::Amount() const {
    return _skipIts.Amount();
}

Event<>& ShopRewardedServices::OnAmountChanged() {
    return _skipIts.OnAmountChanged;
}

bool ShopRewardedServices::TryConsume() {
    return _skipIts.TryConsume();
}

}  // namespace quorvane
