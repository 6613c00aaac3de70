/*
 * Passes ad requests to the SDK and turns its notices into one answer per request. A rewarded
 * callback waits in _pendingRewarded until OnRewarded or OnRewardedClosed takes it; an
 * interstitial's callback lives in a shared holder instead, so it does not depend on this service.
 */
#include "core/ads/vantor_ads_service.h"

#include "core/ads/ads_sdk.h"
#include "core/analytics/vantor_analytics_events.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace quorvane {

void VantorAdsService::Initialize() {
    _connections += _sdk.OnRewardedLoaded.Connect([this] { OnRewardedStatusChanged.Raise(); });
    _connections += _sdk.OnRewardedLoadFailed.Connect([this] { OnRewardedStatusChanged.Raise(); });
}

bool VantorAdsService::IsRewardedAdsReady() const {
    return _sdk.IsRewardedReady();
}

bool VantorAdsService::IsInterstitialReady() const {
    return _sdk.IsInterstitialReady();
}

void VantorAdsService::ShowRewardedAds(const std::string& placementName, const AnalyticsItemList& rewards,
                                       std::function<void(bool)> onVideoRewarded) {
    // This refusal raises neither BeforeRewardedAdStarted nor OnRewardedAdFinished, so listeners
    // that pair the two stay balanced.
    if (!_sdk.IsRewardedReady()) {
        if (onVideoRewarded)
            onVideoRewarded(false);
        OnRewardedStatusChanged.Raise();
        return;
    }
    // Stored before the SDK call, since the SDK may answer from inside ShowRewarded.
    _pendingRewarded = std::move(onVideoRewarded);
    BeforeRewardedAdStarted.Raise();
    std::optional<AnalyticsRewardRecord> reward;
    if (rewards && !rewards->empty())
        reward = AnalyticsRewardRecord{placementName, BuildAnalyticsProduct(rewards)};
    // The video's notices may come after this service is gone.
    const Handle<VantorAdsService> self(this);
    RewardedAdHandlers handlers{[self] {
                                    if (auto* service = self.Get())
                                        service->OnRewarded();
                                },
                                [self] {
                                    if (auto* service = self.Get())
                                        service->OnRewardedClosed();
                                }};
    _sdk.ShowRewarded(placementName, std::move(handlers), reward, _analytics.BuildRewardedAdditionalData());
    OnRewardedStatusChanged.Raise();
}

void VantorAdsService::OnRewarded() {
    // The exchange empties the member before the call, so a callback that requests another video
    // does not lose the new callback. It also leaves nothing for the close notice, which then
    // skips its false.
    if (auto callback = std::exchange(_pendingRewarded, nullptr))
        callback(true);
}

void VantorAdsService::OnRewardedClosed() {
    if (auto callback = std::exchange(_pendingRewarded, nullptr))
        callback(false);
    OnRewardedAdFinished.Raise();
    OnRewardedStatusChanged.Raise();
}

void VantorAdsService::ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) {
    // Shared by the close handler and the refusal, whichever comes first.
    auto guarded = std::make_shared<std::function<void()>>(std::move(onClosed));
    // Each copy of this lambda points to the same holder, so the first call empties it for all of
    // them.
    const auto close = [guarded] {
        if (auto callback = std::exchange(*guarded, nullptr))
            callback();
    };
    // A close notice that still arrives after a false return finds the holder empty and does
    // nothing.
    if (!_sdk.ShowInterstitial(placementName, close, _analytics.BuildInterstitialAdditionalData()))
        close();
}

}  // namespace quorvane
