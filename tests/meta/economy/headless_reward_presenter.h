#pragma once
// A presenter that shows nothing: flights land at once and overlays are closed as soon as they open. For
// the tests and benchmarks that run the grant path with no interface.

#include "meta/economy/reward_presenter.h"

namespace quorvane {

class HeadlessRewardPresenter final : public RewardPresenter {
  public:
    void ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) override {
        for (const auto& reward : rewards)
            onTargetReached(reward);
    }
    void ShowOverlay(const Rewards&, OnClaimed onClaimed) override {
        if (onClaimed)
            onClaimed();
    }
    void ShowOverlaySpecial(const Rewards&, OnClaimed onClaimed) override {
        if (onClaimed)
            onClaimed();
    }
    void ShowFloatingText(const Rewards&) override {}
};

}  // namespace quorvane
