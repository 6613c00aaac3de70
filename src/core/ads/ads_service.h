#pragma once
// The one interface through which the game shows advertisements: rewarded videos, which the player asks
// for and which report whether the reward was earned, and interstitials, which the menu shows between
// stage wins.

#include "core/analytics/analytics_product.h"
#include "engine/base/event.h"

#include <functional>
#include <string>

namespace quorvane {

class IAdsService {
  public:
    virtual ~IAdsService() = default;

    // The readiness of rewarded videos may have changed; buttons that offer one refresh.
    Event<> OnRewardedStatusChanged;
    // Around a video, whose loss of focus the battle ignores.
    Event<> BeforeRewardedAdStarted;
    Event<> OnRewardedAdFinished;

    virtual void Initialize() = 0;
    virtual bool IsRewardedAdsReady() const = 0;
    void ShowRewardedAds(const std::string& placementName, std::function<void(bool)> onVideoRewarded) {
        ShowRewardedAds(placementName, std::nullopt, std::move(onVideoRewarded));
    }
    // The rewards that the video will grant are reported with it.
    virtual void ShowRewardedAds(const std::string& placementName, const AnalyticsItemList& rewards,
                                 std::function<void(bool)> onVideoRewarded) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) = 0;
};

}  // namespace quorvane
