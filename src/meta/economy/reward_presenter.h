#pragma once
// The four ways a grant is shown, supplied by the interface. The grant path decides when rewards are
// applied; the presenter only reports back: each flying reward when its first icon lands (at once when
// its item has nowhere to fly), and each overlay when the player closes it.

#include "defs/items/reward.h"

#include <functional>
#include <memory>

namespace quorvane {

class RewardPresenter {
  public:
    using OnTargetReached = std::function<void(const std::shared_ptr<Reward>&)>;
    using OnClaimed = std::function<void()>;

    virtual ~RewardPresenter() = default;
    virtual void ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) = 0;
    virtual void ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) = 0;
    virtual void ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) = 0;
    virtual void ShowFloatingText(const Rewards& rewards) = 0;
};

}  // namespace quorvane
