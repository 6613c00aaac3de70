/*
 * Answers the three interfaces of a rewarded button by forwarding to four project services that it
 * holds by reference and does not own. It keeps no state, so readiness and token count are read
 * afresh from the services at every call.
 */
#include "app/scenes/rewarded_video_services.h"

#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"

namespace quorvane {

bool RewardedVideoServices::IsRewardedReady() const {
    return _ads.IsRewardedAdsReady();
}

// This is the advertising service's own event, so a listener connects to that service directly and
// nothing is relayed here.
Event<>& RewardedVideoServices::OnRewardedStatusChanged() {
    return _ads.OnRewardedStatusChanged;
}

void RewardedVideoServices::ShowRewarded(const std::string& placementName, const std::vector<ShownReward>&,
                                         std::function<void(bool success)> onResult) {
    // The shown rewards carry no analytics record of their items, so the video goes without them.
    _ads.ShowRewardedAds(placementName, std::move(onResult));
}

int RewardedVideoServices::Amount() const {
    return _skipIts.Amount();
}

Event<>& RewardedVideoServices::OnAmountChanged() {
    return _skipIts.OnAmountChanged;
}

bool RewardedVideoServices::TryConsume() {
    return _skipIts.TryConsume();
}

void RewardedVideoServices::TrackMonetisationImpression(const std::string& interfaceName) {
    _analytics.TrackMonetisationImpression(interfaceName);
}

void RewardedVideoServices::TrackMonetisationClick(const std::string& interfaceName,
                                                   const std::string& type) {
    _analytics.TrackMonetisationClick(interfaceName, type);
}

// The price comes from the skip-it system and the location from the economy analytics at the
// moment of the call. The shown rewards are left out of the event.
void RewardedVideoServices::TrackSkipItSpent(const std::string& transactionName,
                                             const std::vector<ShownReward>&) {
    _economy.TrackEconomy(
        EconomyEvent{transactionName, _economy.CurrentLocation(), _skipIts.BuildSpentPrice()});
}

}  // namespace quorvane
