/*
 * Serves rewarded videos and interstitials from one panel, whose handle is looked up on each call.
 * Readiness means that the panel exists and is not showing, so one advertisement on screen makes
 * both kinds unready. Callbacks wait in the panel until it is closed.
 */
#include "ui/ads/fake_ads_sdk.h"

#include "engine/base/log.h"
#include "ui/ads/ui_fake_ads_panel.h"

namespace quorvane {

void FakeAdsSdk::SetPanel(UIFakeAdsPanel* panel) {
    _panel = panel;
    OnRewardedLoaded.Raise();
}

bool FakeAdsSdk::IsRewardedReady() const {
    const UIFakeAdsPanel* panel = _panel.Get();
    return panel != nullptr && !panel->IsShown();
}

void FakeAdsSdk::ShowRewarded(const std::string& placement, RewardedAdHandlers handlers,
                              const std::optional<AnalyticsRewardRecord>&, const Json&) {
    UIFakeAdsPanel* panel = _panel.Get();
    if (panel == nullptr) {
        // With no panel the request still ends in onClosed, without onRewarded, so a caller
        // waiting for the end is released.
        if (handlers.onClosed)
            handlers.onClosed();
        return;
    }
    log::Info("[Ads] Rewarded video for {}", placement);
    panel->ShowRewarded([handlers = std::move(handlers)](bool rewarded) {
        if (rewarded && handlers.onRewarded)
            handlers.onRewarded();
        if (handlers.onClosed)
            handlers.onClosed();
    });
}

bool FakeAdsSdk::ShowInterstitial(const std::string& placement, std::function<void()> onClosed, const Json&) {
    UIFakeAdsPanel* panel = _panel.Get();
    // Returning false leaves onClosed uncalled, so the caller has to go on by itself.
    if (panel == nullptr || panel->IsShown())
        return false;
    log::Info("[Ads] Interstitial for {}", placement);
    panel->ShowInterstitial(std::move(onClosed));
    return true;
}

void FakeAdsSdk::ShowConsentFlow(std::function<void(std::optional<std::string> error)> onDone) {
    log::Info("[Ads] Consent flow for an existing user: nothing to collect");
    if (onDone)
        onDone(std::nullopt);
}

}  // namespace quorvane
