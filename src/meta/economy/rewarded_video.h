#pragma once
// A rewarded video as purchases and other video actions see it; the advertising service answers to it.
// The result arrives later, on the main thread, and reports whether the video was watched to the end.

#include "defs/items/reward.h"
#include "engine/base/event.h"

#include <functional>
#include <string>

namespace quorvane {

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    virtual bool IsRewardedAdsReady() const = 0;
    // `rewards` are what the video will grant, for the advertising report.
    virtual void ShowRewardedAds(const std::string& placement, const Rewards& rewards,
                                 std::function<void(bool success)> onVideoRewarded) = 0;

    // Readiness may have changed.
    Event<> OnRewardedStatusChanged;
};

}  // namespace quorvane
