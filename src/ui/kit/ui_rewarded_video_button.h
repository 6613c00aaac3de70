#pragma once
// A button that pays with a skip-it token when the player holds one, and with a rewarded video
// otherwise. Callers grant their reward only when it reports success. Between a click and the video's
// answer it is not actionable, which blocks a second request. It sits above its button's node, so that
// it goes on listening while it hides the button for want of a way to pay.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/rewards/shown_reward.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Image;
class UIButtonClick;

// What the button needs of the advertising service.
class IRewardedAds {
  public:
    virtual ~IRewardedAds() = default;
    virtual bool IsRewardedReady() const = 0;
    virtual Event<>& OnRewardedStatusChanged() = 0;
    // Answers at once with failure when no video is ready.
    virtual void ShowRewarded(const std::string& placementName, const std::vector<ShownReward>& rewards,
                              std::function<void(bool success)> onResult) = 0;
};

// What it needs of the skip-it tokens.
class ISkipIts {
  public:
    virtual ~ISkipIts() = default;
    virtual int Amount() const = 0;
    virtual Event<>& OnAmountChanged() = 0;
    virtual bool TryConsume() = 0;
};

// What it reports; the reporter adds the interface location as the placement.
class IRewardedAnalytics {
  public:
    virtual ~IRewardedAnalytics() = default;
    virtual void TrackMonetisationImpression(const std::string& interfaceName) = 0;
    virtual void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) = 0;
    // One skip-it token spent for the rewards.
    virtual void TrackSkipItSpent(const std::string& transactionName,
                                  const std::vector<ShownReward>& rewards) = 0;
};

enum class RewardedUnavailableBehavior { HIDE = 0, DISABLE = 1 };

class UIRewardedVideoButton : public Component {
  public:
    UIRewardedVideoButton(UIButtonClick& buttonClick, std::string placementName,
                          RewardedUnavailableBehavior unavailableBehavior = RewardedUnavailableBehavior::HIDE,
                          std::string rewardedSfx = "coin", Image* adsImage = nullptr,
                          Image* skipItImage = nullptr)
        : _buttonClick(buttonClick),
          _placementName(std::move(placementName)),
          _rewardedSfx(std::move(rewardedSfx)),
          _unavailableBehavior(unavailableBehavior),
          _adsImage(adsImage),
          _skipItImage(skipItImage) {}

    Event<> OnClicked;
    Event<bool> OnRewardedVideoCompleted;

    void Inject(IRewardedAds& adsService, IRewardedAnalytics& analytics, ISkipIts& skipItSystem);
    void SetReward(std::vector<ShownReward> rewards) { _reward = std::move(rewards); }
    bool TrackAnalytics() const { return _trackAnalytics; }
    void SetTrackAnalytics(bool track) { _trackAnalytics = track; }
    // Shows or hides the button's own node.
    void Show();
    void Hide();

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void RefreshAvailability();
    void RefreshIcons();
    void OnClick();
    void Complete(bool success);

    UIButtonClick& _buttonClick;
    std::string _placementName;
    std::string _rewardedSfx;
    RewardedUnavailableBehavior _unavailableBehavior;
    bool _trackAnalytics = true;
    Image* _adsImage;
    Image* _skipItImage;
    IRewardedAds* _adsService = nullptr;
    IRewardedAnalytics* _analytics = nullptr;
    ISkipIts* _skipItSystem = nullptr;
    std::vector<ShownReward> _reward;
    Connections _connections;
};

}  // namespace quorvane
