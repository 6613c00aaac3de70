#pragma once
// The advertising service underneath IAdsService: it loads and shows the videos and says how they went.
// A show call may answer at once (nothing shown) or later, through the handlers it was given.

#include "core/analytics/analytics_product.h"
#include "engine/base/event.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace quorvane {

using Json = nlohmann::ordered_json;

struct RewardedAdHandlers {
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
};

class IAdsSdk {
  public:
    virtual ~IAdsSdk() = default;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement, RewardedAdHandlers handlers,
                              const std::optional<AnalyticsRewardRecord>& reward, const Json& data) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // False when no interstitial was shown; onClosed may still come later.
    virtual bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                  const Json& data) = 0;

    // The mediation's privacy consent flow for an existing user; reports an error, or none. It may report
    // from another thread: the caller brings the answer back to the main thread.
    virtual void ShowConsentFlow(std::function<void(std::optional<std::string> error)> onDone) = 0;

    // The mediation's notices that a rewarded video loaded or failed to load.
    Event<> OnRewardedLoaded;
    Event<> OnRewardedLoadFailed;
};

}  // namespace quorvane
