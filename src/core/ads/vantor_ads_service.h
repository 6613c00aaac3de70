#pragma once
// IAdsService over the advertising service. At most one rewarded callback waits at a time, and it is
// called exactly once: true when the video rewarded, false when it closed first. An interstitial's close
// callback is likewise called once, at once when none was shown.

#include "core/ads/ads_service.h"
#include "engine/base/handle.h"

namespace quorvane {

class IAdsSdk;
class VantorAnalyticsEvents;

class VantorAdsService final : public IAdsService, public Trackable {
  public:
    VantorAdsService(IAdsSdk& sdk, const VantorAnalyticsEvents& analytics)
        : _sdk(sdk), _analytics(analytics) {}
    VantorAdsService(const VantorAdsService&) = delete;
    VantorAdsService& operator=(const VantorAdsService&) = delete;

    void Initialize() override;
    bool IsRewardedAdsReady() const override;
    using IAdsService::ShowRewardedAds;
    void ShowRewardedAds(const std::string& placementName, const AnalyticsItemList& rewards,
                         std::function<void(bool)> onVideoRewarded) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) override;

  private:
    void OnRewarded();
    void OnRewardedClosed();

    IAdsSdk& _sdk;
    const VantorAnalyticsEvents& _analytics;
    std::function<void(bool)> _pendingRewarded;
    Connections _connections;
};

}  // namespace quorvane
