#pragma once
// A list of rewards, as shown by the reward overlay and the result popups: one element per reward with an
// amount, popping in one after another, in unscaled time. Rewards of amount 0 are not shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/rewards/shown_reward.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Node;
class RectTransform;

class UIRewardsView : public Component {
  public:
    static constexpr float ELEMENT_ANIMATION_DURATION = 0.35f;

    // Makes one element under the parent; which element a reward gets is the caller's choice.
    using ElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

    struct Settings {
        bool appearAnimated = true;
        float elementAppearDelay = 0.15f;
        float initialDelay = 0.1f;
        std::string appearSound = "tap";
    };

    UIRewardsView(ElementFactory createElement, Settings settings)
        : _createElement(std::move(createElement)), _settings(std::move(settings)) {}

    // Raised when the last element has appeared, or at once when nothing animates.
    Event<> OnAnimationComplete;

    void Construct(const std::vector<ShownReward>& rewards);
    // Doubles what every generic element shows, experience excepted.
    void ApplyDoubleReward();
    const std::vector<RectTransform*>& Elements() const { return _elements; }

  private:
    ElementFactory _createElement;
    Settings _settings;
    std::vector<RectTransform*> _elements;
};

}  // namespace quorvane
