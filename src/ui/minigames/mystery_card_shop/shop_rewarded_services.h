#pragma once
// The advertising service, the skip-it tokens and the reports as a rewarded-video button asks for them,
// over the battle's own services: a token spent is reported as an economy transaction named after the
// button's placement, like a reroll paid by token.

#include "engine/base/event.h"
#include "ui/kit/ui_rewarded_video_button.h"

namespace quorvane {

class EconomyAnalytics;
class IAdsService;
class SkipItSystem;
class VantorAnalyticsEvents;

class ShopRewardedServices final : public IRewardedAds, public IRewardedAnalytics, public ISkipIts {
  public:
    ShopRewardedServices(IAdsService& ads, SkipItSystem& skipIts, VantorAnalyticsEvents& analytics,
                         EconomyAnalytics& economy);

    bool IsRewardedReady() const override;
    Event<>& OnRewardedStatusChanged() override;
    void ShowRewarded(const std::string& placementName, const std::vector<ShownReward>& rewards,
                      std::function<void(bool success)> onResult) override;

    void TrackMonetisationImpression(const std::string& interfaceName) override;
    void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) override;
    void TrackSkipItSpent(const std::string& transactionName,
                          const std::vector<ShownReward>& rewards) override;

    int Amount() const override;
    Event<>& OnAmountChanged() override;
    bool TryConsume() override;

  private:
    IAdsService& _ads;
    SkipItSystem& _skipIts;
    VantorAnalyticsEvents& _analytics;
    EconomyAnalytics& _economy;
};

}  // namespace quorvane
