#pragma once
// The level-up popup, queued by the menu after a level-up. It grows in, plays the level bar from the
// level the player last saw to the new one, expands to show the rewards of every level passed, grants
// them through the level's own storage (so they are granted once, flying from their elements to the
// header), and closes itself a moment later. Its closing tells the level that the level-up is complete,
// which grants whatever the popup did not and lets the next level-up in. All of it in unscaled time.

#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <string>

namespace quorvane {

class Image;
class Node;
class PlayerLevelSystem;
class RectTransform;
class Text;
class UILevelUpProgressView;
class UIMenuHeader;
class UIRewardFloating;
class UIRewardsView;

class UIPlayerLevelUpPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image& background;
        RectTransform& frame;
        UILevelUpProgressView& progressView;
        Text& rewardsTitle;
        UIRewardsView& rewardsView;
        Node& confetti;
        std::string appearSound, expandSound;  // either may be empty
    };
    struct Systems {
        PlayerLevelSystem& playerLevelSystem;
        UIMenuHeader* menuHeader = nullptr;
        UIRewardFloating* floating = nullptr;
    };

    static constexpr float kBackgroundAlpha = 0.98f;
    static constexpr float kFrameFromScale = 0.6f;

    UIPlayerLevelUpPopup(Parts parts, Systems systems);

    void ClosePopup() override;

    bool IsClosing() const { return _isClosing; }
    const Rewards& ShownRewards() const { return _rewards; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void PlayProgress();
    void ExpandForRewards();
    void ClaimRewards();
    void PlaySound(const std::string& sound);
    void SetFrameHeight(float height);

    float _appearBackgroundDuration = 0.15f;
    float _appearFrameDuration = 0.25f;
    float _frameCompactHeight = 350;
    float _frameExpandedHeight = 700;
    float _frameResizeDuration = 0.3f;
    float _rewardsTitleFadeDuration = 0.25f;
    float _closeDelay = 1.75f;
    float _disappearFrameDuration = 0.25f;
    float _disappearBackgroundDuration = 0.25f;

    Parts _parts;
    Systems _systems;
    Rewards _rewards;
    bool _isClosing = false;
    TweenHandle _sequence, _delayedClose;
    Connections _levelConnections, _viewConnections;
};

}  // namespace quorvane
