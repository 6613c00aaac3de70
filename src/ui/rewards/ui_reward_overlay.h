#pragma once
// The full-screen overlays through which the menu presents a claim. The rewards were applied and saved by
// the grant path before the player sees them; the overlay only shows them and tells when it came up and
// when the player claimed it, so that the menu holds its queue for that long.
//
// The plain overlay lists every reward in display order. The special one celebrates: a congratulation,
// confetti, then up to six rewards popping into the places of the layout made for their number.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/rewards/shown_reward.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Node;
class RectTransform;
class ScrollView;
class Text;
class UIButtonClick;
class UIRewardsView;

class UIRewardOverlay : public Component, public IRewardOverlay {
  public:
    // A long list scrolls back to its top this long after it is shown, in game time, once its elements
    // have been laid out.
    static constexpr float kScrollToTopDelay = 0.1f;

    UIRewardOverlay(UIButtonClick& closeButton, UIRewardsView& rewardsView,
                    std::vector<std::string> displayPriorityItems, ScrollView* scrollView = nullptr)
        : _closeButton(closeButton),
          _rewardsView(rewardsView),
          _displayPriorityItems(std::move(displayPriorityItems)),
          _scrollView(scrollView) {}

    Event<>& OnShown() override { return _onShown; }
    Event<>& OnRewardClaimed() override { return _onRewardClaimed; }

    void ShowRewards(const std::vector<ShownReward>& rewards);

    void OnEnabled() override;
    void OnDisabled() override { _closeClicked.Disconnect(); }

  private:
    UIButtonClick& _closeButton;
    UIRewardsView& _rewardsView;
    std::vector<std::string> _displayPriorityItems;
    ScrollView* _scrollView;
    Event<> _onShown, _onRewardClaimed;
    Connection _closeClicked;
    TweenHandle _scrollToTop;
};

struct SpecialOverlayTiming {
    float congratulationsDelay = 0.2f;
    float congratulationsDuration = 0.5f;
    float confettiDelay = 0.9f;
    float rewardsStartDelay = 1.3f;
    float rewardAppearDuration = 0.35f;
    float rewardAppearInterval = 0.25f;
};

struct SpecialOverlaySounds {
    std::string congratulationsSfx = "magic", confettiSfx = "coin", rewardAppearSfx = "tap";
};

// The places of one layout of the special overlay, one for each reward it shows.
class SpecialRewardLayoutEntry {
  public:
    SpecialRewardLayoutEntry() = default;
    explicit SpecialRewardLayoutEntry(std::vector<RectTransform*> rewardPositions)
        : _rewardPositions(std::move(rewardPositions)) {}

    std::size_t Count() const { return _rewardPositions.size(); }
    RectTransform* operator[](std::size_t index) const { return _rewardPositions[index]; }
    void Add(RectTransform& position) { _rewardPositions.push_back(&position); }

  private:
    std::vector<RectTransform*> _rewardPositions;
};

class UIRewardOverlaySpecial : public Component, public IRewardOverlay {
  public:
    // Makes one element for a reward under the place it will stand in.
    using ElementFactory = std::function<RectTransform&(RectTransform& place, const ShownReward& reward)>;
    // Entry k holds the places for k + 1 rewards.
    using LayoutEntries = std::vector<SpecialRewardLayoutEntry>;

    UIRewardOverlaySpecial(Text& congratulationsText, Node& confetti, UIButtonClick& closeButton,
                           LayoutEntries layoutEntries, ElementFactory createElement,
                           SpecialOverlayTiming timing = {}, SpecialOverlaySounds sounds = {})
        : _congratulationsText(congratulationsText),
          _confetti(confetti),
          _closeButton(closeButton),
          _layoutEntries(std::move(layoutEntries)),
          _createElement(std::move(createElement)),
          _timing(timing),
          _congratulationsSfx(std::move(sounds.congratulationsSfx)),
          _confettiSfx(std::move(sounds.confettiSfx)),
          _rewardAppearSfx(std::move(sounds.rewardAppearSfx)) {}

    Event<>& OnShown() override { return _onShown; }
    Event<>& OnRewardClaimed() override { return _onRewardClaimed; }

    void ShowRewards(const std::vector<ShownReward>& rewards);
    const std::vector<RectTransform*>& Spawned() const { return _spawned; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Appear(const std::vector<ShownReward>& rewards);
    void SpawnRewards(const std::vector<ShownReward>& rewards);
    void Play(const std::string& clip);

    Text& _congratulationsText;
    Node& _confetti;
    UIButtonClick& _closeButton;
    LayoutEntries _layoutEntries;
    ElementFactory _createElement;
    SpecialOverlayTiming _timing;
    std::string _congratulationsSfx, _confettiSfx, _rewardAppearSfx;
    Event<> _onShown, _onRewardClaimed;
    Connection _closeClicked;
    TweenHandle _appearSequence, _rewardsSequence;
    std::vector<RectTransform*> _spawned;
};

}  // namespace quorvane
