/*
 * Passes purchase requests for videos to the ads service, with the rewards listed for analytics,
 * and carries its status changes back.
 */
#include "app/project/rewarded_video_bridge.h"

#include "app/project/analytics_bridges.h"
#include "core/ads/ads_service.h"

namespace quorvane {

RewardedVideoBridge::RewardedVideoBridge(IAdsService& ads, ItemAnalyticsInfos& infos)
    : _ads(ads), _infos(infos) {
    // The handler captures a bare this, so it must not fire once the bridge is gone.
    _statusChanged = _ads.OnRewardedStatusChanged.Connect([this] { OnRewardedStatusChanged(); });
}

bool RewardedVideoBridge::IsRewardedAdsReady() const {
    return _ads.IsRewardedAdsReady();
}

void RewardedVideoBridge::ShowRewardedAds(const std::string& placement, const Rewards& rewards,
                                          std::function<void(bool success)> onVideoRewarded) {
    _ads.ShowRewardedAds(placement, _infos.List(rewards), std::move(onVideoRewarded));
}

}  // namespace quorvane
