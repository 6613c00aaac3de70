#pragma once
// Floating amount texts: "+250" with the item's icon rising from where a reward was earned, one every
// 0.4 s of unscaled time while claims are queued. A claim made while texts still rise joins the queue.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/shown_reward.h"

#include <deque>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace quorvane {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

struct FloatingTextSettings {
    float floatDistance = 160;
    float floatDuration = 1;
    float fadeInDuration = 0.15f;
    float fadeOutDuration = 0.4f;
    float scaleDuration = 0.25f;
    float startScale = 0.6f;
};

class UIRewardFloatingTextElement : public Component {
  public:
    UIRewardFloatingTextElement(CanvasGroup& canvasGroup, Image& icon, Text& amount,
                                FloatingTextSettings settings)
        : _canvasGroup(canvasGroup), _icon(icon), _amount(amount), _settings(settings) {}

    // Rises from the position, in the parent's local units, and hides itself at the end.
    void Play(const ShownReward& reward, glm::vec2 position);
    bool IsPlaying() const { return _sequence.IsActive(); }

    void OnDisabled() override { _sequence.Kill(); }

  private:
    CanvasGroup& _canvasGroup;
    Image& _icon;
    Text& _amount;
    FloatingTextSettings _settings;
    TweenHandle _sequence;
};

class UIRewardFloatingText : public Component {
  public:
    static constexpr std::size_t POOL_SIZE = 5;

    using ElementFactory = std::function<UIRewardFloatingTextElement&(RectTransform& parent)>;

    // Five elements are made at once under the parent layout; a text follows the one before it after the
    // cycle interval.
    UIRewardFloatingText(RectTransform& parentLayout, ElementFactory createElement,
                         float cycleInterval = 0.4f);

    void ClaimReward(const std::vector<ShownReward>& rewards);
    // The start point of the next claim only.
    void SetSourceContainer(RectTransform* rectangle) { _sourceContainer = rectangle; }

    void OnCreated() override;

  private:
    void DisplayNextReward();
    UIRewardFloatingTextElement& Take();

    RectTransform& _parentLayout;
    ElementFactory _createElement;
    float _cycleInterval;
    RectTransform* _sourceContainer = nullptr;
    std::deque<std::pair<ShownReward, glm::vec2>> _queue;
    std::vector<UIRewardFloatingTextElement*> _elements;
    TweenHandle _delayedCall;
};

}  // namespace quorvane
