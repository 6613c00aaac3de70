#pragma once
// The advertising service of a build without one: every video and interstitial is the fake panel, which
// is always ready while it exists.

#include "core/ads/ads_sdk.h"
#include "engine/base/handle.h"

namespace quorvane {

class UIFakeAdsPanel;

class FakeAdsSdk final : public IAdsSdk {
  public:
    // The panel lives on the application's own canvas; none means nothing is ready.
    void SetPanel(UIFakeAdsPanel* panel);

    bool IsRewardedReady() const override;
    void ShowRewarded(const std::string& placement, RewardedAdHandlers handlers,
                      const std::optional<AnalyticsRewardRecord>& reward, const Json& data) override;
    bool IsInterstitialReady() const override { return IsRewardedReady(); }
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                          const Json& data) override;
    // Recorded in the log; there is no consent to collect without an advertising network.
    void ShowConsentFlow(std::function<void(std::optional<std::string> error)> onDone) override;

  private:
    Handle<UIFakeAdsPanel> _panel;
};

}  // namespace quorvane
