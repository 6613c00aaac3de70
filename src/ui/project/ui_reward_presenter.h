#pragma once
// Shows the grant path's rewards with the project-wide views: icons that fly to their counters, the two
// overlays and the floating texts. Each reward is turned into what the views show (its item, icon, title
// and amount) as it is shown.

#include "engine/base/event.h"
#include "meta/economy/reward_presenter.h"

#include <vector>

namespace quorvane {

struct ShownReward;
class UIRewardFloating;
class UIRewardFloatingText;
class UIRewardOverlay;
class UIRewardOverlaySpecial;

std::vector<ShownReward> ToShownRewards(const Rewards& rewards);

class UIRewardPresenter final : public RewardPresenter {
  public:
    UIRewardPresenter(UIRewardFloating& floating, UIRewardFloatingText& floatingText,
                      UIRewardOverlay& overlay, UIRewardOverlaySpecial& overlaySpecial)
        : _floating(floating),
          _floatingText(floatingText),
          _overlay(overlay),
          _overlaySpecial(overlaySpecial) {}

    void ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) override;
    void ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) override;
    void ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) override;
    void ShowFloatingText(const Rewards& rewards) override;

  private:
    // The overlay's close calls back once.
    void Await(Event<>& claimed, OnClaimed onClaimed);

    UIRewardFloating& _floating;
    UIRewardFloatingText& _floatingText;
    UIRewardOverlay& _overlay;
    UIRewardOverlaySpecial& _overlaySpecial;
    OnClaimed _onClaimed;
    Connection _claimed;
};

}  // namespace quorvane
