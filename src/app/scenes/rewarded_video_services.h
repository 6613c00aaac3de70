#pragma once
// What the rewarded buttons of the battle's views ask of the project, answered by its services: the
// advertising service plays the video, a held skip-it token pays in its place, and both are reported to
// the game's analytics, a spent token also as an economy transaction named after the button's placement.

#include "ui/kit/ui_rewarded_video_button.h"

namespace quorvane {

class EconomyAnalytics;
class IAdsService;
class SkipItSystem;
class VantorAnalyticsEvents;

class RewardedVideoServices final : public IRewardedAds, public ISkipIts, public IRewardedAnalytics {
  public:
    RewardedVideoServices(IAdsService& ads, SkipItSystem& skipIts, VantorAnalyticsEvents& analytics,
                          EconomyAnalytics& economy)
        : _ads(ads), _skipIts(skipIts), _analytics(analytics), _economy(economy) {}

    bool IsRewardedReady() const override;
    Event<>& OnRewardedStatusChanged() override;
    void ShowRewarded(const std::string& placementName, const std::vector<ShownReward>& rewards,
                      std::function<void(bool success)> onResult) override;

    int Amount() const override;
    Event<>& OnAmountChanged() override;
    bool TryConsume() override;

    void TrackMonetisationImpression(const std::string& interfaceName) override;
    void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) override;
    void TrackSkipItSpent(const std::string& transactionName,
                          const std::vector<ShownReward>& rewards) override;

  private:
    IAdsService& _ads;
    SkipItSystem& _skipIts;
    VantorAnalyticsEvents& _analytics;
    EconomyAnalytics& _economy;
};

}  // namespace quorvane
