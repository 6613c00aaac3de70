#pragma once
// The grant path's four displays on the project's reward views: flying icons, the two overlays and the
// floating texts. A flying reward is handed back as its first icon lands, and an overlay reports its
// claim when the player closes it. A display the scene lacks shows nothing: its flights land and its
// overlay is claimed at once, so that a grant never waits on a view that is not there.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "meta/economy/reward_presenter.h"
#include "ui/rewards/shown_reward.h"

#include <vector>

namespace quorvane {

class UIRewardFloating;
class UIRewardFloatingText;
class UIRewardOverlay;
class UIRewardOverlaySpecial;

// How a reward looks to the views: its item's guid, its icon and title with their overrides, its amount,
// and the kind of its item where the views place or draw that kind apart.
ShownReward ToShownReward(const Reward& reward);
std::vector<ShownReward> ToShownRewards(const Rewards& rewards);

class UIRewardPresenter final : public RewardPresenter {
  public:
    struct Views {
        UIRewardFloating* floating = nullptr;
        UIRewardOverlay* overlay = nullptr;
        UIRewardOverlaySpecial* overlaySpecial = nullptr;
        UIRewardFloatingText* floatingText = nullptr;
    };

    explicit UIRewardPresenter(Views views);

    void ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) override;
    void ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) override;
    void ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) override;
    void ShowFloatingText(const Rewards& rewards) override;

  private:
    static void Claim(std::vector<OnClaimed>& pending);

    Handle<UIRewardFloating> _floating;
    Handle<UIRewardOverlay> _overlay;
    Handle<UIRewardOverlaySpecial> _overlaySpecial;
    Handle<UIRewardFloatingText> _floatingText;
    // A grant shown while its overlay is up joins the one on screen; one close claims them all.
    std::vector<OnClaimed> _overlayPending, _overlaySpecialPending;
    Connections _connections;
};

}  // namespace quorvane
