#pragma once
// Rewarded videos as purchases ask for them, shown by the advertising service, which reports the rewards
// that a video grants with it and tells when videos become ready or not.

#include "engine/base/event.h"
#include "meta/economy/rewarded_video.h"

namespace quorvane {

class IAdsService;
class ItemAnalyticsInfos;

class RewardedVideoBridge final : public RewardedVideo {
  public:
    RewardedVideoBridge(IAdsService& ads, ItemAnalyticsInfos& infos);
    bool IsRewardedAdsReady() const override;
    void ShowRewardedAds(const std::string& placement, const Rewards& rewards,
                         std::function<void(bool success)> onVideoRewarded) override;

  private:
    IAdsService& _ads;
    ItemAnalyticsInfos& _infos;
    Connection _statusChanged;
};

}  // namespace quorvane
